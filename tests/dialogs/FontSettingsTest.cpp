/*
 * Checks the conversion between font sizes in tenths of a point and their text, the searching and
 * tidying of size and face lists, and the storing of three separate fonts by index. The
 * conversions and lists are plain functions of their arguments. Only the last test goes through
 * CPreferences, so it alone runs on the fresh store of the fixture.
 */
#include "FreshStore.h"

#include "dialogs/FontSettings.h"
#include "storage/CPreferences.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class FontSettingsTest : public FreshStore
{
};

TEST(FontSizeTextTest, SizesAreShownInWholePointsAndReadAsTheNumberAtTheStartInTenths)
{
    struct Shown
    {
        int32_t tenths;
        const char* text;
    };
    // The division by ten drops the fraction towards zero: 125 becomes "12", 9 becomes "0" and -55
    // becomes "-5".
    for (const Shown& c : {Shown{100, "10"}, Shown{125, "12"}, Shown{80, "8"}, Shown{9, "0"},
                           Shown{0, "0"}, Shown{-55, "-5"}}) {
        EXPECT_EQ(FontSettings::SizeText(c.tenths), QString::fromLatin1(c.text)) << c.tenths;
    }

    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Read
    {
        const char* text;
        int32_t tenths;
    };
    // Reading skips leading spaces, takes an optional sign and stops at the first character that
    // isn't a digit, so "1 2" is 1 point, or 10 tenths. Text without a leading number gives 0.
    // Results beyond 32 bits are clamped: 214748364 times ten still fits, while 214748365 times
    // ten is 2147483650, above the maximum of 2147483647.
    const std::vector<Read> cases{
        {"16", 160},
        {"12", 120},
        {"  9", 90},
        {"+7", 70},
        {"-3", -30},
        {"14pt", 140},
        {"1 2", 10},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"x12", 0},
        {"214748364", 2147483640},
        {"214748365", kMax},
        {"99999999999999999999", kMax},
        {"-99999999999999999999", std::numeric_limits<int32_t>::min()},
    };
    for (const Read& c : cases) {
        EXPECT_EQ(FontSettings::SizeFromText(QString::fromLatin1(c.text)), c.tenths) << c.text;
    }
}

TEST(FontListsTest, EntriesAreFoundByPrefixAndKeptSortedWithoutCaseDuplicates)
{
    const QStringList sizes{"6", "7", "8", "9", "10", "11", "12", "13", "14"};
    EXPECT_EQ(FontSettings::FirstStartingWith(sizes, QStringLiteral("12")), 6);
    // "1" is the start of "10", the first entry that begins with it.
    EXPECT_EQ(FontSettings::FirstStartingWith(sizes, QStringLiteral("1")), 4);
    // No entry matches, and -1 says so; an entry must begin with the text, ignoring case.
    EXPECT_EQ(FontSettings::FirstStartingWith(sizes, QStringLiteral("16")), -1);
    const QStringList faces{"DejaVu Sans", "DejaVu Sans Mono", "Tahoma"};
    EXPECT_EQ(FontSettings::FirstStartingWith(faces, QStringLiteral("tahoma")), 2);
    EXPECT_EQ(FontSettings::FirstStartingWith(faces, QStringLiteral("dejavu")), 0);
    EXPECT_EQ(FontSettings::FirstStartingWith(faces, QStringLiteral("Arial")), -1);

    // Of names that differ only in case the first one met survives, so "tahoma" wins over
    // "Tahoma". Sorting ignores case too, which puts "bitstream" between "Ahem" and "DejaVu Sans".
    EXPECT_EQ(FontSettings::FaceList(
                  {"tahoma", "DejaVu Sans", "Tahoma", "bitstream", "Ahem", "DEJAVU SANS"}),
              (QStringList{"Ahem", "bitstream", "DejaVu Sans", "tahoma"}));
}

TEST_F(FontSettingsTest, EachSettingReadsAndWritesItsOwnFont)
{
    CPreferences preferences;
    // Every face and size differs, so a value that lands in the wrong font shows up below.
    FontSettings::Set(preferences, 0, QStringLiteral("Description Face"), 110);
    FontSettings::Set(preferences, 1, QStringLiteral("Qty Face"), 70);
    FontSettings::Set(preferences, 2, QStringLiteral("Header Face"), 90);
    EXPECT_EQ(preferences.DescriptionFont(), QStringLiteral("Description Face"));
    EXPECT_EQ(preferences.DescriptionSize(), 110);
    EXPECT_EQ(preferences.QtyFont(), QStringLiteral("Qty Face"));
    EXPECT_EQ(preferences.QtySize(), 70);
    EXPECT_EQ(preferences.HeaderFont(), QStringLiteral("Header Face"));
    EXPECT_EQ(preferences.HeaderSize(), 90);
    EXPECT_EQ(FontSettings::FaceOf(preferences, 1), QStringLiteral("Qty Face"));
    EXPECT_EQ(FontSettings::SizeOf(preferences, 2), 90);

    // Valid indexes are 0 to 2. Setting any other changes nothing, and reading its face gives an
    // empty string.
    FontSettings::Set(preferences, 3, QStringLiteral("Nobody"), 10);
    EXPECT_EQ(FontSettings::FaceOf(preferences, 3), QString());
    EXPECT_EQ(preferences.HeaderFont(), QStringLiteral("Header Face"));
}

} // namespace
