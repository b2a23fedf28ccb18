#include "TapTarget.h"

#include "CListLayout.h"

#include "core/CShopItemList.h"
#include "storage/CPreferences.h"

#include <algorithm>

namespace {

// The width of each half of the "i" mark that shows the tip.
constexpr int32_t kTipZone = 10;

// The name takes the clicks beside it up to the next column, where no other
// cell lies, so that a short name is not a small target; a long name's cell
// stays as it is.
CRect NameZone(const CListLayout& layout, const CShopItem& item)
{
    CRect zone = item.GetDescriptionRect();
    zone.right = std::max(zone.right, layout.GetColumns().description.right);
    return zone;
}

CTapTarget TitleTarget(const CListLayout& layout, bool choosing, int32_t x, int32_t y)
{
    using Kind = CTapTarget::Kind;
    if (layout.GetCategoryTitle().Contains(x, y)) {
        return {Kind::CategoryMenu};
    }
    const struct
    {
        const CRect& title;
        int32_t column;
    } titles[] = {
        {layout.GetLocTitle(), CPreferences::SortLoc},
        {layout.GetDescriptionTitle(), CPreferences::SortDescription},
        {layout.GetCpnTitle(), CPreferences::SortCpn},
        {layout.GetPriceTitle(), CPreferences::SortPrice},
    };
    for (const auto& title : titles) {
        if (title.title.Contains(x, y)) {
            return {Kind::SortTitle, -1, title.column};
        }
    }
    // With `choosing` set, a point in the empty rows gives Nothing.
    if (!choosing && layout.GetEmptyRows().Contains(x, y)) {
        return {Kind::EmptyRows};
    }
    return {};
}

} // namespace

CTapTarget CTapTarget::Find(const CListLayout& layout, const CShopItemList& items, bool choosing,
                            const TipTest& hasShoppingTip, int32_t x, int32_t y)
{
    const int32_t index = layout.HitTest(items, x, y);
    if (index < 0) {
        return TitleTarget(layout, choosing, x, y);
    }
    const CShopItem& item = *ItemAtIndex(items, index);
    const auto hasTip = [&] { return hasShoppingTip && hasShoppingTip(item); };
    const auto at = [index](Kind kind) { return CTapTarget{kind, index}; };

    if (item.GetQuantityRect().Contains(x, y)) {
        return at(Kind::Quantity);
    }
    if (NameZone(layout, item).Contains(x, y)) {
        const bool tip = x < item.GetDescriptionRect().left + kTipZone && hasTip();
        return at(tip ? Kind::ShoppingTip : Kind::Description);
    }
    if (item.GetCouponRect().Contains(x, y)) {
        return at(Kind::Coupon);
    }
    if (item.GetPriceRect().Contains(x, y)) {
        return at(Kind::Price);
    }
    if (item.GetLocationRect().Contains(x, y)) {
        const bool tip = x > item.GetLocationRect().right - kTipZone && hasTip();
        return at(tip ? Kind::ShoppingTip : Kind::Location);
    }
    return {};
}
