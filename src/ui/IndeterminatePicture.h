#pragma once

#include <QImage>

// A tool button's picture in the third check state, neither pressed nor
// plain: the picture over a checkerboard of white and the button face, as
// the handheld dithers such a button.
QImage IndeterminatePicture(const QImage& picture, QRgb buttonFace);
