/*
 * Follows preferences between a CPreferences object and the registry store. Constructing one loads
 * the stored values and writes defaults for missing ones, setters change the object alone,
 * SaveOptions writes the options group, and the destructor writes colors and fonts too. Tests
 * therefore prepare keys before constructing, and use inner scopes when the destructor's writes
 * must be in the store before they look. Checks made while an object is alive show what has not
 * been written yet.
 */
#include "FreshStore.h"

#include "core/CQvRegistry.h"
#include "storage/CPreferences.h"

#include <gtest/gtest.h>

namespace {

class Preferences : public FreshStore
{
protected:
    static CQvRegistry Key(const char* name)
    {
        return CQvRegistry(HKEY_CURRENT_USER,
                           QStringLiteral("Software\\Kestrune\\ShoppingList\\") + name);
    }
    // A missing value comes back as kNoStoreDefault, which tells it from a stored 0.
    static uint32_t Stored(const char* key, const char* value)
    {
        return Key(key).ReadDword(value, CQvRegistry::kNoStoreDefault);
    }
    static QString StoredText(const char* key, const char* value)
    {
        return Key(key).ReadString(value, nullptr).ToQString();
    }
};

} // namespace

TEST_F(Preferences, FirstRunStoresEveryDefaultButTheStorageFile)
{
    CPreferences preferences;
    // Colors are stored with red in the lowest byte: 32768 is 0x008000, pure green at 128, and
    // 12632256 is 0xC0C0C0, that is 192 in each component. The tax rate is in hundredths, so 1000
    // means 10.00.
    const struct
    {
        const char* key;
        const char* value;
        uint32_t stored;
    } dwords[] = {
        {"Colors", "Paper", 16777215},
        {"Colors", "Background", 12632256},
        {"Colors", "HorizontalLines", 14590048},
        {"Colors", "VerticalLines", 6316224},
        {"Colors", "Header", 0},
        {"Colors", "Qty", 0},
        {"Colors", "Description", 0},
        {"Colors", "Price", 32768},
        {"Fonts", "HeaderSize", 80},
        {"Fonts", "DescriptionSize", 100},
        {"Fonts", "QtySize", 100},
        {"Options", "SortAscending", 1},
        {"Options", "SortColumn", 0},
        {"Options", "DisplayQty", 1},
        {"Options", "DisplayLoc", 1},
        {"Options", "DisplayCpn", 1},
        {"Options", "DisplayPrice", 1},
        {"Options", "HidePurchased", 0},
        {"Options", "TaxRate", 1000},
    };
    for (const auto& d : dwords) {
        EXPECT_EQ(Stored(d.key, d.value), d.stored) << d.key << "\\" << d.value;
    }
    for (const char* face : {"HeaderFont", "DescriptionFont", "QtyFont"}) {
        EXPECT_EQ(StoredText("Fonts", face), "Tahoma") << face;
    }
    EXPECT_EQ(Stored("Options", "StorageFile"), CQvRegistry::kNoStoreDefault)
        << "StorageFile is first written by SaveOptions";

    // The object already has a path although the store has none.
    EXPECT_EQ(preferences.GetStorageFile(), "/My Documents/Pelmora.PLMA");
    EXPECT_EQ(preferences.PaperColor(), Rgb(255, 255, 255));
    // The paper shade is half the red component, rounded down: 255 / 2 = 127.
    EXPECT_EQ(preferences.PaperShade(), Rgb(127, 127, 127));
    // The background shade is three quarters of red: 192 * 3 / 4 = 144.
    EXPECT_EQ(preferences.BackgroundShade(), Rgb(144, 144, 144));
    EXPECT_EQ(preferences.PriceColor(), Rgb(0, 128, 0));
    EXPECT_EQ(preferences.TaxRate(), 10.0f);
    EXPECT_EQ(preferences.DescriptionSize(), 100);
    EXPECT_TRUE(preferences.SortAscending());
    EXPECT_FALSE(preferences.HidePurchased());

    preferences.SaveOptions();
    EXPECT_EQ(StoredText("Options", "StorageFile"), "/My Documents/Pelmora.PLMA");
}

TEST_F(Preferences, StoredValuesLoadAndTheStorageFileValueIsIgnored)
{
    // Stored before the object is constructed, because that is when values are loaded.
    Key("Colors").WriteDword("Background", Rgb(10, 200, 200));
    Key("Colors").WriteDword("Paper", Rgb(255, 0, 0));
    Key("Fonts").WriteString("QtyFont", "Courier");
    Key("Fonts").WriteDword("QtySize", 140);
    Key("Options").WriteDword("TaxRate", 825);
    Key("Options").WriteDword("HidePurchased", 1);
    Key("Options").WriteDword("SortColumn", 3);
    Key("Options").WriteString("StorageFile", "/elsewhere/List.PLMA");
    CPreferences preferences;
    // Red is 10, and 10 * 3 / 4 is 7.5, cut to 7. The green and blue of 200 have no part in it.
    EXPECT_EQ(preferences.BackgroundShade(), Rgb(7, 7, 7));
    EXPECT_EQ(preferences.PaperShade(), Rgb(127, 127, 127));
    EXPECT_EQ(preferences.QtyFont(), "Courier");
    EXPECT_EQ(preferences.QtySize(), 140);
    EXPECT_EQ(preferences.TaxRate(), 8.25f);
    EXPECT_TRUE(preferences.HidePurchased());
    EXPECT_EQ(preferences.SortColumn(), 3);
    // The path written above is passed over, so a new object begins with the default path whatever
    // the store holds.
    EXPECT_EQ(preferences.GetStorageFile(), "/My Documents/Pelmora.PLMA");
}

TEST_F(Preferences, ShadesFollowOnlyTheRedComponent)
{
    CPreferences preferences;
    // Both divisions round down: red 3 gives 3 / 2 = 1 and 9 / 4 = 2, while red 1 gives 0 for
    // both. Full green and blue with no red also give 0.
    const struct
    {
        COLORREF color;
        uint8_t paperShade;
        uint8_t backgroundShade;
    } cases[] = {{Rgb(0, 255, 255), 0, 0},
                 {Rgb(1, 0, 0), 0, 0},
                 {Rgb(3, 0, 0), 1, 2},
                 {Rgb(10, 200, 200), 5, 7},
                 {Rgb(255, 0, 0), 127, 191}};
    for (const auto& c : cases) {
        // The shades are read right after the setters, so these must renew them along with the
        // color.
        preferences.SetPaperColor(c.color);
        preferences.SetBackgroundColor(c.color);
        EXPECT_EQ(preferences.PaperShade(), Rgb(c.paperShade, c.paperShade, c.paperShade));
        EXPECT_EQ(preferences.BackgroundShade(),
                  Rgb(c.backgroundShade, c.backgroundShade, c.backgroundShade));
    }
}

TEST_F(Preferences, TaxRateIsStoredInTruncatedHundredths)
{
    // 7.125 is 712.5 hundredths and is cut to 712, not rounded up, and a negative rate is stored
    // as 0. As a float 1.05 lies slightly below its decimal value, yet it must still give 105.
    const struct
    {
        float rate;
        uint32_t stored;
    } cases[] = {{8.25f, 825}, {10.0f, 1000}, {0.0f, 0}, {1.05f, 105},
                 {8.06f, 806}, {7.125f, 712}, {-1.0f, 0}};
    for (const auto& c : cases) {
        {
            // The scope ends before the store is read, so the value must hold through the
            // destructor's save as well as SaveOptions.
            CPreferences preferences;
            preferences.SetTaxRate(c.rate);
            preferences.SaveOptions();
        }
        EXPECT_EQ(Stored("Options", "TaxRate"), c.stored) << c.rate;
    }
    // A stored rate loads and saves again unchanged: 806 loads as 8.0599995.
    Key("Options").WriteDword("TaxRate", 806);
    {
        CPreferences preferences;
        // 8.0599995 times 100 lies just below 806. Plain truncation would give 805, and the rate
        // could shrink each time the program saved.
        preferences.SaveOptions();
    }
    EXPECT_EQ(Stored("Options", "TaxRate"), 806u);
}

TEST_F(Preferences, DestructorSavesEverything)
{
    {
        CPreferences preferences;
        preferences.SetHeaderColor(Rgb(1, 2, 3));
        preferences.SetDescriptionFont("Serif", 90);
        preferences.SetDisplayLoc(false);
        preferences.SetSortAscending(false);
        // A null path is refused and reported as false.
        EXPECT_FALSE(preferences.SetStorageFile(nullptr));
        const QString path = "/My Documents/Other.PLMA";
        EXPECT_TRUE(preferences.SetStorageFile(&path));
    }
    // No save function was called, so these values can come only from the destructor.
    EXPECT_EQ(Stored("Colors", "Header"), Rgb(1, 2, 3));
    EXPECT_EQ(StoredText("Fonts", "DescriptionFont"), "Serif");
    EXPECT_EQ(Stored("Fonts", "DescriptionSize"), 90u);
    // Flags are stored as the numbers 0 and 1.
    EXPECT_EQ(Stored("Options", "DisplayLoc"), 0u);
    EXPECT_EQ(Stored("Options", "SortAscending"), 0u);
    EXPECT_EQ(StoredText("Options", "StorageFile"), "/My Documents/Other.PLMA");
    // A second object must load what the first one left behind.
    CPreferences again;
    EXPECT_EQ(again.HeaderColor(), Rgb(1, 2, 3));
    EXPECT_FALSE(again.DisplayLoc());
}

TEST_F(Preferences, SaveOptionsLeavesColorsAndFonts)
{
    CPreferences preferences;
    preferences.SetPriceColor(Rgb(9, 9, 9));
    preferences.SetHidePurchased(true);
    preferences.SaveOptions();
    // The store still has the default written at construction: Rgb(9, 9, 9) is in the object
    // alone, and the destructor hasn't run yet.
    EXPECT_EQ(Stored("Colors", "Price"), Rgb(0, 128, 0));
    EXPECT_EQ(Stored("Options", "HidePurchased"), 1u);
}

TEST_F(Preferences, ResetDefaultsRestoresWithoutWriting)
{
    CPreferences preferences;
    preferences.SetPaperColor(Rgb(1, 1, 1));
    preferences.SetBackgroundColor(Rgb(2, 2, 2));
    preferences.SetPriceColor(Rgb(3, 3, 3));
    // Odd names and sizes, unlike any default, show below which group each reset touches.
    preferences.SetQtyFont("A", 10);
    preferences.SetDescriptionFont("B", 20);
    preferences.SetHeaderFont("C", 30);

    preferences.ResetDefaults(CPreferences::ResetColors);
    EXPECT_EQ(preferences.PaperColor(), Rgb(255, 255, 255));
    // The shades have to return together with the colors they derive from.
    EXPECT_EQ(preferences.PaperShade(), Rgb(127, 127, 127));
    EXPECT_EQ(preferences.BackgroundShade(), Rgb(144, 144, 144));
    EXPECT_EQ(preferences.PriceColor(), Rgb(0, 128, 0));
    EXPECT_EQ(preferences.QtyFont(), "A") << "fonts stay";

    preferences.ResetDefaults(CPreferences::ResetFonts);
    EXPECT_EQ(preferences.QtyFont(), "Tahoma");
    EXPECT_EQ(preferences.QtySize(), 100);
    // Resetting gives this size another default than an empty store does, so the two sets of
    // defaults can't be merged.
    EXPECT_EQ(preferences.DescriptionSize(), 120) << "not the 100 of a first run";
    EXPECT_EQ(preferences.HeaderSize(), 80);
    // The object now holds 120 but the store still holds the first run's 100, which shows that the
    // reset writes nothing. This must be read before the destructor saves.
    EXPECT_EQ(Stored("Fonts", "DescriptionSize"), 100u) << "nothing written";
    EXPECT_EQ(Stored("Colors", "Paper"), 16777215u);
}

TEST_F(Preferences, TheWindowPlacementComesBackOnScreensLeftOfAndAboveThePrimary)
{
    // The negative coordinates must come back from the store with their sign.
    const WindowPlacement leftOfPrimary{QRect(-1280, -20, 500, 600), true};
    {
        CPreferences preferences;
        // An empty rectangle tells that no placement was ever saved.
        EXPECT_TRUE(preferences.GetWindowPlacement().normal.isEmpty()) << "never placed";
        preferences.SetWindowPlacement(leftOfPrimary);
        preferences.SaveWindowPlacement();
    }
    // A new temporary object is used, so the placement has to come from the store and not from
    // memory.
    EXPECT_EQ(CPreferences().GetWindowPlacement(), leftOfPrimary);
}
