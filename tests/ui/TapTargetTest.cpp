/*
 * Checks which target CTapTarget::Find reports for a point on a laid-out list page. Each test adds
 * items through the fixture, calls Layout(), reads rectangles back from the layout and the items,
 * and compares the answer for points in, on and just past their edges. The fixture's layout, items
 * and choosing flag are the state that the tests and the Find helper share. An answer carries a
 * kind, an item index and a sort column, the latter two being -1 where they do not apply.
 */
#include "ListFixture.h"

#include "ui/TapTarget.h"

#include <vector>

namespace {

using Kind = CTapTarget::Kind;

QPoint Centre(const CRect& r)
{
    // Whole-number division drops the half: edges 10 and 13 give 11, which still lies between
    // them.
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class TapTargetTest : public ListFixture
{
protected:
    // Reads the fixture's state at the moment of the call, so Layout() has to come first, while a
    // change of m_choosing counts from the next call. With withTips set, the predicate grants a
    // tip to whichever item is asked about; otherwise a null predicate is passed.
    CTapTarget Find(const QPoint& at, bool withTips = false)
    {
        const CTapTarget::TipTest tips = [](const CShopItem&) { return true; };
        return CTapTarget::Find(m_layout, m_items, m_choosing, withTips ? tips : nullptr, at.x(),
                                at.y());
    }
};

TEST_F(TapTargetTest, RowsComeFirstThenTheCellsInTheirOrder)
{
    Add(QStringLiteral("Milk"));
    Add(QStringLiteral("Eggs"));
    Layout();
    // The second row belongs to the second item added, hence the index 1 expected below.
    const CShopItem& eggs = *ItemOf(m_layout.GetRows()[1]);
    const CRect& description = eggs.GetDescriptionRect();
    const CRect& location = eggs.GetLocationRect();
    const CRect& row = eggs.GetRowRect();
    const CRect& column = m_layout.GetColumns().description;
    // The cases beside the name need a gap between the name's rectangle and its column's edge, and
    // the coupon must begin on the very next pixel. Otherwise those points would test other cells.
    ASSERT_LT(description.right + 1, column.right);
    ASSERT_EQ(eggs.GetCouponRect().left, column.right + 1);

    struct Case
    {
        const char* what;
        QPoint at;
        bool withTips;
        Kind kind;
    };
    // Right and bottom edges belong to a rectangle: location.right is still Location, one pixel
    // further is Nothing. With a tip, the mark takes the name's first ten pixels: left + 9 answers
    // ShoppingTip, left + 10 Description. At the location the mark sits at the right end, and
    // right - 10 is already clear of it.
    const std::vector<Case> cases = {
        {"quantity", Centre(eggs.GetQuantityRect()), false, Kind::Quantity},
        {"name", Centre(description), false, Kind::Description},
        {"name's left edge", {description.left, row.top + 1}, false, Kind::Description},
        {"name's left edge with a tip",
         {description.left + 9, row.top + 1},
         true,
         Kind::ShoppingTip},
        {"name beside the tip mark", {description.left + 10, row.top + 1}, true, Kind::Description},
        {"coupon", Centre(eggs.GetCouponRect()), false, Kind::Coupon},
        {"price", Centre(eggs.GetPriceRect()), false, Kind::Price},
        {"location", {location.left, row.bottom}, false, Kind::Location},
        {"location's right edge", {location.right, row.top + 1}, false, Kind::Location},
        {"location's right edge with a tip",
         {location.right, row.top + 1},
         true,
         Kind::ShoppingTip},
        {"location beside the tip mark", {location.right - 10, row.top + 1}, true, Kind::Location},
        {"beside the name", {description.right + 1, row.top + 1}, false, Kind::Description},
        {"beside the name, at the column's edge",
         {column.right, row.bottom},
         false,
         Kind::Description},
        {"the coupon's left edge", {column.right + 1, row.top + 1}, false, Kind::Coupon},
        {"between the location and the name",
         {location.right + 1, row.top + 1},
         false,
         Kind::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CTapTarget target = Find(c.at, c.withTips);
        EXPECT_EQ(target.kind, c.kind);
        // A miss must not leave an item's index behind.
        EXPECT_EQ(target.index, c.kind == Kind::Nothing ? -1 : 1);
    }
}

TEST_F(TapTargetTest, OutsideTheRowsTheTitlesAndTheEmptyRowsAnswer)
{
    Add(QStringLiteral("Milk"));
    Layout();
    const CRect& qtyColumn = m_layout.GetColumns().qty;
    const CRect& empty = m_layout.GetEmptyRows();
    struct Case
    {
        const char* what;
        QPoint at;
        Kind kind;
        int32_t sortColumn;
    };
    const std::vector<Case> cases = {
        {"category title", Centre(m_layout.GetCategoryTitle()), Kind::CategoryMenu, -1},
        {"Loc title", Centre(m_layout.GetLocTitle()), Kind::SortTitle, CPreferences::SortLoc},
        {"Description title", Centre(m_layout.GetDescriptionTitle()), Kind::SortTitle,
         CPreferences::SortDescription},
        {"Cpn title", Centre(m_layout.GetCpnTitle()), Kind::SortTitle, CPreferences::SortCpn},
        {"Price title", Centre(m_layout.GetPriceTitle()), Kind::SortTitle, CPreferences::SortPrice},
        {"Qty title", {qtyColumn.left + 2, qtyColumn.top + 2}, Kind::Nothing, -1},
        {"empty rows", Centre(empty), Kind::EmptyRows, -1},
        {"empty rows' bottom edge", {empty.right, empty.bottom}, Kind::EmptyRows, -1},
        {"binder", {5, 5}, Kind::Nothing, -1},
        {"footer", Centre(m_layout.GetFooter()), Kind::Nothing, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CTapTarget target = Find(c.at);
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(target.sortColumn, c.sortColumn);
        EXPECT_EQ(target.index, -1);
    }

    // While choosing the empty rows add nothing.
    m_choosing = true;
    // The same point answered EmptyRows in the table above.
    EXPECT_EQ(Find(Centre(empty)).kind, Kind::Nothing);
}

TEST_F(TapTargetTest, OnAFullPageTheQtyTitleLiesInTheEmptyRows)
{
    for (int32_t i = 0; i < 6; ++i) {
        Add(QStringLiteral("Item %1").arg(i));
    }
    // Half a row to spare below the last row.
    const int32_t height = HeightForRows(4);
    // With rows 20 high, say, this leaves 10 over: too little for a fifth row.
    Layout(height + m_layout.GetMetrics().rowHeight / 2);
    ASSERT_EQ(FilledRows(), 4);
    const CRect& qtyColumn = m_layout.GetColumns().qty;
    // On the one-item page above, this point answered Nothing.
    EXPECT_EQ(Find({qtyColumn.left + 2, qtyColumn.top + 2}).kind, Kind::EmptyRows);
    // So does the strip between the last row and the paper's bottom.
    const CRect& paper = m_layout.GetPaper();
    // Without this gap the point below would fall on the last row.
    ASSERT_GT(paper.bottom, m_layout.GetRows().back().bottom);
    EXPECT_EQ(Find({10, paper.bottom}).kind, Kind::EmptyRows);
}

TEST_F(TapTargetTest, EntriesBeforeTheTopIndexAreNeverFound)
{
    for (const char* name : {"A", "B", "C"}) {
        Add(QString::fromLatin1(name));
    }
    // Set before Layout(), so that the page begins with B.
    m_layout.SetTopIndex(1);
    Layout();
    const CRect& first = ItemOf(m_layout.GetRows()[0])->GetDescriptionRect();
    const CTapTarget target = Find(Centre(first));
    EXPECT_EQ(target.kind, Kind::Description);
    // The index counts from the start of the list, not of the page: B is on the first row but is
    // entry 1.
    EXPECT_EQ(target.index, 1);
    // A's rectangle from an earlier page is not looked at.
    ItemAtIndex(m_items, 0)->SetRowRect(ItemAtIndex(m_items, 2)->GetRowRect());
    // A now shares C's row rectangle, so a search from entry 0 would meet A first; the answer 2
    // shows that it was passed over.
    EXPECT_EQ(Find(Centre(ItemAtIndex(m_items, 2)->GetDescriptionRect())).index, 2);
}

} // namespace
