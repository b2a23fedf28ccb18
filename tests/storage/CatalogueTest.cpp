/*
 * Covers the stored catalogue: prices as whole cents, the records of items, and the keys of units
 * and categories. Categories exist in three places, the list in memory, the subkeys in the store
 * and the text of each item, and most of the tests set these apart and check how data brings them
 * together. ReloadCategories goes from the keys to the list and items, RebuildCategoryKeys from
 * the list to the keys. The fixture's helpers reach the list or the store directly, so either can
 * be prepared and checked alone.
 */
#include "StorageFixture.h"

#include "core/ListFileFormat.h"
#include "storage/Hundredths.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const QString kItems = "Software\\Kestrune\\Pelmora\\Items";
const QString kUnits = "Software\\Kestrune\\Pelmora\\Units";
const QString kCategories = "Software\\Kestrune\\Pelmora\\Categories";

class Catalogue : public StorageFixture
{
protected:
    // The false asks Child not to create a missing key, so IsOpen tells whether the item was
    // really stored.
    static CQvRegistry ItemKey(const QString& name)
    {
        CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        return CQvRegistry::Child(items.GetKey(), name, false);
    }
    QStringList CategoryNames()
    {
        QStringList names;
        for (const CCategoryName& entry : data->CategoryList()) {
            names << entry.GetName();
        }
        return names;
    }
    // Replaces just the list in memory, in the given order and without touching the keys.
    void SetCategoryList(const QStringList& names)
    {
        data->CategoryList().RemoveAll();
        for (const QString& name : names) {
            data->CategoryList().AddTail(CCategoryName(name));
        }
    }
    // The counterpart of SetCategoryList: adds a key that the list in memory knows nothing of.
    static void AddCategoryKey(const QString& name)
    {
        CQvRegistry categories(HKEY_LOCAL_MACHINE, kCategories);
        CQvRegistry::Child(categories.GetKey(), name);
    }
    static QString LastCategory()
    {
        return CQvRegistry(HKEY_LOCAL_MACHINE, kCategories)
            .ReadString("Last Category", nullptr)
            .ToQString();
    }
};

} // namespace

TEST_F(Catalogue, PricesAreTruncatedToCents)
{
    // As a float 0.53 is about 0.52999997, and plain truncation would lose a cent, whereas 0.529
    // is truly below 53 cents and becomes 52. Values too large for the result stop at 0xFFFFFFFF;
    // negative ones and NaN give 0.
    const struct
    {
        float price;
        uint32_t cents;
    } cases[] = {
        // Within one single-precision step of a whole cent: that cent.
        {0.53f, 53},
        {1.05f, 105},
        {1.99f, 199},
        {3.19f, 319},
        {8.06f, 806},
        {0.049999997f, 5},
        {100000.0f, 10000000},
        // Otherwise truncated toward zero.
        {0.529f, 52},
        {3.599f, 359},
        {1.999f, 199},
        {0.001f, 0},
        {-2.0f, 0},
        {1e30f, 0xFFFFFFFFu},
        {std::numeric_limits<float>::infinity(), 0xFFFFFFFFu},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHundredths(c.price), c.cents) << c.price;
    }
    EXPECT_EQ(FromHundredths(825), 8.25f);
    EXPECT_EQ(FromHundredths(1000), 10.0f);
}

TEST_F(Catalogue, StoredPricesSurviveEverySaveAndLoad)
{
    // A stored price is read back as count x 0.01, written to list files with
    // six digits and read from them again; every way gives the same count.
    for (uint32_t cents = 0; cents <= 6553600; cents += cents < 200000 ? 1 : 97) {
        // Tries each cent up to 2000.00 and then every 97th up to 65536.00. Neighbouring floats
        // there are at most 0.0078 apart, less than a cent, so different counts can still be told
        // apart.
        const float price = FromHundredths(cents);
        ASSERT_EQ(ToHundredths(price), cents);
        // Dividing by 100 may round differently from FromHundredths, but must lead to the same
        // count.
        ASSERT_EQ(ToHundredths(float(cents) / 100.0f), cents);
        ListFileFormat::Record record;
        record.price = price;
        QString line;
        ListFileFormat::AppendRecordLine(line, record);
        const float read = ListFileFormat::ParseRecord(ListFileFormat::RecordFields(line)).price;
        ASSERT_EQ(ToHundredths(read), cents) << line.toStdString();
    }
}

TEST_F(Catalogue, MemorizeItemWritesTheRecord)
{
    // The last two arguments are the taxable and one time flags, as the stored values below show;
    // 0.52 is the price and 2 the quantity.
    CShopItem milk("Milk", 0.52f, 2.0f, nullptr, false, false, true, false);
    const QString unit = "gal";
    milk.SetUnit(unit);
    milk.SetCategories(QStringLiteral("+*(03)+Dairy+"));
    data->MemorizeItem(milk);
    CQvRegistry key = ItemKey("Milk");
    ASSERT_TRUE(key.IsOpen());
    // The default 0xDEF0 differs from the values expected here, so a missing value can't pass for
    // a stored one.
    EXPECT_EQ(key.ReadDword("Price", 0xDEF0), 52u);
    EXPECT_EQ(key.ReadString("Unit", nullptr).ToQString(), "gal");
    EXPECT_EQ(key.ReadString("Categories", nullptr).ToQString(), "+*(03)+Dairy+");
    EXPECT_EQ(key.ReadDword("Taxable", 0xDEF0), 1u);
    EXPECT_EQ(key.ReadDword("One Time", 0xDEF0), 0u);

    // Price 0 and an empty unit keep what the key held.
    CShopItem plain("milk", 0.0f, 1.0f, nullptr, false, false, false, true);
    data->MemorizeItem(plain);
    EXPECT_EQ(key.ReadDword("Price", 0xDEF0), 52u);
    EXPECT_EQ(key.ReadString("Unit", nullptr).ToQString(), "gal");
    // Unlike price and unit, the categories are overwritten even though this item was given none.
    EXPECT_EQ(key.ReadString("Categories", nullptr).ToQString(), "+*(  )+");
    EXPECT_EQ(key.ReadDword("Taxable", 0xDEF0), 0u);
    EXPECT_EQ(key.ReadDword("One Time", 0xDEF0), 1u);
}

TEST_F(Catalogue, UnitKeys)
{
    // An empty text and texts of nothing but plus signs make no key. A plus sign or backslash
    // between letters is kept.
    for (const char* unit : {"", "+", "+++", "a+b", "lb", "a\\b"}) {
        data->AddUnitKey(unit);
    }
    EXPECT_EQ(SubKeys(kUnits), (QStringList{"a+b", "a\\b", "lb"}));
}

TEST_F(Catalogue, AddItemCategoriesAddsWhatTheListLacksAndRebuildsTheKeys)
{
    SetCategoryList({"Produce"});
    // The star is no category and the parentheses hold a location, so the pieces are dairy,
    // produce and Bakery. The second matches Produce, whose spelling stays; the other two are
    // added and the list is sorted.
    data->AddItemCategories("+*(03)+dairy+produce(12)+Bakery+");
    EXPECT_EQ(CategoryNames(), (QStringList{"Bakery", "dairy", "Produce"}));
    EXPECT_EQ(SubKeys(kCategories), (QStringList{"Bakery", "dairy", "Produce"}));

    // Nothing new: the keys are not rebuilt (a stray key stays).
    AddCategoryKey("Stray");
    // DAIRY is known under another case and the star doesn't count. A rebuild would have deleted
    // Stray, which is not in the list.
    data->AddItemCategories("+DAIRY+*+");
    EXPECT_EQ(SubKeys(kCategories), (QStringList{"Bakery", "dairy", "Produce", "Stray"}));

    // Unclean pieces are compared in their cleaned form.
    data->AddItemCategories("+ Dairy +  +' '+ * +Frozen Food(4+");
    // Blank and quoted-blank pieces clean to nothing, " Dairy " is known, and the unclosed (4 is
    // cut off, which leaves Frozen Food as the one new name. It causes a rebuild, and Stray goes.
    EXPECT_EQ(CategoryNames(), (QStringList{"Bakery", "dairy", "Frozen Food", "Produce"}));
    EXPECT_EQ(SubKeys(kCategories), (QStringList{"Bakery", "dairy", "Frozen Food", "Produce"}));
}

TEST_F(Catalogue, SortIsStableAndIgnoresCase)
{
    SetCategoryList({"b", "A", "a", "C", "B", "_x"});
    data->SortCategories();
    // Equal names keep their order: A stood before a, and b before B. The underscore comes first
    // because its code lies below the lower-case letters; compared in upper case it would be last.
    EXPECT_EQ(CategoryNames(), (QStringList{"_x", "A", "a", "b", "B", "C"}));
    EXPECT_EQ(data->FindCategory("c")->GetName(), "C");
    // With several matches the first in the list is returned, here A.
    EXPECT_EQ(data->FindCategory("a")->GetName(), "A");
    EXPECT_EQ(data->FindCategory("D"), nullptr);
    EXPECT_EQ(data->FindCategory(""), nullptr);
}

TEST_F(Catalogue, RebuildKeepsLastCategory)
{
    // Also stores the name as a value of the categories key, which a rebuild must spare when it
    // deletes the subkeys.
    data->SetCurrentCategory(QStringLiteral("Dairy"));
    AddCategoryKey("Old");
    SetCategoryList({"Dairy", "Bakery"});
    data->RebuildCategoryKeys();
    EXPECT_EQ(SubKeys(kCategories), (QStringList{"Bakery", "Dairy"}));
    EXPECT_EQ(CategoryNames(), (QStringList{"Bakery", "Dairy"}));
    EXPECT_EQ(LastCategory(), "Dairy");
}

const QString kAllItems = QStringLiteral("*");

TEST_F(Catalogue, ReloadCategoriesCleansKeysAndItems)
{
    // "Produce " and "Fr+uit" are not in cleaned form. Their keys are dropped, not renamed, so
    // neither Produce nor Fruit is a category afterwards.
    for (const char* key : {"Dairy", "Produce ", "Fr+uit", "Bakery", "Meat"}) {
        AddCategoryKey(key);
    }
    CShopItem milk("Milk", 1.0f, 1.0f, nullptr, false, false, false, false);
    // Of these three categories only Dairy has a key that survives, so the other two are taken out
    // of the item.
    milk.SetCategories(QStringLiteral("+*(03)+Dairy+Produce(12)+Gone+"));
    CShopItem fish("Fish", 1.0f, 1.0f, nullptr, false, false, false, false);
    fish.SetCategories(QStringLiteral("+Gone+Fruit+"));
    CShopItem bread("Bread", 1.0f, 1.0f, nullptr, false, false, false, false);
    bread.SetCategories(QStringLiteral("+bakery+"));
    data->ItemList().AddTail(milk);
    data->ItemList().AddTail(fish);
    data->ItemList().AddTail(bread);
    data->SetCurrentCategory(QStringLiteral("Produce"));

    data->ReloadCategories();
    // Keys that differ from their cleaned names go.
    EXPECT_EQ(CategoryNames(), (QStringList{"Bakery", "Dairy", "Meat"}));
    EXPECT_EQ(SubKeys(kCategories), (QStringList{"Bakery", "Dairy", "Meat"}));
    EXPECT_EQ(Item("Milk")->GetCategories(false), "+Dairy+");
    EXPECT_EQ(Item("Milk")->GetLocation(QStringLiteral("Produce")), "12") << "locations stay";
    EXPECT_EQ(Item("Fish")->GetCategories(false), "");
    // A null category asks for items without any, where Fish ends up after losing both of its own.
    EXPECT_TRUE(Item("Fish")->IsInCategory(nullptr));
    EXPECT_EQ(Item("Bread")->GetCategories(false), "+bakery+") << "found ignoring case";
    EXPECT_EQ(ItemKey("Milk").ReadString("Categories", nullptr).ToQString(), "+*(03)+Dairy+")
        << "stored for items that are not one time";
    // The chosen Produce no longer exists, so the view falls back to all items.
    EXPECT_EQ(data->CurrentCategory(), "*");

    // The views of all items and of the items without a category stay as chosen.
    for (const QString* view : {static_cast<const QString*>(nullptr), &kAllItems}) {
        // Null chooses the items without a category and reads back as an empty string.
        data->SetCurrentCategory(view);
        data->ReloadCategories();
        EXPECT_EQ(data->CurrentCategory(), view ? *view : QString());
    }
}

TEST_F(Catalogue, CurrentCategory)
{
    // A stored name must belong to an existing key, ignoring case, or all items are shown. The
    // name is taken as stored, so dairy stays in lower case.
    const struct
    {
        const char* stored;
        const char* current;
    } cases[] = {{nullptr, "*"}, {"Dairy", "Dairy"}, {"dairy", "dairy"},
                 {"Gone", "*"},  {"", "*"},          {"*", "*"}};
    AddCategoryKey("Dairy");
    for (const auto& c : cases) {
        CQvRegistry categories(HKEY_LOCAL_MACHINE, kCategories);
        if (c.stored) {
            categories.WriteString("Last Category", c.stored);
        } else {
            categories.DeleteValue("Last Category");
        }
        data->LoadCurrentCategory();
        EXPECT_EQ(data->CurrentCategory(), c.current) << (c.stored ? c.stored : "<missing>");
        // Falling back doesn't correct the store: Gone is still there afterwards. Only a missing
        // value is filled in, with the star.
        EXPECT_EQ(LastCategory(), c.stored ? c.stored : "*");
    }
    data->SetCurrentCategory(nullptr);
    EXPECT_EQ(data->CurrentCategory(), "");
    // The choice is stored as an empty text, which LoadCurrentCategory reads as all items, as the
    // table above shows.
    EXPECT_EQ(LastCategory(), "");
}
