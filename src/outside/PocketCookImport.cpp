/*
 * Takes the rows of Pocket Cook's ShopList table over into the shared list data. Run reads them in
 * one forward pass and hands each to TakeRow, which marks a matching item or appends a new one,
 * then remembers the row's ingredient text for the later delete. The list is sorted once, after
 * the last row.
 */
#include "PocketCookImport.h"

#include "CAdoConnection.h"
#include "CAdoRecordset.h"
#include "PocketCookKey.h"
#include "PocketCookRow.h"

#include "core/CShopItem.h"
#include "core/ItemText.h"
#include "storage/CShopListData.h"

namespace {

const QString kQuery =
    QStringLiteral("SELECT Qty, Ingredient, Unit, Price, Aisle, PKey FROM ShopList");

// The ingredient as an item's name: cleaned, and trimmed as list files keep
// names, since cleaning may uncover white space at its ends.
QString ItemName(const QString& ingredient)
{
    return ItemText::Trimmed(ItemText::Cleaned(ingredient)).toString();
}

CShopItem* FindIngredient(CShopItemList& list, const QString& name)
{
    // The exact name wins over a plural: "Tomato" looks for "Tomato", then "Tomatos", then
    // "Tomatoes".
    CShopItem* item = list.FindItem(name);
    if (!item) {
        item = list.FindItem(name + u's');
    }
    if (!item) {
        item = list.FindItem(name + QStringLiteral("es"));
    }
    return item;
}

// True when the list changed.
bool TakeRow(CShopListData& data, const PocketCookRow& row, const QString& recipeCategories)
{
    const QString name = ItemName(row.name);
    // A row that leaves no name would make an item nobody can name.
    if (name.isEmpty()) {
        return false;
    }
    bool changed = false;
    CShopItem* item = FindIngredient(data.ItemList(), name);
    if (item) {
        // An item already marked is no change, so taking the same rows again leaves the result
        // false and skips the sort.
        if (!item->IsFromPocketCook()) {
            item->SetFromPocketCook(true);
            changed = true;
        }
    } else {
        CShopItem added(name, row.price, row.quantity, &row.unit, false, true, false, false);
        added.SetCategories(recipeCategories);
        // The pointer must be to the element inside the list, because the local item ends with
        // this block.
        item = &*data.ItemList().AddTail(added);
        changed = true;
    }
    // Done for marked and new items alike, under the item's own name, which may be the plural of
    // the row's.
    data.RememberPocketCookIngredient(item->GetName(), row.ingredient);
    return changed;
}

} // namespace

namespace PocketCookImport {

bool Run(CShopListData& data, bool installed, const QString& recipeCategories)
{
    // Cleared ahead of the early returns, so a missing key or an empty table also ends the pending
    // state.
    data.SetImportPending(false);
    if (!installed) {
        return false;
    }
    CQvRegistry key = PocketCookKey::Open();
    if (!key.IsOpen()) {
        return false;
    }
    CAdoConnection connection(PocketCookKey::DatabasePath(key));
    CAdoRecordset recordset(&connection);
    recordset.Open(kQuery, CAdoRecordset::kOpenForwardOnly, CAdoRecordset::kLockReadOnly);
    if (!recordset.MoveFirst() || recordset.IsEOF()) {
        return false;
    }
    bool changed = false;
    while (!recordset.IsEOF()) {
        // TakeRow runs for every row; a short-circuiting "changed || TakeRow(...)" would stop
        // taking rows after the first change.
        changed |= TakeRow(data, PocketCookRow::Read(recordset), recipeCategories);
        recordset.MoveNext();
    }
    if (changed) {
        data.SortItems();
    }
    return changed;
}

} // namespace PocketCookImport
