/*
 * Checks the commands that work on the whole list: sorting, checkout, clearing, hiding purchases
 * and choosing from the catalogue. A test fills the list with Add or SetList and the catalogue
 * with Memorize, runs a command, then reads the list, the registry or the calls recorded by the
 * host. List and catalogue are separate stores, and much of what is checked is which of the two a
 * command may touch. Commands that change the list must also mark it unsaved and start the save
 * timer; those that change only the view must not.
 */
#include "StorageFixture.h"

#include "storage/ItemOrder.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Below this key each catalogue item has a child key named after it, holding values such as Price,
// Unit and Categories.
const QString kItems = "Software\\Kestrune\\Pelmora\\Items";

struct ItemValues
{
    const char* name;
    float price = 1.0f;
    bool coupon = false;
    const char* categories = "";
};

// Adds ways to fill the list and to look into an item's registry key without altering it.
class ListCommands : public StorageFixture
{
protected:
    // Returns the entry in the list, not a copy, so a caller can go on setting it, as in
    // Add("Milk").SetPurchased(true). The unit is fixed at "lb", which the checkout test expects
    // to find memorized.
    CShopItem& Add(const QString& name, float price = 1.0f, float quantity = 1.0f,
                   bool oneTime = false, bool fromPocketCook = false)
    {
        const QString unit = QStringLiteral("lb");
        return *data->ItemList().AddTail(
            CShopItem(name, price, quantity, &unit, false, fromPocketCook, false, oneTime));
    }
    // Replaces the whole list and keeps the given order, which matters where a sort is expected to
    // leave equal entries as they were.
    void SetList(const std::vector<ItemValues>& list)
    {
        data->ItemList().RemoveAll();
        for (const ItemValues& values : list) {
            const QString unit;
            CShopItem item(QString::fromUtf8(values.name), values.price, 1.0f, &unit, values.coupon,
                           false, false, false);
            item.SetCategories(QString::fromUtf8(values.categories));
            data->ItemList().AddTail(item);
        }
    }
    static CQvRegistry ItemKey(const QString& name)
    {
        // The false opens the key only if it exists. Creating it would make the check that a
        // one-time item's key is gone fail because of the check itself.
        CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        return CQvRegistry::Child(items.GetKey(), name, false);
    }
    // A value as it is stored, without storing a default.
    static uint32_t StoredDword(const QString& item, const QString& value)
    {
        // A missing value comes back as kNoStoreDefault, which tells "not stored" apart from a
        // stored 0.
        return ItemKey(item).ReadDword(value, CQvRegistry::kNoStoreDefault);
    }
};

} // namespace

TEST_F(ListCommands, SortingOrdersByTheSortColumnWithItsTieBreaks)
{
    // The number after the star is the item's default location. An item without one sorts behind
    // all locations going up and before them going down.
    const std::vector<ItemValues> locations = {
        {"Five", 1, false, "+*(05)+"},
        {"Twelve", 1, false, "+*(12)+"},
        {"None", 1, false, ""},
        {"One", 1, false, "+*(01)+"},
    };
    const std::vector<ItemValues> prices = {{"Milk", 1.99f}, {"Apples", 1.50f}, {"Bread", 1.99f}};
    const std::vector<ItemValues> coupons = {
        {"Zest", 1, true}, {"apples", 1, false}, {"Beans", 1, true}, {"cress", 1, false}};
    // Plums and figs share location 05, so their names decide, without regard to case: by
    // character code "Plums" would come before "figs".
    const std::vector<ItemValues> sameLocation = {{"Plums", 1, false, "+*(05)+"},
                                                  {"figs", 1, false, "+*(05)+"},
                                                  {"Dates", 1, false, "+*(03)+"}};
    // Dairy's own location decides in Dairy; elsewhere the default location.
    const std::vector<ItemValues> perCategory = {{"Cheese", 1, false, "+*(01)+Dairy(09)+"},
                                                 {"Yogurt", 1, false, "+*(05)+Dairy+"}};
    // Closer than a thousandth: equal, so they keep their order whatever the names.
    const std::vector<ItemValues> nearPrices = {{"Zucchini", 1.0005f}, {"Apricot", 1.0f}};
    // The differences between these prices are far beyond the range of int32_t, yet the order must
    // still come out right.
    const std::vector<ItemValues> hugePrices = {{"Gold", 3e38f}, {"Salt", 0.5f}, {"Caviar", 1e30f}};
    const std::vector<ItemValues> names = {{"banana"}, {"Apple"}, {"cherry"}};

    struct Case
    {
        const char* what;
        const std::vector<ItemValues>& items;
        int32_t column;
        bool ascending;
        QString category;
        QStringList expected;
    };
    // The direction turns only the sort column; ties stay in rising name order, so "Price down"
    // puts Bread before Milk. In "Loc of Dairy" Cheese counts as 9 and Yogurt, with no number for
    // Dairy, as its default 5, so Yogurt leads; for "*" it is 1 against 5 and Cheese leads. Column
    // 4 is not sortable and leaves the order alone.
    const std::vector<Case> cases = {
        {"Loc up", locations, CPreferences::SortLoc, true, "*", {"One", "Five", "Twelve", "None"}},
        {"Loc down",
         locations,
         CPreferences::SortLoc,
         false,
         "*",
         {"None", "Twelve", "Five", "One"}},
        {"Loc ties up", sameLocation, CPreferences::SortLoc, true, "*", {"Dates", "figs", "Plums"}},
        {"Loc ties down",
         sameLocation,
         CPreferences::SortLoc,
         false,
         "*",
         {"figs", "Plums", "Dates"}},
        {"Loc of Dairy", perCategory, CPreferences::SortLoc, true, "Dairy", {"Yogurt", "Cheese"}},
        {"Loc of all", perCategory, CPreferences::SortLoc, true, "*", {"Cheese", "Yogurt"}},
        {"Price up", prices, CPreferences::SortPrice, true, "*", {"Apples", "Bread", "Milk"}},
        {"Price down", prices, CPreferences::SortPrice, false, "*", {"Bread", "Milk", "Apples"}},
        {"Price near", nearPrices, CPreferences::SortPrice, true, "*", {"Zucchini", "Apricot"}},
        {"Price huge", hugePrices, CPreferences::SortPrice, true, "*", {"Salt", "Caviar", "Gold"}},
        {"Cpn up", coupons, CPreferences::SortCpn, true, "*", {"Beans", "Zest", "apples", "cress"}},
        {"Cpn down",
         coupons,
         CPreferences::SortCpn,
         false,
         "*",
         {"apples", "cress", "Beans", "Zest"}},
        {"Names up",
         names,
         CPreferences::SortDescription,
         true,
         "*",
         {"Apple", "banana", "cherry"}},
        {"Names down",
         names,
         CPreferences::SortDescription,
         false,
         "*",
         {"cherry", "banana", "Apple"}},
        {"Qty is no column", names, 4, true, "*", {"banana", "Apple", "cherry"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is refilled for each case because the previous sort has already changed its
        // order.
        SetList(c.items);
        data->Preferences().SetSortColumn(c.column);
        data->Preferences().SetSortAscending(c.ascending);
        data->SetCurrentCategory(c.category);
        data->SortItems();
        EXPECT_EQ(ListNames(), c.expected);
    }
}

TEST_F(ListCommands, PricesThatAreNoNumbersOrHugeCompareWithoutFault)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const ItemOrder up{CPreferences::SortPrice, true, "*"};
    const auto key = [&up](const char* name, float price) {
        const QString none;
        // The key is used after this temporary item is gone, so a Key must not point into the item
        // it was made from.
        return up.KeyOf(CShopItem(name, price, 1, &none, false, false, false, false));
    };
    const ItemOrder::Key nan = key("NaN", kNaN);
    const ItemOrder::Key one = key("One", 1.0f);
    const ItemOrder::Key huge = key("Huge", std::numeric_limits<float>::max());
    const ItemOrder::Key infinite = key("Infinite", kInfinity);
    // 0 means that neither goes first. A NaN has to give a definite answer even against itself,
    // although every ordinary comparison with it is false.
    EXPECT_EQ(up.Compare(nan, one), 0);
    EXPECT_EQ(up.Compare(nan, nan), 0);
    // The result stops at the ends of int32_t, since converting a float beyond that range to an
    // integer is undefined in C++.
    EXPECT_EQ(up.Compare(huge, one), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(up.Compare(one, huge), std::numeric_limits<int32_t>::min());
    EXPECT_GT(up.Compare(infinite, huge), 0);
    EXPECT_LT(up.Compare(one, infinite), 0);

    // A list full of them sorts in both directions and keeps every entry.
    for (int i = 0; i < 300; ++i) {
        // Prices 0.0004 apart count as equal to their neighbours, but 1.0000 and 1.0024 do not, so
        // "equal" does not carry over from one pair to the next. A sort that relies on a
        // consistent order could misbehave on such a list.
        const float prices[] = {kNaN,       1.0f + float(i % 7) * 0.0004f,     kInfinity,
                                -kInfinity, std::numeric_limits<float>::max(), 0.0f};
        Add(QStringLiteral("Item %1").arg(i), prices[i % 6]);
    }
    data->Preferences().SetSortColumn(CPreferences::SortPrice);
    for (bool ascending : {true, false}) {
        data->Preferences().SetSortAscending(ascending);
        data->SortItems();
        // Only the number of entries is checked, as these prices have no single right order.
        EXPECT_EQ(data->ItemList().GetCount(), 300);
    }
}

TEST_F(ListCommands, CheckoutMemorizesOrForgetsEachBoughtItemAndPassesOnPocketCooksNames)
{
    // Party hats need a key in the catalogue beforehand, or there would be nothing for the
    // checkout to forget.
    Memorize("Party hats", 250, "bag", "+*(04)+");
    struct Case
    {
        const char* name;
        bool purchased;
        bool oneTime;
        bool fromPocketCook;
        const char* categories;
        bool kept;      // still on the list
        bool memorized; // with the price of the list
    };
    // The rows cross bought with one-time and from Pocket Cook. Soap is the counterpart of Eggs:
    // also from Pocket Cook but not bought, so it stays and its name is not passed on.
    const Case cases[] = {
        {"Milk", true, false, false, "+*(03)+Dairy+", false, true},
        {"Tomatoes", true, false, true, "+*(01)+Produce+", false, true},
        {"Party hats", true, true, false, "", false, false},
        {"Bread", false, false, false, "+*(07)+", true, false},
        {"Eggs", true, false, true, "", false, true},
        {"Soap", false, false, true, "", true, false},
    };
    for (const Case& c : cases) {
        CShopItem& item = Add(c.name, 2.25f, 1.0f, c.oneTime, c.fromPocketCook);
        item.SetPurchased(c.purchased);
        item.SetCategories(QString::fromUtf8(c.categories));
    }
    // Purchases of every category leave, not only the current one's.
    data->SetCurrentCategory(QStringLiteral("Dairy"));

    // Four of the six rows are bought: Milk, Tomatoes, Party hats and Eggs. The one-time item
    // counts as well.
    EXPECT_EQ(data->Checkout(), 4);
    QStringList kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kept) {
            // Collected in list order, so the later comparison also shows that the remaining
            // entries keep their order.
            kept << c.name;
        }
        if (c.oneTime) {
            EXPECT_FALSE(ItemKey(c.name).IsOpen());
        } else if (c.memorized) {
            // The list price 2.25 is memorized as 225 cents.
            EXPECT_EQ(StoredDword(c.name, "Price"), 225u);
            EXPECT_EQ(ItemKey(c.name).ReadString("Unit", nullptr).ToQString(), QString("lb"));
        } else {
            // What was not bought must not have its price memorized.
            EXPECT_EQ(StoredDword(c.name, "Price"), CQvRegistry::kNoStoreDefault);
        }
    }
    EXPECT_EQ(ListNames(), kept);
    // Flags that are off are written as 0 rather than left out; a missing value would read as
    // kNoStoreDefault here.
    EXPECT_EQ(StoredDword("Milk", "Taxable"), 0u);
    EXPECT_EQ(StoredDword("Milk", "One Time"), 0u);
    // Each name goes to the front: the item met last comes first.
    ASSERT_EQ(host.pocketCookDeletes.size(), 1);
    // Both names go in a single call, and Soap is not among them.
    EXPECT_EQ(host.pocketCookDeletes[0], (QStringList{"Eggs", "Tomatoes"}));
    EXPECT_TRUE(data->HasUnsavedChanges());
    EXPECT_EQ(data->SaveTimer(), CShopListData::kSaveTimerId);
}

TEST_F(ListCommands, CheckoutWithoutAPurchaseChangesNothing)
{
    Add("Milk");
    Add("Eggs", 1.0f, 1.0f, false, true);
    EXPECT_EQ(data->Checkout(), 0);
    EXPECT_EQ(ListNames(), (QStringList{"Milk", "Eggs"}));
    // Eggs come from Pocket Cook but were not bought, so the host must not be called at all, not
    // even with an empty list.
    EXPECT_TRUE(host.pocketCookDeletes.isEmpty());
    EXPECT_FALSE(data->HasUnsavedChanges());
    // 0 means that no save is waiting.
    EXPECT_EQ(data->SaveTimer(), 0u);
}

TEST_F(ListCommands, ClearingRemovesEveryEntryAndKeepsTheCatalogue)
{
    // A bought item and a one-time item: a checkout would memorize the first and forget the
    // second, clearing does neither.
    Add("Milk", 3.19f).SetPurchased(true);
    Add("Cake", 5.0f, 1.0f, true);
    data->ClearList();
    EXPECT_EQ(data->ItemList().GetCount(), 0);
    EXPECT_TRUE(ItemKey("Milk").IsOpen());
    // Nothing is memorized.
    EXPECT_EQ(StoredDword("Milk", "Price"), CQvRegistry::kNoStoreDefault);
    EXPECT_TRUE(data->HasUnsavedChanges());
    EXPECT_EQ(data->SaveTimer(), CShopListData::kSaveTimerId);
}

TEST_F(ListCommands, HideShowLooksOnlyAtTheCurrentCategorysPurchases)
{
    Add("Milk").SetCategories(QStringLiteral("+Dairy+"));
    Add("Soap");
    Add("Cheese").SetCategories(QStringLiteral("+Dairy+"));
    data->ItemList().FindItem("Milk")->SetPurchased(true);
    struct Case
    {
        QString category;
        bool toggles;
    };
    // Starts from the stored preference, so the test does not depend on its default.
    bool hidden = data->Preferences().HidePurchased();
    // Only Milk is bought, and it is in Dairy, so Deli has nothing to hide. The repeated "*" shows
    // that purchases which are already hidden still count and can be brought back.
    for (const Case& c : {Case{"", false}, Case{"Dairy", true}, Case{"Deli", false},
                          Case{"*", true}, Case{"*", true}}) {
        SCOPED_TRACE(c.category.toStdString());
        data->SetCurrentCategory(c.category);
        EXPECT_EQ(data->ToggleHidePurchased(), c.toggles);
        // A refused toggle must leave the preference as it was, so the expected value turns only
        // when the call reports success.
        hidden = c.toggles ? !hidden : hidden;
        EXPECT_EQ(data->Preferences().HidePurchased(), hidden);
    }
    // Not a change of the list.
    EXPECT_FALSE(data->HasUnsavedChanges());
}

TEST_F(ListCommands, ChoosingWithAnEmptyCatalogueRunsAddItemAndStaysOff)
{
    EXPECT_FALSE(data->EnterChoosing());
    // With nothing to choose from, the user is sent to add an item instead, and the list stays
    // empty.
    EXPECT_EQ(host.addItemRuns, 1);
    EXPECT_FALSE(data->IsChoosing());
    EXPECT_EQ(data->ItemList().GetCount(), 0);
}

TEST_F(ListCommands, ChoosingAddsTheCatalogueAtQuantityZeroAndLeavingDropsWhatWasNotPicked)
{
    Memorize("Milk", 319, "gal", "+*(03)+Dairy+");
    Memorize("Eggs", 199, "doz", "+*(03)+Dairy+", true);
    Memorize("Bread", 249, "", "+*(07)+");
    // Differs from the catalogue's "Milk" in case only: the two must be matched, so that the list
    // entry keeps its spelling, price and quantity and no second one is added.
    Add("milk", 3.0f, 2.0f);
    // Quantity 0 before the mode: dropped when it ends as well.
    Add("Butter", 2.0f, 0.0f);

    ASSERT_TRUE(data->EnterChoosing());
    EXPECT_TRUE(data->IsChoosing());
    // Catalogue items are sorted in among the entries, not appended: Butter, on the list before,
    // now stands between Bread and Eggs.
    EXPECT_EQ(ListNames(), (QStringList{"Bread", "Butter", "Eggs", "milk"}));
    const CShopItem* eggs = Item("Eggs");
    EXPECT_EQ(eggs->GetQuantity(), 0.0f);
    EXPECT_FLOAT_EQ(eggs->GetPrice(), 1.99f);
    EXPECT_EQ(eggs->GetUnit(), QStringLiteral("doz"));
    EXPECT_TRUE(eggs->IsTaxable());
    // With false the default location is left out: "+*(03)+Dairy+" is returned as "+Dairy+".
    EXPECT_EQ(eggs->GetCategories(false), QStringLiteral("+Dairy+"));
    EXPECT_EQ(Item("milk")->GetQuantity(), 2.0f);
    // Entering and leaving change no item the user made.
    EXPECT_FALSE(data->HasUnsavedChanges());

    // An item is picked by giving it a quantity above 0; Bread stays at 0 and leaves together with
    // Butter.
    data->ItemList().FindItem("Eggs")->SetQuantity(1.0f);
    data->LeaveChoosing();
    EXPECT_FALSE(data->IsChoosing());
    EXPECT_EQ(ListNames(), (QStringList{"Eggs", "milk"}));
}

TEST_F(ListCommands, EnteringTheModeStoresTheDefaultsOfMissingValues)
{
    {
        // Salt gets a key with a price and nothing else. The block closes the handles before the
        // mode reads the catalogue.
        CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        CQvRegistry::Child(items.GetKey(), "Salt").WriteDword("Price", 89);
    }
    Memorize("Cake", 500, "", "+*(04)+Bakery+", false, true);
    ASSERT_TRUE(data->EnterChoosing());
    // Entering the mode has written the value: had it only assumed 0, kNoStoreDefault would come
    // back.
    EXPECT_EQ(StoredDword("Salt", "Taxable"), 0u);
    EXPECT_EQ(StoredDword("Salt", "One Time"), 0u);
    EXPECT_EQ(ItemKey("Salt").ReadString("Unit", nullptr).ToQString(), QString(""));
    EXPECT_FALSE(ItemKey("Salt").ReadString("Categories", nullptr).ToQString().isEmpty());
    // A one-time item takes its categories from its key without storing them.
    const CShopItem* cake = Item("Cake");
    EXPECT_TRUE(cake->IsOneTime());
    EXPECT_EQ(cake->GetCategories(false), QStringLiteral("+Bakery+"));
    // Without a category the default location is returned, as two-digit text.
    EXPECT_EQ(cake->GetLocation(nullptr), QStringLiteral("04"));
}
