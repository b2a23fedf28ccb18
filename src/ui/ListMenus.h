#pragma once

#include "platform/ResourceTemplates.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class CCategoryNameList;
struct CListSource;

// The list page's two pop-up menus: the category menu of the category title
// and the location menu of an item's Loc cell, with their command numbers.
namespace ListMenus {

inline constexpr uint32_t kAllItems = 7150;
inline constexpr uint32_t kFirstCategory = 7151; // + position in the category list
inline constexpr uint32_t kLastCategory = 7349;
inline constexpr uint32_t kNoCategory = 7350;
inline constexpr uint32_t kFirstAisle = 7650; // "01" to "30"
inline constexpr int32_t kAisles = 30;
inline constexpr uint32_t kFirstNamedLocation = kFirstAisle + kAisles;

// All Items, every category of the list (with "&" doubled so that it shows)
// and No Category, each with its count in the source when it has any.
std::vector<Resources::MenuEntry> CategoryMenu(const CListSource& source,
                                               const CCategoryNameList& categories);

struct CLocationMenu
{
    std::vector<Resources::MenuEntry> entries;
    // The location each command stands for, by command − kFirstAisle: the
    // aisles "01" to "30", then the named locations in the order given.
    QStringList texts;

    // The "..." entry after the named locations, which opens their editor.
    uint32_t EditCommand() const { return kFirstAisle + uint32_t(texts.size()); }
    uint32_t ClearCommand() const { return EditCommand() + 1; }
};

// The aisles 01 to 10, Clear, the Name submenu of `namedLocations` (each shown
// as the first two characters of its name with a to z in capitals, in order
// of those names), and "..." for 11 to 20 with a further "..." for 21 to 30.
CLocationMenu LocationMenu(const QStringList& namedLocations);

// The names of the Locations key of the catalogue, in its order.
QStringList NamedLocations();

} // namespace ListMenus
