/*
 * Hands all painting to a stored callback, given the button's full rectangle; the base class's
 * paintEvent is not called.
 */
#include "COwnerDrawButton.h"

#include <QPainter>

#include <utility>

COwnerDrawButton::COwnerDrawButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
}

void COwnerDrawButton::SetPainter(Painter painter)
{
    m_painter = std::move(painter);
    update();
}

void COwnerDrawButton::paintEvent(QPaintEvent* /*event*/)
{
    if (m_painter) {
        QPainter painter(this);
        m_painter(painter, rect());
    }
}
