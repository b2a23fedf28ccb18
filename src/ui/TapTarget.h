#pragma once

#include <cstdint>
#include <functional>

class CListLayout;
class CShopItem;
class CShopItemList;

// What a tap on the list page reaches, found from the rectangles of the
// latest rendering in the page's order of tests: an entry's row first, then
// the category title, the column titles and the empty rows; within a row the
// quantity, description, coupon, price and location cells. The description
// cell reaches, for a tap, up to the Description column's right edge.
struct CTapTarget
{
    enum class Kind
    {
        Nothing,
        CategoryMenu,
        SortTitle,
        EmptyRows,
        Quantity,
        ShoppingTip,
        Description,
        Coupon,
        Price,
        Location
    };
    Kind kind = Kind::Nothing;
    // The entry tapped, for the kinds of a row.
    int32_t index = -1;
    // For SortTitle: the sort column of the title.
    int32_t sortColumn = -1;

    using TipTest = std::function<bool(const CShopItem&)>;
    // The "i" mark of an item with a shopping tip straddles its location and
    // description cells: the 10 pixels on either side of the border show the tip.
    static CTapTarget Find(const CListLayout& layout, const CShopItemList& items, bool choosing,
                           const TipTest& hasShoppingTip, int32_t x, int32_t y);
};
