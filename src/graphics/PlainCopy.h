#pragma once

#include <QImage>
#include <QRect>

class QPainter;

// Copies `from` into `to` on `target` as a plain source copy: every pixel
// replaces the one beneath, and a stretch repeats or drops whole pixels
// instead of smoothing them.
void PlainCopy(QPainter& target, const QRect& to, const QImage& from);
