#pragma once

#include "CListLayout.h"

#include "graphics/CDibSection.h"
#include "graphics/CPicture.h"

class QPaintDevice;

// The bitmaps and pictures of the list page: the binder ring (130), the end
// piece of the binder strip (135), the coupon mark (131), the tip mark (169)
// and the chef's hat (166). They are loaded from the current resource module
// by the first rendering of the process and kept until it ends, or until
// ProcessCaches empties them.
struct CListArtwork
{
    CDibSection ring;
    CDibSection endPiece;
    CDibSection coupon;
    CPicture tipMark;
    CPicture chefHat;

    // Loads them the first time, for drawing on `surface`.
    static const CListArtwork& Get(const QPaintDevice& surface);

    CListLayout::ArtSizes Sizes() const;
};
