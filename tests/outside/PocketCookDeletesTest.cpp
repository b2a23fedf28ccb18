/*
 * Checks which rows vanish from Pocket Cook's shopping list after its items are bought here. The
 * usual path is: write rows, import them, mark items as purchased, check out, then run the deletes
 * with the names that the checkout handed to the host. What is left is read back from the database
 * file and compared in row order. Import has to come before the checkout, because only then does
 * the list hold items that came from Pocket Cook.
 */
#include "PocketCookFixture.h"

#include "outside/PocketCookDeletes.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class PocketCookDeletesTest : public PocketCookFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, as it empties and recreates the folder that the key written by
        // Install points to.
        PocketCookFixture::SetUp();
        Install();
    }

    // Takes the rows over, buys the items of these names and checks out,
    // which hands the names of the bought Pocket Cook items to the deletes.
    void BuyAndCheckOut(const QStringList& names)
    {
        Import();
        for (const QString& name : names) {
            CShopItem* item = data->ItemList().FindItem(name);
            // A failed assertion here ends only this helper; the calling test goes on to its own
            // checks.
            ASSERT_NE(item, nullptr) << name.toStdString();
            item->SetPurchased(true);
        }
        data->Checkout();
        ASSERT_FALSE(host.pocketCookDeletes.isEmpty());
        // The host only records the names, so the deletes are run here by hand with the latest
        // list.
        PocketCookDeletes::Run(*data, host.pocketCookDeletes.last());
    }
};

} // namespace

// A final "es" loses both letters and any other final "s" just one, in either case of letter, so
// "Glass" becomes "Glas". A null result means there is no second form, which differs from the
// empty string that "s" gives.
TEST_F(PocketCookDeletesTest, TheSecondFormUndoesAPlural)
{
    struct Case
    {
        const char* name;
        const char* second; // nullptr: none
    };
    for (const Case& c : std::vector<Case>{{"Tomatoes", "Tomato"},
                                           {"Eggs", "Egg"},
                                           {"EGGS", "EGG"},
                                           {"Glass", "Glas"},
                                           {"Boxes", "Box"},
                                           {"Rice", nullptr},
                                           {"s", ""},
                                           {"", nullptr}}) {
        SCOPED_TRACE(c.name);
        const QString second = PocketCookDeletes::SecondForm(QString::fromLatin1(c.name));
        EXPECT_EQ(second.isNull(), c.second == nullptr);
        if (c.second) {
            EXPECT_EQ(second, QString::fromLatin1(c.second));
        }
    }
}

// "Glas" goes with "Glass" because the rule is purely about spelling. "Ric" stays, since "Rice"
// does not end in "s" and has no second form.
TEST_F(PocketCookDeletesTest, CheckoutDeletesTheRowsOfEachBoughtNameAndItsSecondForm)
{
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Tomatoes")),
               Row(QStringLiteral("1"), QStringLiteral("Tomato")),
               Row(QStringLiteral("1"), QStringLiteral("Eggs")),
               Row(QStringLiteral("1"), QStringLiteral("Egg")),
               Row(QStringLiteral("1"), QStringLiteral("Glass")),
               Row(QStringLiteral("1"), QStringLiteral("Glas")),
               Row(QStringLiteral("1"), QStringLiteral("Rice")),
               Row(QStringLiteral("1"), QStringLiteral("Ric")),
               Row(QStringLiteral("1"), QStringLiteral("Milk"))});
    BuyAndCheckOut({"Tomatoes", "Eggs", "Glass", "Rice"});
    EXPECT_EQ(Ingredients(), (QStringList{"Ric", "Milk"}));
}

TEST_F(PocketCookDeletesTest, AnIngredientWithQuotesOrSqlDeletesOnlyTheRowsOfItsExactText)
{
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Jus d'orange")),
               Row(QStringLiteral("1"), QStringLiteral("Jus d_orange")),
               Row(QStringLiteral("1"), QStringLiteral("x'); DROP TABLE ShopList; --")),
               Row(QStringLiteral("1"), QStringLiteral("x")),
               Row(QStringLiteral("1"), QStringLiteral("Apple ")),
               Row(QStringLiteral("1"), QStringLiteral("Bread"))});
    // Added before the import inside BuyAndCheckOut, so the row "Apple " meets an item already on
    // the list; buying that item still deletes the row with its trailing blank.
    Add(QStringLiteral("apples"));
    // The list's names have lost their apostrophes while the rows still have them, so the deletes
    // must use the text stored in the database. The row "Jus d_orange" is close but not equal and
    // stays.
    BuyAndCheckOut({"Jus dorange", "x); DROP TABLE ShopList; --", "apples"});
    EXPECT_EQ(Ingredients(), (QStringList{"Jus d_orange", "x", "Bread"}));
}

TEST_F(PocketCookDeletesTest, TheKeyIsOpenedWhetherOrNotPocketCookCountsAsInstalled)
{
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Eggs")),
               Row(QStringLiteral("1"), QStringLiteral("Milk"))});
    // Replaces the 1 that Install wrote during set-up; the folder name in the key is untouched,
    // and that is all the deletes need.
    CQvRegistry(HKEY_LOCAL_MACHINE, QString::fromLatin1(kKey))
        .WriteDword(QStringLiteral("Instl"), 0);
    BuyAndCheckOut({"Eggs"});
    EXPECT_EQ(Ingredients(), (QStringList{"Milk"}));
}

TEST_F(PocketCookDeletesTest, WithoutTheKeyOrTheDatabaseNothingIsDeletedOrMade)
{
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Eggs")),
               Row(QStringLiteral("1"), QStringLiteral("Milk")),
               Row(QStringLiteral("1"), QStringLiteral("Bread"))});
    Import();
    // Only the key goes; the database is still in its folder, so the unchanged rows show that the
    // path is taken from the key.
    CQvRegistry(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Apps"))
        .DeleteSubKey(QStringLiteral("The Electronic Frontier Ltd Pocket Cook V5"));
    PocketCookDeletes::Run(*data, {QStringLiteral("Eggs")});
    EXPECT_EQ(Ingredients(), (QStringList{"Eggs", "Milk", "Bread"}));

    // Puts the key back so that now just the database is missing. Two names are passed, yet one
    // warning at most may appear and no new file may be created.
    Install();
    QFile::remove(DatabasePath());
    WarningLog log;
    PocketCookDeletes::Run(*data, {QStringLiteral("Milk"), QStringLiteral("Bread")});
    EXPECT_LE(log.Lines().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(DatabasePath()));
}
