#include "ItemOrder.h"

#include "CPreferences.h"

#include "core/CShopItem.h"
#include "core/SafeCast.h"
#include "platform/FoldCase.h"

namespace {

// Items without a location come last in ascending order.
QString LocationText(const CShopItem& item, const QString& category)
{
    const QString location = item.GetLocation(category);
    if (location.size() < 2 || location == QLatin1String("  ")) {
        return QString(2, QChar(0xFFFF));
    }
    return location;
}

// Coupon items come first in ascending order.
QString CouponText(const CShopItem& item)
{
    return item.IsCoupon() ? QStringLiteral("0") : QStringLiteral("1");
}

} // namespace

ItemOrder::Key ItemOrder::KeyOf(const CShopItem& item) const
{
    // Folded once, so that each comparison compares plain code units: the
    // same as comparing ignoring letter case.
    Key key{FoldCase(item.GetName()), QString(), item.GetPrice()};
    if (column == CPreferences::SortLoc) {
        key.text = FoldCase(LocationText(item, category));
    } else if (column == CPreferences::SortCpn) {
        key.text = CouponText(item);
    }
    return key;
}

int ItemOrder::Compare(const Key& a, const Key& b) const
{
    const Key& first = ascending ? a : b;
    const Key& second = ascending ? b : a;
    int result = 0;
    switch (column) {
    case CPreferences::SortDescription:
        return first.name.compare(second.name);
    case CPreferences::SortLoc:
    case CPreferences::SortCpn:
        result = first.text.compare(second.text);
        break;
    case CPreferences::SortPrice:
        if (a.price != b.price) {
            // Differences under a thousandth truncate to 0: equal.
            return SafeCast::Truncate<int32_t>((first.price - second.price) * 1000.0f);
        }
        break;
    default:
        return 0;
    }
    return result != 0 ? result : a.name.compare(b.name);
}
