/*
 * Checks the exchange between the shopping list and Pocket Cook's database. Ingredients travel
 * from the database file into the list at Start and again when the window regains activation, and
 * checkout deletes bought ones from the file. The database and registry values must therefore be
 * in place before Start. Items are looked up by their name in the list, which can differ from the
 * ingredient's: Tomato appears as Tomatoes.
 */
#include "AppFixture.h"

#include "PocketCookFile.h"
#include "PocketCookSample.h"
#include "TestHome.h"

#include "ui/CommandIds.h"
#include "ui/ListTexts.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Apps\\The Electronic Frontier Ltd Pocket Cook V5");

class PocketCookWindowTest : public AppFixture
{
protected:
    static QString InstallDir() { return TestHome::Path() + QStringLiteral("/Pocket Cook"); }
    static QString DatabasePath() { return InstallDir() + QStringLiteral("/ShopList.CDB"); }

    // Pocket Cook with these ingredients, two cups of each at `prices` (1.5 each
    // when there are none).
    static void Install(const std::vector<QString>& ingredients,
                        const std::vector<float>& prices = {})
    {
        CQvRegistry key(HKEY_LOCAL_MACHINE, kKey);
        key.WriteString(QStringLiteral("InstallDir"), InstallDir());
        key.WriteDword(QStringLiteral("Instl"), 1);
        std::vector<PocketCookFile::Row> rows;
        for (size_t i = 0; i < ingredients.size(); ++i) {
            // Prices are matched by position, and missing ones become 1.5: three ingredients with
            // the single price 4 cost 4, 1.5 and 1.5.
            const float price = i < prices.size() ? prices[i] : 1.5f;
            rows.push_back({QStringLiteral("2"), ingredients[i], QStringLiteral("cups"),
                            PocketCookFile::StoredPrice(price), QStringLiteral("05")});
        }
        QDir().mkpath(InstallDir());
        // A failed ASSERT leaves only this function; the calling test carries on.
        ASSERT_TRUE(PocketCookFile::Create(DatabasePath(), rows));
    }

    QImage Shown(const CRect& r)
    {
        // The extra pixel takes in the right and bottom edges: a rectangle from 10 to 30 is copied
        // as 21 columns.
        return List().Image().copy(r.left, r.top, r.Width() + 1, r.Height() + 1);
    }

    static QStringList Ingredients() { return PocketCookFile::Ingredients(DatabasePath()); }

    // Gives null for a name that is not in the list, which the checkout test uses to see that Milk
    // is gone.
    CShopItem* Item(const char* name)
    {
        return List().Data().ItemList().FindItem(QString::fromUtf8(name));
    }

    QStringList PocketCookNames()
    {
        QStringList names;
        for (const CShopItem& item : List().Data().ItemList()) {
            if (item.IsFromPocketCook()) {
                names << item.GetName();
            }
        }
        return names;
    }
};

} // namespace

TEST_F(PocketCookWindowTest, TheListTakesOverPocketCooksListAtStartAndWhenTheUserComesBack)
{
    Install({QStringLiteral("Tomato"), QStringLiteral("Flour")});
    WriteStorageFile(SampleLines());
    Start();
    EXPECT_EQ(PocketCookNames(), (QStringList{"Flour", "Tomatoes"}));
    EXPECT_EQ(List().Data().ItemList().GetCount(), 13);
    EXPECT_EQ(List().Data().ItemList().begin()->GetName(), QStringLiteral("Apples"));
    EXPECT_EQ(Item("Flour")->GetQuantity(), 2.0f);

    // Pocket Cook's list grows while the user is in another program.
    Frame().activateWindow();
    QCoreApplication::processEvents();
    QWidget other;
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(List().Data().IsImportPending());
    Install({QStringLiteral("Tomato"), QStringLiteral("Flour"), QStringLiteral("Basil")});
    // Scrolls away from the top, so that the index 0 at the end proves the import moved the page
    // back.
    List().Layout().SetTopIndex(5);
    Frame().activateWindow();
    // Paints at once, without waiting for the event loop; the pending import must be done by then.
    List().repaint();
    EXPECT_FALSE(List().Data().IsImportPending());
    EXPECT_EQ(PocketCookNames(), (QStringList{"Basil", "Flour", "Tomatoes"}));
    EXPECT_EQ(List().Layout().TopIndex(), 0);
}

TEST_F(PocketCookWindowTest, PricesThatAreNotNumbersOrOverflowShowNoNanOrInfAndLeaveTheTotals)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Each quantity is 2, so the largest float is a valid price whose amount, 2 times the maximum,
    // overflows to infinity.
    Install({QStringLiteral("Flour"), QStringLiteral("Honey"), QStringLiteral("Salt"),
             QStringLiteral("Saffron"), QStringLiteral("Gold"), QStringLiteral("Truffle")},
            {1.5f, nan, -nan, infinity, -infinity, std::numeric_limits<float>::max()});
    WriteStorageFile({});
    Start();
    ASSERT_EQ(List().Data().ItemList().GetCount(), 6);
    // Makes sure the NaN survived the way through the database, without which the comparisons
    // below would prove little.
    ASSERT_TRUE(std::isnan(Item("Honey")->GetPrice()));
    const CRect footer = List().Layout().GetFooter();
    const QImage shownFooter = Shown(footer);
    std::vector<QImage> shownPrices;
    for (const CShopItem& item : List().Data().ItemList()) {
        shownPrices.push_back(Shown(item.GetPriceRect()));
    }

    // The same page with the prices no amount can be made of as nothing to
    // spend: the infinite ones as $0.00, the others not shown at all.
    for (const char* name : {"Honey", "Salt", "Gold"}) {
        Item(name)->SetPrice(0.0f);
    }
    for (const char* name : {"Saffron", "Truffle"}) {
        // A price of 1 with quantity 0 amounts to 0 but still counts as priced, so $0.00 is drawn;
        // the price 0 above leaves the place blank.
        Item(name)->SetPrice(1.0f);
        Item(name)->SetQuantity(0.0f);
    }
    List().Render();
    // Only Flour adds to the estimate, 2 times 1.50, and nothing is purchased, so the cart is at
    // zero.
    EXPECT_EQ(ListTexts::FooterText(List().Layout().GetTotals().cart,
                                    List().Layout().GetTotals().estimated),
              QStringLiteral("Total $0.00 of $3.00 estimated"));
    EXPECT_TRUE(Shown(footer) == shownFooter);
    size_t row = 0;
    for (const CShopItem& item : List().Data().ItemList()) {
        // Pairs pictures with items by position, which relies on the price changes leaving the
        // list order alone.
        EXPECT_TRUE(Shown(item.GetPriceRect()) == shownPrices[row++])
            << item.GetName().toStdString();
    }
}

TEST_F(PocketCookWindowTest, CheckoutDeletesTheBoughtItemsFromPocketCooksList)
{
    Install({QStringLiteral("Tomato"), QStringLiteral("Flour"), QStringLiteral("Jus d'orange"),
             QStringLiteral("Basil")});
    WriteStorageFile(SampleLines());
    Start();
    // Jus d'orange is listed without its apostrophe, yet its row must be found and deleted. Milk
    // is not in the database and just leaves the list.
    for (const char* name : {"Tomatoes", "Jus dorange", "Milk"}) {
        ASSERT_NE(Item(name), nullptr) << name;
        Item(name)->SetPurchased(true);
    }
    Frame().RouteCommand(CommandIds::kCheckout);
    // The remaining rows keep the order of the database, not the alphabetical one of the list.
    EXPECT_EQ(Ingredients(), (QStringList{"Flour", "Basil"}));
    EXPECT_EQ(Item("Milk"), nullptr);
}

TEST_F(PocketCookWindowTest, TheSampleSetUpMakesBothFeaturesWork)
{
    WriteStorageFile(SampleLines());
    QString errors;
    ASSERT_TRUE(RunPocketCookSample(&errors)) << errors.toStdString();
    // The script wrote its data from another process, so Reopen comes between it and Start.
    Reopen();

    Start();
    ASSERT_TRUE(m_app->IsPocketCookInstalled());
    const QStringList names = PocketCookNames();
    EXPECT_GE(names.size(), 12) << names.join(", ").toStdString();
    for (const char* name : {"Eggs", "Tomatoes", "Milk", "Bakers Chocolate"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(name)))
            << name << names.join(", ").toStdString();
    }
    // Exact comparison works here: 1.5 and 0.25 have exact binary forms, and 3.99 must arrive as
    // the very same nearest float.
    EXPECT_EQ(Item("Flour")->GetQuantity(), 1.5f);
    EXPECT_EQ(Item("Flour")->GetUnit(), QStringLiteral("cups"));
    EXPECT_EQ(Item("Butter")->GetQuantity(), 0.25f);
    EXPECT_EQ(Item("Butter")->GetPrice(), 3.99f);
    EXPECT_GE(List().Data().TipMap().size(), 30);
    EXPECT_TRUE(List().HasShoppingTip(*Item("Milk")));
    EXPECT_TRUE(List().HasShoppingTip(*Item("Tomatoes")));
}
