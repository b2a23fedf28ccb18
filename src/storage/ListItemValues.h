#pragma once

#include "core/CCategoryName.h"

#include <QString>

class CShopItem;

// What the List Item dialog edits: one item's values, the categories it is in
// and the whole category list with the user's changes.
struct ListItemValues
{
    // What a list item may hold, as reading a list file accepts it.
    static constexpr float kMaxQuantity = 1000.0f;
    static constexpr float kMaxPrice = 100000.0f;

    QString name;
    float quantity = 0.0f;
    float price = 0.0f;
    QString unit;
    bool coupon = false;
    bool taxable = false;
    bool oneTime = false;
    // "+Dairy+Produce+", or empty for none.
    QString categories;
    CCategoryNameList categoryList;

    // A quantity as a list file keeps it, to six decimals, so that what is
    // entered is what the list gives back.
    static float FileQuantity(float quantity);

    // The item's own values and its categories without locations; the
    // category list stays empty.
    static ListItemValues Of(const CShopItem& item);
};
