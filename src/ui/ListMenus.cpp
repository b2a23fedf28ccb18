/*
 * Builds the category and location menus as plain entries; showing them and acting on the chosen
 * number is left to the caller. A number carries a position, in the category list or in the menu's
 * texts, so whoever reads it back needs the same list. LocationMenu reserves the aisles' places in
 * the texts first, then appends the named locations, and the numbers of the editor and Clear
 * entries follow from the final size. NamedLocations supplies the names from the catalogue.
 */
#include "ListMenus.h"

#include "CListLayout.h"
#include "ListStrings.h"

#include "core/CCategoryName.h"
#include "core/CQvRegistry.h"
#include "platform/ResourceModule.h"
#include "storage/CatalogueKeys.h"

namespace ListMenus {
namespace {

using Resources::MenuEntry;

MenuEntry Command(const QString& text, uint32_t command)
{
    MenuEntry entry;
    entry.text = text;
    entry.command = command;
    return entry;
}

MenuEntry Separator()
{
    MenuEntry entry;
    entry.separator = true;
    return entry;
}

MenuEntry Submenu(const QString& text, std::vector<MenuEntry> entries)
{
    MenuEntry entry;
    entry.text = text;
    entry.popup = true;
    entry.submenu = std::move(entries);
    return entry;
}

QString WithCount(const QString& text, int32_t count)
{
    return count > 0 ? QStringLiteral("%1 (%2)").arg(text).arg(count) : text;
}

// The aisles first..last, their texts stored by command offset.
std::vector<MenuEntry> Aisles(int32_t first, int32_t last, QStringList& texts)
{
    std::vector<MenuEntry> entries;
    for (int32_t aisle = first; aisle <= last; ++aisle) {
        const QString text = QString::asprintf("%02d", aisle);
        // Writes by index, so the caller must have sized the texts for the aisles already. Aisle 7
        // fills texts[6] with "07" and gets command 7656.
        texts[aisle - 1] = text;
        entries.push_back(Command(text, kFirstAisle + uint32_t(aisle - 1)));
    }
    return entries;
}

// Only a to z: other letters keep their case, as on the handheld.
QString AsciiUpper(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
        }
    }
    return upper;
}

} // namespace

std::vector<MenuEntry> CategoryMenu(const CListSource& source, const CCategoryNameList& categories)
{
    std::vector<MenuEntry> entries;
    entries.push_back(Command(WithCount(Resources::LoadString(ListStrings::kAllItems),
                                        CountInCategory(source, QStringLiteral("*"))),
                              kAllItems));
    // The numbers 7151 to 7349 leave room for 199 categories; those after them get no entry.
    uint32_t command = kFirstCategory;
    for (const CCategoryName& category : categories) {
        // Beyond the last number a category would take No Category's.
        if (command > kLastCategory) {
            break;
        }
        QString text = category.GetName();
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The count is looked up by the name as stored, since the doubled ampersands exist only in
        // the shown text.
        entries.push_back(
            Command(WithCount(text, CountInCategory(source, category.GetName())), command++));
    }
    entries.push_back(Separator());
    entries.push_back(Command(WithCount(Resources::LoadString(ListStrings::kNoCategory),
                                        CountInCategory(source, QString())),
                              kNoCategory));
    return entries;
}

CLocationMenu LocationMenu(const QStringList& namedLocations)
{
    CLocationMenu menu;
    menu.texts.resize(kAisles);

    // Each entry goes before the first one whose text is greater than its
    // upper-cased name, which keeps the names in order of their first letters.
    std::vector<MenuEntry> names;
    for (const QString& location : namedLocations) {
        const QString upper = AsciiUpper(location);
        const QString text = upper.left(2);
        // The number follows the order given, not the sorted place: the second name gets 7681
        // wherever it is inserted. OnLocationCommand relies on this to find the text by offset.
        const uint32_t command = kFirstNamedLocation + uint32_t(menu.texts.size() - kAisles);
        menu.texts << text;
        auto at = names.begin();
        // The entries compared hold only their two-character labels, and a label is never greater
        // than a name that begins with it. So BAKERY goes after an existing BA, and names that
        // share a label keep the order given.
        while (at != names.end() && !(at->text > upper)) {
            ++at;
        }
        names.insert(at, Command(text, command));
    }
    if (!names.empty()) {
        names.push_back(Separator());
    }
    // Asked for only now, because the number depends on how many texts there are: two named
    // locations make 32 texts, which puts the editor at 7682 and Clear at 7683. The aisles written
    // below fill reserved places and do not shift it.
    names.push_back(Command(QStringLiteral("..."), menu.EditCommand()));

    std::vector<MenuEntry> beyondTen = Aisles(11, 20, menu.texts);
    beyondTen.push_back(Submenu(QStringLiteral("..."), Aisles(21, 30, menu.texts)));

    menu.entries = Aisles(1, 10, menu.texts);
    menu.entries.push_back(Separator());
    menu.entries.push_back(
        Command(Resources::LoadString(ListStrings::kClearLocation), menu.ClearCommand()));
    menu.entries.push_back(Submenu(Resources::LoadString(ListStrings::kNameMenu), names));
    menu.entries.push_back(Submenu(QStringLiteral("..."), beyondTen));
    return menu;
}

QStringList NamedLocations()
{
    QStringList names;
    CQvRegistry locations(HKEY_LOCAL_MACHINE, CatalogueKeys::kLocations);
    CQvString name;
    for (bool more = locations.EnumFirstSubKey(name); more; more = locations.EnumNextSubKey(name)) {
        names << name.ToQString();
    }
    return names;
}

} // namespace ListMenus
