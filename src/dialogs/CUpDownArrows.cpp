/*
 * Turns clicks on two stacked buttons, and optionally the Up and Down keys of a buddy field, into
 * one Stepped signal. The keys are caught by an event filter on the buddy.
 */
#include "CUpDownArrows.h"

#include <QKeyEvent>
#include <QToolButton>

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding the button down repeats its clicked signal, and so the step.
    button->setAutoRepeat(true);
    // Without focus of their own, the arrows leave the caret in the field being stepped.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CUpDownArrows::CUpDownArrows(QWidget* parent)
    : QWidget(parent), m_up(MakeArrow(Qt::UpArrow, this)), m_down(MakeArrow(Qt::DownArrow, this))
{
    connect(m_up, &QToolButton::clicked, this, [this] { emit Stepped(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit Stepped(1); });
}

void CUpDownArrows::SetBuddy(QWidget* buddy, bool arrowKeys)
{
    if (m_buddy) {
        m_buddy->removeEventFilter(this);
    }
    m_buddy = buddy;
    if (m_buddy && arrowKeys) {
        m_buddy->installEventFilter(this);
    }
}

bool CUpDownArrows::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            emit Stepped(key == Qt::Key_Up ? -1 : 1);
            // Returning true consumes the key, so the field never sees it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CUpDownArrows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int upHeight = height() / 2;
    m_up->setGeometry(0, 0, width(), upHeight);
    // The lower button takes the odd pixel: a height of 21 gives 10 and 11.
    m_down->setGeometry(0, upHeight, width(), height() - upHeight);
}
