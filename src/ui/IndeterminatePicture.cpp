/*
 * Fills an image with a one-pixel checkerboard, white where x + y is even, and paints the picture
 * over it, so the board shows through wherever the picture is transparent.
 */
#include "IndeterminatePicture.h"

#include <QPainter>

QImage IndeterminatePicture(const QImage& picture, QRgb buttonFace)
{
    QImage result(picture.size(), QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            line[x] = (x + y) % 2 == 0 ? qRgb(255, 255, 255) : buttonFace;
        }
    }
    QPainter painter(&result);
    painter.drawImage(0, 0, picture);
    return result;
}
