#pragma once

#include "CListLayout.h"

#include <QColor>

#include <cstdint>
#include <functional>

struct CListArtwork;
class QImage;
class QPainter;
struct CListFonts;

// Draws the whole list page into an off-screen image: paper, footer with its
// shadow and curled corner, binder strip, ruled rows with their texts and
// marks, the header with the category title and the column titles.
class CListRenderer final
{
public:
    using TipTest = std::function<bool(const CShopItem&)>;

    // Lays the page out for a client area of width x height (the top-left corner of `image`,
    // which may be larger) and draws it; `hasShoppingTip` tells which items
    // carry the tip mark.
    static void Render(QImage& image, CListLayout& layout, const CListSource& source, int32_t width,
                       int32_t height, const TipTest& hasShoppingTip);

private:
    struct Context;

    // Gives the topmost line it drew on.
    static int32_t DrawFooter(Context& c);
    static void DrawBinder(Context& c);
    static void DrawRow(Context& c, const CListLayout::Row& row, const CShopItem* item);
    static void DrawMarker(Context& c, const CListLayout::Row& row, const CShopItem& item);
    static void DrawHeader(Context& c);
    static void DrawColumnTitles(Context& c);
};
