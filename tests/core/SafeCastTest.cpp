/*
 * Checks that turning floating-point numbers into integers gives a defined result even where a
 * plain C++ cast would be undefined. Truncate drops the fraction and Round goes to the nearest
 * integer; under both, a value past an end of the target type stops at that end and NaN becomes 0.
 * The second test repeats the ends for other integer widths.
 */
#include "core/SafeCast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// No float equals this number: converted, it rounds up to 2147483648, so a float equal to the
// converted bound is already out of range.
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

TEST(SafeCastTest, TruncatingAFloatToInt32)
{
    struct Case
    {
        float value;
        int32_t expected;
    };
    for (const Case& c : {
             Case{kNaN, 0},
             Case{-kNaN, 0},
             Case{kInfinity, kMost},
             Case{-kInfinity, kLeast},
             Case{1e30f, kMost},
             Case{-1e30f, kLeast},
             Case{2147483648.0f, kMost},      // 2^31, the first float past the range
             Case{2147483520.0f, 2147483520}, // the last float below it
             Case{-2147483648.0f, kLeast},
             Case{-2147483904.0f, kLeast},
             Case{1.9f, 1},
             Case{-1.9f, -1},
             Case{-0.5f, 0},
             Case{205.0f, 205},
             Case{104.99999f, 104},
         }) {
        // Names the row's input when a check fails, since all rows share one EXPECT line.
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SafeCast::Truncate<int32_t>(c.value), c.expected);
    }
}

TEST(SafeCastTest, EveryIntegerTypeStopsAtItsOwnEnds)
{
    EXPECT_EQ(SafeCast::Truncate<uint32_t>(-1.0f), 0u);
    EXPECT_EQ(SafeCast::Truncate<uint32_t>(-0.9f), 0u);
    // Just below 2^32 floats lie 256 apart, so this is the largest one that fits and it must come
    // through unchanged.
    EXPECT_EQ(SafeCast::Truncate<uint32_t>(4294967040.0f), 4294967040u);
    EXPECT_EQ(SafeCast::Truncate<uint32_t>(4294967296.0f), 4294967295u);
    EXPECT_EQ(SafeCast::Truncate<uint32_t>(kNaN), 0u);
    EXPECT_EQ(SafeCast::Truncate<uint8_t>(255.9f), 255);
    EXPECT_EQ(SafeCast::Truncate<uint8_t>(256.0f), 255);
    EXPECT_EQ(SafeCast::Truncate<int16_t>(-40000.0), -32768);
    EXPECT_EQ(SafeCast::Truncate<int64_t>(9.3e18f), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SafeCast::Truncate<int64_t>(-9.3e18f), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SafeCast::Truncate<int64_t>(4611686018427387904.0), 4611686018427387904);

    // Doubles hold every int32, so the ends are met exactly.
    EXPECT_EQ(SafeCast::Truncate<int32_t>(2147483647.9), kMost);
    EXPECT_EQ(SafeCast::Truncate<int32_t>(2147483648.0), kMost);
    // The fraction goes first: -2147483648.9 truncates to the lowest int32 and is still in range,
    // whereas -2147483649.0 has to be limited.
    EXPECT_EQ(SafeCast::Truncate<int32_t>(-2147483648.9), kLeast);
    EXPECT_EQ(SafeCast::Truncate<int32_t>(-2147483649.0), kLeast);
    EXPECT_EQ(SafeCast::Truncate<int32_t>(-2147483647.9), -2147483647);
}

TEST(SafeCastTest, RoundingTakesHalvesAwayFromZero)
{
    struct Case
    {
        double value;
        int32_t expected;
    };
    // 2147483647.4 rounds down to the maximum itself, while 2147483647.5 rounds up to 2147483648
    // and is then limited, so both expect kMost.
    for (const Case& c : {
             Case{2.5, 3},
             Case{-2.5, -3},
             Case{2.49, 2},
             Case{-2.49, -2},
             Case{0.0, 0},
             Case{std::numeric_limits<double>::quiet_NaN(), 0},
             Case{1e300, kMost},
             Case{-1e300, kLeast},
             Case{2147483647.4, kMost},
             Case{2147483647.5, kMost},
         }) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SafeCast::Round<int32_t>(c.value), c.expected);
    }
}

} // namespace
