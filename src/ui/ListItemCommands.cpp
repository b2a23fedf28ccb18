// The list window's commands that open the List Item dialog: Add Item and
// the editing of an item.
#include "CPelmoraApp.h"
#include "CShopListWnd.h"

#include "dialogs/CListItemDlg.h"
#include "dialogs/ItemNumberText.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"
#include "storage/ListItemEdits.h"

#include <algorithm>

namespace {

// "Adding %1 would make the quantity of %2 on the list more than 1000 ..."
constexpr uint32_t kMergeTooLarge = 64055;

bool IsPocketCookInstalled()
{
    const CPelmoraApp* app = CPelmoraApp::Instance();
    return app && app->IsPocketCookInstalled();
}

void KeepRecipeCategories(const QString& categories)
{
    if (CPelmoraApp* app = CPelmoraApp::Instance()) {
        app->SetRecipeCategories(categories);
    }
}

} // namespace

void CShopListWnd::RunAddItem()
{
    AddItem();
}

void CShopListWnd::AddItem()
{
    CListItemDlg dialog(this);
    dialog.SetPocketCookInstalled(IsPocketCookInstalled());
    ListItemValues& values = dialog.Values();
    values.categoryList = m_data.CategoryList();
    values.quantity = 1.0f;
    const QString& category = m_data.CurrentCategory();
    if (category != u"*" && !category.isEmpty()) {
        values.categories = u'+' + category + u'+';
    }
    if (dialog.Run() != QDialog::Accepted) {
        return;
    }
    switch (ListItemEdits::AddItem(m_data, values, dialog.PocketCookEntry())) {
    case ListItemEdits::AddResult::RecipeCategories:
        KeepRecipeCategories(values.categories);
        break;
    case ListItemEdits::AddResult::MergeTooLarge:
        ShowMessage(Resources::LoadString(kMergeTooLarge)
                        .arg(ItemNumberText::ShowQuantity(values.quantity), values.name.trimmed()));
        break;
    case ListItemEdits::AddResult::Nothing:
    case ListItemEdits::AddResult::Added:
    case ListItemEdits::AddResult::Merged:
        break;
    }
    Refresh();
}

void CShopListWnd::EditItem(CShopItem& item, int focusControl)
{
    // A reload while the dialog is open would free the item.
    const CShopListData::BusyScope holdReloads(m_data);
    CListItemDlg dialog(this);
    dialog.SetPocketCookInstalled(IsPocketCookInstalled());
    ListItemValues& values = dialog.Values();
    values = ListItemValues::Of(item);
    values.categoryList = m_data.CategoryList();
    dialog.SetInitialFocus(focusControl);
    // Cancel leaves the item, the list and the catalogue as they were.
    if (dialog.Run() != QDialog::Accepted) {
        return;
    }

    // Closing the window empties the list, also while the dialog is open.
    const auto& items = m_data.ItemList();
    if (std::none_of(items.begin(), items.end(),
                     [&item](const CShopItem& entry) { return &entry == &item; })) {
        return;
    }
    if (ListItemEdits::ApplyEdit(m_data, item, values, dialog.PocketCookEntry())) {
        KeepRecipeCategories(values.categories);
    }
    ListItemEdits::EndEdit(m_data, item, values);
}
