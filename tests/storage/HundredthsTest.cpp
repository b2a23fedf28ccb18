#include "storage/Hundredths.h"
#include "core/ListFileFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr uint32_t kHighestPrice = 10000000;
constexpr uint32_t kShards = 10;

// Every count of cents a price up to 100000.00 can have, in shards that run side by side.
class EveryCount : public ::testing::TestWithParam<uint32_t>
{
};

// Where the price of a line of a record with empty texts and quantity 0 begins.
constexpr qsizetype kPriceAt = 15;

} // namespace

// A stored count comes back from every way a price travels: read back as a
// value, written to a list file with six digits and read from it, or typed
// in as the decimal it stands for.
TEST_P(EveryCount, SurvivesEverySaveAndLoad)
{
    const uint32_t first = GetParam() * (kHighestPrice / kShards);
    const uint32_t last = first + kHighestPrice / kShards - (GetParam() + 1 < kShards ? 1 : 0);
    ListFileFormat::Record record;
    QString line;
    for (uint32_t cents = first; cents <= last; ++cents) {
        const float price = FromHundredths(cents);
        ASSERT_EQ(ToHundredths(price), cents);
        ASSERT_EQ(ToHundredths(float(cents) / 100.0f), cents);
        record.price = price;
        line.resize(0);
        ListFileFormat::AppendRecordLine(line, record);
        const float read = *ListFileFormat::ScanFloat(QStringView(line).sliced(kPriceAt));
        ASSERT_EQ(ToHundredths(read), cents) << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryCount, ::testing::Range(0u, kShards));

TEST(Hundredths, DefinedForEveryFloat)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float largest = std::numeric_limits<float>::max();
    const struct
    {
        float value;
        uint32_t cents;
    } cases[] = {
        {nan, 0},
        {-nan, 0},
        {-inf, 0},
        {-largest, 0},
        {-0.0f, 0},
        {std::numeric_limits<float>::denorm_min(), 0},
        {inf, 0xFFFFFFFFu},
        {largest, 0xFFFFFFFFu},
        {42949672.0f, 4294967200u},
        {42949676.0f, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHundredths(c.value), c.cents) << c.value;
    }
}
