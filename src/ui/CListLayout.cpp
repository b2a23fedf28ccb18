/*
 * Works out where everything on the list page stands and keeps the results for drawing and for
 * taps. Compute runs its steps in a fixed order, because each one reads members that earlier ones
 * set: metrics, footer and paper, columns, rows, titles. The rows walk also writes rectangles into
 * the list's items, and HitTest later compares against these to recognise rows that have gone
 * stale. The top index is where the walk starts. Row and page moves change it without laying
 * anything out, so a new Compute must follow before the page shows the move.
 */
#include "CListLayout.h"

#include "ColumnWidths.h"
#include "ListFonts.h"
#include "ListTexts.h"
#include "ShownName.h"

#include "core/CShopItemList.h"
#include "core/SafeCast.h"
#include "graphics/FontCell.h"
#include "storage/CPreferences.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

// The clamp keeps std::advance inside the list: a negative index gives begin(), and one at or past
// the count gives end(), which callers must test before dereferencing.
CShopItemList::Container::iterator IteratorAt(CShopItemList& items, int32_t index)
{
    auto it = items.begin();
    std::advance(it, std::clamp(index, 0, items.GetCount()));
    return it;
}

} // namespace

CShopItem* ItemAtIndex(CShopItemList& items, int32_t index)
{
    const auto it = IteratorAt(items, index);
    // With 3 entries, index 2 gives the last one, 3 and 7 both clamp to end() and give nullptr,
    // and -2 gives the first.
    return it == items.end() ? nullptr : &*it;
}

const CShopItem* ItemAtIndex(const CShopItemList& items, int32_t index)
{
    // The cast only lets both overloads share one lookup; nothing is modified on the way, and the
    // result is const again for the caller.
    return ItemAtIndex(const_cast<CShopItemList&>(items), index);
}

int32_t CountInCategory(const CListSource& source, const QString& category)
{
    int32_t count = 0;
    for (const CShopItem& item : source.items) {
        // This is a different test from IsShown: a purchased entry with a quantity counts even
        // while the preferences hide it, and an entry of quantity 0 may have a row without being
        // counted here.
        if (item.IsInCategory(category) && (source.choosing || item.GetQuantity() > 0.0f)) {
            ++count;
        }
    }
    return count;
}

bool IsShown(const CShopItem& item, const CListSource& source)
{
    if (!item.IsInCategory(source.currentCategory)) {
        return false;
    }
    return !item.IsPurchased() || source.choosing || !source.preferences.HidePurchased();
}

CListTotals ComputeTotals(const CListSource& source)
{
    CListTotals totals;
    const float taxRate = source.preferences.TaxRate();
    for (const CShopItem& item : source.items) {
        if (!item.IsInCategory(source.currentCategory)) {
            continue;
        }
        float amount = item.GetPrice() * item.GetQuantity();
        if (item.IsTaxable()) {
            // The rate is a percentage: at 8, a price of 2.50 times 4 gives 10, then 8 * 10 * 0.01
            // + 10 = 10.80.
            amount = (taxRate * amount) * 0.01f + amount;
        }
        // A price that is no number (Pocket Cook's can be any bits), or an
        // amount that overflowed, adds nothing: the other items still add up.
        if (!std::isfinite(amount)) {
            continue;
        }
        totals.estimated += amount;
        // The cart is the purchased part of the estimate, so a purchased amount goes into both
        // sums. Hidden purchased entries count as well, since only the category is tested above.
        if (item.IsPurchased()) {
            totals.cart += amount;
        }
    }
    return totals;
}

QSize MarkerSize(const QSize& picture, int32_t rowHeight)
{
    // A picture without height leaves here too, which keeps the division below from dividing by
    // zero.
    if (picture.height() <= rowHeight || picture.height() <= 0) {
        return picture;
    }
    // Multiplying before dividing keeps the precision of the integers: 64 x 32 in a row of 16
    // gives 64 * 16 / 32 = 32, so 32 x 16.
    return {picture.width() * rowHeight / picture.height(), rowHeight};
}

void CListLayout::Compute(const CListSource& source, const CListFonts& fonts, const ArtSizes& art,
                          QPaintDevice* device, int32_t width, int32_t height)
{
    Measure(fonts, art, device);
    // Must come after Measure, which assigns the column widths anew and would undo any widening,
    // and before LayOutColumns, which uses them.
    WidenTextColumns(m_metrics, fonts, device);
    const int32_t h = m_metrics.bandHeight;
    // With a height of 300, a band of 16 and a binder strip of 20, the footer starts at 300 - 24 =
    // 276 and the paper runs from 36 to 268, half a band above the footer.
    m_footer = {0, height - (3 * h) / 2, width, height};
    m_paper = {0, m_metrics.binderHeight + h, width, height - h / 2 - (3 * h) / 2};
    m_totals = ComputeTotals(source);
    LayOutColumns(source.preferences);
    // WalkRows shifts the names of Pocket Cook items by this width, so it has to be known before
    // the walk.
    m_chefHatWidth = MarkerSize(art.chefHat, m_metrics.rowHeight).width();
    WalkRows(source, fonts, device);
    SetTitles(source, fonts, device);
}

int32_t CListLayout::HeightForRows(int32_t rows) const
{
    // Compute's paper and footer, and the row of column titles on the paper.
    const int32_t h = m_metrics.bandHeight;
    // The inverse of the row count in WalkRows, so the two must change together. With bands and
    // rows of 16 and a binder strip of 20, 10 rows need 20 + 16 + 176 + 8 + 24 = 244; Compute then
    // gets a paper 176 high, and 176 / 16 - 1 = 10.
    return m_metrics.binderHeight + h + (rows + 1) * m_metrics.rowHeight + h / 2 + (3 * h) / 2;
}

void CListLayout::Measure(const CListFonts& fonts, const ArtSizes& art, QPaintDevice* device)
{
    const QFontMetrics qty(fonts.qty, device);
    const QFontMetrics description(fonts.description, device);
    const CFontCell qtyCell = CFontCell::Of(fonts.qty);
    const CFontCell descriptionCell = CFontCell::Of(fonts.description);
    const QString w = QStringLiteral("W");

    Metrics& m = m_metrics;
    // Height and letter width are taken from the same font; when both are equally tall, the Qty
    // font decides.
    if (descriptionCell.Height() > qtyCell.Height()) {
        m.bandHeight = descriptionCell.Height();
        m.bandLetterWidth = description.horizontalAdvance(w);
    } else {
        m.bandHeight = qtyCell.Height();
        m.bandLetterWidth = qty.horizontalAdvance(w);
    }
    m.rowHeight = descriptionCell.Height();
    m.letterWidth = description.horizontalAdvance(w);
    m.descent = descriptionCell.descent;
    m.locationWidth = description.horizontalAdvance(QStringLiteral("WW"));
    m.priceWidth = description.horizontalAdvance(QStringLiteral("999.99"));
    m.titleHeight = CFontCell::Of(fonts.header).Height();
    m.couponWidth = 0;
    if (art.coupon.height() > 0) {
        // The mark is scaled to one pixel less than the row height: in a row of 17, a picture 40
        // wide and 32 high gets the scale 0.5 and a width of 20. Without a picture the width stays
        // 0.
        const float scale = float(m.rowHeight - 1) / float(art.coupon.height());
        m.couponWidth = SafeCast::Truncate<int32_t>(scale * float(art.coupon.width()));
    }
    m.binderHeight = art.binder.height();
}

void CListLayout::LayOutColumns(const CPreferences& preferences)
{
    // Qty and Loc are placed from the left, Price and Cpn from the right, and the description gets
    // what remains. A hidden column keeps its place with zero width. On a paper 240 wide with
    // widths of 20 for Loc, 40 for Price and 10 for Cpn, Qty is 0-48, Loc 49-69, Description
    // 70-188, Cpn 189-199 and Price 200-240.
    const CRect& p = m_paper;
    const int32_t x0 = preferences.DisplayQty() ? p.left + (p.right - p.left) / 5 : p.left;
    Columns& c = m_columns;
    c.qty = {p.left, p.top, x0, p.bottom};

    c.loc = {x0 + 1, p.top, x0 + 1, p.bottom};
    if (preferences.DisplayLoc()) {
        c.loc.right += m_metrics.locationWidth;
    }

    c.price = {p.right, p.top, p.right, p.bottom};
    if (preferences.DisplayPrice()) {
        c.price.left -= m_metrics.priceWidth;
    }

    c.cpn = {c.price.left - 1, p.top, c.price.left - 1, p.bottom};
    if (preferences.DisplayCpn()) {
        c.cpn.left -= m_metrics.couponWidth;
    }

    c.description = {c.loc.right + 1, p.top, c.cpn.left - 1, p.bottom};
}

void CListLayout::WalkRows(const CListSource& source, const CListFonts& fonts, QPaintDevice* device)
{
    const Metrics& m = m_metrics;
    const CRect& p = m_paper;
    const Columns& c = m_columns;
    const QFontMetrics nameMetrics(fonts.description, device);

    // One row is taken off for the column titles. A paper too low for that gives 0 rows rather
    // than a negative count, which the size_t conversion below would turn into a huge one.
    m_rowsPerPage = m.rowHeight > 0 ? std::max(0, (p.bottom - p.top) / m.rowHeight - 1) : 0;
    m_emptyRows = p;
    m_rows.assign(size_t(m_rowsPerPage), Row{});

    // Only this local copy is clamped; m_topIndex stays as it is. A top index past the end gives a
    // page of empty rows.
    int32_t index = std::clamp(m_topIndex, 0, source.items.GetCount());
    auto it = IteratorAt(source.items, index);
    bool listEnded = false;
    for (int32_t i = 0; i < m_rowsPerPage; ++i) {
        Row& row = m_rows[size_t(i)];
        // With the paper at 36, rows of 16 and a descent of 3, the first row's text cell is 55-71
        // and its rule is at 68.
        row.top = p.top + (i + 1) * m.rowHeight + m.descent;
        row.bottom = row.top + m.rowHeight;
        row.rule = p.top + (i + 2) * m.rowHeight;
        if (!listEnded) {
            while (it != source.items.end() && !IsShown(*it, source)) {
                // Clears what an earlier layout stored, so that a skipped entry does not keep the
                // rectangle of a row it no longer has.
                it->SetRowRect({});
                ++it;
                ++index;
            }
            if (it == source.items.end()) {
                listEnded = true;
                m_emptyRows.top = row.top;
            }
        }
        // Rows past the end of the list keep their positions and rule, but their index stays -1.
        if (listEnded) {
            continue;
        }

        CShopItem& item = *it++;
        // The index also counted the skipped entries, so it is a position in the whole list: with
        // entry 5 hidden, the rows after top index 4 hold 4, 6, 7.
        row.index = index++;
        row.nameLeft = c.description.left + m.letterWidth / 2;
        if (item.IsFromPocketCook()) {
            row.nameLeft += m_chefHatWidth;
        }
        // The room for the name ends at the paper's right edge, not at the description column's,
        // so a long name may run on across the coupon and price columns.
        ShownName shown = ShowableName(item.GetName(), nameMetrics, p.right - row.nameLeft);
        row.shownName = std::move(shown.text);
        row.nameWidth = shown.width;
        // HitTest builds the same rectangle from the row and compares for equality, so both must
        // use the same four edges.
        item.SetRowRect({p.left, row.top, p.right, row.bottom});
        item.SetQuantityRect({c.qty.left, row.top, c.qty.right, row.bottom});
        item.SetLocationRect({c.loc.left, row.top, c.loc.right, row.bottom});
        // Moved up by the descent, the coupon cell lies exactly between two rules instead of
        // following the text cell.
        item.SetCouponRect({c.cpn.left, row.top - m.descent, c.cpn.right, row.bottom - m.descent});
        item.SetPriceRect({c.price.left, row.top, c.price.right - m.letterWidth / 2, row.bottom});
        item.SetDescriptionRect(
            {c.description.left + 2, row.top, row.nameLeft + row.nameWidth + 2, row.bottom});
    }
}

void CListLayout::SetTitles(const CListSource& source, const CListFonts& fonts,
                            QPaintDevice* device)
{
    const QFontMetrics header(fonts.header, device);
    const int32_t top = m_paper.top;
    m_caption = ListTexts::CategoryCaption(source.currentCategory);
    const int32_t left = m_columns.qty.left + m_metrics.letterWidth;
    // The title stands in the band between binder strip and paper, and is wider than its text by
    // half the title height.
    m_categoryTitle = {left, m_metrics.binderHeight,
                       left + header.horizontalAdvance(m_caption) + m_metrics.titleHeight / 2,
                       top - 1};

    const int32_t bottom = top + m_metrics.titleHeight;
    // The column titles lie at the top of the paper, in the row that WalkRows leaves free.
    m_locTitle = {m_columns.loc.left, top, m_columns.loc.right, bottom};
    m_descriptionTitle = {m_columns.description.left, top, m_columns.description.right, bottom};
    m_cpnTitle = {m_columns.cpn.left, top, m_columns.cpn.right, bottom};
    m_priceTitle = {m_columns.price.left, top, m_columns.price.right, bottom};
}

void CListLayout::VisitRows(CShopItemList& items, const RowVisitor& visit) const
{
    // Rows hold increasing indexes, so one walk down the list serves them all.
    const int32_t count = items.GetCount();
    auto it = items.begin();
    int32_t at = 0;
    for (const Row& row : m_rows) {
        CShopItem* item = nullptr;
        if (row.index >= 0 && row.index < count) {
            // Rows at 4 and 6 advance by 4 and then by 2. A row without an entry moves neither
            // `it` nor `at`, so the next distance still fits.
            std::advance(it, row.index - at);
            at = row.index;
            item = &*it;
        }
        visit(row, item);
    }
}

int32_t CListLayout::HitTest(const CShopItemList& items, int32_t x, int32_t y) const
{
    for (const Row& row : m_rows) {
        const CRect rect{m_paper.left, row.top, m_paper.right, row.bottom};
        // A row's bottom is the next row's top, so a point on the shared edge goes to the upper
        // row, which is tested first.
        if (row.index < 0 || !rect.Contains(x, y)) {
            continue;
        }
        const CShopItem* item = ItemAtIndex(items, row.index);
        return item && item->GetRowRect() == rect ? row.index : -1;
    }
    return -1;
}

bool CListLayout::RowMoveDown(const CListSource& source)
{
    const int32_t count = source.items.GetCount();
    // The search starts behind the current top. If no shown entry follows, the top index stays
    // where it is.
    int32_t i = std::max(m_topIndex + 1, 0);
    for (auto it = IteratorAt(source.items, i); i < count; ++i, ++it) {
        if (IsShown(*it, source)) {
            m_topIndex = i;
            return true;
        }
    }
    return false;
}

bool CListLayout::RowMoveUp(const CListSource& source)
{
    // A top index left past the end (after the list shrank) starts at the last entry.
    int32_t i = std::min(m_topIndex, source.items.GetCount()) - 1;
    if (i < 0) {
        return false;
    }
    for (auto it = IteratorAt(source.items, i); i >= 0; --i) {
        if (IsShown(*it, source)) {
            m_topIndex = i;
            return true;
        }
        // At index 0 the iterator is begin(), and stepping before that is undefined, so the last
        // round leaves it alone.
        if (i > 0) {
            --it;
        }
    }
    return false;
}

bool CListLayout::PageMoveDown(const CListSource& source)
{
    return PageMove(source, &CListLayout::RowMoveDown);
}

bool CListLayout::PageMoveUp(const CListSource& source)
{
    return PageMove(source, &CListLayout::RowMoveUp);
}

bool CListLayout::PageMove(const CListSource& source, RowMove rowMove)
{
    const int32_t before = m_topIndex;
    int32_t moves = 0;
    // Stops early when no shown entry is left in that direction, so a page down near the end can
    // bring the last shown entry to the top. The page size comes from the latest Compute, or is 10
    // before the first one.
    while (moves < m_rowsPerPage && (this->*rowMove)(source)) {
        ++moves;
    }
    return m_topIndex != before;
}
