// The shopping tips of the list window: reading the tips file, the tip of an
// item, the list of all tips (command 103) and its entry in the Tools menu.
#include "CMainFrame.h"
#include "CShopListWnd.h"
#include "CommandIds.h"

#include "dialogs/CShoppingTipDlg.h"
#include "dialogs/CShoppingTipsDlg.h"
#include "outside/ShoppingTips.h"
#include "platform/ResourceModule.h"

#include <QAction>
#include <QMenu>

namespace {

// "Shopping &Tips..."
constexpr uint32_t kShoppingTipsText = 64070;

} // namespace

// The lookups below and the list of all tips work on the same map in m_data that is handed to Load
// here.
bool CShopListWnd::LoadShoppingTips()
{
    return ShoppingTips::Load(ShoppingTips::FilePath(), m_data.TipMap());
}

bool CShopListWnd::HasShoppingTip(const CShopItem& item)
{
    return ShoppingTips::Find(m_data.TipMap(), item.GetName()) != nullptr;
}

void CShopListWnd::ShowShoppingTip(const QString& name)
{
    const QString* text = ShoppingTips::Find(m_data.TipMap(), name);
    // A name without a tip opens no dialog.
    if (!text) {
        return;
    }
    CShoppingTipDlg dialog(name, *text, this);
    dialog.DoModal();
}

void CShopListWnd::ShowShoppingTipsList()
{
    // Closing a tip leads back to the list, built anew each round. The loop ends when the list is
    // not accepted, or is accepted with no title chosen.
    while (true) {
        CShoppingTipsDlg dialog(&m_data.TipMap(), this);
        if (dialog.DoModal() != QDialog::Accepted || dialog.ChosenTitle().isEmpty()) {
            return;
        }
        ShowShoppingTip(dialog.ChosenTitle());
    }
}

void CMainFrame::AddShoppingTipsEntry()
{
    QAction* savePreferences = Action(CommandIds::kSavePreferences);
    if (!savePreferences) {
        return;
    }
    // The menu is found through the action it already holds: the first QMenu among the holders
    // gets the entry, other kinds of holder are passed over.
    for (QObject* holder : savePreferences->associatedObjects()) {
        auto* tools = qobject_cast<QMenu*>(holder);
        if (!tools) {
            continue;
        }
        const QList<QAction*> entries = tools->actions();
        // With the action at index 4 of 6 entries, the new one goes before entries[5]. If the
        // action is last, there is no entry below it, and a null position makes insertAction
        // append.
        const qsizetype below = entries.indexOf(savePreferences) + 1;
        tools->insertAction(
            below < entries.size() ? entries[below] : nullptr,
            ActionFor(CommandIds::kShoppingTips, Resources::LoadString(kShoppingTipsText)));
        return;
    }
}
