#pragma once

#include "CListLayout.h"

#include <QSize>

#include <cstdint>

class QPainter;

// The bitmaps and pictures of the list page: the binder ring (130), the end
// piece of the binder strip (135), the coupon mark (131), the tip mark (169)
// and the chef's hat (166). They are loaded from the current resource module
// by the first rendering of the process and kept until it ends.
class CListArtwork final
{
public:
    static CListArtwork& Get();

    CListLayout::ArtSizes Sizes() const;
    int32_t RingWidth() const;

    void DrawRing(QPainter& painter, int32_t x, int32_t y) const;
    void DrawEndPiece(QPainter& painter, int32_t x, int32_t y) const;
    void DrawCoupon(QPainter& painter, int32_t x, int32_t y, int32_t width, int32_t height) const;
    // Opaque.
    void DrawChefHat(QPainter& painter, int32_t x, int32_t y, int32_t width, int32_t height) const;
    // Leaving out the colour of the picture's top-left pixel.
    void DrawTipMark(QPainter& painter, int32_t x, int32_t y, int32_t width, int32_t height) const;
    QSize TipMarkSize() const;
    QSize ChefHatSize() const;

private:
    CListArtwork();
    struct Impl;
    Impl* m_impl;
};
