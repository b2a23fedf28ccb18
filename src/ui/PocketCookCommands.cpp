// The list window's side of Pocket Cook: the take-over of its shopping list
// and the deletes of what was bought.
#include "CPelmoraApp.h"
#include "CShopListWnd.h"

#include "outside/PocketCookDeletes.h"
#include "outside/PocketCookImport.h"

bool CShopListWnd::ImportPocketCook()
{
    const CPelmoraApp* app = CPelmoraApp::Instance();
    const bool changed = PocketCookImport::Run(m_data, app && app->IsPocketCookInstalled(),
                                               app ? app->RecipeCategories() : QString());
    // Sorted, the list is drawn again from its top.
    if (changed) {
        RefreshFromTop();
    }
    return changed;
}

void CShopListWnd::DeletePocketCookItems(const QStringList& names)
{
    PocketCookDeletes::Run(m_data, names);
}
