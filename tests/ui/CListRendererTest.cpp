/*
 * Draws a short shopping list into an in-memory image and checks its pixels against the geometry
 * and colours they should follow. A test changes preferences or items, calls Render, and then
 * looks up rows and columns in m_layout, which is handed to the renderer together with the image.
 * Expected positions therefore come from the layout rather than from fixed numbers, and expected
 * colours from the preferences or the bitmap resources. Text is judged by counting or locating
 * pixels that differ from the paper, or by comparing two renderings. Render reuses one image, so a
 * rendering needed for a later comparison is copied first.
 */
#include "ListFixture.h"

#include "ui/CListRenderer.h"

#include "graphics/CPicture.h"
#include "platform/ResourceModule.h"

#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Gives preference colours the type that QImage::pixelColor returns, so that both sides of a
// comparison are QColor values.
QColor ColorOf(COLORREF c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// Supplies three items that differ in the traits the renderer marks: Milk is plain, Bread is
// purchased and Eggs has a coupon. Tests find them by row index, so the order in which SetUp adds
// them matters: Milk is row 0, Bread row 1, Eggs row 2, and row 3 is the first empty one.
class CListRendererTest : public ListFixture
{
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        m_milk = &Add(QStringLiteral("Milk"), 3.19f, 2.0f, QStringLiteral("gal"));
        m_bread = &Add(QStringLiteral("Bread"), 2.5f);
        m_bread->SetPurchased(true);
        m_eggs = &Add(QStringLiteral("Eggs"), 1.99f);
        m_eggs->SetCoupon(true);
    }

    // Tests call this several times on the same image. Without a tip test the items get no
    // information mark, which gives a plain rendering to compare with.
    void Render(const CListRenderer::TipTest& hasTip = {})
    {
        // Wipes the previous rendering, so that a pixel the renderer fails to paint cannot pass
        // with its old colour.
        m_image.fill(Qt::magenta);
        CListRenderer::Render(m_image, m_layout, Source(), kWidth, kHeight, hasTip);
    }

    // Loads a bitmap through CPicture, so that a test can read its size and pixels as the expected
    // values. The caller owns the result.
    std::unique_ptr<CPicture> Picture(uint32_t id) const
    {
        auto picture = std::make_unique<CPicture>();
        picture->LoadFromResource(m_image, id, QStringLiteral("Image"), 0);
        return picture;
    }

    QColor Pixel(int32_t x, int32_t y) const { return m_image.pixelColor(x, y); }

    // Pixels of the area whose colour is not `background`.
    int32_t Ink(const CRect& r, const QColor& background) const
    {
        // The right and bottom edges are excluded. The comparison is exact, so the blended pixels
        // at the edge of a letter count as ink too.
        int32_t ink = 0;
        for (int32_t y = r.top; y < r.bottom; ++y) {
            for (int32_t x = r.left; x < r.right; ++x) {
                ink += Pixel(x, y) != background ? 1 : 0;
            }
        }
        return ink;
    }

    // Returns the x of the last column holding ink, or -1 when the whole area has the background
    // colour.
    int32_t RightmostInk(const CRect& r, const QColor& background) const
    {
        int32_t rightmost = -1;
        for (int32_t y = r.top; y < r.bottom; ++y) {
            for (int32_t x = r.left; x < r.right; ++x) {
                if (Pixel(x, y) != background) {
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        return rightmost;
    }

    // The first line of the area holding a pixel not in `background`, or -1.
    int32_t TopmostInk(const CRect& r, const QColor& background) const
    {
        // Scans from the top down, so the first hit is already the answer and the rest of the area
        // need not be read.
        for (int32_t y = r.top; y < r.bottom; ++y) {
            for (int32_t x = r.left; x < r.right; ++x) {
                if (Pixel(x, y) != background) {
                    return y;
                }
            }
        }
        return -1;
    }

    CShopItem* m_milk = nullptr;
    CShopItem* m_bread = nullptr;
    CShopItem* m_eggs = nullptr;
    // Larger than the client area, as the screen-sized image is.
    QImage m_image{kWidth + 40, kHeight + 30, QImage::Format_RGB32};
};

TEST_F(CListRendererTest, PaperRulesAndMarginLineLieWhereTheLayoutPutsThem)
{
    Render();
    const QColor paper = ColorOf(m_preferences.PaperColor());
    const CRect& p = m_layout.GetPaper();
    const CListLayout::Row& empty = m_layout.GetRows()[3];
    // The line checks need a row without text, because a letter could cover the pixels that are
    // sampled.
    ASSERT_EQ(ItemOf(empty), nullptr);

    // The whole image is paper, also beyond the client area.
    EXPECT_EQ(Pixel(kWidth + 20, kHeight + 10), paper);
    // One pixel above the rule is still paper, so the rule is not thicker upwards than one line.
    EXPECT_EQ(Pixel(p.right - 1, empty.rule - 1), paper);
    // The first, middle and last column of the paper show that the rule spans its full width.
    for (int32_t x : {0, p.right / 2, p.right - 1}) {
        EXPECT_EQ(Pixel(x, empty.rule), ColorOf(m_preferences.HorizontalLinesColor())) << x;
    }
    // The margin line stands at the right edge of the quantity column.
    const int32_t margin = m_layout.GetColumns().qty.right;
    EXPECT_EQ(Pixel(margin, empty.rule - 1), ColorOf(m_preferences.VerticalLinesColor()));
    EXPECT_EQ(Pixel(margin, p.top), ColorOf(m_preferences.VerticalLinesColor()));
    // The line leaves out its end point at the paper's bottom.
    EXPECT_NE(Pixel(margin, p.bottom), ColorOf(m_preferences.VerticalLinesColor()));

    // Without the quantity column there is no margin line. The column's edge is read again after
    // rendering, since hiding the column can move it.
    m_preferences.SetDisplayQty(false);
    Render();
    EXPECT_EQ(Pixel(m_layout.GetColumns().qty.right, empty.rule - 1), paper);
}

// Converting a NaN, an infinity or a float beyond the integer range to an integer is undefined in
// C++, so such values must be dealt with before they are formatted or rounded. The last row being
// present shows that none of them ended the drawing early.
TEST_F(CListRendererTest, QuantitiesAndPricesThatAreNotNumbersOrHugeStillDrawTheirRows)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    m_items.RemoveAll();
    // Takes row 0, so that the two rows compared below both have an ordinary row above them.
    Add(QStringLiteral("Below the titles"));
    // This item and the next share name and price, so their quantity cells can differ only through
    // the quantity.
    Add(QStringLiteral("A"), 1.0f, nan);
    Add(QStringLiteral("A"), 1.0f, 0.001f); // shows "0" as well
    Add(QStringLiteral("B"), nan, infinity);
    Add(QStringLiteral("C"), infinity, -infinity);
    Add(QStringLiteral("D"), 1e30f, 1e30f);
    Add(QStringLiteral("E"), -1.0f, -1e30f);
    m_preferences.SetDisplayQty(true);
    Render();

    const std::vector<CListLayout::Row>& rows = m_layout.GetRows();
    // Seven items were added, so the last one has index 6. This also confirms that the rows keep
    // the order of adding, which the indices 1 and 2 below rely on.
    ASSERT_EQ(ItemOf(rows[6])->GetName(), QStringLiteral("E"));
    const CRect& nanCell = ItemOf(rows[1])->GetQuantityRect();
    const CRect& zeroCell = ItemOf(rows[2])->GetQuantityRect();
    // A rule crossing the cell would give at most one pixel of ink per column, that is, the cell's
    // width. More than that means that a figure was drawn as well.
    EXPECT_GT(Ink(nanCell, ColorOf(m_preferences.PaperColor())), nanCell.Width());
    // A NaN quantity must look exactly like the one that is shown as "0".
    EXPECT_EQ(m_image.copy(nanCell.left, nanCell.top, nanCell.Width(), nanCell.Height()),
              m_image.copy(zeroCell.left, zeroCell.top, zeroCell.Width(), zeroCell.Height()));
}

TEST_F(CListRendererTest, APurchasedItemIsStruckThroughInThePriceColour)
{
    Render();
    const QColor price = ColorOf(m_preferences.PriceColor());
    const CListLayout::Metrics& m = m_layout.GetMetrics();
    // Two pixels inside the column, where the line has begun but the sample is clear of the
    // column's edge.
    const int32_t left = m_layout.GetColumns().description.left + 2;
    for (const CListLayout::Row& row : m_layout.GetRows()) {
        const CShopItem* item = ItemOf(row);
        if (!item) {
            continue;
        }
        SCOPED_TRACE(item->GetName().toStdString());
        const int32_t y = row.bottom - m.rowHeight / 2;
        // The line runs two pixels past the name, and this is the first x beyond it. With nameLeft
        // 40 and nameWidth 30, end is 72: pixel 71 belongs to the line and pixel 72 does not.
        const int32_t end = row.nameLeft + row.nameWidth + 2;
        if (item->IsPurchased()) {
            EXPECT_EQ(Pixel(left, y), price);
            EXPECT_EQ(Pixel(end - 1, y), price);
            EXPECT_NE(Pixel(end, y), price);
        } else {
            // The other items have no line at the same spot, so the price colour seen on Bread
            // comes from the strike-through.
            EXPECT_NE(Pixel(left, y), price);
        }
    }

    // While choosing nothing is struck through.
    m_choosing = true;
    // Bread is still purchased here, so only the choosing state can have removed its line.
    Render();
    const CListLayout::Row& bread = m_layout.GetRows()[1];
    EXPECT_NE(Pixel(left, bread.bottom - m.rowHeight / 2), price);
}

TEST_F(CListRendererTest, AHugeNameDrawsThePageOfItsStartCutToOneCharacterPerPixel)
{
    // Bread is purchased, so its strike-through runs as far as its name.
    const QString huge = QStringLiteral("Bread and butter ").repeated(2'000'000 / 17);
    // Limits the comparison to the client area, as the image is larger than that.
    const QRect page(0, 0, kWidth, kHeight);
    // The reference is a name of kWidth characters, the length at which the cut is expected. The
    // full name has 117647 repeats of 17 characters, 1999999 in all.
    m_bread->SetName(huge.left(kWidth));
    Render();
    const QImage cut = m_image.copy(page);

    m_bread->SetName(huge);
    Render();
    EXPECT_TRUE(m_image.copy(page) == cut);
    const CListLayout::Row& row = m_layout.GetRows()[1];
    ASSERT_EQ(ItemOf(row), m_bread);
    // Drawing and measuring take about as many characters as the page has pixels.
    EXPECT_LT(row.shownName.size(), 2 * kWidth);
    // The item's rectangle still reaches past the page, so the cut name is long enough to fill the
    // row to its right edge.
    EXPECT_GT(m_bread->GetDescriptionRect().right, kWidth);
}

TEST_F(CListRendererTest, AccentsOverCapitalsFitInTheirRow)
{
    m_items.RemoveAll();
    Add(QStringLiteral("\u00c9clairs"));
    Add(QStringLiteral("Eclairs"));
    Add(QStringLiteral("\u00c5land cheese"));
    Render();
    const QColor paper = ColorOf(m_preferences.PaperColor());
    // Passing the image makes the metrics use its resolution, so the advance width matches what
    // was drawn on it.
    const QFontMetrics names(CListFonts::FromPreferences(m_preferences).description, &m_image);
    std::vector<int32_t> above; // how far below its row's top each capital's ink starts
    for (int32_t i = 0; i < 3; ++i) {
        const CListLayout::Row& row = m_layout.GetRows()[size_t(i)];
        const QChar capital = ItemOf(row)->GetName().front();
        // The area is as wide as the first letter alone, so taller letters later in the name
        // cannot set the result.
        const int32_t top = TopmostInk(
            {row.nameLeft, row.top, row.nameLeft + names.horizontalAdvance(capital), row.bottom},
            paper);
        // A row without ink gives -1 and stops the test here, before the value could be taken for
        // a very high accent.
        ASSERT_GE(top, row.top) << i;
        above.push_back(top - row.top);
    }
    // Drawn whole: the accents rise above the capital and stop short of the
    // row's top, where the clip would have cut them.
    EXPECT_GT(above[0], 0);
    EXPECT_GT(above[2], 0);
    // The plain E is the yardstick for both accented capitals. If its ink starts 6 pixels below
    // the row's top, theirs must start at 4 or less.
    EXPECT_LE(above[0], above[1] - 2);
    EXPECT_LE(above[2], above[1] - 2);
}

TEST_F(CListRendererTest, TheCouponMarkIsStretchedIntoTheCouponColumn)
{
    Render();
    const QImage mark = QImage::fromData(Resources::LoadResource(QStringLiteral("BITMAP"), 131));
    ASSERT_FALSE(mark.isNull());
    const CListLayout::Metrics& m = m_layout.GetMetrics();
    const CRect& cpn = m_layout.GetColumns().cpn;
    // The mark is centred in its column: a column 20 wide with a mark 12 wide leaves 4 pixels on
    // the left.
    const int32_t x = cpn.left + (cpn.Width() - m.couponWidth) / 2;
    for (const CListLayout::Row& row : m_layout.GetRows()) {
        const CShopItem* item = ItemOf(row);
        if (!item) {
            continue;
        }
        SCOPED_TRACE(item->GetName().toStdString());
        // The mark begins at row.top - descent + 1 and is rowHeight - 1 high. With a descent of 3
        // and a row height of 17, its middle line is row.top + 6.
        const QColor centre =
            Pixel(x + m.couponWidth / 2, row.top - m.descent + 1 + (m.rowHeight - 1) / 2);
        if (item->IsCoupon()) {
            // Stretching moves most pixels, but the middle stays the middle, so this one can be
            // compared with the source bitmap.
            EXPECT_EQ(centre, mark.pixelColor(mark.width() / 2, mark.height() / 2));
        } else {
            EXPECT_EQ(centre, ColorOf(m_preferences.PaperColor()));
        }
    }
}

TEST_F(CListRendererTest, FooterTextIsBlackOnALightBackgroundAndWhiteOnADarkOne)
{
    struct Case
    {
        COLORREF background;
        QColor text;
    };
    for (const Case& c : {Case{Rgb(192, 192, 192), Qt::black}, Case{Rgb(0, 0, 128), Qt::white}}) {
        SCOPED_TRACE(c.text.name().toStdString());
        m_preferences.SetBackgroundColor(c.background);
        Render();
        const CRect& footer = m_layout.GetFooter();
        // Only the lower half of the footer is searched, which keeps the shadow band at its top
        // out of the result.
        const CRect text{0, footer.top + footer.Height() / 2, kWidth, footer.bottom};
        const QColor background = ColorOf(c.background);
        EXPECT_EQ(Pixel(kWidth - 1, footer.bottom - 1), background);
        // The shadow band at the footer's top.
        EXPECT_EQ(Pixel(kWidth - 1, footer.top), ColorOf(m_preferences.BackgroundShade()));

        // Larger than any possible distance, which is 3 * 255 = 765, so the first pixel replaces
        // it.
        int32_t closest = 1000;
        for (int32_t y = text.top; y < text.bottom; ++y) {
            for (int32_t x = text.left; x < text.right; ++x) {
                const QColor p = Pixel(x, y);
                closest = std::min(closest, std::abs(p.red() - c.text.red()) +
                                                std::abs(p.green() - c.text.green()) +
                                                std::abs(p.blue() - c.text.blue()));
            }
        }
        // Smoothed letters may not reach the pure text colour, hence the tolerance. The
        // backgrounds themselves are far off: the grey is 576 from black and the dark blue 637
        // from white.
        EXPECT_LT(closest, 60);
    }
}

TEST_F(CListRendererTest, TheSortColumnsTitleIsDrawnTwiceOnePixelApart)
{
    const QColor paper = ColorOf(m_preferences.PaperColor());
    // Sorting by another column first gives the description title in its plain form.
    m_preferences.SetSortColumn(CPreferences::SortLoc);
    Render();
    const CRect title = m_layout.GetDescriptionTitle();
    // The title text and the one pixel right of it, short of the Cpn column.
    const CRect text{title.left, title.top, title.left + title.Width() / 2, title.bottom};
    const int32_t plainInk = Ink(text, paper);
    const int32_t plainRight = RightmostInk(text, paper);
    // Guards the comparison below, which would mean nothing if the plain title had left no ink.
    ASSERT_GT(plainInk, 0);

    m_preferences.SetSortColumn(CPreferences::SortDescription);
    Render();
    EXPECT_GT(Ink(text, paper), plainInk);
    // The second drawing is shifted by one pixel, so the ink must reach exactly one column
    // further, not just grow.
    EXPECT_EQ(RightmostInk(text, paper), plainRight + 1);

    // A sort column that is not shown draws no title at all: the page is the
    // same as with no sort column.
    m_preferences.SetDisplayPrice(false);
    // The price column is hidden for this reference as well, so the sort column is the only
    // difference between the two pages.
    m_preferences.SetSortColumn(4);
    Render();
    const QImage unsorted = m_image.copy();
    m_preferences.SetSortColumn(CPreferences::SortPrice);
    Render();
    EXPECT_EQ(m_image, unsorted);
}

TEST_F(CListRendererTest, TheBinderStripRepeatsTheRingAndEndsWithTheEndPiece)
{
    Render();
    const QImage ring = QImage::fromData(Resources::LoadResource(QStringLiteral("BITMAP"), 130));
    const QImage end = QImage::fromData(Resources::LoadResource(QStringLiteral("BITMAP"), 135));
    ASSERT_FALSE(ring.isNull());
    ASSERT_FALSE(end.isNull());
    // Rounds up the width left after one ring, which amounts to (kWidth - 1) / ring.width(). For a
    // width of 240 and rings of 20 it is 11, so the end piece starts at 220. For 245 it is 12, and
    // the piece starts at 240 and runs past the client area into the larger image.
    const int32_t rings = (kWidth - ring.width() + ring.width() - 1) / ring.width();
    for (int32_t y = 0; y < ring.height(); ++y) {
        for (int32_t x = 0; x < ring.width(); ++x) {
            // ASSERT stops at the first wrong pixel, where EXPECT would report every one of them.
            ASSERT_EQ(Pixel(x, y), ring.pixelColor(x, y));
            ASSERT_EQ(Pixel(ring.width() + x, y), ring.pixelColor(x, y));
            ASSERT_EQ(Pixel(rings * ring.width() + x, y), end.pixelColor(x, y));
        }
    }
}

TEST_F(CListRendererTest, APocketCookItemWearsTheChefsHatAndATippedItemTheInformationMark)
{
    m_milk->SetFromPocketCook(true);
    const std::unique_ptr<CPicture> hatPicture = Picture(166);
    const std::unique_ptr<CPicture> markPicture = Picture(169);
    const CPicture& hat = *hatPicture;
    const CPicture& mark = *markPicture;
    ASSERT_GT(hat.GetWidth(), 0);
    ASSERT_GT(mark.GetWidth(), 0);
    // Eggs has a tip; Milk has one too but shows only the hat.
    Render([](const CShopItem& item) { return item.GetName() != QStringLiteral("Bread"); });

    const int32_t left = m_layout.GetColumns().description.left;
    const CListLayout::Row& milk = m_layout.GetRows()[0];
    // Only a hat lower than the row is drawn in its own size, which the comparison pixel by pixel
    // needs.
    ASSERT_LT(hat.GetHeight(), m_layout.GetMetrics().rowHeight);
    for (int32_t y = 0; y < hat.GetHeight(); ++y) {
        for (int32_t x = 0; x < hat.GetWidth(); ++x) {
            // The rule is drawn again over the hat.
            const COLORREF c = milk.top + y == milk.rule ? m_preferences.HorizontalLinesColor()
                                                         : hat.GetPixel(x, y);
            ASSERT_EQ(Pixel(left + 1 + x, milk.top + y), QColor(RedOf(c), GreenOf(c), BlueOf(c)))
                << x << "," << y;
        }
    }
    // The name moves right to make room for the hat: half a letter's width plus the width of the
    // hat.
    EXPECT_EQ(milk.nameLeft, left + m_layout.GetMetrics().letterWidth / 2 + hat.GetWidth());

    const QColor paper = ColorOf(m_preferences.PaperColor());
    const CListLayout::Row& eggs = m_layout.GetRows()[2];
    // The mark straddles the left edge of the description column, with half its width on each
    // side.
    const int32_t markLeft = left - mark.GetWidth() / 2;
    const COLORREF centre = mark.GetPixel(mark.GetWidth() / 2, mark.GetHeight() / 2);
    EXPECT_EQ(Pixel(markLeft + mark.GetWidth() / 2, eggs.top + mark.GetHeight() / 2),
              QColor(RedOf(centre), GreenOf(centre), BlueOf(centre)));
    // Its corners are left out: the paper shows.
    EXPECT_EQ(Pixel(markLeft, eggs.top), paper);
    // No mark where the hat is, and none without a tip.
    const CListLayout::Row& bread = m_layout.GetRows()[1];
    EXPECT_EQ(Pixel(markLeft + mark.GetWidth() / 2, bread.top + mark.GetHeight() / 2), paper);
}

TEST_F(CListRendererTest, AMarkTallerThanTheRowIsScaledToTheRowKeepingItsProportions)
{
    // Both fonts shrink so that the row becomes lower than the mark. The ASSERT_LT below confirms
    // that this has happened.
    m_preferences.SetDescriptionFont(m_preferences.DescriptionFont(), 50);
    m_preferences.SetQtyFont(m_preferences.QtyFont(), 50);
    const std::unique_ptr<CPicture> markPicture = Picture(169);
    const CPicture& mark = *markPicture;
    Render();
    const QImage without = m_image.copy();
    Render([](const CShopItem& item) { return item.GetName() == QStringLiteral("Milk"); });

    const int32_t r = m_layout.GetMetrics().rowHeight;
    ASSERT_LT(r, mark.GetHeight());
    // Width and height shrink by the same factor. A mark 20 wide and 16 high in a row of 8 becomes
    // 10 wide and starts 5 pixels left of the column.
    const int32_t width = mark.GetWidth() * r / mark.GetHeight();
    const int32_t left = m_layout.GetColumns().description.left - width / 2;
    const int32_t top = m_layout.GetRows()[0].top;
    // What the mark changed lies within its scaled rectangle and fills it.
    QRect changed;
    for (int32_t y = 0; y < m_image.height(); ++y) {
        for (int32_t x = 0; x < m_image.width(); ++x) {
            if (m_image.pixel(x, y) != without.pixel(x, y)) {
                // Grows the rectangle to take in this pixel. Uniting with the null rectangle it
                // starts as gives the pixel alone.
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    // Fails also when nothing was drawn, because QRect::contains is false for a null rectangle.
    EXPECT_TRUE(QRect(left, top, width, r).contains(changed));
    // Two pixels of slack allow for edge lines of the scaled mark that leave the page's colour
    // unchanged.
    EXPECT_GE(changed.height(), r - 2);
    EXPECT_GE(changed.width(), width - 2);
}

} // namespace
