// The list window's commands on the whole list.
#include "CShopListWnd.h"

#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"

#include <QCloseEvent>

namespace {

// "Remove all items from the list?"
constexpr uint32_t kClearListQuestion = 65039;
// "This button will hide or show items already in your cart. ..."
constexpr uint32_t kHideShowExplanation = 104;

} // namespace

void CShopListWnd::RefreshFromTop()
{
    m_layout.SetTopIndex(0);
    Refresh();
}

void CShopListWnd::Checkout()
{
    // Without a purchase nothing changes, and the page stays where it is.
    if (m_data.Checkout() > 0) {
        RefreshFromTop();
    }
}

void CShopListWnd::ClearList()
{
    if (m_data.ItemList().GetCount() == 0 || ShowMessage(Resources::LoadString(kClearListQuestion),
                                                         MsgButtons::YesNo) != MsgAnswer::Yes) {
        return;
    }
    m_data.ClearList();
    Refresh();
}

void CShopListWnd::HideShowPurchased()
{
    if (m_data.ToggleHidePurchased()) {
        Refresh();
    } else {
        ShowMessage(Resources::LoadString(kHideShowExplanation));
    }
}

void CShopListWnd::SortItems()
{
    m_data.SortItems();
    RefreshFromTop();
}

void CShopListWnd::ChooseItems()
{
    if (m_data.IsChoosing()) {
        m_data.LeaveChoosing();
    } else if (!m_data.EnterChoosing()) {
        return;
    }
    RefreshFromTop();
}

void CShopListWnd::closeEvent(QCloseEvent* event)
{
    m_data.SaveForClose();
    QWidget::closeEvent(event);
}
