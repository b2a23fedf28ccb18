/*
 * Draws one image into a rectangle and hands the painter back with its settings unchanged.
 */
#include "PlainCopy.h"

#include <QPainter>

void PlainCopy(QPainter& target, const QRect& to, const QImage& from)
{
    target.save();
    target.setCompositionMode(QPainter::CompositionMode_Source);
    target.setRenderHint(QPainter::SmoothPixmapTransform, false);
    target.drawImage(to, from, from.rect());
    target.restore();
}
