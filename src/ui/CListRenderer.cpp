/*
 * Paints one page of the list from back to front: paper, footer, binder, rows, then the titles.
 * Render computes the layout first, and the drawing helpers then read the rectangles and metrics
 * it leaves in the layout and in the items themselves. The helpers share one painter through a
 * Context, so the font, the pen and the pixels already drawn carry over from one to the next. The
 * footer comes early because its text can reach up into the paper, which is then partly filled
 * again before rows are drawn there.
 */
#include "CListRenderer.h"

#include "ListArtwork.h"
#include "ListFonts.h"
#include "ListStrings.h"
#include "ListTexts.h"
#include "PixelRules.h"

#include "core/CShopItemList.h"
#include "graphics/FontCell.h"
#include "platform/ResourceModule.h"
#include "storage/CPreferences.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

using PixelRules::Horizontal;
using PixelRules::Vertical;

namespace {

// A COLORREF keeps red in its low byte, the reverse of Qt's QRgb, so passing the raw number to
// QColor would swap red and blue. The channels are therefore taken apart first.
QColor ColorOf(COLORREF c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

} // namespace

// Bundles what the helpers need for one rendering. Apart from the two sizes it holds references to
// arguments and locals of Render, so a Context must not outlive that call.
struct CListRenderer::Context
{
    QPainter& painter;
    CListLayout& layout;
    const CListSource& source;
    const CPreferences& preferences;
    const CListFonts& fonts;
    const CListArtwork& art;
    const TipTest& hasShoppingTip;
    int32_t width;
    int32_t height;
};

void CListRenderer::Render(QImage& image, CListLayout& layout, const CListSource& source,
                           int32_t width, int32_t height, const TipTest& hasShoppingTip)
{
    const CPreferences& preferences = source.preferences;
    const CListFonts fonts = CListFonts::FromPreferences(preferences);
    const CListArtwork& art = CListArtwork::Get(image);

    QPainter painter(&image);
    Context c{painter, layout, source, preferences, fonts, art, hasShoppingTip, width, height};

    const QSizeF imageSize = image.deviceIndependentSize();
    // The fill covers the whole image, not just width x height, so an image larger than the client
    // area has no undrawn margin. The device independent size matches the painter's own
    // coordinates when the image has a pixel ratio.
    painter.fillRect(QRectF(QPointF(0, 0), imageSize), ColorOf(preferences.PaperColor()));
    // This must precede every helper: besides the layout's own rectangles it sets the quantity,
    // price and location rectangles of the items, which DrawRow reads back.
    layout.Compute(source, fonts, art.Sizes(), &image, width, height);

    const int32_t footerDrawnTop = DrawFooter(c);

    // The paper {0, B, width, P.bottom} is filled again. It is paper already
    // except where the footer drew above its top, so only that part is filled.
    const CRect& p = layout.GetPaper();
    painter.setFont(fonts.description);
    const int32_t refill = std::max(layout.GetMetrics().binderHeight, footerDrawnTop);
    if (refill < p.bottom) {
        painter.fillRect(0, refill, width, p.bottom - refill, ColorOf(preferences.PaperColor()));
    }
    DrawBinder(c);

    const CListLayout::Columns& columns = layout.GetColumns();
    if (preferences.DisplayQty()) {
        PixelRules::VerticalLine(painter, ColorOf(preferences.VerticalLinesColor()),
                                 columns.qty.right, p.top, p.bottom);
    }
    // Rows follow the quantity column's line, so their rules are drawn across it.
    layout.VisitRows(source.items,
                     [&c](const CListLayout::Row& row, CShopItem* item) { DrawRow(c, row, item); });
    DrawHeader(c);
    DrawColumnTitles(c);
}

int32_t CListRenderer::DrawFooter(Context& c)
{
    QPainter& painter = c.painter;
    const CPreferences& prefs = c.preferences;
    const CRect& footer = c.layout.GetFooter();
    const CListLayout::Metrics& m = c.layout.GetMetrics();
    const QColor background = ColorOf(prefs.BackgroundColor());
    const QColor paper = ColorOf(prefs.PaperColor());
    const QColor paperShade = ColorOf(prefs.PaperShade());

    painter.fillRect(footer.left, footer.top, footer.Width(), footer.Height(), background);
    painter.setFont(c.fonts.header);
    const COLORREF bg = prefs.BackgroundColor();
    // The text colour contrasts with the plain mean of the three channels: (192, 192, 192) gives
    // 192 and black text, while (128, 128, 128) gives exactly 128 and still white.
    const int32_t brightness = (RedOf(bg) + GreenOf(bg) + BlueOf(bg)) / 3;
    painter.setPen(brightness > 128 ? Qt::black : Qt::white);
    painter.fillRect(m.bandLetterWidth, footer.top, c.width - m.bandLetterWidth, m.bandHeight / 2,
                     ColorOf(prefs.BackgroundShade()));

    // The paper's lower left corner curls back two pixels every two lines.
    constexpr int32_t kCurlLines = 8;
    for (int32_t i = 0; i <= 6; i += 2) {
        const int32_t g = footer.top - 1 - i;
        const int32_t x = (footer.left + m.bandLetterWidth) / 2 - 1 - i;
        PixelRules::HorizontalLine(painter, background, 0, x, g);
        PixelRules::HorizontalLine(painter, background, 0, x, g - 1);
        PixelRules::HorizontalLine(painter, paper, x + 1, c.width, g - 1);
        PixelRules::HorizontalLine(painter, paperShade, c.width, x, g);
        // The short upright joins one step of the curl to the next, so the topmost step has none.
        if (i < 6) {
            PixelRules::VerticalLine(painter, paperShade, x, g, g - 2);
        }
    }

    const CListTotals& totals = c.layout.GetTotals();
    const CRect text{0, footer.top + footer.Height() / 2, c.width, footer.bottom};
    PixelRules::TextLine(painter, text, ListTexts::FooterText(totals.cart, totals.estimated),
                         Horizontal::Center, Vertical::Center, false);
    // A tall Header font spills the text over the footer's top.
    const int32_t textTop = (text.top + text.bottom - CFontCell::Of(c.fonts.header).Height()) / 2;
    // Render relies on this to know where the paper was drawn over. For a footer from 300 to 340
    // the text is centred on 330: a font 60 high starts at 300 and the curl's 292 is returned,
    // while one 90 high starts at 285 and wins.
    return std::min(footer.top - kCurlLines, textTop);
}

void CListRenderer::DrawBinder(Context& c)
{
    // A ring that did not load would never advance.
    const int32_t ring = c.art.ring.GetWidth();
    int32_t x = 0;
    if (ring > 0) {
        // Rings stop one ring short of the right edge and the end piece takes the next place. For
        // a width of 240 and a ring of 16 the last ring stands at 208 and the end piece at 224.
        for (; x < c.width - ring; x += ring) {
            c.art.ring.Draw(c.painter, x, 0, true);
        }
    }
    c.art.endPiece.Draw(c.painter, x, 0, true);
}

void CListRenderer::DrawRow(Context& c, const CListLayout::Row& row, const CShopItem* entry)
{
    QPainter& painter = c.painter;
    const CPreferences& prefs = c.preferences;
    const CRect& p = c.layout.GetPaper();
    const CListLayout::Metrics& m = c.layout.GetMetrics();
    const CListLayout::Columns& columns = c.layout.GetColumns();

    PixelRules::HorizontalLine(painter, ColorOf(prefs.HorizontalLinesColor()), p.left, p.right,
                               row.rule);
    // The rule is already drawn at this point, so an empty row still shows as a ruled line.
    if (!entry) {
        return;
    }
    const CShopItem& item = *entry;
    const bool choosing = c.source.choosing;

    if (item.GetQuantity() != 0.0f) {
        painter.setFont(c.fonts.qty);
        painter.setPen(ColorOf(prefs.QtyColor()));
        if (prefs.DisplayQty()) {
            PixelRules::TextLine(painter, item.GetQuantityRect(), ListTexts::QuantityText(item),
                                 Horizontal::Center, Vertical::Bottom, true);
        }
    }

    DrawMarker(c, row, item);

    // This font also serves the price and location cells below, which set just their pen.
    painter.setFont(c.fonts.description);
    // While choosing, entries of quantity 0 are listed too; the shaded colour sets them apart from
    // those already chosen.
    const bool unchosen = choosing && item.GetQuantity() == 0.0f;
    painter.setPen(ColorOf(unchosen ? prefs.BackgroundShade() : prefs.DescriptionColor()));
    PixelRules::TextLine(painter, {row.nameLeft, row.top, columns.description.right, row.bottom},
                         row.shownName, Horizontal::Left, Vertical::Bottom, true);
    if (item.IsPurchased() && !choosing) {
        PixelRules::HorizontalLine(painter, ColorOf(prefs.PriceColor()),
                                   columns.description.left + 2, row.nameLeft + row.nameWidth + 2,
                                   row.bottom - m.rowHeight / 2);
    }

    if (item.IsCoupon() && prefs.DisplayCpn()) {
        const int32_t x = columns.cpn.left + (columns.cpn.Width() - m.couponWidth) / 2;
        c.art.coupon.Stretch(painter, x, row.top - m.descent + 1, m.couponWidth, m.rowHeight - 1,
                             false);
    }

    painter.setPen(ColorOf(prefs.PriceColor()));
    // A price of 0 leaves the cell blank instead of printing a zero amount.
    if (item.GetPrice() > 0.0f && prefs.DisplayPrice()) {
        PixelRules::TextLine(painter, item.GetPriceRect(), ListTexts::PriceCellText(item, choosing),
                             Horizontal::Right, Vertical::Bottom, false);
    }

    if (prefs.DisplayLoc()) {
        // The location is looked up for the category being viewed, so the same item can show a
        // different one, or none, elsewhere.
        const QString location = item.GetLocation(c.source.currentCategory);
        if (!location.isEmpty()) {
            painter.setPen(ColorOf(prefs.DescriptionColor()));
            PixelRules::TextLine(painter, item.GetLocationRect(), location, Horizontal::Center,
                                 Vertical::Bottom, false);
        }
    }
}

// A row gets one marker at most: the hat takes precedence and the tip test is not even called for
// such an item.
void CListRenderer::DrawMarker(Context& c, const CListLayout::Row& row, const CShopItem& item)
{
    const CListLayout::Metrics& m = c.layout.GetMetrics();
    const int32_t left = c.layout.GetColumns().description.left;
    if (item.IsFromPocketCook()) {
        const CPicture& hat = c.art.chefHat;
        const QSize size = MarkerSize(QSize(hat.GetWidth(), hat.GetHeight()), m.rowHeight);
        hat.Draw(c.painter, left + 1, row.top, size.width(), size.height());
        // The hat may be as tall as the row and so reach past the rule, which lies above the
        // cell's bottom. That stretch of the rule is drawn again over the picture.
        PixelRules::HorizontalLine(c.painter, ColorOf(c.preferences.HorizontalLinesColor()),
                                   left + 1, left + 1 + size.width(), row.rule);
    } else if (c.hasShoppingTip && c.hasShoppingTip(item)) {
        const CPicture& mark = c.art.tipMark;
        const QSize size = MarkerSize(QSize(mark.GetWidth(), mark.GetHeight()), m.rowHeight);
        // The mark straddles the column's left edge: a width of 10 starts it 5 pixels before the
        // edge.
        mark.DrawTransparent(c.painter, left - size.width() / 2, row.top, size.width(),
                             size.height(), CPicture::kTopLeftColour);
    }
}

void CListRenderer::DrawHeader(Context& c)
{
    QPainter& painter = c.painter;
    const CPreferences& prefs = c.preferences;
    const CListLayout::Metrics& m = c.layout.GetMetrics();
    const CRect& p = c.layout.GetPaper();
    const CListLayout::Columns& columns = c.layout.GetColumns();

    painter.setPen(ColorOf(prefs.HeaderColor()));
    painter.setFont(c.fonts.header);
    const CRect band{columns.qty.left + m.letterWidth, m.binderHeight, columns.qty.right,
                     p.top - 1};
    const QString& caption = c.layout.GetCaption();
    PixelRules::TextLine(painter, band, caption, Horizontal::Left, Vertical::Center, false);

    // A triangle pointing right after the caption.
    const int32_t x = band.left + painter.fontMetrics().horizontalAdvance(caption);
    const int32_t mid = (band.top + band.bottom) / 2;
    // Half the title height gives both the depth and the half height of the triangle. A title
    // height of 14 makes h 7, with the point at x + 7 and the base from mid - 7 to mid + 7.
    const int32_t h = m.titleHeight / 2;
    // Saving the state keeps the brush from filling shapes drawn later.
    painter.save();
    painter.setBrush(ColorOf(prefs.BackgroundShade()));
    painter.drawPolygon(QPolygon({QPoint(x + h, mid), QPoint(x, mid - h), QPoint(x, mid + h)}));
    painter.restore();

    if (c.source.choosing) {
        painter.setFont(c.fonts.description);
        PixelRules::TextLine(
            painter,
            {c.layout.GetCategoryTitle().left, m.binderHeight, p.right - m.letterWidth, p.top - 1},
            Resources::LoadString(ListStrings::kChooseItems), Horizontal::Right, Vertical::Center,
            false);
    }
}

void CListRenderer::DrawColumnTitles(Context& c)
{
    QPainter& painter = c.painter;
    const CPreferences& prefs = c.preferences;
    const CListLayout::Columns& columns = c.layout.GetColumns();
    painter.setFont(c.fonts.header);
    painter.setPen(ColorOf(prefs.HeaderColor()));

    struct Title
    {
        // A reference into the layout's columns, which stay unchanged while the titles are drawn.
        const CRect& column;
        uint32_t text;
        Horizontal alignment;
        bool shown;
        int32_t sortColumn; // -1: not a sort column
    };
    const Title titles[] = {
        {columns.qty, ListStrings::kQtyTitle, Horizontal::Center, prefs.DisplayQty(), -1},
        {columns.loc, ListStrings::kLocTitle, Horizontal::Center, prefs.DisplayLoc(),
         CPreferences::SortLoc},
        {columns.description, ListStrings::kDescriptionTitle, Horizontal::Left, true,
         CPreferences::SortDescription},
        {columns.cpn, ListStrings::kCpnTitle, Horizontal::Center, prefs.DisplayCpn(),
         CPreferences::SortCpn},
        {columns.price, ListStrings::kPriceTitle, Horizontal::Center, prefs.DisplayPrice(),
         CPreferences::SortPrice},
    };
    for (const Title& title : titles) {
        if (!title.shown) {
            continue;
        }
        const QString text = Resources::LoadString(title.text);
        PixelRules::TextLine(painter, title.column, text, title.alignment, Vertical::Top, false);
        // The sort column's title is drawn again one pixel to the right, in bold.
        if (title.sortColumn == prefs.SortColumn()) {
            // The shift works on a copy because the column rectangle belongs to the layout. Both
            // edges move, so centred and left aligned titles alike shift by exactly one pixel.
            CRect shifted = title.column;
            ++shifted.left;
            ++shifted.right;
            PixelRules::TextLine(painter, shifted, text, title.alignment, Vertical::Top, false);
        }
    }
}
