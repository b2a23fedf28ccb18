#pragma once

#include "ListItemValues.h"

#include <QString>

class CShopItem;
class CShopItemList;
class CShopListData;

// What the list does with the values of the List Item dialog once it has
// closed: Add Item's new item or its merge into the item already on the list,
// an edited item's new values, and the categories of the items that came
// from Pocket Cook. The dialog's category list becomes the list's in each case.
namespace ListItemEdits {

enum class AddResult
{
    // An empty name or a quantity of 0: nothing at all.
    Nothing,
    // The name was Pocket Cook's entry: its items took the ticked categories,
    // which the caller keeps as the recipe categories.
    RecipeCategories,
    Added,
    Merged,
    // The item on the list would hold more than a list file keeps; nothing
    // was changed on it.
    MergeTooLarge,
};

// After Add Item's dialog was confirmed. `pocketCookEntry` is the dialog's
// Pocket Cook entry, empty when Pocket Cook is not installed.
AddResult AddItem(CShopListData& data, const ListItemValues& values,
                  const QString& pocketCookEntry);

// After an item was edited and the dialog confirmed: the item takes the
// values and its catalogue record is stored. True when the categories went to
// the items from Pocket Cook instead, for the caller to keep as the recipe
// categories; the item's other values then stay.
bool ApplyEdit(CShopListData& data, CShopItem& item, const ListItemValues& values,
               const QString& pocketCookEntry);

// After an item's edit was confirmed, whether or not its values were taken:
// the dialog's category list becomes the list's, the item takes the
// categories once more, and the delayed save restarts.
void EndEdit(CShopListData& data, CShopItem& item, const ListItemValues& values);

// Every item of the list that came from Pocket Cook gets `categories`.
void GiveRecipeCategories(CShopItemList& items, const QString& categories);

} // namespace ListItemEdits
