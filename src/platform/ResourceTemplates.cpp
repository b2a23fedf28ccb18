/*
 * Parses the text form of dialogs, menus, menu bars, toolbars and accelerator tables into
 * structures, all or nothing: one refused line makes the whole result empty. Text::Tokenize()
 * splits the source into lines of tokens, and the first token of a line selects how the rest is
 * read. Dialogs and menus walk the lines themselves, for a header line and for nesting, while the
 * others share ParseEachLine(). The Load functions fetch the bytes from the current module and
 * pass them to the matching parser. The line parsers take the first token unchecked, so each line
 * must hold at least one.
 */
#include "ResourceTemplates.h"

#include "ResourceText.h"

#include <array>
#include <utility>

namespace Resources {
namespace {

using Text::Line;
using Text::Token;

// The array length is part of the type and must be raised when a class is added. ClassOf()
// compares these names exactly, including letter case.
const std::array<std::pair<const char*, ControlClass>, 12> kControlClasses{{
    {"LABEL", ControlClass::Label},
    {"EDIT", ControlClass::Edit},
    {"BUTTON", ControlClass::Button},
    {"CHECKBOX", ControlClass::CheckBox},
    {"RADIOBUTTON", ControlClass::RadioButton},
    {"GROUPBOX", ControlClass::GroupBox},
    {"COMBOBOX", ControlClass::ComboBox},
    {"LISTBOX", ControlClass::ListBox},
    {"TREE", ControlClass::Tree},
    {"UPDOWN", ControlClass::UpDown},
    {"OWNERDRAW", ControlClass::OwnerDraw},
    {"ICON", ControlClass::Icon},
}};

bool Is(const Token& token, const char* keyword)
{
    // A quoted token is text and matches no keyword, even when it spells one.
    return !token.quoted && token.text == QLatin1String(keyword);
}

std::optional<ControlClass> ClassOf(const Token& token)
{
    for (const auto& [name, kind] : kControlClasses) {
        if (Is(token, name)) {
            return kind;
        }
    }
    return std::nullopt;
}

// class id x y cx cy "text" style...
std::optional<DialogControl> ParseControl(const Line& line)
{
    const std::optional<ControlClass> kind = ClassOf(line.front());
    // The size test guards the fixed positions 1 to 6 read below. LABEL 10 5 7 60 8 "Name" left
    // becomes id 10, a rectangle at (5, 7) of 60 by 8, the text Name and the one style "left".
    if (!kind || line.size() < 7 || !line[6].quoted) {
        return std::nullopt;
    }
    const std::optional<int> id = Text::Number(line[1]);
    const std::optional<int> x = Text::Number(line[2]);
    const std::optional<int> y = Text::Number(line[3]);
    const std::optional<int> cx = Text::Number(line[4]);
    const std::optional<int> cy = Text::Number(line[5]);
    // A negative position is let through, a negative width or height is not; zero is accepted for
    // both.
    if (!id || !x || !y || !cx || !cy || *cx < 0 || *cy < 0) {
        return std::nullopt;
    }
    DialogControl control{*id, *kind, line[6].text, QRect(*x, *y, *cx, *cy), {}};
    for (size_t at = 7; at < line.size(); ++at) {
        if (line[at].quoted) {
            return std::nullopt;
        }
        control.styles << line[at].text;
    }
    return control;
}

// Lines may come in any order after the header. A repeated CAPTION or FONT replaces the earlier
// one, while BUTTONS only ever switches buttons on.
bool ParseDialogLine(const Line& line, DialogTemplate& dialog)
{
    const Token& keyword = line.front();
    if (Is(keyword, "CAPTION")) {
        if (line.size() != 2 || !line[1].quoted) {
            return false;
        }
        dialog.caption = line[1].text;
        return true;
    }
    if (Is(keyword, "FONT")) {
        // With a wrong token count `size` stays empty, so the test below ends before it reads
        // line[2].
        const std::optional<int> size = line.size() == 3 ? Text::Number(line[1]) : std::nullopt;
        if (!size || !line[2].quoted) {
            return false;
        }
        dialog.fontSize = *size;
        dialog.fontFace = line[2].text;
        return true;
    }
    if (Is(keyword, "BUTTONS")) {
        for (size_t at = 1; at < line.size(); ++at) {
            if (Is(line[at], "ok")) {
                dialog.okButton = true;
            } else if (Is(line[at], "cancel")) {
                dialog.cancelButton = true;
            } else {
                return false;
            }
        }
        return true;
    }
    // Whatever is no dialog keyword must be a control, so an unknown word makes the whole dialog
    // fail.
    std::optional<DialogControl> control = ParseControl(line);
    if (!control) {
        return false;
    }
    dialog.controls.push_back(std::move(*control));
    return true;
}

// The entries up to the END of a popup (nested) or the end of the text.
std::optional<Menu> ParseMenuEntries(const std::vector<Line>& lines, size_t& at, bool nested)
{
    Menu entries;
    while (at < lines.size()) {
        // The position is shared with the nested calls and moves on before the line is handled.
        // For POPUP, ITEM, END at 0, 1, 2 the outer call reads 0, the nested one reads 1 and 2,
        // and the outer one goes on at 3.
        const Line& line = lines[at++];
        const Token& keyword = line.front();
        if (Is(keyword, "END") && line.size() == 1) {
            // At the top level there is no popup for an END to close.
            if (!nested) {
                return std::nullopt;
            }
            return entries;
        }
        MenuEntry entry;
        if (Is(keyword, "SEPARATOR") && line.size() == 1) {
            entry.separator = true;
        } else if (Is(keyword, "ITEM") && line.size() == 3 && line[1].quoted) {
            const std::optional<uint32_t> command = Text::Id(line[2]);
            if (!command) {
                return std::nullopt;
            }
            entry.text = line[1].text;
            entry.command = *command;
        } else if (Is(keyword, "POPUP") && line.size() == 2 && line[1].quoted) {
            std::optional<Menu> submenu = ParseMenuEntries(lines, at, true);
            if (!submenu) {
                return std::nullopt;
            }
            entry.text = line[1].text;
            entry.popup = true;
            entry.submenu = std::move(*submenu);
        } else {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    // The text ran out before the END of this popup.
    if (nested) {
        return std::nullopt;
    }
    return entries;
}

// No tokens from `from` onwards gives an empty list, which is a success; only a token that is no
// id gives nothing.
std::optional<std::vector<uint32_t>> Ids(const Line& line, size_t from)
{
    std::vector<uint32_t> ids;
    for (size_t at = from; at < line.size(); ++at) {
        const std::optional<uint32_t> id = Text::Id(line[at]);
        if (!id) {
            return std::nullopt;
        }
        ids.push_back(*id);
    }
    return ids;
}

// Hands every line of `source` to `parseLine`, which adds it to `result`;
// nothing when the text does not split into lines or a line is refused.
template <class Result, class ParseLine>
std::optional<Result> ParseEachLine(const QByteArray& source, Result result, ParseLine parseLine)
{
    const std::optional<std::vector<Line>> lines = Text::Tokenize(source);
    if (!lines) {
        return std::nullopt;
    }
    // A source without lines returns `result` as it was passed in, so callers that need certain
    // lines test for them afterwards.
    for (const Line& line : *lines) {
        if (!parseLine(line, result)) {
            return std::nullopt;
        }
    }
    return result;
}

// The return type is that of `parse`, which must be an optional. Asking HasResource() first tells
// a missing resource from an empty one, since LoadResource() gives empty bytes for both.
template <class Parse>
auto LoadParsed(const char* type, uint32_t id, Parse parse) -> decltype(parse(QByteArray()))
{
    const QString typeName = QLatin1String(type);
    if (!HasResource(typeName, id, CurrentModule())) {
        return std::nullopt;
    }
    return parse(LoadResource(typeName, id));
}

} // namespace

bool DialogControl::HasStyle(const QString& style) const
{
    // Matches a whole style word, letter case included: "MAX" does not find "MAX=20".
    return styles.contains(style);
}

std::optional<int> DialogControl::StyleNumber(const QString& key) const
{
    // The equals sign is part of the prefix, so key "MAX" reads 20 from "MAX=20" and passes over
    // "MAXLEN=5". The first match decides, even when its number cannot be read.
    const QString prefix = key + QLatin1Char('=');
    for (const QString& style : styles) {
        if (style.startsWith(prefix)) {
            return Text::Number(Token{style.mid(prefix.size()), false});
        }
    }
    return std::nullopt;
}

// Gives the first control with that id. The pointer leads into `controls` and is good only while
// that vector is unchanged.
const DialogControl* DialogTemplate::Control(int controlId) const
{
    for (const DialogControl& control : controls) {
        if (control.id == controlId) {
            return &control;
        }
    }
    return nullptr;
}

std::optional<DialogTemplate> ParseDialogTemplate(const QByteArray& source)
{
    const std::optional<std::vector<Line>> lines = Text::Tokenize(source);
    if (!lines || lines->empty()) {
        return std::nullopt;
    }
    // DIALOG id cx cy comes first.
    const Line& header = lines->front();
    if (header.size() != 4 || !Is(header.front(), "DIALOG")) {
        return std::nullopt;
    }
    const std::optional<uint32_t> id = Text::Id(header[1]);
    // A number that cannot be read becomes 0 and is refused together with zero and negative sizes.
    const int cx = Text::Number(header[2]).value_or(0);
    const int cy = Text::Number(header[3]).value_or(0);
    if (!id || cx <= 0 || cy <= 0) {
        return std::nullopt;
    }
    DialogTemplate dialog;
    dialog.id = *id;
    dialog.size = QSize(cx, cy);
    // Starts after the header. A second DIALOG line is refused, as it is neither a dialog keyword
    // nor a control class.
    for (size_t at = 1; at < lines->size(); ++at) {
        if (!ParseDialogLine((*lines)[at], dialog)) {
            return std::nullopt;
        }
    }
    return dialog;
}

std::optional<Menu> ParseMenu(const QByteArray& source)
{
    const std::optional<std::vector<Line>> lines = Text::Tokenize(source);
    if (!lines) {
        return std::nullopt;
    }
    size_t at = 0;
    return ParseMenuEntries(*lines, at, false);
}

std::optional<MenuBar> ParseMenuBar(const QByteArray& source)
{
    std::optional<MenuBar> bar =
        ParseEachLine(source, MenuBar{}, [](const Line& line, MenuBar& result) {
            const std::optional<std::vector<uint32_t>> ids = Ids(line, 1);
            // A menuId of 0 means that no MENU line was read yet. This keeps MENU to one line
            // ahead of the buttons, and it is why a MENU with id 0 is refused.
            if (Is(line.front(), "MENU") && ids && ids->size() == 1 && result.menuId == 0) {
                result.menuId = ids->front();
                return result.menuId != 0;
            }
            if (Is(line.front(), "BUTTON") && ids && ids->size() == 2 && result.menuId != 0) {
                // BUTTON 40 2 is stored as the pair 40 and 2.
                result.buttons.push_back({(*ids)[0], static_cast<int>((*ids)[1])});
                return true;
            }
            return false;
        });
    // Reached with 0 only when the source had no lines at all, since a first line other than MENU
    // is refused above.
    if (bar && bar->menuId == 0) {
        return std::nullopt;
    }
    return bar;
}

std::optional<ToolBar> ParseToolBar(const QByteArray& source)
{
    std::optional<ToolBar> bar =
        ParseEachLine(source, ToolBar{}, [](const Line& line, ToolBar& result) {
            // The lines may come in any order, and a repeated one replaces the earlier value;
            // BUTTONS therefore lists all commands on one line.
            const std::optional<std::vector<uint32_t>> ids = Ids(line, 1);
            if (!ids) {
                return false;
            }
            if (Is(line.front(), "BITMAP") && ids->size() == 1) {
                result.bitmapId = ids->front();
            } else if (Is(line.front(), "SIZE") && ids->size() == 2) {
                result.buttonSize = QSize(static_cast<int>((*ids)[0]), static_cast<int>((*ids)[1]));
            } else if (Is(line.front(), "BUTTONS")) {
                result.commands = *ids;
            } else {
                return false;
            }
            return true;
        });
    // A bitmap id and a size above zero in both directions are required. The commands are not
    // tested, so a toolbar without buttons is accepted.
    if (bar && (bar->bitmapId == 0 || bar->buttonSize.isEmpty())) {
        return std::nullopt;
    }
    return bar;
}

std::optional<AcceleratorTable> ParseAccelerators(const QByteArray& source)
{
    return ParseEachLine(source, AcceleratorTable{}, [](const Line& line, AcceleratorTable& table) {
        // The count is tested before line[1] is read. The key text is stored as written, without a
        // check here: Ctrl+S 57 gives the pair "Ctrl+S" and 57.
        const std::optional<uint32_t> command = line.size() == 2 ? Text::Id(line[1]) : std::nullopt;
        if (command) {
            table.push_back({line[0].text, *command});
        }
        return command.has_value();
    });
}

// The result is empty both when the current module lacks the dialog and when its text is refused;
// the other Load functions behave alike.
std::optional<DialogTemplate> LoadDialogTemplate(uint32_t id)
{
    return LoadParsed("DIALOG", id, ParseDialogTemplate);
}

std::optional<Menu> LoadMenu(uint32_t id)
{
    return LoadParsed("MENU", id, ParseMenu);
}

// The type name is part of the path, so a menu bar and a menu may share an id.
std::optional<MenuBar> LoadMenuBar(uint32_t id)
{
    return LoadParsed("MENUBAR", id, ParseMenuBar);
}

std::optional<ToolBar> LoadToolBar(uint32_t id)
{
    return LoadParsed("TOOLBAR", id, ParseToolBar);
}

std::optional<AcceleratorTable> LoadAccelerators(uint32_t id)
{
    return LoadParsed("ACCELERATORS", id, ParseAccelerators);
}

} // namespace Resources
