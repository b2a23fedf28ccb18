/*
 * Checks how items and the Items key of the registry work together: which items get a key, what
 * text is stored under its Categories value, and when an item reads that text back. A test acts on
 * a CShopItem and then looks at the store through CatalogueNames and StoredCategories, which open
 * their own key objects, so what counts is what was written and not what the item remembers. The
 * fixture empties the registry before a test, so an expected list of names is the whole content of
 * the catalogue.
 */
#include "core/CQvRegistry.h"
#include "core/CShopItem.h"

#include "FreshStore.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QString kItems = "Software\\Kestrune\\Pelmora\\Items";

QStringList CatalogueNames()
{
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    QStringList names;
    CQvString name;
    for (bool found = items.EnumFirstSubKey(name); found; found = items.EnumNextSubKey(name)) {
        names << name.ToQString();
    }
    return names;
}

// The "Categories" value of the item's key ("" when missing), or "<no key>".
QString StoredCategories(const QString& name)
{
    const CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    // The false keeps the lookup from creating the key; WriteCategories leaves the argument out
    // and does create it. Otherwise asking for a missing item would add the very key whose absence
    // is tested.
    CQvRegistry key = CQvRegistry::Child(items.GetKey(), name, false);
    if (!key.IsOpen()) {
        return "<no key>";
    }
    return key.ReadString("Categories", nullptr).ToQString();
}

void WriteCategories(const QString& name, const QString& text)
{
    const CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    CQvRegistry key = CQvRegistry::Child(items.GetKey(), name);
    ASSERT_TRUE(key.WriteString("Categories", text));
}

CShopItem Make(const QString& name, bool oneTime)
{
    return CShopItem(name, 1.0f, 1.0f, nullptr, false, false, false, oneTime);
}

// Each test starts from an empty registry, also when the tests share a process.
class CShopItemCatalogue : public FreshStore
{
};

} // namespace

TEST_F(CShopItemCatalogue, NamedItemCreatesItsKeyWithCategories)
{
    const CShopItem item = Make("Milk", false);
    EXPECT_EQ(CatalogueNames(), QStringList{"Milk"});
    EXPECT_EQ(StoredCategories("Milk"), "+*(  )+");
    EXPECT_EQ(item.GetCategories(false), "");
}

TEST_F(CShopItemCatalogue, NamedItemTakesItsCategoriesFromTheCatalogue)
{
    WriteCategories("Yogurt", "+*(03)+'Dairy'+Produce(12)+");
    // The item finds the key despite the small y and stores its text again in normal form: the
    // quotes round Dairy are gone, 03 and 12 stay.
    const CShopItem item = Make("yogurt", false);
    EXPECT_EQ(item.GetCategories(false), "+Dairy+Produce+");
    EXPECT_EQ(item.GetLocation("Produce"), "12");
    EXPECT_EQ(item.GetLocation(nullptr), "03");
    EXPECT_EQ(StoredCategories("Yogurt"), "+*(03)+Dairy+Produce(12)+");
    EXPECT_EQ(CatalogueNames(), QStringList{"Yogurt"}) << "letter case is ignored";
}

TEST_F(CShopItemCatalogue, NameIsCleanedAndABackslashStaysInOneKey)
{
    Make("Wine\\Beer", false);
    Make("Mo'm's \"Pie\"", false);
    // Wine\Beer is made first but expected last, so the list is not in the order of creation.
    EXPECT_EQ(CatalogueNames(), (QStringList{"Moms Pie", "Wine\\Beer"}));
    EXPECT_EQ(StoredCategories("Wine\\Beer"), "+*(  )+");

    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    EXPECT_FALSE(items.SubKeyExists("Wine"));
}

TEST_F(CShopItemCatalogue, ItemsWithoutAKey)
{
    const CShopItem emptyName = Make("'\"\t", false);
    EXPECT_EQ(emptyName.GetName(), "");
    CShopItem oneTime = Make("Birthday Cake", true);
    oneTime.SetCategories("+*(03)+Bakery+");
    CShopItem unnamed;
    unnamed.SetCategories("+Bakery+");
    unnamed.SetLocation("04", nullptr, true);
    EXPECT_EQ(CatalogueNames(), QStringList());
}

TEST_F(CShopItemCatalogue, OneTimeItemLeavesAnExistingKeyAlone)
{
    WriteCategories("Candles", "+*(08)+Party+");
    CShopItem item = Make("Candles", true);
    EXPECT_EQ(item.GetCategories(false), "") << "a one-time item does not read the catalogue";
    item.SetCategories("+Home+");
    EXPECT_EQ(StoredCategories("Candles"), "+*(08)+Party+");
}

TEST_F(CShopItemCatalogue, SetLocationWithStoreWritesForOneTimeItemsToo)
{
    CShopItem item = Make("Balloons", true);
    item.SetCategories("+Party+");
    const QString party = "Party";
    item.SetLocation("09", &party, false);
    EXPECT_EQ(StoredCategories("Balloons"), "<no key>");

    // Storing fills the blank default location with 11. Party then has the same location as the
    // default and is written without parentheses.
    item.SetLocation("11", &party, true);
    EXPECT_EQ(StoredCategories("Balloons"), "+*(11)+Party+");
}

TEST_F(CShopItemCatalogue, SetCategoriesStoresForItemsThatAreNotOneTime)
{
    CShopItem item = Make("Butter", false);
    item.SetCategories("+*(03)+Dairy+Baking(07)+");
    EXPECT_EQ(StoredCategories("Butter"), "+*(03)+Dairy+Baking(07)+");

    item.SetCategories(nullptr);
    EXPECT_EQ(StoredCategories("Butter"), "+*(03)+Dairy+Baking(07)+") << "no text stores nothing";
    // An empty text, unlike a null one, is stored: the categories go, the default location 03
    // stays.
    item.SetCategories("");
    EXPECT_EQ(StoredCategories("Butter"), "+*(03)+");
}

TEST_F(CShopItemCatalogue, RemoveFromCatalogueDeletesTheWholeKey)
{
    CShopItem item = Make("Flour", false);
    {
        // The nested key makes sure the removal takes subkeys along; the inner scope ends these
        // key objects before it runs.
        const CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        CQvRegistry key = CQvRegistry::Child(items.GetKey(), "Flour");
        CQvRegistry nested = CQvRegistry::Child(key.GetKey(), "Nested");
        ASSERT_TRUE(nested.WriteDword("Value", 1));
    }
    Make("Sugar", false);

    EXPECT_TRUE(item.RemoveFromCatalogue());
    EXPECT_EQ(CatalogueNames(), QStringList{"Sugar"});
    EXPECT_FALSE(item.RemoveFromCatalogue()) << "the key is gone";

    CShopItem unnamed;
    EXPECT_FALSE(unnamed.RemoveFromCatalogue());
}

TEST_F(CShopItemCatalogue, CopiesDoNotTouchTheCatalogue)
{
    CShopItem item = Make("Rice", false);
    item.SetCategories("+Grains+");
    // The stored text now differs from the item's own, so a copy that wrote to the catalogue would
    // bring Grains back, and one that read from it would hold Changed.
    WriteCategories("Rice", "+*(01)+Changed+");
    const CShopItem copy(item);
    CShopItem assigned;
    assigned = item;
    EXPECT_EQ(StoredCategories("Rice"), "+*(01)+Changed+");
    EXPECT_EQ(copy.GetCategories(false), "+Grains+");
}
