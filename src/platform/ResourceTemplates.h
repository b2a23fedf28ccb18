#pragma once

#include "ResourceModule.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// Dialog templates, menus, menu bars, tool bars and accelerator tables of the
// resource modules, read from their text form (resources/README.md). Every
// loader reads the current resource module and gives nothing when the module
// lacks the resource or holds it malformed.
namespace Resources {

enum class ControlClass
{
    Label,
    Edit,
    Button,
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,
    ListBox,
    Tree,
    UpDown,
    OwnerDraw,
    Icon,
};

// The id of controls that no code addresses.
inline constexpr int kNoControlId = -1;

struct DialogControl
{
    int id = kNoControlId;
    ControlClass kind = ControlClass::Label;
    QString text;
    // Position and size in dialog units.
    QRect rect;
    // Style words as written, e.g. "sort", "dropdown", "buddy=1009".
    QStringList styles;

    bool HasStyle(const QString& style) const;
    // The number of a "key=number" style; nothing when there is none.
    std::optional<int> StyleNumber(const QString& key) const;
};

struct DialogTemplate
{
    uint32_t id = 0;
    QString caption;
    // Size of the dialog's client area in dialog units.
    QSize size;
    int fontSize = 0;
    QString fontFace;
    // Which of the standard buttons the dialog has below its controls.
    bool okButton = false;
    bool cancelButton = false;
    std::vector<DialogControl> controls;

    const DialogControl* Control(int id) const;
};

struct MenuEntry
{
    QString text;
    uint32_t command = 0;
    bool separator = false;
    bool popup = false;
    std::vector<MenuEntry> submenu;
};
using Menu = std::vector<MenuEntry>;

struct MenuBarButton
{
    uint32_t stringId = 0;
    int menuIndex = 0;
};

struct MenuBar
{
    uint32_t menuId = 0;
    std::vector<MenuBarButton> buttons;
};

struct ToolBar
{
    uint32_t bitmapId = 0;
    QSize buttonSize;
    // The command of each button in order; 0 stands for a gap.
    std::vector<uint32_t> commands;
};

struct Accelerator
{
    // The key as a shortcut text, e.g. "Ctrl+N".
    QString key;
    uint32_t command = 0;
};
using AcceleratorTable = std::vector<Accelerator>;

std::optional<DialogTemplate> LoadDialogTemplate(uint32_t id);
std::optional<Menu> LoadMenu(uint32_t id);
std::optional<MenuBar> LoadMenuBar(uint32_t id);
std::optional<ToolBar> LoadToolBar(uint32_t id);
std::optional<AcceleratorTable> LoadAccelerators(uint32_t id);

std::optional<DialogTemplate> ParseDialogTemplate(const QByteArray& source);
std::optional<Menu> ParseMenu(const QByteArray& source);
std::optional<MenuBar> ParseMenuBar(const QByteArray& source);
std::optional<ToolBar> ParseToolBar(const QByteArray& source);
std::optional<AcceleratorTable> ParseAccelerators(const QByteArray& source);

} // namespace Resources
