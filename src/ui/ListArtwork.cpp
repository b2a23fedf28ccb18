/*
 * Loads the list page's artwork once and hands out the same set until Forget, signed up with
 * ProcessCaches, empties it; the next Get then loads everything again.
 */
#include "ListArtwork.h"

#include "platform/ProcessCaches.h"
#include "platform/ResourceModule.h"

#include <optional>

namespace {

std::optional<CListArtwork>& Loaded()
{
    static std::optional<CListArtwork> artwork;
    return artwork;
}

void Forget()
{
    Loaded().reset();
}

} // namespace

// The reference is good only until Forget runs, so fetch it for each rendering instead of storing
// it. The surface matters only to the call that loads.
const CListArtwork& CListArtwork::Get(const QPaintDevice& surface)
{
    std::optional<CListArtwork>& artwork = Loaded();
    if (!artwork) {
        artwork.emplace();
        ProcessCaches::SignUp(Forget);
        artwork->ring.LoadResourceBitmap(130);
        artwork->endPiece.LoadResourceBitmap(135);
        artwork->coupon.LoadResourceBitmap(131);
        const QString image = QStringLiteral("Image");
        artwork->tipMark.LoadFromResource(surface, 169, image, Resources::CurrentModule());
        artwork->chefHat.LoadFromResource(surface, 166, image, Resources::CurrentModule());
    }
    return *artwork;
}

CListLayout::ArtSizes CListArtwork::Sizes() const
{
    return {QSize(ring.GetWidth(), ring.GetHeight()), QSize(coupon.GetWidth(), coupon.GetHeight()),
            QSize(chefHat.GetWidth(), chefHat.GetHeight())};
}
