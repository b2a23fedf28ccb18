/*
 * Fills a database with ingredient rows, runs the import on it and compares the shopping list with
 * what the rows should have made of it. A test writes its rows with WriteRows, may put items on
 * the list beforehand with Add, calls Import, and reads the list back through Item and ListNames.
 * Import's result tells whether the list changed, so tests that expect no change check both a
 * false result and the names. The list, the rows and the registry keys that lead to the database
 * are shared by the steps of a test, so their order matters.
 */
#include "PocketCookFixture.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Every test starts with the program installed; one that needs it absent has to delete the
// registry key itself.
class PocketCookImportTest : public PocketCookFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because Install() works on what it prepares.
        PocketCookFixture::SetUp();
        Install();
    }
};

} // namespace

TEST_F(PocketCookImportTest, EachRowBecomesAnItemWithTheQuantityItsTextGives)
{
    struct Case
    {
        // A QVariant, so that one table can hold text, an integer, a real and a null column.
        QVariant qty;
        float quantity;
    };
    // The leading number is read as far as it goes, and the fractions ½ and ¼ are added to it: "1
    // ½ ¼" is 1 + 0.5 + 0.25 = 1.75. Reading stops at the first character that does not fit, so
    // "1,5" gives 1 and "3e" gives 3. Text that begins with no number gives 0, and 1e999 is held
    // at the largest float instead of becoming infinite.
    const std::vector<Case> cases = {
        {QStringLiteral("1 \u00bd"), 1.5f},
        {QStringLiteral("\u00bd"), 0.5f},
        {QStringLiteral("2\u00bc"), 2.25f},
        {QStringLiteral("1 \u00bd \u00bc"), 1.75f},
        {QStringLiteral("\u00be"), 0.0f},
        {QStringLiteral("3"), 3.0f},
        {QStringLiteral(" \t4.5 cups"), 4.5f},
        {QStringLiteral(".5"), 0.5f},
        {QStringLiteral("2."), 2.0f},
        {QStringLiteral("+2e1x"), 20.0f},
        {QStringLiteral("-1"), -1.0f},
        {QStringLiteral("3e"), 3.0f},
        {QStringLiteral("1,5"), 1.0f},
        {QStringLiteral("a pinch"), 0.0f},
        {QStringLiteral("inf"), 0.0f},
        {QStringLiteral("0x10"), 0.0f},
        {QStringLiteral("1e999"), std::numeric_limits<float>::max()},
        {QStringLiteral("1e-999"), 0.0f},
        {QVariant(7), 7.0f},
        {QVariant(2.5), 2.5f},
        {QVariant(), 0.0f},
    };
    std::vector<PocketCookFile::Row> rows;
    for (size_t i = 0; i < cases.size(); ++i) {
        // The names must differ: rows with the same name make a single item, which would drop
        // cases and break the count below.
        rows.push_back(Row(cases[i].qty, QStringLiteral("Item %1").arg(i)));
    }
    WriteRows(rows);
    EXPECT_TRUE(Import());
    ASSERT_EQ(data->ItemList().GetCount(), int(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].qty.toString().toStdString());
        const CShopItem* item = Item(QStringLiteral("Item %1").arg(i));
        ASSERT_NE(item, nullptr);
        // An exact comparison works here because each expected quantity can be held in a float
        // without rounding.
        EXPECT_EQ(item->GetQuantity(), cases[i].quantity);
    }
}

TEST_F(PocketCookImportTest, ANewItemTakesTheRowsValuesAndTheRecipeCategories)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The rows written in braces carry column types that the others do not: a null unit, a price
    // stored as a real, and a price stored as bytes.
    WriteRows(
        {Row(QStringLiteral("2"), QStringLiteral("Flour  "), QStringLiteral("cups \t"), 2.49f),
         {QStringLiteral("1"), QStringLiteral("Eggs"), QVariant(), 1.25, QVariant()},
         {QStringLiteral("1"), QStringLiteral("Salt"), QStringLiteral("box"), QByteArray("0.99"),
          QVariant()},
         Row(QStringLiteral("1"), QStringLiteral("Honey"), QStringLiteral("jar"), nan)});
    EXPECT_TRUE(Import(QStringLiteral("+Baking+")));

    const CShopItem* flour = Item(QStringLiteral("Flour"));
    ASSERT_NE(flour, nullptr);
    // The blanks after "Flour" are cut off, as is the blank and tab after "cups" in the unit.
    EXPECT_EQ(flour->GetName(), QStringLiteral("Flour"));
    EXPECT_EQ(flour->GetUnit(), QStringLiteral("cups"));
    // The 32 bits of the stored integer are the price.
    EXPECT_EQ(flour->GetPrice(), 2.49f);
    EXPECT_EQ(flour->GetQuantity(), 2.0f);
    EXPECT_TRUE(flour->IsFromPocketCook());
    EXPECT_FALSE(flour->IsOwn());
    EXPECT_FALSE(flour->IsCoupon() || flour->IsTaxable() || flour->IsOneTime() ||
                 flour->IsPurchased());
    EXPECT_EQ(flour->GetCategories(false), QStringLiteral("+Baking+"));
    // The registry holds the form that GetCategories(true) returns, so the new item was written to
    // the store and not just added to the list in memory.
    EXPECT_EQ(CQvRegistry(HKEY_LOCAL_MACHINE, "Software\\Kestrune\\Pelmora\\Items\\Flour")
                  .ReadString(QStringLiteral("Categories"), nullptr)
                  .ToQString(),
              flour->GetCategories(true));

    const CShopItem* eggs = Item(QStringLiteral("Eggs"));
    ASSERT_NE(eggs, nullptr);
    // A null unit becomes the word "Empty".
    EXPECT_EQ(eggs->GetUnit(), QStringLiteral("Empty"));
    // A price stored as a real is taken by its value, unlike the integer above, whose bits are
    // reinterpreted.
    EXPECT_EQ(eggs->GetPrice(), 1.25f);
    // Bytes are not read as a price, even when they spell a number.
    EXPECT_EQ(Item(QStringLiteral("Salt"))->GetPrice(), 0.0f);
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(Item(QStringLiteral("Honey"))->GetPrice()));

    // Sorted by name, the default order.
    EXPECT_EQ(ListNames(), (QStringList{"Eggs", "Flour", "Honey", "Salt"}));
}

TEST_F(PocketCookImportTest, AnIngredientOnTheListOrInThePluralOnlyMarksTheItem)
{
    Add(QStringLiteral("apples"), 3.0f).SetCategories(QStringLiteral("+Fruit+"));
    Add(QStringLiteral("Tomatoes"), 4.0f);
    Add(QStringLiteral("Rice"), 1.0f);
    // Each of the first three rows meets its item in a different way: "Apple" by adding s,
    // "Tomato" by adding es, and "RICE   " once letter case and trailing blanks are ignored. Basil
    // is on the list in neither form and is added.
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Apple"), QStringLiteral("kg"), 9.0f),
               Row(QStringLiteral("2"), QStringLiteral("Tomato")),
               Row(QStringLiteral("5"), QStringLiteral("RICE   ")),
               Row(QStringLiteral("1"), QStringLiteral("Basil")),
               Row(QStringLiteral("9"), QStringLiteral("Basil"))});
    EXPECT_TRUE(Import(QStringLiteral("+Recipes+")));

    EXPECT_EQ(ListNames(), (QStringList{"apples", "Basil", "Rice", "Tomatoes"}));
    const CShopItem* apples = Item(QStringLiteral("apples"));
    EXPECT_TRUE(apples->IsFromPocketCook());
    EXPECT_TRUE(apples->IsOwn());
    // Nothing else of the row is taken over: the quantity stays at the 3 given to Add although the
    // row says 1 kg at 9, and the categories stay +Fruit+ although the import was given +Recipes+.
    EXPECT_EQ(apples->GetQuantity(), 3.0f);
    EXPECT_EQ(apples->GetUnit(), QStringLiteral("lb"));
    EXPECT_EQ(apples->GetPrice(), 2.0f);
    EXPECT_EQ(apples->GetCategories(false), QStringLiteral("+Fruit+"));
    EXPECT_TRUE(Item(QStringLiteral("Tomatoes"))->IsFromPocketCook());
    EXPECT_TRUE(Item(QStringLiteral("Rice"))->IsFromPocketCook());
    // Two rows of one ingredient make one item, from the first.
    EXPECT_EQ(Item(QStringLiteral("Basil"))->GetQuantity(), 1.0f);
}

TEST_F(PocketCookImportTest, NothingChangesWhenEveryRowIsMarkedAlready)
{
    // Added against the order of names, so that a sort would show in ListNames.
    Add(QStringLiteral("Zucchini")).SetFromPocketCook(true);
    Add(QStringLiteral("Apples")).SetFromPocketCook(true);
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Apple")),
               Row(QStringLiteral("1"), QStringLiteral("Zucchini"))});
    EXPECT_FALSE(Import());
    // Not even sorted.
    EXPECT_EQ(ListNames(), (QStringList{"Zucchini", "Apples"}));
}

TEST_F(PocketCookImportTest, AnIngredientWithQuotesIsFoundAgainAsItsCleanedName)
{
    // Six rows make three items. Quotes are removed and the ends trimmed before the list is
    // searched, so the fifth row becomes "Fresh Basil" and meets the item of the second. The
    // fourth and sixth have nothing left and are skipped.
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Jus d'orange")),
               Row(QStringLiteral("1"), QStringLiteral("\"Fresh\" Basil")),
               Row(QStringLiteral("1"), QStringLiteral("x'); DROP TABLE ShopList; --")),
               Row(QStringLiteral("1"), QStringLiteral("'\"")),
               Row(QStringLiteral("1"), QStringLiteral(" Fresh Basil '")),
               Row(QStringLiteral("1"), QStringLiteral("   "))});
    EXPECT_TRUE(Import());
    const QStringList names = {"Fresh Basil", "Jus dorange", "x); DROP TABLE ShopList; --"};
    EXPECT_EQ(ListNames(), names);
    // Taken over again on the next load or activation: nothing is added twice.
    EXPECT_FALSE(Import());
    EXPECT_EQ(ListNames(), names);
    // The import leaves the ingredient rows as they were.
    EXPECT_EQ(Ingredients().size(), 6);
}

TEST_F(PocketCookImportTest, WithoutPocketCookOrItsListNothingChanges)
{
    Add(QStringLiteral("Milk"));
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Flour"))});

    // Set beforehand to show that Run clears the flag even when it takes nothing over.
    data->SetImportPending(true);
    EXPECT_FALSE(PocketCookImport::Run(*data, false, QString()));
    EXPECT_FALSE(data->IsImportPending());

    CQvRegistry(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Apps"))
        .DeleteSubKey(QStringLiteral("The Electronic Frontier Ltd Pocket Cook V5"));
    EXPECT_FALSE(Import());

    // The older key names the folder when the V5 key is not there.
    CQvRegistry(HKEY_LOCAL_MACHINE,
                QStringLiteral("SOFTWARE\\Apps\\The Electronic Frontier Pocket Cook"))
        .WriteString(QStringLiteral("InstallDir"), InstallDir());
    // The folder is found again, but an empty ingredient list is no change. The same call with one
    // row then succeeds, which shows that the older key was used.
    WriteRows({});
    EXPECT_FALSE(Import());
    EXPECT_EQ(ListNames(), (QStringList{"Milk"}));
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Flour"))});
    EXPECT_TRUE(Import());
    EXPECT_EQ(ListNames(), (QStringList{"Flour", "Milk"}));
}

TEST_F(PocketCookImportTest, ABrokenOrBusyDatabaseChangesNothingAndWritesAtMostOneLine)
{
    Add(QStringLiteral("Milk"));
    for (const BrokenDatabase& broken : BrokenDatabases()) {
        SCOPED_TRACE(broken.what);
        MakeBroken(broken);
        // A new log for each database, so the limit of one line applies to each import by itself.
        WarningLog log;
        EXPECT_FALSE(Import());
        EXPECT_LE(log.Lines().size(), 1);
        EXPECT_EQ(ListNames(), (QStringList{"Milk"}));
    }
    // SQLite keeps its rollback journal under this name during a write; none may be left behind.
    EXPECT_FALSE(QFileInfo::exists(DatabasePath() + QStringLiteral("-journal")));

    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Flour"))});
    {
        // The writer holds the database until the end of this block, so the last import below
        // finds it free again.
        const ExclusiveWriter writer(DatabasePath());
        WarningLog log;
        EXPECT_FALSE(Import());
        EXPECT_EQ(log.Lines().size(), 1);
    }
    EXPECT_EQ(ListNames(), (QStringList{"Milk"}));
    EXPECT_TRUE(Import());
}
