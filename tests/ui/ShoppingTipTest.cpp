/*
 * Checks which item names count as having a shopping tip, by filling a list window's tip map by
 * hand and asking the window about items with different names.
 */
#include "FreshStore.h"

#include "core/CShopItem.h"
#include "ui/CShopListWnd.h"

#include <gtest/gtest.h>

namespace {

class ShoppingTipTest : public FreshStore
{
};

TEST_F(ShoppingTipTest, ANameHasATipWhenItsUpperCaseIsATipsTitle)
{
    CShopListWnd window;
    window.Data().TipMap().insert(QStringLiteral("STRASSE"), QStringLiteral("Cross with care."));
    window.Data().TipMap().insert(QStringLiteral("MILK"), QStringLiteral("Keep it cold."));
    struct Case
    {
        QString name;
        bool hasTip;
    };
    for (const Case& c : {
             Case{QStringLiteral("Milk"), true},
             Case{QStringLiteral("mILK"), true},
             Case{QStringLiteral("Milks"), false},
             Case{QStringLiteral("Mil"), false},
             // Upper-casing lengthens the name to the title.
             Case{QStringLiteral("Stra\u00dfe"), true},
             Case{QStringLiteral("Stra\u00dfen"), false},
             Case{QString(2'000'000, u'M'), false},
         }) {
        // The trace takes only the first 20 characters, because the last name is two million
        // characters long.
        SCOPED_TRACE(c.name.left(20).toStdString());
        CShopItem item;
        item.SetName(c.name);
        EXPECT_EQ(window.HasShoppingTip(item), c.hasTip);
    }
    // Once the map is emptied, the name that matched in the first case must stop matching, so the
    // answer has to follow the map's present content.
    window.Data().TipMap().clear();
    CShopItem milk;
    milk.SetName(QStringLiteral("Milk"));
    EXPECT_FALSE(window.HasShoppingTip(milk));
}

} // namespace
