#pragma once

#include <QString>

class CShopListData;

// Pocket Cook's shopping list taken over onto the current list.
namespace PocketCookImport {

// Clears the import pending flag; with Pocket Cook installed, each row of
// its list marks the list's item of that ingredient (or of its plural with
// "s" or "es") as coming from Pocket Cook, or joins the list as a new item
// with the recipe categories. When the list changed it is sorted: true.
// Names are compared as cleaning makes them, since an item never holds the
// quotes an ingredient may have.
bool Run(CShopListData& data, bool installed, const QString& recipeCategories);

} // namespace PocketCookImport
