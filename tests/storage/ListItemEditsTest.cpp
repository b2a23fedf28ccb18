/*
 * Checks how values entered for a list item reach the shopping list, the item, unit and category
 * keys in the registry, and the state of unsaved changes. A test puts items straight into the
 * list, builds the entered values, passes them to AddItem or to ApplyEdit followed by EndEdit, and
 * reads back both the list and the keys. AddResult tells which way an entry went: appended,
 * merged, refused, ignored, or spent on the categories of recipe items. The last tests leave the
 * list alone and check the rounding of quantities and CListItemCatalogue directly.
 */
#include "StorageFixture.h"

#include "storage/CListItemCatalogue.h"
#include "storage/ListItemEdits.h"

#include <gtest/gtest.h>

namespace {

using ListItemEdits::AddResult;

const QString kItems = "Software\\Kestrune\\Pelmora\\Items";
const QString kUnits = "Software\\Kestrune\\Pelmora\\Units";
const QString kCategories = "Software\\Kestrune\\Pelmora\\Categories";

class ListItemEditsTest : public StorageFixture
{
protected:
    // Takes the quantity before the price, while the CShopItem constructor wants the price first,
    // so the two are swapped on the way. The result refers to the list's own element: a test sees
    // a later merge or edit through it, but must not use it after RemoveAll.
    CShopItem& Put(const QString& name, float quantity, float price, const QString& unit = {})
    {
        CShopItem item(name, price, quantity, &unit, false, false, false, false);
        return *data->ItemList().AddTail(item);
    }

    static ListItemValues Values(const QString& name, float quantity, float price = 0.0f)
    {
        ListItemValues values;
        values.name = name;
        values.quantity = quantity;
        values.price = price;
        return values;
    }

    static CCategoryNameList Categories(const QStringList& names)
    {
        CCategoryNameList list;
        for (const QString& name : names) {
            list.AddTail(CCategoryName(name));
        }
        return list;
    }

    // The false argument opens the key without creating it. A test can therefore check IsOpen on
    // the result to learn whether an item was memorized.
    static CQvRegistry ItemKey(const QString& name)
    {
        CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        return CQvRegistry::Child(items.GetKey(), name, false);
    }
};

} // namespace

TEST_F(ListItemEditsTest, AddItemMergesIntoTheItemOfTheSameNameIgnoringCase)
{
    struct Case
    {
        const char* what;
        ListItemValues values;
        float quantity;
        float price;
        QString unit;
        bool coupon;
        bool taxable;
        QString categories;
    };
    // The blanks and the small letter must not hinder the match with "Milk". The price 0 means
    // that none was entered, so 3.19 stays, while the quantities add up: 1 + 2 = 3.
    ListItemValues ticked = Values(" milk ", 2.0f, 0.0f);
    ticked.coupon = true;
    ticked.taxable = true;
    ticked.unit = " doz ";
    ticked.categories = "+Dairy+";
    // The opposite case: the entered price 2.99 replaces 3.19, and the empty unit and categories
    // leave "gal" and "+Bakery+" alone. The quantity becomes 1 + 0.5 = 1.5.
    ListItemValues priced = Values("MILK", 0.5f, 2.99f);
    const std::vector<Case> cases{
        {"boxes, unit and categories", ticked, 3.0f, 3.19f, "doz", true, true, "+Dairy+"},
        {"a price, nothing else", priced, 1.5f, 2.99f, "gal", false, false, "+Bakery+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an untouched item to merge into, so the list is emptied and Milk is put
        // in again. The reference has to be taken anew each time, too.
        data->ItemList().RemoveAll();
        CShopItem& milk = Put("Milk", 1.0f, 3.19f, "gal");
        milk.SetCategories(QStringLiteral("+Bakery+"));
        EXPECT_EQ(ListItemEdits::AddItem(*data, c.values, QString()), AddResult::Merged);
        ASSERT_EQ(data->ItemList().GetCount(), 1);
        EXPECT_EQ(milk.GetName(), "Milk");
        EXPECT_EQ(milk.GetQuantity(), c.quantity);
        EXPECT_EQ(milk.GetPrice(), c.price);
        EXPECT_EQ(milk.GetUnit(), c.unit);
        EXPECT_EQ(milk.IsCoupon(), c.coupon);
        EXPECT_EQ(milk.IsTaxable(), c.taxable);
        EXPECT_EQ(milk.GetCategories(false), c.categories);
    }
    // An unticked box leaves a flag the item has.
    data->ItemList().begin()->SetOneTime(true);
    // These values carry no ticked box, and the item is the one left by the last case, with its
    // one-time flag set just above.
    ListItemEdits::AddItem(*data, Values("Milk", 1.0f), QString());
    EXPECT_TRUE(data->ItemList().begin()->IsOneTime());
    // A character that names leave out does not make a second item.
    EXPECT_EQ(ListItemEdits::AddItem(*data, Values("Mi'lk", 1.0f), QString()), AddResult::Merged);
    EXPECT_EQ(data->ItemList().GetCount(), 1);
    // Besides changing the item, a merge has to mark the data as changed and leave a save timer
    // set, or the new quantity would stay in memory only.
    EXPECT_TRUE(data->HasUnsavedChanges());
    EXPECT_NE(data->SaveTimer(), 0u);
}

TEST_F(ListItemEditsTest, AddItemAppendsANewItemWhoseCategoriesTheCatalogueKeeps)
{
    Put("Milk", 1.0f, 3.19f);
    ListItemValues values = Values("  Kiwi ", 4.0f, 0.35f);
    values.unit = " bag";
    values.categories = "+Produce+";
    values.categoryList = Categories({"Produce", "Dairy"});
    EXPECT_EQ(ListItemEdits::AddItem(*data, values, QString()), AddResult::Added);
    // Stops the test if the item is missing, because the pointer taken next is used without a null
    // check.
    ASSERT_EQ(ListNames(), (QStringList{"Milk", "Kiwi"}));
    const CShopItem* kiwi = Item("Kiwi");
    EXPECT_EQ(kiwi->GetQuantity(), 4.0f);
    EXPECT_EQ(kiwi->GetPrice(), 0.35f);
    EXPECT_EQ(kiwi->GetUnit(), "bag");
    EXPECT_EQ(kiwi->GetCategories(false), "+Produce+");
    // The key holds the long form with its leading "*(  )" part, which GetCategories(false) leaves
    // out of the text for the same item.
    EXPECT_EQ(ItemKey("Kiwi").ReadString("Categories", nullptr).ToQString(), "+*(  )+Produce+");
    // The dialog's category list becomes the list's, sorted, and the keys follow it.
    EXPECT_EQ(SubKeys(kCategories), (QStringList{"Dairy", "Produce"}));
    EXPECT_EQ(data->CategoryList().begin()->GetName(), "Dairy");
    EXPECT_TRUE(data->HasUnsavedChanges());
}

TEST_F(ListItemEditsTest, AddItemWithoutANameOrAQuantityChangesNothing)
{
    // Each entry lacks one of the two required values: a name that is empty once trimmed, or a
    // quantity above zero.
    for (const ListItemValues& values : {Values("   ", 1.0f), Values("Kiwi", 0.0f)}) {
        // The elements of the braced list are const, so the category is added to a copy.
        ListItemValues withCategory = values;
        withCategory.categoryList = Categories({"Produce"});
        EXPECT_EQ(ListItemEdits::AddItem(*data, withCategory, QString()), AddResult::Nothing);
    }
    EXPECT_EQ(data->ItemList().GetCount(), 0);
    // The categories created in the dialog are not kept either.
    EXPECT_EQ(data->CategoryList().GetCount(), 0);
    EXPECT_TRUE(SubKeys(kCategories).isEmpty());
    EXPECT_FALSE(data->HasUnsavedChanges());
}

TEST_F(ListItemEditsTest, AddItemRefusesAMergePastTheLargestQuantity)
{
    // 600 + 401 = 1001 is just past the limit of 1000. The refusal has to come before any field is
    // written, which is why the entry also carries a new price and a coupon that must not show up
    // on the item.
    CShopItem& milk = Put("Milk", 600.0f, 3.19f);
    ListItemValues values = Values("milk", 401.0f, 9.99f);
    values.coupon = true;
    EXPECT_EQ(ListItemEdits::AddItem(*data, values, QString()), AddResult::MergeTooLarge);
    EXPECT_EQ(milk.GetQuantity(), 600.0f);
    EXPECT_EQ(milk.GetPrice(), 3.19f);
    EXPECT_FALSE(milk.IsCoupon());
    EXPECT_FALSE(data->HasUnsavedChanges());
    // 600 + 400 = 1000 is still accepted, so the limit itself is a valid quantity.
    EXPECT_EQ(ListItemEdits::AddItem(*data, Values("milk", 400.0f), QString()), AddResult::Merged);
    EXPECT_EQ(milk.GetQuantity(), 1000.0f);
}

TEST_F(ListItemEditsTest, AddItemWithPocketCooksEntryGivesItsItemsTheCategories)
{
    // Only Flour has the Pocket Cook flag. Milk is there to show that the new categories do not
    // spread to items without it.
    CShopItem& flour = Put("Flour", 1.0f, 0.0f);
    flour.SetFromPocketCook(true);
    CShopItem& milk = Put("Milk", 1.0f, 3.19f);
    milk.SetCategories(QStringLiteral("+Dairy+"));
    ListItemValues values = Values("Pocket Cook", 1.0f);
    values.categories = "+Baking+";
    values.categoryList = Categories({"Baking", "Dairy"});
    // The third argument is the name of the special entry. An entry with exactly this name is not
    // added to the list; its categories go to the flagged items instead.
    EXPECT_EQ(ListItemEdits::AddItem(*data, values, "Pocket Cook"), AddResult::RecipeCategories);
    EXPECT_EQ(ListNames(), (QStringList{"Flour", "Milk"}));
    EXPECT_EQ(flour.GetCategories(false), "+Baking+");
    EXPECT_EQ(milk.GetCategories(false), "+Dairy+");
    EXPECT_FALSE(data->HasUnsavedChanges());
    // Compared exactly, and only while Pocket Cook is installed.
    EXPECT_EQ(ListItemEdits::AddItem(*data, Values("pocket cook", 1.0f), "Pocket Cook"),
              AddResult::Added);
    // This merges because the call before it added "pocket cook" as a normal item. With an empty
    // third argument the name has no special meaning, and the usual search that ignores case finds
    // that item.
    EXPECT_EQ(ListItemEdits::AddItem(*data, Values("Pocket Cook", 1.0f), QString()),
              AddResult::Merged);
}

TEST_F(ListItemEditsTest, AnEditedItemTakesTheValuesAndIsMemorized)
{
    CShopItem& milk = Put("Milk", 1.0f, 3.19f, "gal");
    ListItemValues values = Values(" Skim Milk ", 2.0f, 2.49f);
    values.unit = "qrt";
    values.coupon = true;
    values.taxable = true;
    values.categories = "+Dairy+";
    values.categoryList = Categories({"Dairy"});
    // The edit runs in two steps, ApplyEdit first and EndEdit with the same values after it. The
    // checks below cover what both leave behind together.
    EXPECT_FALSE(ListItemEdits::ApplyEdit(*data, milk, values, QString()));
    ListItemEdits::EndEdit(*data, milk, values);
    EXPECT_EQ(milk.GetName(), "Skim Milk");
    EXPECT_EQ(milk.GetQuantity(), 2.0f);
    EXPECT_EQ(milk.GetPrice(), 2.49f);
    EXPECT_EQ(milk.GetUnit(), "qrt");
    EXPECT_TRUE(milk.IsCoupon());
    EXPECT_TRUE(milk.IsTaxable());
    // The key carries the new, trimmed name. Its price is in whole cents, so 2.49 is read back as
    // 249.
    CQvRegistry key = ItemKey("Skim Milk");
    ASSERT_TRUE(key.IsOpen());
    EXPECT_EQ(key.ReadDword("Price", 0), 249u);
    EXPECT_EQ(key.ReadString("Unit", nullptr).ToQString(), "qrt");
    EXPECT_EQ(key.ReadDword("Taxable", 0), 1u);
    EXPECT_EQ(SubKeys(kCategories), QStringList{"Dairy"});
    EXPECT_TRUE(data->HasUnsavedChanges());
}

TEST_F(ListItemEditsTest, AnEditWithoutANameOrOfAPocketCookItemKeepsTheOtherValues)
{
    CShopItem& milk = Put("Milk", 1.0f, 3.19f);
    // A blank name makes the edit keep the old name and the old quantity 1 instead of 5.
    ListItemValues values = Values("  ", 5.0f, 9.0f);
    values.categories = "+Dairy+";
    EXPECT_FALSE(ListItemEdits::ApplyEdit(*data, milk, values, QString()));
    ListItemEdits::EndEdit(*data, milk, values);
    EXPECT_EQ(milk.GetName(), "Milk");
    EXPECT_EQ(milk.GetQuantity(), 1.0f);
    // The categories are taken even without a name.
    EXPECT_EQ(milk.GetCategories(false), "+Dairy+");

    CShopItem& flour = Put("Flour", 1.0f, 0.0f);
    flour.SetFromPocketCook(true);
    // Built by hand because Put passes false for all four flags. The arguments are price 0 and
    // then quantity 2, the quantity that must survive the edit below.
    CShopItem fromPocketCook("Eggs", 0.0f, 2.0f, nullptr, false, true, false, false);
    CShopItem& eggs = *data->ItemList().AddTail(fromPocketCook);
    values = Values("Large Eggs", 12.0f, 1.0f);
    values.categories = "+Baking+";
    // For a Pocket Cook item the result is true. The entered name and quantity are dropped, and
    // the categories go to every flagged item, so Flour changes along with Eggs while Milk keeps
    // what the first half gave it.
    EXPECT_TRUE(ListItemEdits::ApplyEdit(*data, eggs, values, "Pocket Cook"));
    EXPECT_EQ(eggs.GetName(), "Eggs");
    EXPECT_EQ(eggs.GetQuantity(), 2.0f);
    EXPECT_EQ(eggs.GetCategories(false), "+Baking+");
    EXPECT_EQ(flour.GetCategories(false), "+Baking+");
    EXPECT_EQ(milk.GetCategories(false), "+Dairy+");
}

TEST(ListItemValuesTest, QuantitiesAreKeptAtTheDecimalsOfTheListFile)
{
    // A quantity is rounded to six decimals: 0.0000004 drops to 0, and 0.0000006 rises to
    // 0.000001. The range is not checked here, so -3 and 5000 pass through unchanged.
    const struct
    {
        float entered;
        float kept;
    } cases[] = {
        {2.5f, 2.5f},       {0.0000004f, 0.0f}, {0.0000006f, 0.000001f},
        {1000.0f, 1000.0f}, {-3.0f, -3.0f},     {5000.0f, 5000.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListItemValues::FileQuantity(c.entered), c.kept) << c.entered;
    }
}

TEST_F(ListItemEditsTest, AnEmptyCatalogueIsSeededOnceWithTheDefaults)
{
    CListItemCatalogue catalogue;
    EXPECT_TRUE(catalogue.TakeCategoriesExplanation());
    const QStringList names = catalogue.MemorizedNames();
    ASSERT_EQ(names.size(), 88);
    EXPECT_TRUE(names.contains("D/W Det."));
    EXPECT_TRUE(names.contains("Mac & Cheese"));
    EXPECT_EQ(catalogue.UnitTypes(), (QStringList{"bag", "bunch", "cup", "doz", "gal", "lb",
                                                  "litre", "oz", "pint", "pkg", "qrt"}));

    // A second object on the same store must find the defaults and the explanation already used,
    // so both are remembered in the store and not in the object.
    CListItemCatalogue again;
    EXPECT_FALSE(again.TakeCategoriesExplanation());
    // Removing one of the 11 units must leave 10. Seeding again would bring "pint" back, and a
    // copy taken when the object was made would still hold it.
    CQvRegistry(HKEY_LOCAL_MACHINE, kUnits).DeleteSubKey("pint");
    EXPECT_EQ(again.MemorizedNames().size(), 88);
    EXPECT_EQ(again.UnitTypes().size(), 10);
}

TEST_F(ListItemEditsTest, TheCatalogueGivesAndKeepsAMemorizedItemsPriceAndUnit)
{
    Memorize("Bananas", 59, "lb", "+*(01)+Produce+");
    CListItemCatalogue catalogue;
    // The lookup ignores case, and the 59 cents in the key come back as 0.59.
    const CListItemCatalogue::Memorized bananas = catalogue.Read("bananas");
    EXPECT_EQ(bananas.price, 0.59f);
    EXPECT_EQ(bananas.unit, "lb");
    EXPECT_EQ(bananas.categories, "+*(01)+Produce+");
    // A name that is not memorized gives nothing and gets no key.
    EXPECT_EQ(catalogue.Read("Kiwi").price, 0.0f);
    catalogue.StorePriceAndUnit("Kiwi", 1.0f, "bag");
    EXPECT_FALSE(ItemKey("Kiwi").IsOpen());

    // The rows run in order on one key, so a rejected value shows what an earlier row left. 0.53f
    // lies slightly below 0.53, and cutting it to cents would give 52, so 53 needs rounding. Price
    // 0 and an empty unit change nothing. 100000.01 is over the limit while 100000 is stored.
    // Commas and quotes are taken out of a unit, and a unit with nothing left keeps "bag".
    const struct
    {
        float price;
        QString unit;
        uint32_t cents;
        QString kept;
    } cases[] = {
        {0.53f, "bunch", 53, "bunch"},
        {0.0f, "", 53, "bunch"},
        {100000.01f, "b,a\"g", 53, "bag"},
        {100000.0f, "\"", 10000000, "bag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        catalogue.StorePriceAndUnit("Bananas", c.price, c.unit);
        CQvRegistry key = ItemKey("Bananas");
        EXPECT_EQ(key.ReadDword("Price", 0), c.cents);
        EXPECT_EQ(key.ReadString("Unit", nullptr).ToQString(), c.kept);
    }
}
