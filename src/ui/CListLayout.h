#pragma once

#include "core/CRect.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class CPreferences;
class CShopItem;
class CShopItemList;
class QPaintDevice;
struct CListFonts;

// What the page shows: the list and how it is viewed.
struct CListSource
{
    CShopItemList& items;
    const CPreferences& preferences;
    const QString& currentCategory;
    bool choosing = false;
};

// An entry takes a row when it is in the current category and is not a
// purchased item that the preferences hide (while choosing nothing is hidden).
bool IsShown(const CShopItem& item, const CListSource& source);

// Cart and estimated totals over every entry of the current category, with tax
// on taxable items, in single precision; an amount that is not finite adds
// nothing.
struct CListTotals
{
    float cart = 0.0f;
    float estimated = 0.0f;
};
CListTotals ComputeTotals(const CListSource& source);

// The entry at 0-based `index` of the whole list, an index of 0 or less giving
// the first; nullptr when the list is empty or the index is at or past its end.
CShopItem* ItemAtIndex(CShopItemList& items, int32_t index);
const CShopItem* ItemAtIndex(const CShopItemList& items, int32_t index);

// The entries in `category` ("*", empty for No Category, or a name) with a
// quantity above 0; while choosing, every entry of the category.
int32_t CountInCategory(const CListSource& source, const QString& category);

// The drawn size of a marker picture: its own size, or scaled to the row
// height keeping its proportions when it is taller than the row.
QSize MarkerSize(const QSize& picture, int32_t rowHeight);

// The geometry of the list page, recomputed by every rendering from the fonts,
// the preferences and the list: bands, columns, rows, the rectangles taps use,
// and the top index that row and page moves change.
class CListLayout final
{
public:
    struct Metrics
    {
        int32_t bandHeight = 0;      // the taller "W" of the Qty and Description fonts
        int32_t bandLetterWidth = 0; // the width of that "W"
        int32_t rowHeight = 0;       // "W" in the Description font
        int32_t letterWidth = 0;
        int32_t descent = 0;
        int32_t locationWidth = 0; // "WW", or the Loc title when wider
        int32_t priceWidth = 0;    // "999.99", or the money text of 99.99 when wider
        int32_t titleHeight = 0;   // "T" in the Header font
        int32_t couponWidth = 0;   // the coupon mark scaled to the row
        int32_t binderHeight = 0;
    };
    struct Columns
    {
        CRect qty;
        CRect loc;
        CRect description;
        CRect cpn;
        CRect price;
    };
    // One row of the ruled area. Rows name their entry by its index in the
    // list, so that a row outlived by its entry (the list was emptied or read
    // again) never reaches it.
    struct Row
    {
        int32_t index = -1; // -1 for an empty row
        int32_t top = 0;    // of the text cell
        int32_t bottom = 0; // of the text cell, D below the rule
        int32_t rule = 0;
        int32_t nameLeft = 0;
        QString shownName;     // as much of the name as the page can show
        int32_t nameWidth = 0; // of the shown name
    };
    // Sizes of the pictures the geometry depends on (empty when not loaded).
    struct ArtSizes
    {
        QSize binder;
        QSize coupon;
        QSize chefHat;
    };

    // Lays out a client area of width x height and sets the rectangles of the
    // items the rows walk reaches.
    void Compute(const CListSource& source, const CListFonts& fonts, const ArtSizes& art,
                 QPaintDevice* device, int32_t width, int32_t height);

    const Metrics& GetMetrics() const { return m_metrics; }
    const Columns& GetColumns() const { return m_columns; }
    const std::vector<Row>& GetRows() const { return m_rows; }
    const CRect& GetFooter() const { return m_footer; }
    const CRect& GetPaper() const { return m_paper; }
    const CRect& GetEmptyRows() const { return m_emptyRows; }
    const CRect& GetCategoryTitle() const { return m_categoryTitle; }
    const CRect& GetLocTitle() const { return m_locTitle; }
    const CRect& GetDescriptionTitle() const { return m_descriptionTitle; }
    const CRect& GetCpnTitle() const { return m_cpnTitle; }
    const CRect& GetPriceTitle() const { return m_priceTitle; }
    const QString& GetCaption() const { return m_caption; }
    const CListTotals& GetTotals() const { return m_totals; }

    // Calls `visit` for every row in order with its entry (nullptr for an
    // empty row, or for one whose entry the list no longer has).
    using RowVisitor = std::function<void(const Row& row, CShopItem* item)>;
    void VisitRows(CShopItemList& items, const RowVisitor& visit) const;

    // The index of the entry whose row holds the point (edges included), the
    // rows searched from the top of the page; -1 for none. An entry counts
    // only while it keeps the row rectangle this layout gave it, so a list
    // changed since the layout was computed is never hit through stale rows.
    int32_t HitTest(const CShopItemList& items, int32_t x, int32_t y) const;

    int32_t RowsPerPage() const { return m_rowsPerPage; }
    // The least client height whose page has `rows` rows, with the fonts and
    // pictures of the latest Compute.
    int32_t HeightForRows(int32_t rows) const;
    int32_t TopIndex() const { return m_topIndex; }
    void SetTopIndex(int32_t index) { m_topIndex = index; }

    // Move the top index to the next or previous shown entry; false when there
    // is none.
    bool RowMoveDown(const CListSource& source);
    bool RowMoveUp(const CListSource& source);
    // Up to rows-per-page row moves; true when the top index changed.
    bool PageMoveDown(const CListSource& source);
    bool PageMoveUp(const CListSource& source);

private:
    using RowMove = bool (CListLayout::*)(const CListSource&);
    bool PageMove(const CListSource& source, RowMove rowMove);
    void Measure(const CListFonts& fonts, const ArtSizes& art, QPaintDevice* device);
    void LayOutColumns(const CPreferences& preferences);
    void WalkRows(const CListSource& source, const CListFonts& fonts, QPaintDevice* device);
    void SetTitles(const CListSource& source, const CListFonts& fonts, QPaintDevice* device);

    Metrics m_metrics;
    Columns m_columns;
    std::vector<Row> m_rows;
    CRect m_footer;
    CRect m_paper;
    CRect m_emptyRows;
    CRect m_categoryTitle;
    CRect m_locTitle;
    CRect m_descriptionTitle;
    CRect m_cpnTitle;
    CRect m_priceTitle;
    QString m_caption;
    CListTotals m_totals;
    int32_t m_chefHatWidth = 0;
    int32_t m_rowsPerPage = 10;
    int32_t m_topIndex = 0;
};
