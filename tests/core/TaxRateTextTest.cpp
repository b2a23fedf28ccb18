/*
 * Checks how a tax rate passes between text and number: Read turns text into a kind and a float,
 * Show turns a float into text, and Step moves it by a quarter point. Some tests feed the value
 * from Read straight into Step or Show, so these must cope with huge values and a negative zero.
 * The rows of the two tables do not depend on each other.
 */
#include "core/TaxRateText.h"

#include <gtest/gtest.h>

#include <vector>

using Kind = TaxRateText::Reading::Kind;

TEST(TaxRateText, ReadsDecimalNumbersWithAPointOrACommaAndTellsWhetherTheyAreInRange)
{
    struct Case
    {
        const char* text;
        Kind kind;
        float value;
    };
    // A number outside 0 to 100 still gives its value (120 stays 120). Text that is no number
    // gives 0, so only the kind tells it from a typed 0.
    const std::vector<Case> cases{
        {"8.25", Kind::InRange, 8.25f},
        {" 10 ", Kind::InRange, 10.0f},
        {"0", Kind::InRange, 0.0f},
        {"100.00", Kind::InRange, 100.0f},
        {".5", Kind::InRange, 0.5f},
        {"7.", Kind::InRange, 7.0f},
        {"+3", Kind::InRange, 3.0f},
        {"120", Kind::OutOfRange, 120.0f},
        {"100.01", Kind::OutOfRange, 100.01f},
        {"-5", Kind::OutOfRange, -5.0f},
        {"99999999999999999999", Kind::OutOfRange, 1e20f},
        {"", Kind::NotANumber, 0.0f},
        {"   ", Kind::NotANumber, 0.0f},
        {"abc", Kind::NotANumber, 0.0f},
        {"8,25", Kind::InRange, 8.25f},
        {",5", Kind::InRange, 0.5f},
        {"120,5", Kind::OutOfRange, 120.5f},
        {"1,2.3", Kind::NotANumber, 0.0f},
        {",", Kind::NotANumber, 0.0f},
        {"8.25%", Kind::NotANumber, 0.0f},
        {"1.2.3", Kind::NotANumber, 0.0f},
        {"1e2", Kind::NotANumber, 0.0f},
        {"-", Kind::NotANumber, 0.0f},
        {".", Kind::NotANumber, 0.0f},
        {"nan", Kind::NotANumber, 0.0f},
        {"inf", Kind::NotANumber, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TaxRateText::Reading reading = TaxRateText::Read(QString::fromLatin1(c.text));
        EXPECT_EQ(reading.kind, c.kind);
        EXPECT_FLOAT_EQ(reading.value, c.value);
    }
}

TEST(TaxRateText, ANumberTooLargeForAFloatIsOutOfRangeAndStepsToTheLimit)
{
    // Four hundred nines pass even the range of a double, about 1.8e308, so the value itself is
    // not compared, only where one step from it lands.
    const TaxRateText::Reading reading = TaxRateText::Read(QString(400, u'9'));
    EXPECT_EQ(reading.kind, Kind::OutOfRange);
    EXPECT_EQ(TaxRateText::Step(reading.value, 1), 100.0f);
    EXPECT_EQ(TaxRateText::Step(TaxRateText::Read(u'-' + QString(400, u'9')).value, -1), 0.0f);
}

TEST(TaxRateText, ShowsTwoDecimalsAndNoSignForZero)
{
    EXPECT_EQ(TaxRateText::Show(10.0f), QStringLiteral("10.00"));
    EXPECT_EQ(TaxRateText::Show(8.25f), QStringLiteral("8.25"));
    EXPECT_EQ(TaxRateText::Show(100.0f), QStringLiteral("100.00"));
    EXPECT_EQ(TaxRateText::Show(TaxRateText::Read(QStringLiteral("-0")).value),
              QStringLiteral("0.00"));
}

TEST(TaxRateText, StepsAQuarterPointWithinZeroAndAHundred)
{
    struct Case
    {
        float rate;
        int step;
        float stepped;
    };
    // A positive step lowers the rate and a negative one raises it: 10 with -1 gives 10.25. The
    // result is then limited: 120 less 0.25 is 119.75, which ends at 100.
    const std::vector<Case> cases{
        {10.0f, -1, 10.25f}, {10.0f, 1, 9.75f},    {0.0f, 1, 0.0f},     {0.1f, 1, 0.0f},
        {99.9f, -1, 100.0f}, {100.0f, -1, 100.0f}, {120.0f, 1, 100.0f}, {-5.0f, -1, 0.0f},
        {0.25f, 1, 0.0f},    {99.75f, -1, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " step " << c.step);
        EXPECT_FLOAT_EQ(TaxRateText::Step(c.rate, c.step), c.stepped);
    }
}
