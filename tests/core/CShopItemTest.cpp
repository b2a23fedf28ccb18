/*
 * Checks a shop item apart from the registry: its plain values, the cleaning of names and units,
 * and the text that holds its categories and locations. GetCategories(false) gives the names
 * alone; GetCategories(true) gives the text to store, with the default location under * and a
 * category's own location in parentheses where it differs from the default. Locations are kept
 * apart from the current categories, so replacing the categories leaves them and assignment merges
 * them. The order of the calls in a test therefore decides the result. Items are constructed
 * without a name or as one-time items.
 */
#include "core/CShopItem.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// An item without a name never reaches the catalogue.
CShopItem Unnamed()
{
    return CShopItem();
}

// Null and the empty string mean different things here: null sets the default location, while ""
// is a category of its own, whose location the default does not see.
struct LocationEntry
{
    const char* category; // nullptr for the default location
    const char* location;
};

CShopItem WithLocations(std::initializer_list<LocationEntry> entries)
{
    CShopItem item = Unnamed();
    for (const LocationEntry& entry : entries) {
        const QString category = entry.category ? QString(entry.category) : QString();
        // With false the location stays in the item alone and a blank default is left blank, so
        // the GetLocation cases see just the entries given.
        item.SetLocation(entry.location, entry.category ? &category : nullptr, false);
    }
    return item;
}

} // namespace

TEST(CShopItem, DefaultItem)
{
    const CShopItem item;
    EXPECT_EQ(item.GetName(), "");
    EXPECT_EQ(item.GetUnit(), "");
    EXPECT_EQ(item.GetPrice(), 0.0f);
    EXPECT_EQ(item.GetQuantity(), 1.0f);
    EXPECT_FALSE(item.IsCoupon());
    EXPECT_FALSE(item.IsPurchased());
    EXPECT_FALSE(item.IsFromPocketCook());
    EXPECT_FALSE(item.IsTaxable());
    EXPECT_FALSE(item.IsOneTime());
    EXPECT_TRUE(item.IsOwn());
    EXPECT_EQ(item.GetCategories(false), "");
    EXPECT_TRUE(item.GetRowRect().IsNull());
    EXPECT_TRUE(item.GetPriceRect().IsNull());
}

TEST(CShopItem, ConstructorStoresValuesAndCleansTexts)
{
    const QString unit = "ga'l,";
    const CShopItem item("\"Milk\"\t2%\r", 3.19f, 2.0f, &unit, true, true, true, true);
    // TAB and CR are dropped and not turned into spaces, so the two parts run together.
    EXPECT_EQ(item.GetName(), "Milk2%");
    EXPECT_EQ(item.GetUnit(), "gal");
    EXPECT_EQ(item.GetPrice(), 3.19f);
    EXPECT_EQ(item.GetQuantity(), 2.0f);
    EXPECT_TRUE(item.IsCoupon());
    EXPECT_FALSE(item.IsPurchased());
    EXPECT_TRUE(item.IsFromPocketCook());
    EXPECT_FALSE(item.IsOwn()) << "own is the opposite of the Pocket Cook flag";
    EXPECT_TRUE(item.IsTaxable());
    EXPECT_TRUE(item.IsOneTime());

    const CShopItem noUnit("Bread", 0.0f, 1.0f, nullptr, false, false, false, true);
    EXPECT_EQ(noUnit.GetUnit(), "");
    EXPECT_TRUE(noUnit.IsOwn());
}

TEST(CShopItem, NamesAndUnitsLoseWhatAListFileOrAKeyNameCannotHold)
{
    struct Case
    {
        QString text;
        QString cleaned;
    };
    // The texts with a NUL need the _qs literals, since a QString made from a plain C string would
    // end at the NUL.
    const Case cases[] = {
        {"Apples, red", "Apples red"},
        {"'Tea'", "Tea"},
        {"Cr\"ack\"ers", "Crackers"},
        {"a\tb\rc\nd", "abcd"},
        {u"A\0B"_qs, "AB"},
        {u"\0Milk"_qs, "Milk"},
        {"C:\\Items", "C:\\Items"},
        {"'\"\t\r,\n", ""},
        // White space at the ends and the other characters stay.
        {" Eggs (6) ", " Eggs (6) "},
        {"Caf\u00e9 + \u017Burek", "Caf\u00e9 + \u017Burek"},
    };
    for (const Case& c : cases) {
        CShopItem item;
        EXPECT_TRUE(item.SetName(c.text));
        EXPECT_TRUE(item.SetUnit(c.text));
        EXPECT_EQ(item.GetName(), c.cleaned) << c.text.toStdString();
        EXPECT_EQ(item.GetUnit(), c.cleaned) << c.text.toStdString();
    }
}

TEST(CShopItem, PlainSettersStoreTheirValues)
{
    CShopItem item;
    // Six different rectangles, so that a setter or getter that uses the wrong member fails.
    const CRect rects[] = {{1, 2, 3, 4},     {5, 6, 7, 8},     {9, 10, 11, 12},
                           {13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 24}};
    EXPECT_TRUE(item.SetPrice(1.25f));
    EXPECT_TRUE(item.SetQuantity(0.5f));
    EXPECT_TRUE(item.SetPurchased(true));
    EXPECT_TRUE(item.SetCoupon(true));
    EXPECT_TRUE(item.SetTaxable(true));
    EXPECT_TRUE(item.SetOneTime(true));
    EXPECT_TRUE(item.SetFromPocketCook(true));
    EXPECT_TRUE(item.SetRowRect(rects[0]));
    EXPECT_TRUE(item.SetQuantityRect(rects[1]));
    EXPECT_TRUE(item.SetDescriptionRect(rects[2]));
    EXPECT_TRUE(item.SetLocationRect(rects[3]));
    EXPECT_TRUE(item.SetCouponRect(rects[4]));
    EXPECT_TRUE(item.SetPriceRect(rects[5]));
    EXPECT_EQ(item.GetPrice(), 1.25f);
    EXPECT_EQ(item.GetQuantity(), 0.5f);
    EXPECT_TRUE(item.IsPurchased() && item.IsCoupon() && item.IsTaxable() && item.IsOneTime());
    EXPECT_TRUE(item.IsFromPocketCook());
    EXPECT_TRUE(item.IsOwn()) << "the Pocket Cook setter leaves the own flag";
    EXPECT_EQ(item.GetRowRect(), rects[0]);
    EXPECT_EQ(item.GetQuantityRect(), rects[1]);
    EXPECT_EQ(item.GetDescriptionRect(), rects[2]);
    EXPECT_EQ(item.GetLocationRect(), rects[3]);
    EXPECT_EQ(item.GetCouponRect(), rects[4]);
    EXPECT_EQ(item.GetPriceRect(), rects[5]);
}

TEST(CShopItem, SetCategoriesParsesTheCategoriesText)
{
    struct Case
    {
        QString text;
        QString categories;
        QString stored;
    };
    // The text is split at the plus signs. In the first case * takes 03 as the default and Produce
    // takes 12, while Dairy has no location and is written bare. Two characters are read after a
    // parenthesis, so Produce(1234) gives 12. Fish(07) is written bare because the default is 07
    // as well, even though the default comes after it, and a later * without a location leaves the
    // earlier 05 in place.
    const Case cases[] = {
        {"+*(03)+Dairy+Produce(12)+", "+Dairy+Produce+", "+*(03)+Dairy+Produce(12)+"},
        {"+*(03)+", "", "+*(03)+"},
        {"", "", "+*(  )+"},
        {"Dairy", "+Dairy+", "+*(  )+Dairy+"},
        {"++Dairy+++Deli", "+Dairy+Deli+", "+*(  )+Dairy+Deli+"},
        {"+'Dairy'+\"Meat\"+", "+Dairy+Meat+", "+*(  )+Dairy+Meat+"},
        {"+'Da'iry'+", "+Dairy+", "+*(  )+Dairy+"},
        {"+Dai,ry+Pet\tFo\rod+", "+Dairy+PetFood+", "+*(  )+Dairy+PetFood+"},
        {u"+Da\0iry+Fi\nsh+"_qs, "+Dairy+Fish+", "+*(  )+Dairy+Fish+"},
        // One character between the parentheses: the code takes the ")" too.
        {"+Dairy(3)+", "+Dairy+", "+*(  )+Dairy(3))+"},
        {"+*(3)+Dairy+", "+Dairy+", "+*(3))+Dairy+"},
        {"+Produce(1234)+", "+Produce+", "+*(  )+Produce(12)+"},
        {"+Dairy(+", "+Dairy+", "+*(  )+Dairy+"},
        {"+*(05)+*+Meat(05)+", "+Meat+", "+*(05)+Meat+"},
        {"+Fish(07)+*(07)+", "+Fish+", "+*(07)+Fish+"},
        // Tokens that cleaning empties name no category.
        {"+''+,+\t+Deli+", "+Deli+", "+*(  )+Deli+"},
        {"+(09)+", "", "+*(  )+"},
        {"+Wine\\Beer(4 )+", "+Wine\\Beer+", "+*(  )+Wine\\Beer(4 )+"},
    };
    for (const Case& c : cases) {
        CShopItem item = Unnamed();
        EXPECT_TRUE(item.SetCategories(c.text));
        EXPECT_EQ(item.GetCategories(false), c.categories) << c.text.toStdString();
        EXPECT_EQ(item.GetCategories(true), c.stored) << c.text.toStdString();

        // What is stored reads back to the same categories and locations.
        CShopItem reread = Unnamed();
        reread.SetCategories(c.stored);
        EXPECT_EQ(reread.GetCategories(false), c.categories) << c.text.toStdString();
        EXPECT_EQ(reread.GetCategories(true), c.stored) << c.text.toStdString();
    }
}

// The names are replaced while locations stay for later: 04 is still known for Dairy after Dairy
// is gone, but is not written, since the text lists current categories only. A null text empties
// the categories and leaves the default 03.
TEST(CShopItem, SetCategoriesReplacesCategoriesButKeepsLocations)
{
    CShopItem item = Unnamed();
    item.SetCategories("+*(03)+Dairy(04)+");
    item.SetCategories("+Meat+");
    EXPECT_EQ(item.GetCategories(false), "+Meat+");
    EXPECT_EQ(item.GetLocation("Dairy"), "04");
    EXPECT_EQ(item.GetCategories(true), "+*(03)+Meat+");

    EXPECT_TRUE(item.SetCategories(nullptr));
    EXPECT_EQ(item.GetCategories(false), "");
    EXPECT_EQ(item.GetLocation(nullptr), "03");
}

// SetLocation keeps a longer text as it is and the writer puts it out whole, but the parser takes
// two characters, so ABCD comes back as AB. A location that has to survive storing must keep to
// two.
TEST(CShopItem, LongLocationIsWrittenInFullAndReadsBackShort)
{
    CShopItem item = Unnamed();
    item.SetCategories("+Dairy+");
    const QString dairy = "Dairy";
    item.SetLocation("ABCD", &dairy, false);
    EXPECT_EQ(item.GetCategories(true), "+*(  )+Dairy(ABCD)+");

    CShopItem reread = Unnamed();
    reread.SetCategories(item.GetCategories(true));
    EXPECT_EQ(reread.GetLocation(dairy), "AB");
}

// A location is looked up in three steps: the category's own if it is not empty, then the default,
// then two blanks. The result is padded with blanks to two characters, so 7 becomes "7 ", but is
// not cut, so ABCD stays. The category is matched with letter case, which is why dairy gets the
// default 03 and not 12. The name * means the default.
TEST(CShopItem, GetLocationFallsBackAndPads)
{
    struct Case
    {
        CShopItem item;
        const char* category; // nullptr for none
        QString location;
    };
    const Case cases[] = {
        {WithLocations({}), nullptr, "  "},
        {WithLocations({}), "Dairy", "  "},
        {WithLocations({{nullptr, "03"}}), nullptr, "03"},
        {WithLocations({{nullptr, "03"}}), "*", "03"},
        {WithLocations({{nullptr, "03"}}), "Dairy", "03"},
        {WithLocations({{nullptr, "03"}, {"Dairy", ""}}), "Dairy", "03"},
        {WithLocations({{nullptr, "03"}, {"Dairy", "12"}}), "Dairy", "12"},
        {WithLocations({{nullptr, "03"}, {"Dairy", "12"}}), "dairy", "03"},
        {WithLocations({{nullptr, "03"}, {"Dairy", "12"}}), nullptr, "03"},
        {WithLocations({{"Dairy", "7"}}), "Dairy", "7 "},
        {WithLocations({{nullptr, "1"}}), "Meat", "1 "},
        {WithLocations({{"Dairy", "ABCD"}}), "Dairy", "ABCD"},
        {WithLocations({{"", "05"}}), "", "05"},
        {WithLocations({{"", "05"}}), nullptr, "  "},
        {WithLocations({{"*", "09"}}), nullptr, "09"},
    };
    for (const Case& c : cases) {
        const QString category = c.category ? QString(c.category) : QString();
        EXPECT_EQ(c.item.GetLocation(c.category ? &category : nullptr), c.location)
            << (c.category ? c.category : "<none>") << " -> " << c.location.toStdString();
    }
}

// No category, null or empty, matches just the item without categories, and * matches both items.
// The other results fit a search for the name between plus signs in the categories text: +Dai+ is
// not in +Dairy+Produce+, but +Dairy+Produce+ is, so two neighbours joined by a plus count as a
// match.
TEST(CShopItem, IsInCategory)
{
    CShopItem none = Unnamed();
    none.SetCategories("+*(03)+");
    CShopItem some = Unnamed();
    some.SetCategories("+Dairy+Produce+");

    struct Case
    {
        // A reference, so none and some must outlive the table.
        const CShopItem& item;
        const char* category; // nullptr for none
        bool in;
    };
    const Case cases[] = {
        {none, nullptr, true},  {none, "", true},       {none, "*", true},
        {none, "Dairy", false}, {some, nullptr, false}, {some, "", false},
        {some, "*", true},      {some, "Dairy", true},  {some, "Produce", true},
        {some, "dairy", false}, {some, "Dai", false},   {some, "Dairy+Produce", true},
    };
    for (const Case& c : cases) {
        const QString category = c.category ? QString(c.category) : QString();
        EXPECT_EQ(c.item.IsInCategory(c.category ? &category : nullptr), c.in)
            << c.item.GetCategories(false).toStdString() << " / "
            << (c.category ? c.category : "<none>");
    }
}

// When storing is asked for, a default that is unset, empty or blank takes over the new location:
// with 12 for Dairy the default becomes 12 too. A default of 03 stays. Without a category, or with
// *, the default itself is set.
TEST(CShopItem, SetLocationFillsAnEmptyDefaultWhenStoring)
{
    struct Case
    {
        const char* oldDefault; // nullptr for none
        const char* category;   // nullptr for none
        QString newDefault;
    };
    const Case cases[] = {
        {nullptr, "Dairy", "12"}, {"  ", "Dairy", "12"}, {"", "Dairy", "12"},
        {"03", "Dairy", "03"},    {nullptr, "*", "12"},  {nullptr, nullptr, "12"},
        {nullptr, "", "12"},
    };
    for (const Case& c : cases) {
        CShopItem item;
        item.SetOneTime(true);
        if (c.oldDefault) {
            item.SetLocation(c.oldDefault, nullptr, false);
        }
        const QString category = c.category ? QString(c.category) : QString();
        item.SetLocation("12", c.category ? &category : nullptr, true);
        EXPECT_EQ(item.GetLocation(nullptr), c.newDefault)
            << (c.oldDefault ? c.oldDefault : "<none>") << " / "
            << (c.category ? c.category : "<none>");
    }

    // With false the same call leaves the default at two blanks.
    CShopItem notStored;
    const QString dairy = "Dairy";
    notStored.SetLocation("12", &dairy, false);
    EXPECT_EQ(notStored.GetLocation(nullptr), "  ");
}

// The text is asked for before and after each change, so an item that kept an outdated text would
// fail here.
TEST(CShopItem, CategoriesTextFollowsEveryChangeOfCategoriesAndLocations)
{
    CShopItem item = Unnamed();
    item.SetCategories("+*(02)+Dairy+Meat+");
    EXPECT_EQ(item.GetCategories(true), "+*(02)+Dairy+Meat+");
    const QString dairy = "Dairy";
    item.SetLocation("07", &dairy, false);
    EXPECT_EQ(item.GetCategories(true), "+*(02)+Dairy(07)+Meat+");
    item.SetLocation("05", nullptr, false);
    EXPECT_EQ(item.GetCategories(true), "+*(05)+Dairy(07)+Meat+");
    item.SetCategories("+Meat(09)+");
    EXPECT_EQ(item.GetCategories(true), "+*(05)+Meat(09)+");
    item.SetCategories(nullptr);
    EXPECT_EQ(item.GetCategories(true), "+*(05)+");

    CShopItem source = Unnamed();
    source.SetCategories("+*(02)+Dairy(01)+Meat+");
    EXPECT_EQ(source.GetCategories(true), "+*(02)+Dairy(01)+Meat+");
    // The assignment merges locations: Meat keeps the one it had here.
    item.SetCategories("+Meat+");
    EXPECT_EQ(item.GetCategories(true), "+*(05)+Meat(09)+");
    // Before this the item has 05 as default, 07 for Dairy and 09 for Meat. The source brings 02
    // and 01 for the first two and has no location for Meat, so 09 remains.
    item = source;
    EXPECT_EQ(item.GetCategories(true), "+*(02)+Dairy(01)+Meat(09)+");
}

TEST(CShopItem, CopyMergesLocationsAndCopiesEverythingElse)
{
    const QString unit = "lb";
    CShopItem source("Cheese", 4.5f, 2.0f, &unit, true, true, true, true);
    source.SetPurchased(true);
    source.SetCategories("+*(02)+Dairy(01)+");
    source.SetRowRect({1, 2, 3, 4});
    source.SetPriceRect({5, 6, 7, 8});

    CShopItem destination = Unnamed();
    destination.SetCategories("+Dairy(05)+Meat(07)+");
    // Dairy goes from 05 to 01 and Meat keeps 07, although Meat is no longer a category of the
    // item.
    destination = source;

    EXPECT_EQ(destination.GetName(), "Cheese");
    EXPECT_EQ(destination.GetUnit(), "lb");
    EXPECT_EQ(destination.GetPrice(), 4.5f);
    EXPECT_EQ(destination.GetQuantity(), 2.0f);
    EXPECT_TRUE(destination.IsCoupon() && destination.IsPurchased() && destination.IsTaxable());
    EXPECT_TRUE(destination.IsOneTime() && destination.IsFromPocketCook());
    EXPECT_FALSE(destination.IsOwn());
    EXPECT_EQ(destination.GetRowRect(), (CRect{1, 2, 3, 4}));
    EXPECT_EQ(destination.GetPriceRect(), (CRect{5, 6, 7, 8}));
    EXPECT_EQ(destination.GetCategories(false), "+Dairy+");
    EXPECT_EQ(destination.GetLocation("Dairy"), "01");
    EXPECT_EQ(destination.GetLocation("Meat"), "07") << "the destination's own location stays";
    EXPECT_EQ(destination.GetLocation(nullptr), "02");

    const CShopItem copy(source);
    EXPECT_EQ(copy.GetCategories(true), source.GetCategories(true));
    // A new item has no locations to merge with, so Meat falls back to the source's default 02.
    EXPECT_EQ(copy.GetLocation("Meat"), "02");
    EXPECT_FALSE(copy.IsOwn());
}
