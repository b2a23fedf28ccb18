#include "ListItemValues.h"

#include "core/CShopItem.h"

#include <cmath>

ListItemValues ListItemValues::Of(const CShopItem& item)
{
    ListItemValues values;
    values.name = item.GetName();
    values.quantity = item.GetQuantity();
    values.price = item.GetPrice();
    values.unit = item.GetUnit();
    values.coupon = item.IsCoupon();
    values.taxable = item.IsTaxable();
    values.oneTime = item.IsOneTime();
    values.categories = item.GetCategories(false);
    return values;
}

float ListItemValues::FileQuantity(float quantity)
{
    // Beyond what a list holds a quantity is refused anyway; it is left as it is.
    if (!(std::fabs(quantity) <= kMaxQuantity)) {
        return quantity;
    }
    return static_cast<float>(std::round(double(quantity) * 1e6) / 1e6);
}
