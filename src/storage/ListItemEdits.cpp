/*
 * Applies the confirmed or cancelled List Item dialog to the shopping list and its catalogue.
 * AddItem appends an item or merges into the one of the same name, while ApplyEdit overwrites an
 * item and memorizes it. Both turn to GiveRecipeCategories when the values belong to the Pocket
 * Cook entry. ApplyEdit neither takes the dialog's category list nor schedules a save; EndEdit
 * does both.
 */
#include "ListItemEdits.h"

#include "CShopListData.h"

#include "core/CShopItem.h"

namespace ListItemEdits {
namespace {

// The dialog's categories, created, renamed or removed there, become the list's.
void TakeCategoryList(CShopListData& data, const CCategoryNameList& categoryList)
{
    // The list is replaced first, because the registry keys are then rebuilt from it.
    data.CategoryList() = categoryList;
    data.RebuildCategoryKeys();
}

// The name as an item keeps it, so that a name the user typed with a
// character names leave out still finds the item it stands for.
QString ItemName(const QString& typed)
{
    // A throwaway item does the cleaning, so the lookup follows the same rules as SetName.
    CShopItem cleaned;
    cleaned.SetName(typed);
    return cleaned.GetName();
}

void MergeInto(CShopItem& item, const ListItemValues& values, const QString& unit)
{
    // Empty categories, an empty unit and a price of 0 count as not filled in and leave the item's
    // own values, while the quantity is added: 2 on the list and 3 entered give 5.
    if (!values.categories.isEmpty()) {
        item.SetCategories(values.categories);
    }
    item.SetQuantity(item.GetQuantity() + values.quantity);
    if (!unit.isEmpty()) {
        item.SetUnit(unit);
    }
    // A ticked box adds its flag; an unticked one leaves the item's.
    item.SetCoupon(item.IsCoupon() || values.coupon);
    item.SetTaxable(item.IsTaxable() || values.taxable);
    item.SetOneTime(item.IsOneTime() || values.oneTime);
    if (values.price != 0.0f) {
        item.SetPrice(values.price);
    }
}

} // namespace

AddResult AddItem(CShopListData& data, const ListItemValues& values, const QString& pocketCookEntry)
{
    const QString name = values.name.trimmed();
    const QString unit = values.unit.trimmed();
    if (name.isEmpty() || values.quantity == 0.0f) {
        return AddResult::Nothing;
    }
    TakeCategoryList(data, values.categoryList);
    // Compared before any lookup, so the entry's name never becomes an item of the list.
    if (!pocketCookEntry.isEmpty() && name == pocketCookEntry) {
        GiveRecipeCategories(data.ItemList(), values.categories);
        return AddResult::RecipeCategories;
    }
    AddResult result = AddResult::Added;
    if (CShopItem* existing = data.ItemList().FindItem(ItemName(name))) {
        // Checked before MergeInto changes anything: 999 on the list and 2 more give 1001, over
        // the limit of 1000, while a sum of exactly 1000 still merges.
        if (existing->GetQuantity() + values.quantity > ListItemValues::kMaxQuantity) {
            return AddResult::MergeTooLarge;
        }
        MergeInto(*existing, values, unit);
        result = AddResult::Merged;
    } else {
        CShopItem item(name, values.price, values.quantity, &unit, values.coupon, false,
                       values.taxable, values.oneTime);
        item.SetCategories(values.categories);
        data.ItemList().AddTail(item);
    }
    data.ScheduleSave();
    return result;
}

bool ApplyEdit(CShopListData& data, CShopItem& item, const ListItemValues& values,
               const QString& pocketCookEntry)
{
    const QString name = values.name.trimmed();
    if (name.isEmpty()) {
        return false;
    }
    // Typing the entry's name redirects the edit of an ordinary item too, which then keeps its old
    // name, price and quantity.
    if ((!pocketCookEntry.isEmpty() && name == pocketCookEntry) ||
        (item.IsFromPocketCook() && !item.IsOwn())) {
        GiveRecipeCategories(data.ItemList(), values.categories);
        return true;
    }
    item.SetCoupon(values.coupon);
    item.SetPrice(values.price);
    item.SetQuantity(values.quantity);
    item.SetName(name);
    item.SetUnit(values.unit);
    item.SetCategories(values.categories);
    item.SetTaxable(values.taxable);
    item.SetOneTime(values.oneTime);
    // Comes after the setters, since the record is written from the item and under its new name.
    data.MemorizeItem(item);
    return false;
}

void EndEdit(CShopListData& data, CShopItem& item, const ListItemValues& values)
{
    TakeCategoryList(data, values.categoryList);
    item.SetCategories(values.categories);
    data.ScheduleSave();
}

void GiveRecipeCategories(CShopItemList& items, const QString& categories)
{
    for (CShopItem& item : items) {
        // IsOwn is not asked here, so an item for which both hold takes the categories as well.
        if (item.IsFromPocketCook()) {
            item.SetCategories(categories);
        }
    }
}

} // namespace ListItemEdits
