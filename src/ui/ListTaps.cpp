// Taps on the list page: what each cell, title and the empty rows do.
#include "CShopListWnd.h"

#include "CommandIds.h"
#include "Sounds.h"
#include "TapTarget.h"

#include <QMouseEvent>

namespace {

// The List Item dialog's fields that a tap puts the focus on.
constexpr int32_t kQuantityField = 1009;
constexpr int32_t kPriceField = 1012;

} // namespace

// Ignores taps while the data is busy. Otherwise CTapTarget::Find turns the point into a kind, a
// row index and a sort column, and each kind leads to one action.
void CShopListWnd::Tap(int32_t x, int32_t y)
{
    if (m_data.IsBusy()) {
        return;
    }
    using Kind = CTapTarget::Kind;
    CShopItemList& items = m_data.ItemList();
    const CTapTarget target = CTapTarget::Find(
        m_layout, items, m_data.IsChoosing(),
        [this](const CShopItem& item) { return HasShoppingTip(item); }, x, y);
    // Null when the target has no row. The item cases below dereference it unchecked, so they
    // depend on Find giving a valid index with those kinds.
    CShopItem* item = target.index >= 0 ? ItemAtIndex(items, target.index) : nullptr;

    switch (target.kind) {
    case Kind::Nothing:
        return;
    case Kind::CategoryMenu:
        OpenCategoryMenu();
        return;
    case Kind::SortTitle:
        SortByTitle(target.sortColumn);
        return;
    case Kind::EmptyRows:
        RouteCommand(CommandIds::kAddItem);
        return;
    case Kind::Quantity:
        TapQuantity(*item, x);
        return;
    case Kind::ShoppingTip:
        ShowShoppingTip(item->GetName());
        m_data.ScheduleSave();
        return;
    case Kind::Description:
        TapDescription(*item);
        return;
    case Kind::Coupon:
        TapCoupon(*item);
        return;
    case Kind::Price:
        EditItem(*item, kPriceField);
        Refresh();
        return;
    case Kind::Location:
        OpenLocationMenu(target.index);
        return;
    }
}

// Outside choosing, a tap opens the dialog. While choosing, the left half of the cell takes one
// off and the right half adds one: in a cell from 10 to 50, x = 29 lowers the quantity and x = 30
// raises it.
void CShopListWnd::TapQuantity(CShopItem& item, int32_t x)
{
    if (!m_data.IsChoosing()) {
        EditItem(item, kQuantityField);
        Refresh();
        return;
    }
    const CRect& cell = item.GetQuantityRect();
    const float quantity = item.GetQuantity();
    if (x < (cell.left + cell.right) / 2) {
        // Stops at 0 instead of going negative: 2.5 becomes 1.5, but 1 and 0.5 both become 0.
        item.SetQuantity(quantity > 1.0f ? quantity - 1.0f : 0.0f);
    } else {
        item.SetQuantity(quantity + 1.0f);
    }
    AfterChosenQuantity(item);
}

// Shared end of both taps that change a quantity while choosing. The rectangles are marked before
// Render, so that one drawing covers them together.
void CShopListWnd::AfterChosenQuantity(const CShopItem& item)
{
    // The price cell shows the amount for the new quantity.
    MarkForRepaint(item.GetQuantityRect());
    MarkForRepaint(item.GetDescriptionRect());
    MarkForRepaint(item.GetPriceRect());
    MarkForRepaint(m_layout.GetFooter());
    Render();
    m_data.ScheduleSave();
}

void CShopListWnd::TapDescription(CShopItem& item)
{
    if (m_data.IsChoosing()) {
        // Switches between none and one. A quantity of 3 becomes 0, and the next tap gives 1, as
        // the earlier amount is not kept.
        item.SetQuantity(item.GetQuantity() == 0.0f ? 1.0f : 0.0f);
        AfterChosenQuantity(item);
        return;
    }
    // Flipped first, because the sound below is chosen from the new state: Pop for an item just
    // bought, Erase for one taken back.
    item.SetPurchased(!item.IsPurchased());
    if (m_data.Preferences().HidePurchased()) {
        // The item leaves the page or comes back to it.
        Refresh();
    } else {
        MarkForRepaint(item.GetDescriptionRect());
        MarkForRepaint(m_layout.GetFooter());
        Render();
    }
    Sounds::Play(item.IsPurchased() ? QStringLiteral("Pop") : QStringLiteral("Erase"));
    m_data.ScheduleSave();
}

void CShopListWnd::TapCoupon(CShopItem& item)
{
    item.SetCoupon(!item.IsCoupon());
    MarkForRepaint(item.GetCouponRect());
    Render();
    Sounds::Play(QStringLiteral("CashReg"));
    m_data.ScheduleSave();
}

// Stores the column and direction before routing the sort command, so that they are in place when
// it is handled. A newly tapped title starts ascending, whatever the direction was before.
void CShopListWnd::SortByTitle(int32_t sortColumn)
{
    // A second tap on the same title reverses the order.
    CPreferences& preferences = m_data.Preferences();
    if (preferences.SortColumn() == sortColumn) {
        preferences.SetSortAscending(!preferences.SortAscending());
    } else {
        preferences.SetSortColumn(sortColumn);
        preferences.SetSortAscending(true);
    }
    RouteCommand(CommandIds::kSortItems);
}

void CShopListWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    Tap(at.x(), at.y());
}

// QWidget's own handler would pass the double click to mousePressEvent and run Tap again, turning
// a purchase mark on and straight off. Accepting it here makes two quick clicks count as one tap.
void CShopListWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press already was the tap.
    event->accept();
}
