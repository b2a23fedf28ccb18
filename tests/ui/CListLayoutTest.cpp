/*
 * Compares the list layout with geometry worked out anew from the same fonts, and checks totals,
 * scrolling, hit tests and the texts of quantities and money. A layout test adds entries, sets
 * preferences, category or choosing mode, calls Layout() and reads rows, columns and totals from
 * m_layout; the layout also writes rectangles into the shown entries. After a later change the
 * tests call Layout() again before they read rows. Row and page moves work on the list source and
 * change the top index. The money texts depend on the default locale of the process.
 */
#include "ListFixture.h"

#include "graphics/FontCell.h"
#include "ui/ListTexts.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <limits>
#include <vector>

namespace {

using Layout = CListLayout;

class CListLayoutTest : public ListFixture
{
};

TEST_F(CListLayoutTest, BandsColumnsAndRowsFollowTheFontsAndTheClientSize)
{
    Add(QStringLiteral("Milk"));
    Layout();
    const CListFonts fonts = CListFonts::FromPreferences(m_preferences);
    const QFontMetrics description(fonts.description, &m_surface);
    const CFontCell descriptionCell = CFontCell::Of(fonts.description);
    // Before "::" a name is looked up among types and namespaces only, so Layout::Metrics means
    // the alias above, although a plain Layout() calls the fixture's function.
    const Layout::Metrics& m = m_layout.GetMetrics();

    EXPECT_EQ(m.bandHeight, std::max(descriptionCell.Height(), CFontCell::Of(fonts.qty).Height()));
    EXPECT_EQ(m.rowHeight, descriptionCell.Height());
    EXPECT_EQ(m.descent, descriptionCell.descent);
    EXPECT_EQ(m.binderHeight, 19);
    // The 20 x 20 coupon mark scaled to R - 1 pixels high.
    EXPECT_EQ(m.couponWidth, int32_t(float(m.rowHeight - 1) / 20.0f * 20.0f));

    // The divisions are whole-number ones and their order counts: 3 * h / 2 is 22 for h = 15,
    // while 3 * (h / 2) would be 21.
    const int32_t h = m.bandHeight;
    EXPECT_EQ(m_layout.GetFooter(), (CRect{0, kHeight - 3 * h / 2, kWidth, kHeight}));
    const CRect& p = m_layout.GetPaper();
    EXPECT_EQ(p, (CRect{0, 19 + h, kWidth, kHeight - h / 2 - 3 * h / 2}));

    // Neighbouring columns stay one pixel apart. Quantity, location, coupon and price have fixed
    // widths, and the description takes what is left between location and coupon.
    const Layout::Columns& c = m_layout.GetColumns();
    EXPECT_EQ(c.qty, (CRect{0, p.top, kWidth / 5, p.bottom}));
    EXPECT_EQ(c.loc.left, kWidth / 5 + 1);
    EXPECT_EQ(c.loc.Width(), description.horizontalAdvance(QStringLiteral("WW")));
    EXPECT_EQ(c.price.right, kWidth);
    EXPECT_EQ(c.price.Width(), description.horizontalAdvance(QStringLiteral("999.99")));
    EXPECT_EQ(c.cpn.right, c.price.left - 1);
    EXPECT_EQ(c.cpn.Width(), m.couponWidth);
    EXPECT_EQ(c.description.left, c.loc.right + 1);
    EXPECT_EQ(c.description.right, c.cpn.left - 1);

    // One row less than fits, because the first line of the paper holds the column titles.
    ASSERT_EQ(m_layout.RowsPerPage(), (p.bottom - p.top) / m.rowHeight - 1);
    for (int32_t i = 0; i < m_layout.RowsPerPage(); ++i) {
        // A row reaches below its rule by the descent. With a paper top of 35, a row height of 16
        // and a descent of 3, row 0 runs from 54 to 70 and its rule is at 67.
        const Layout::Row& row = m_layout.GetRows()[size_t(i)];
        EXPECT_EQ(row.rule, p.top + (i + 2) * m.rowHeight);
        EXPECT_EQ(row.top, p.top + (i + 1) * m.rowHeight + m.descent);
        EXPECT_EQ(row.bottom, row.top + m.rowHeight);
    }
    // Below the one filled row the ruled area is empty.
    EXPECT_EQ(m_layout.GetEmptyRows(),
              (CRect{p.left, m_layout.GetRows()[1].top, p.right, p.bottom}));
}

TEST_F(CListLayoutTest, HeightsComeFromTheWindowsCellOfTahoma)
{
    // QFontInfo tells the font really matched. With a substitute the fixed pixel numbers below
    // would not hold.
    if (QFontInfo(QFont(QStringLiteral("Tahoma"))).family() != QStringLiteral("Tahoma")) {
        GTEST_SKIP() << "Tahoma is not installed";
    }
    // Tahoma's Windows ascent and descent, 2049 and 423 per 2048, at 13 and
    // 11 pixels (10 and 8 points on a 96-dpi screen).
    Layout();
    // Ascent and descent are rounded one by one: at 13 pixels 13.006 and 2.685 give 13 + 3 = 16,
    // at 11 pixels 11.005 and 2.27 give 11 + 2 = 13.
    const Layout::Metrics& m = m_layout.GetMetrics();
    EXPECT_EQ(m.rowHeight, 16);
    EXPECT_EQ(m.descent, 3);
    EXPECT_EQ(m.bandHeight, 16);
    EXPECT_EQ(m.titleHeight, 13);
    // 294 - 16 / 2 - 3 * 16 / 2 = 262; (262 - 19 - 16) / 16 - 1 rows.
    EXPECT_EQ(m_layout.RowsPerPage(), 13);
}

TEST_F(CListLayoutTest, AShownItemGetsTheRectanglesOfItsRow)
{
    Add(QStringLiteral("Bread"));
    CShopItem& cook = Add(QStringLiteral("Flour"));
    // One entry with the hat mark and one without, so that both name positions are covered.
    cook.SetFromPocketCook(true);
    Layout();
    const Layout::Metrics& m = m_layout.GetMetrics();
    const Layout::Columns& c = m_layout.GetColumns();
    const QFontMetrics names(CListFonts::FromPreferences(m_preferences).description, &m_surface);

    for (int32_t i = 0; i < 2; ++i) {
        const Layout::Row& row = m_layout.GetRows()[size_t(i)];
        const CShopItem& item = *ItemOf(row);
        SCOPED_TRACE(item.GetName().toStdString());
        // The mark moves the name to the right by its own width.
        const int32_t hat = item.IsFromPocketCook() ? 16 : 0; // 16 x 11 fits the row
        const int32_t left = c.description.left + m.letterWidth / 2 + hat;
        const int32_t width = names.horizontalAdvance(item.GetName());
        EXPECT_EQ(row.nameLeft, left);
        EXPECT_EQ(item.GetRowRect(), (CRect{0, row.top, kWidth, row.bottom}));
        EXPECT_EQ(item.GetQuantityRect(), (CRect{c.qty.left, row.top, c.qty.right, row.bottom}));
        EXPECT_EQ(item.GetLocationRect(), (CRect{c.loc.left, row.top, c.loc.right, row.bottom}));
        // Moved up by the descent, the coupon cell ends exactly on the row's rule: a row from 54
        // to 70 has its coupon from 51 to 67.
        EXPECT_EQ(item.GetCouponRect(),
                  (CRect{c.cpn.left, row.top - m.descent, c.cpn.right, row.bottom - m.descent}));
        EXPECT_EQ(item.GetPriceRect(),
                  (CRect{c.price.left, row.top, c.price.right - m.letterWidth / 2, row.bottom}));
        // The rectangle starts at the column and not at the name, so it takes in the hat mark, and
        // it ends 2 pixels after the text.
        EXPECT_EQ(item.GetDescriptionRect(),
                  (CRect{c.description.left + 2, row.top, left + width + 2, row.bottom}));
    }
}

TEST_F(CListLayoutTest, AnEmptyListFillsNoRowAndTotalsNothing)
{
    Layout();
    EXPECT_EQ(FilledRows(), 0);
    // The page has its rows even without entries; they are just not filled. The empty area
    // therefore starts at row 0.
    ASSERT_FALSE(m_layout.GetRows().empty());
    EXPECT_EQ(m_layout.GetEmptyRows().top, m_layout.GetRows()[0].top);
    EXPECT_EQ(ListTexts::FooterText(m_layout.GetTotals().cart, m_layout.GetTotals().estimated),
              QStringLiteral("Total $0.00 of $0.00 estimated"));
}

TEST_F(CListLayoutTest, HiddenPurchasedItemsTakeNoRowButCountInTheCart)
{
    for (const char* name : {"Apples", "Beans", "Cheese", "Dates", "Eggs"}) {
        Add(QString::fromLatin1(name), 2.0f, 1.0f);
    }
    CShopItem& beans = *std::next(m_items.begin());
    // A rectangle left from an earlier layout, so that the null check below proves that the layout
    // clears it.
    beans.SetRowRect({1, 2, 3, 4});
    beans.SetPurchased(true);
    m_preferences.SetHidePurchased(true);
    Layout();

    std::vector<QString> shown;
    for (const Layout::Row& row : m_layout.GetRows()) {
        if (const CShopItem* item = ItemOf(row)) {
            shown.push_back(item->GetName());
        }
    }
    EXPECT_EQ(shown, (std::vector<QString>{"Apples", "Cheese", "Dates", "Eggs"}));
    EXPECT_TRUE(beans.GetRowRect().IsNull());
    // Each entry costs 2 x 1. The cart holds only Beans, hidden or not, and the estimate counts
    // all five: 5 x 2 = 10.
    EXPECT_FLOAT_EQ(m_layout.GetTotals().cart, 2.0f);
    EXPECT_FLOAT_EQ(m_layout.GetTotals().estimated, 10.0f);

    // Choosing shows every entry, and so does HidePurchased off.
    m_choosing = true;
    Layout();
    EXPECT_EQ(FilledRows(), 5);
    m_choosing = false;
    m_preferences.SetHidePurchased(false);
    Layout();
    EXPECT_EQ(FilledRows(), 5);
}

TEST_F(CListLayoutTest, OnlyTheCurrentCategoryIsShownAndTotalled)
{
    // An entry's categories stand in one string with a plus sign around each name, so Cheese is in
    // both Dairy and Deli.
    Add(QStringLiteral("Milk"), 1.0f).SetCategories(QStringLiteral("+Dairy+"));
    Add(QStringLiteral("Soap"), 3.0f);
    Add(QStringLiteral("Cheese"), 5.0f).SetCategories(QStringLiteral("+Dairy+Deli+"));

    struct Case
    {
        QString category;
        std::vector<QString> shown;
        float estimated;
        QString caption;
    };
    // "*" selects all entries and an empty category those without any. The estimate covers the
    // selected entries only: Dairy gives 1 + 5 = 6. Each caption ends with a blank, which the
    // category title's width includes.
    const std::vector<Case> cases = {
        {QStringLiteral("*"), {"Milk", "Soap", "Cheese"}, 9.0f, QStringLiteral("All Items ")},
        {QStringLiteral("Dairy"), {"Milk", "Cheese"}, 6.0f, QStringLiteral("Dairy ")},
        {QString(), {"Soap"}, 3.0f, QStringLiteral("No Category ")},
        {QStringLiteral("Deli"), {"Cheese"}, 5.0f, QStringLiteral("Deli ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category.toStdString());
        m_category = c.category;
        Layout();
        std::vector<QString> shown;
        for (const Layout::Row& row : m_layout.GetRows()) {
            if (const CShopItem* item = ItemOf(row)) {
                shown.push_back(item->GetName());
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_FLOAT_EQ(m_layout.GetTotals().estimated, c.estimated);
        EXPECT_EQ(m_layout.GetCaption(), c.caption);
    }
}

TEST_F(CListLayoutTest, PageMovesAdvanceByRowsPerPageAndStopAtTheLastEntry)
{
    for (int32_t i = 0; i < 10; ++i) {
        Add(QStringLiteral("Item %1").arg(i));
    }
    Layout(HeightForRows(4));
    ASSERT_EQ(m_layout.RowsPerPage(), 4);

    std::vector<int32_t> tops;
    // A move that changes nothing returns false, and that ends the loop.
    while (m_layout.PageMoveDown(Source())) {
        tops.push_back(m_layout.TopIndex());
    }
    // From 8 a full page would lead to 12, past the last index 9, so the move stops at 9 and not
    // at a top that would fill the page.
    EXPECT_EQ(tops, (std::vector<int32_t>{4, 8, 9}));

    // The last page shows one row; moving on neither moves nor changes the page.
    Layout(HeightForRows(4));
    EXPECT_EQ(FilledRows(), 1);
    EXPECT_FALSE(m_layout.PageMoveDown(Source()));
    EXPECT_EQ(m_layout.TopIndex(), 9);

    tops.clear();
    while (m_layout.PageMoveUp(Source())) {
        tops.push_back(m_layout.TopIndex());
    }
    // Going up does not retrace the way down: 9 - 4 = 5, 5 - 4 = 1, then 0 instead of -3.
    EXPECT_EQ(tops, (std::vector<int32_t>{5, 1, 0}));
}

TEST_F(CListLayoutTest, RowMovesSkipEntriesThatAreNotShown)
{
    for (const char* name : {"A", "B", "C", "D"}) {
        Add(QString::fromLatin1(name));
    }
    std::next(m_items.begin(), 1)->SetPurchased(true);
    std::next(m_items.begin(), 2)->SetPurchased(true);
    m_preferences.SetHidePurchased(true);

    // No Layout() comes before this: a row move walks the entries and needs no rows. The top index
    // counts hidden entries too, so the step from A to D leads from 0 to 3.
    EXPECT_TRUE(m_layout.RowMoveDown(Source()));
    EXPECT_EQ(m_layout.TopIndex(), 3);
    EXPECT_FALSE(m_layout.RowMoveDown(Source()));
    EXPECT_TRUE(m_layout.RowMoveUp(Source()));
    EXPECT_EQ(m_layout.TopIndex(), 0);
    EXPECT_FALSE(m_layout.RowMoveUp(Source()));

    // A top index left past the end of a shrunk list moves up to the last shown entry.
    m_layout.SetTopIndex(40);
    EXPECT_TRUE(m_layout.RowMoveUp(Source()));
    EXPECT_EQ(m_layout.TopIndex(), 3);
}

TEST_F(CListLayoutTest, TheWalkStartsAtTheTopIndexAndClearsOnlyTheRowsOfSkippedEntries)
{
    for (const char* name : {"A", "B", "C", "D"}) {
        Add(QString::fromLatin1(name));
    }
    CShopItem& b = *std::next(m_items.begin(), 1);
    b.SetPurchased(true);
    b.SetRowRect({1, 2, 3, 4});
    b.SetPriceRect({5, 6, 7, 8});
    m_preferences.SetHidePurchased(true);
    // The top index may name a hidden entry. The walk starts at B, skips it and fills the first
    // row with C; A lies above the page and takes no row.
    m_layout.SetTopIndex(1);
    Layout();
    ASSERT_EQ(FilledRows(), 2);
    EXPECT_EQ(ItemOf(m_layout.GetRows()[0])->GetName(), QStringLiteral("C"));
    EXPECT_TRUE(b.GetRowRect().IsNull());
    // Only the row rectangle tells that an entry is not shown; its other rectangles may be left
    // from an earlier layout.
    EXPECT_EQ(b.GetPriceRect(), (CRect{5, 6, 7, 8}));

    // One past the last index 3 is a valid top that shows nothing.
    m_layout.SetTopIndex(4);
    Layout();
    EXPECT_EQ(FilledRows(), 0);
    EXPECT_EQ(m_layout.GetEmptyRows().top, m_layout.GetRows()[0].top);
}

TEST_F(CListLayoutTest, AFullPageLeavesTheWholeRuledAreaAsEmptyRows)
{
    for (int32_t i = 0; i < 6; ++i) {
        Add(QStringLiteral("Item %1").arg(i));
    }
    Layout(HeightForRows(4));
    EXPECT_EQ(FilledRows(), 4);
    // With 6 entries for 4 rows there is no first empty row to start from. The result is then the
    // whole paper and not a null rectangle, so a rectangle with an area does not prove that a row
    // is empty.
    EXPECT_EQ(m_layout.GetEmptyRows(), m_layout.GetPaper());
}

TEST_F(CListLayoutTest, ATooLowWindowHasNoRows)
{
    Add(QStringLiteral("Milk"));
    // The row count must not go below zero. With bands and rows of 16, height 0 gives (-32 - 35) /
    // 16 - 1 = -5 before the limit. The last height is one pixel short of a single row.
    for (int32_t height : {0, 40, HeightForRows(0), HeightForRows(1) - 1}) {
        SCOPED_TRACE(height);
        Layout(height);
        EXPECT_EQ(m_layout.RowsPerPage(), 0);
        EXPECT_TRUE(m_layout.GetRows().empty());
        // With no rows a page move would advance by 0; if it returned true, a loop like the one in
        // the page move test would never end.
        EXPECT_FALSE(m_layout.PageMoveDown(Source()));
    }
}

TEST_F(CListLayoutTest, ColumnsSwitchedOffHaveNoWidth)
{
    struct Case
    {
        const char* name;
        bool (CPreferences::*setter)(bool);
    };
    // Each case switches one column off and, at its end, on again, so that the others are judged
    // with the full set.
    for (const Case& c :
         {Case{"Qty", &CPreferences::SetDisplayQty}, Case{"Loc", &CPreferences::SetDisplayLoc},
          Case{"Cpn", &CPreferences::SetDisplayCpn},
          Case{"Price", &CPreferences::SetDisplayPrice}}) {
        SCOPED_TRACE(c.name);
        (m_preferences.*c.setter)(false);
        Layout();
        const Layout::Columns& col = m_layout.GetColumns();
        // A std::string, so that == compares the text and not the pointers.
        const std::string name = c.name;
        if (name == "Qty") {
            // A hidden column shrinks to no width but keeps its one-pixel gap: the location starts
            // at 0 + 1.
            EXPECT_EQ(col.qty.Width(), 0);
            EXPECT_EQ(col.loc.left, 1);
        } else if (name == "Loc") {
            EXPECT_EQ(col.loc.Width(), 0);
            EXPECT_EQ(col.description.left, col.loc.left + 1);
        } else if (name == "Cpn") {
            // The coupon column collapses at its right edge, next to the price, and the
            // description gains the width.
            EXPECT_EQ(col.cpn,
                      (CRect{col.price.left - 1, col.cpn.top, col.price.left - 1, col.cpn.bottom}));
            EXPECT_EQ(col.description.right, col.price.left - 2);
        } else {
            EXPECT_EQ(col.price.left, kWidth);
            EXPECT_EQ(col.cpn.right, kWidth - 1);
        }
        // The titles follow their columns even when these have no width.
        EXPECT_EQ(m_layout.GetLocTitle().left, col.loc.left);
        EXPECT_EQ(m_layout.GetPriceTitle().left, col.price.left);
        (m_preferences.*c.setter)(true);
    }
}

TEST_F(CListLayoutTest, TitleRectanglesSitOnTheFirstLineOfThePaper)
{
    Layout();
    const CListFonts fonts = CListFonts::FromPreferences(m_preferences);
    const QFontMetrics header(fonts.header, &m_surface);
    // The titles are as high as the header font's cell, which may differ from the row height.
    const int32_t headerHeight = CFontCell::Of(fonts.header).Height();
    const Layout::Metrics& m = m_layout.GetMetrics();
    const Layout::Columns& c = m_layout.GetColumns();
    const int32_t top = m_layout.GetPaper().top;
    const int32_t bottom = top + headerHeight;

    EXPECT_EQ(m_layout.GetDescriptionTitle(),
              (CRect{c.description.left, top, c.description.right, bottom}));
    EXPECT_EQ(m_layout.GetCpnTitle(), (CRect{c.cpn.left, top, c.cpn.right, bottom}));
    const QString caption = QStringLiteral("All Items ");
    // This title is not on the paper but in the band above it, from below the 19-pixel binder to
    // one pixel above the paper. Half a header height is added after the text.
    const int32_t left = m.letterWidth;
    EXPECT_EQ(
        m_layout.GetCategoryTitle(),
        (CRect{left, 19, left + header.horizontalAdvance(caption) + headerHeight / 2, top - 1}));
}

TEST(ListTextsTest, QuantityTextsTruncateToHundredthsInSinglePrecision)
{
    struct Case
    {
        float quantity;
        const char* unit;
        const char* text;
    };
    // 1.05f times 100 is 104.99999 in single precision and is cut to 104, hence 1.04, while 2.05f
    // times 100 rounds to 205 exactly. Zeros are dropped only behind the point, so 2.50 becomes
    // 2.5 but 1000 keeps its zeros.
    for (const Case& c :
         {Case{2.05f, "", "2.05"}, Case{2.5f, "", "2.5"}, Case{3.0f, "", "3"},
          Case{1.05f, "", "1.04"}, Case{3.0f, "lb", "3 lb"}, Case{0.5f, "doz", "0.5 doz"},
          Case{12.25f, "", "12.25"}, Case{-1.5f, "", "-1.5"}, Case{1000.0f, "", "1000"},
          Case{1000000.0f, "", "1000000"}, Case{-1000000.0f, "", "-1000000"}}) {
        SCOPED_TRACE(c.text);
        const QString unit = QString::fromLatin1(c.unit);
        const CShopItem item(QStringLiteral("Milk"), 1.0f, c.quantity, &unit, false, false, false,
                             false);
        EXPECT_EQ(ListTexts::QuantityText(item), QString::fromLatin1(c.text));
    }
}

TEST(ListTextsTest, QuantitiesThatAreNotNumbersOrTooLargeShowZeroOrTheEndsOfTheRange)
{
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case
    {
        float quantity;
        const char* text;
    };
    // The hundredths are kept within a signed 32-bit integer, -2147483648 to 2147483647. They must
    // be limited before the conversion, which is undefined for a float out of range. 21474836.0f
    // times 100 rounds to 2147483648 in single precision, one too many, so it shows the upper end
    // as well.
    for (const Case& c :
         {Case{std::numeric_limits<float>::quiet_NaN(), "0"},
          Case{-std::numeric_limits<float>::quiet_NaN(), "0"}, Case{infinity, "21474836.47"},
          Case{-infinity, "-21474836.48"}, Case{1e30f, "21474836.47"}, Case{-1e30f, "-21474836.48"},
          Case{21474836.0f, "21474836.47"},
          Case{std::numeric_limits<float>::max(), "21474836.47"}}) {
        SCOPED_TRACE(c.text);
        const QString unit = QStringLiteral("lb");
        const CShopItem item(QStringLiteral("Milk"), 1.0f, c.quantity, &unit, false, false, false,
                             false);
        EXPECT_EQ(ListTexts::QuantityText(item),
                  QString::fromLatin1(c.text) + QStringLiteral(" lb"));
    }
}

TEST_F(CListLayoutTest, TaxIsAddedInSinglePrecisionAndPricesShowWithoutIt)
{
    CShopItem& taxed = Add(QStringLiteral("Wine"), 2.0f, 3.0f);
    taxed.SetTaxable(true);
    m_preferences.SetTaxRate(8.25f);
    Layout();
    // Compared with EXPECT_EQ, to the last bit, so the order of the operations matters: 8.25 x 6 =
    // 49.5, times 0.01 is 0.495, plus 6 is about 6.495.
    const float expected = (8.25f * 6.0f) * 0.01f + 6.0f;
    EXPECT_EQ(m_layout.GetTotals().estimated, expected);
    EXPECT_EQ(m_layout.GetTotals().cart, 0.0f);
    // The cell shows 2 x 3 without the tax, which only the totals include.
    EXPECT_EQ(ListTexts::PriceCellText(taxed, false), QStringLiteral("$6.00"));
    // 6.495 in single precision lies just below 6.495.
    EXPECT_EQ(ListTexts::FooterText(0.0f, expected),
              QStringLiteral("Total $0.00 of $6.49 estimated"));

    taxed.SetPurchased(true);
    Layout();
    EXPECT_EQ(m_layout.GetTotals().cart, expected);
}

TEST_F(CListLayoutTest, AnAmountThatIsNotFiniteAddsNothingToTheTotals)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const float largest = std::numeric_limits<float>::max();
    // Bread and Milk are the only amounts that count: 6 in the cart and 6 + 1.5 = 7.5 estimated. A
    // single NaN added to a sum would make it NaN for good, so each amount is tested before it is
    // added. Some of the bad ones are purchased, which puts the cart to the test too.
    Add(QStringLiteral("Bread"), 2.0f, 3.0f).SetPurchased(true);
    Add(QStringLiteral("Honey"), nan).SetPurchased(true);
    Add(QStringLiteral("Salt"), 1.0f, nan);
    Add(QStringLiteral("Saffron"), infinity).SetPurchased(true);
    Add(QStringLiteral("Gold"), -infinity);
    // Price and quantity are finite here, but their product overflows to infinity.
    Add(QStringLiteral("Truffle"), largest, 2.0f);
    // The price alone would pass a test for finite numbers, so the amount has to be tested with
    // its tax.
    Add(QStringLiteral("Caviar"), largest).SetTaxable(true); // only the tax overflows
    // Infinity times 0 is NaN, so a quantity of 0 does not make the amount harmless.
    Add(QStringLiteral("Zero"), infinity, 0.0f);
    Add(QStringLiteral("Milk"), 1.5f);
    m_preferences.SetTaxRate(8.25f);
    Layout();
    EXPECT_EQ(m_layout.GetTotals().cart, 6.0f);
    EXPECT_EQ(m_layout.GetTotals().estimated, 7.5f);
}

TEST(ListTextsTest, MoneyTextsFollowTheUsersLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ListTexts::MoneyText(12.5f), QStringLiteral("$12.50"));
    EXPECT_EQ(ListTexts::MoneyText(1234.5f), QStringLiteral("$1,234.50"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(ListTexts::MoneyText(12.5f), QStringLiteral("12,50\u00a0€"));

    const QString none;
    // The quantity is 0. With the second argument true the cell still shows 1.25; with false it
    // shows the amount for that quantity, which is 0.
    CShopItem chosen(QStringLiteral("Milk"), 1.25f, 0.0f, &none, false, false, false, false);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ListTexts::PriceCellText(chosen, true), QStringLiteral("$1.25"));
    EXPECT_EQ(ListTexts::PriceCellText(chosen, false), QStringLiteral("$0.00"));
}

TEST(ListTextsTest, AmountsThatAreNotNumbersShowAsZeroAndHugeOnesInFull)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case
    {
        float amount;
        const char* english;
        const char* french;
    };
    // Negative amounts stand in parentheses, and the sign is judged after rounding: -0.001 becomes
    // plain zero, while -0.006 rounds to a cent and keeps them. French groups digits with a narrow
    // no-break space and puts a no-break space before the euro sign.
    for (const Case& c : {
             Case{nan, "$0.00", "0,00\u00a0€"},
             Case{-nan, "$0.00", "0,00\u00a0€"},
             Case{infinity, "$0.00", "0,00\u00a0€"},
             Case{-infinity, "$0.00", "0,00\u00a0€"},
             Case{1e9f, "$1,000,000,000.00", "1\u202f000\u202f000\u202f000,00\u00a0€"},
             Case{-1e9f, "($1,000,000,000.00)", "(1\u202f000\u202f000\u202f000,00\u00a0€)"},
             Case{-0.001f, "$0.00", "0,00\u00a0€"},
             Case{-0.0f, "$0.00", "0,00\u00a0€"},
             Case{-0.006f, "($0.01)", "(0,01\u00a0€)"},
             Case{std::numeric_limits<float>::max(),
                  "$340,282,346,638,528,859,811,704,183,484,516,925,440.00", nullptr},
             Case{-std::numeric_limits<float>::max(),
                  "($340,282,346,638,528,859,811,704,183,484,516,925,440.00)", nullptr},
         }) {
        SCOPED_TRACE(c.english);
        // Set again for each case, because the French half of the case before has changed it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(ListTexts::MoneyText(c.amount).toStdString(), c.english);
        // The largest amounts are checked in English only.
        if (c.french) {
            QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
            EXPECT_EQ(ListTexts::MoneyText(c.amount).toStdString(), c.french);
        }
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

namespace {

// A suite of its own on the same fixture, for finding and counting entries and for hit tests.
class CListLayoutHitTest : public ListFixture
{
};

TEST_F(CListLayoutHitTest, ItemAtIndexCountsFromTheStartAndGivesNoneAtTheEnd)
{
    EXPECT_EQ(ItemAtIndex(m_items, 0), nullptr);
    Add(QStringLiteral("A"));
    Add(QStringLiteral("B"));
    // A negative index gives the first entry and not null, so a caller with the index of an empty
    // row must check it first, as AppFixture::RowName does.
    for (int32_t index : {-5, 0}) {
        EXPECT_EQ(ItemAtIndex(m_items, index)->GetName(), QStringLiteral("A")) << index;
    }
    EXPECT_EQ(ItemAtIndex(m_items, 1)->GetName(), QStringLiteral("B"));
    EXPECT_EQ(ItemAtIndex(m_items, 2), nullptr);
}

TEST_F(CListLayoutHitTest, CountsInACategoryLeaveOutQuantityZeroUnlessChoosing)
{
    Add(QStringLiteral("Milk")).SetCategories(QStringLiteral("+Dairy+"));
    Add(QStringLiteral("Cream"), 1.0f, 0.0f).SetCategories(QStringLiteral("+Dairy+"));
    Add(QStringLiteral("Soap"));
    Add(QStringLiteral("Salt"), 1.0f, 0.0f);
    struct Case
    {
        const char* category;
        bool choosing;
        int32_t count;
    };
    // Without choosing, Cream and Salt drop out for their quantity of 0, in "*" as well as in
    // their own groups. Names are compared with their case, so "dairy" finds nothing.
    for (const Case& c :
         {Case{"*", false, 2}, Case{"*", true, 4}, Case{"Dairy", false, 1}, Case{"Dairy", true, 2},
          Case{"", false, 1}, Case{"", true, 2}, Case{"dairy", false, 0}}) {
        SCOPED_TRACE(std::string(c.category) + (c.choosing ? " choosing" : ""));
        m_choosing = c.choosing;
        EXPECT_EQ(CountInCategory(Source(), QString::fromLatin1(c.category)), c.count);
    }
}

TEST_F(CListLayoutHitTest, TheFirstRowHoldingThePointWinsAndEdgesBelong)
{
    for (const char* name : {"A", "B", "C"}) {
        Add(QString::fromLatin1(name));
    }
    Layout();
    const std::vector<Layout::Row>& rows = m_layout.GetRows();
    const CRect& p = m_layout.GetPaper();
    // The point is given as x and y, and the result is the index of the entry in the list. The
    // left and right edges of the paper still count as inside.
    EXPECT_EQ(m_layout.HitTest(m_items, p.left, rows[0].top), 0);
    EXPECT_EQ(m_layout.HitTest(m_items, p.right, rows[1].top + 1), 1);
    // The line between two rows belongs to both; the upper one is found first.
    ASSERT_EQ(rows[0].bottom, rows[1].top);
    EXPECT_EQ(m_layout.HitTest(m_items, 10, rows[0].bottom), 0);
    // The last filled row has no neighbour below, so its bottom line is its own and the next pixel
    // hits nothing.
    EXPECT_EQ(m_layout.HitTest(m_items, 10, rows[2].bottom), 2);
    EXPECT_EQ(m_layout.HitTest(m_items, 10, rows[2].bottom + 1), -1);
    EXPECT_EQ(m_layout.HitTest(m_items, 10, rows[0].top - 1), -1);
}

TEST_F(CListLayoutHitTest, RowsOutlivedByTheirEntriesHitNothing)
{
    Add(QStringLiteral("A"));
    CShopItem& hidden = Add(QStringLiteral("B"));
    hidden.SetPurchased(true);
    m_preferences.SetHidePurchased(true);
    Layout();
    // A copy of the row, whose position is used after the list has changed.
    const Layout::Row first = m_layout.GetRows()[0];
    // A hidden entry's cleared rectangle holds no point, not even (0, 0).
    EXPECT_EQ(m_layout.HitTest(m_items, 0, 0), -1);

    // The list read again: the same names, not yet laid out.
    m_items.RemoveAll();
    Add(QStringLiteral("A"));
    // The old row still names index 0, and an entry is there again. It hits nothing because the
    // new entry's own rectangle is not set, so a hit test must look at the entry and not at the
    // row alone.
    EXPECT_EQ(m_layout.HitTest(m_items, 10, first.top + 1), -1);
    m_items.RemoveAll();
    // Now the row's index leads to no entry at all, which must be a miss too.
    EXPECT_EQ(m_layout.HitTest(m_items, 10, first.top + 1), -1);
    int32_t visited = 0;
    // The callback may get a null entry, so it counts entries and not calls.
    m_layout.VisitRows(
        m_items, [&visited](const Layout::Row&, CShopItem* item) { visited += item ? 1 : 0; });
    EXPECT_EQ(visited, 0);
}

} // namespace
