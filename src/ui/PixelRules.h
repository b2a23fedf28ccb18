#pragma once

#include "core/CRect.h"

#include <QString>

#include <cstdint>

class QColor;
class QPainter;

// The handheld's drawing rules that the list page's picture depends on.
namespace PixelRules {

// Lines of one pixel that leave out their end point: from (x1, y) towards
// (x2, y), and from (x, y1) towards (x, y2).
void HorizontalLine(QPainter& painter, const QColor& color, int32_t x1, int32_t x2, int32_t y);
void VerticalLine(QPainter& painter, const QColor& color, int32_t x, int32_t y1, int32_t y2);

enum class Horizontal
{
    Left,
    Center,
    Right
};
enum class Vertical
{
    Top,
    Center,
    Bottom
};

// Text on a single line placed in `rect` by the extent of the painter's font
// (width of the advance, height of its character cell), in the painter's pen colour;
// clipped to `rect` or spilling over it.
void TextLine(QPainter& painter, const CRect& rect, const QString& text, Horizontal horizontal,
              Vertical vertical, bool clip);

} // namespace PixelRules
