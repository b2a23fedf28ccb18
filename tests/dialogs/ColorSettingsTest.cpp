/*
 * Checks the colour settings in three steps: reading one component from text, limiting, joining
 * and splitting components, and linking each setting to its colour in CPreferences. The first two
 * tests work on plain values and need no fixture. The last one uses a CPreferences and so runs on
 * FreshStore.
 */
#include "FreshStore.h"

#include "dialogs/ColorSettings.h"
#include "storage/CPreferences.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using ColorSettings::ReadResult;

// Adds nothing to FreshStore but a suite name. GoogleTest does not allow TEST and TEST_F in one
// suite, so the tests without a fixture use ColorComponentsTest.
class ColorSettingsTest : public FreshStore
{
};

TEST(ColorComponentsTest, AFieldHoldsAWholeNumberFrom0To255OrTellsWhyNot)
{
    struct Case
    {
        const char* text;
        ReadResult result;
        int32_t value; // the value read; 7 is what it held before
    };
    // A whole number out of range is still handed back, cut to the int32_t limits if it is larger
    // than those, while other text leaves the value at 7. "007" also ends at 7, so there only the
    // result shows that it was read.
    const std::vector<Case> cases{
        {"192", ReadResult::Read, 192},
        {"0", ReadResult::Read, 0},
        {"255", ReadResult::Read, 255},
        {"  42 ", ReadResult::Read, 42},
        {"+9", ReadResult::Read, 9},
        {"007", ReadResult::Read, 7},
        {"256", ReadResult::OutOfRange, 256},
        {"300", ReadResult::OutOfRange, 300},
        {"-5", ReadResult::OutOfRange, -5},
        {"99999999999999999999", ReadResult::OutOfRange, std::numeric_limits<int32_t>::max()},
        {"-99999999999999999999", ReadResult::OutOfRange, std::numeric_limits<int32_t>::min()},
        {"", ReadResult::NotAWholeNumber, 7},
        {"   ", ReadResult::NotAWholeNumber, 7},
        {"-", ReadResult::NotAWholeNumber, 7},
        {"abc", ReadResult::NotAWholeNumber, 7},
        {"12abc", ReadResult::NotAWholeNumber, 7},
        {"4 2", ReadResult::NotAWholeNumber, 7},
        {"1.5", ReadResult::NotAWholeNumber, 7},
        {"\u0662", ReadResult::NotAWholeNumber, 7}, // a digit of another script
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set anew for each case, so that an untouched value can be told from one left by the case
        // before.
        int32_t value = 7;
        EXPECT_EQ(ColorSettings::ReadComponent(QString::fromUtf8(c.text), value), c.result);
        EXPECT_EQ(value, c.value);
    }
}

TEST(ColorComponentsTest, NegativeAndTooLargeComponentsBecome255)
{
    // Negative numbers go to 255 and not to 0 as in a usual clamp: -1 gives 255.
    for (int32_t component : {-1, -255, 256, 300, std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max()}) {
        EXPECT_EQ(ColorSettings::Limit(component), 255) << component;
    }
    for (int32_t component : {0, 1, 128, 255}) {
        EXPECT_EQ(ColorSettings::Limit(component), component);
    }
    // The three components differ, so a swap of two channels would show.
    EXPECT_EQ(ColorSettings::Join({10, 200, 30}), Rgb(10, 200, 30));
    const ColorSettings::Components split = ColorSettings::Split(Rgb(96, 160, 222));
    EXPECT_EQ(split.red, 96);
    EXPECT_EQ(split.green, 160);
    EXPECT_EQ(split.blue, 222);
}

TEST_F(ColorSettingsTest, EachSettingReadsAndWritesItsOwnColour)
{
    CPreferences preferences;
    // All settings are written before any is read, so a write that lands in another setting's
    // colour is noticed. The data values run from 1 to 8, which gives reds of 20 to 160; from 13
    // on the product would no longer fit into uint8_t.
    for (const CSettingEntry& setting : ColorSettings::kSettings) {
        ColorSettings::Set(preferences, setting.data, Rgb(uint8_t(setting.data * 20), 1, 2));
    }
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(20, 1, 2));
    EXPECT_EQ(preferences.DescriptionColor(), Rgb(40, 1, 2));
    EXPECT_EQ(preferences.HeaderColor(), Rgb(60, 1, 2));
    EXPECT_EQ(preferences.HorizontalLinesColor(), Rgb(80, 1, 2));
    EXPECT_EQ(preferences.PaperColor(), Rgb(100, 1, 2));
    EXPECT_EQ(preferences.PriceColor(), Rgb(120, 1, 2));
    EXPECT_EQ(preferences.QtyColor(), Rgb(140, 1, 2));
    EXPECT_EQ(preferences.VerticalLinesColor(), Rgb(160, 1, 2));
    // Background and Paper go through the setters that derive their shades.
    EXPECT_EQ(preferences.BackgroundShade(), Rgb(15, 15, 15));
    EXPECT_EQ(preferences.PaperShade(), Rgb(50, 50, 50));
    for (const CSettingEntry& setting : ColorSettings::kSettings) {
        EXPECT_EQ(ColorSettings::Get(preferences, setting.data),
                  Rgb(uint8_t(setting.data * 20), 1, 2));
    }

    // Data that no setting carries changes nothing.
    ColorSettings::Set(preferences, 0, Rgb(1, 1, 1));
    // 0 and 9 lie just outside the data values in use, one on each side.
    ColorSettings::Set(preferences, 9, Rgb(1, 1, 1));
    EXPECT_EQ(ColorSettings::Get(preferences, 0), 0u);
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(20, 1, 2));
}

} // namespace
