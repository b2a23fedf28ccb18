/*
 * Draws one-pixel lines and single-line texts at exact whole-pixel positions. Lines are filled
 * rectangles, so the painter's pen plays no part in them, while TextLine uses the painter's
 * current font and pen.
 */
#include "PixelRules.h"

#include "graphics/FontCell.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

namespace PixelRules {

void HorizontalLine(QPainter& painter, const QColor& color, int32_t x1, int32_t x2, int32_t y)
{
    // Going right covers x1 .. x2 - 1, going left x2 + 1 .. x1.
    const int32_t from = x2 >= x1 ? x1 : x2 + 1;
    const int32_t to = x2 >= x1 ? x2 : x1 + 1;
    // From 2 to 5 fills pixels 2, 3 and 4; from 5 to 2 fills 3, 4 and 5. Equal ends draw nothing.
    if (to > from) {
        painter.fillRect(from, y, to - from, 1, color);
    }
}

void VerticalLine(QPainter& painter, const QColor& color, int32_t x, int32_t y1, int32_t y2)
{
    const int32_t from = y2 >= y1 ? y1 : y2 + 1;
    const int32_t to = y2 >= y1 ? y2 : y1 + 1;
    if (to > from) {
        painter.fillRect(x, from, 1, to - from, color);
    }
}

void TextLine(QPainter& painter, const CRect& rect, const QString& text, Horizontal horizontal,
              Vertical vertical, bool clip)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const CFontCell cell = CFontCell::Of(painter.font());
    const int32_t height = cell.Height();

    // Only centred and right-aligned text needs its width.
    int32_t x = rect.left;
    if (horizontal == Horizontal::Center) {
        x = (rect.left + rect.right - metrics.horizontalAdvance(text)) / 2;
    } else if (horizontal == Horizontal::Right) {
        x = rect.right - metrics.horizontalAdvance(text);
    }
    int32_t y = rect.top;
    if (vertical == Vertical::Center) {
        // With top 10, bottom 30 and a height of 14 the text starts at 13. A height of 24 gives 8,
        // spilling over both edges alike.
        y = (rect.top + rect.bottom - height) / 2;
    } else if (vertical == Vertical::Bottom) {
        y = rect.bottom - height;
    }

    if (!clip) {
        // drawText takes the baseline, so the ascent is added to the top of the character cell.
        painter.drawText(x, y + cell.ascent, text);
        return;
    }
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    painter.save();
    // Intersecting keeps a clip the caller has already set, and the save and restore around it
    // bring that clip back afterwards.
    painter.setClipRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                        Qt::IntersectClip);
    painter.drawText(x, y + cell.ascent, text);
    painter.restore();
}

} // namespace PixelRules
