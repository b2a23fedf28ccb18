#pragma once

#include <QString>

#include <cstdint>

class CShopItem;

// The order of Sort Items: by name, location, coupon or unit price, ascending
// or descending, letter case ignored.
struct ItemOrder
{
    // What the order compares of an item, worked out once for a sort.
    struct Key
    {
        QString name; // case-folded
        QString text; // the location or coupon compared, case-folded
        float price = 0.0f;
    };

    // CPreferences::SortColumn; any other value leaves every pair equal.
    int32_t column = 0;
    bool ascending = true;
    // The category whose locations are compared.
    QString category;

    Key KeyOf(const CShopItem& item) const;
    // Negative when `a` comes before `b`, 0 when they are equal, else positive.
    // Locations and coupons that tie, and prices that are exactly equal, are
    // ordered by name, ascending in either direction. Prices closer than
    // 0.001 are equal without looking at the names, so this is no strict weak
    // ordering: sort with it only by a stable merge sort.
    int Compare(const Key& a, const Key& b) const;
};
