// Keys and the mouse wheel on the list page.
#include "CShopListWnd.h"

#include "CommandIds.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace {

// One notch of a mouse wheel.
constexpr int32_t kWheelNotch = 120;

} // namespace

void CShopListWnd::keyPressEvent(QKeyEvent* event)
{
    // A key pressed while the data is busy is swallowed: the event arrives accepted, so returning
    // here also keeps it from the parent.
    if (m_data.IsBusy()) {
        return;
    }
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        PageMoveUp(true);
        return;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
        PageMoveDown(true);
        return;
    case Qt::Key_Up:
        RowMoveUp(true);
        return;
    case Qt::Key_Down:
        RowMoveDown(true);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        TapTopEntry();
        return;
    default:
        break;
    }
    // Keys with Ctrl, Alt or Meta belong to the menus.
    const QString text = event->text();
    // Shift is left out of the mask, since capitals and, on many keyboards, the plus sign need it.
    if (text.isEmpty() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Taken before LetterJump, so typing a plus never jumps to a name that starts with one.
    if (text.front() == QLatin1Char('+')) {
        RouteCommand(CommandIds::kAddItem);
        return;
    }
    LetterJump(text.front());
    QWidget::keyPressEvent(event);
}

void CShopListWnd::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

void CShopListWnd::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (m_data.IsBusy()) {
        return;
    }
    // Fine wheels send parts of a notch, so the rest is kept between events: three events of 50
    // make 150, which moves one row up and leaves 30.
    m_wheelDelta += event->angleDelta().y();
    bool moved = false;
    for (; m_wheelDelta >= kWheelNotch; m_wheelDelta -= kWheelNotch) {
        // The move stands left of the || so that it is made for each notch, even when an earlier
        // one already moved the page. One Refresh below covers them all.
        moved = RowMoveUp(false) || moved;
    }
    for (; m_wheelDelta <= -kWheelNotch; m_wheelDelta += kWheelNotch) {
        moved = RowMoveDown(false) || moved;
    }
    if (moved) {
        Refresh();
    }
}

// Enter acts as a tap in the middle of the top entry's description: a cell from 20 to 120 is
// tapped at x = 70.
void CShopListWnd::TapTopEntry()
{
    if (const CShopItem* item = ItemAtIndex(m_data.ItemList(), m_layout.TopIndex())) {
        const CRect& cell = item->GetDescriptionRect();
        Tap((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    }
}

void CShopListWnd::LetterJump(QChar typed)
{
    // The next entry of the category after the top whose name starts with the
    // letter, else the first one from the start of the list.
    const QChar wanted = typed.toUpper();
    const int32_t top = m_layout.TopIndex();
    int32_t first = -1;
    int32_t index = 0;
    for (const CShopItem& item : m_data.ItemList()) {
        const QString& name = item.GetName();
        if (!name.isEmpty() && name.front().toUpper() == wanted &&
            item.IsInCategory(m_data.CurrentCategory())) {
            // With the top at 4 and matches at 2, 4 and 7, the scan notes 2, passes 4 and stops at
            // 7. Without the match at 7 it goes back to 2.
            if (index > top) {
                m_layout.SetTopIndex(index);
                Refresh();
                return;
            }
            if (first < 0) {
                first = index;
            }
        }
        // Items of other categories count too, because the top index is a position in the whole
        // list.
        ++index;
    }
    if (first >= 0 && first != top) {
        m_layout.SetTopIndex(first);
        Refresh();
    }
}
