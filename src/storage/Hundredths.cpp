#include "Hundredths.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

constexpr uint32_t kLargest = std::numeric_limits<uint32_t>::max();

// value x 100 truncated, or the whole hundredth within one float step of it.
uint32_t Truncated(float value, double hundredths)
{
    // One step of the float, in hundredths: how far its representation may lie
    // from the decimal value it stands for.
    const double step =
        (double(std::nextafter(value, std::numeric_limits<float>::infinity())) - double(value)) *
        100.0;
    const double nearest = std::round(hundredths);
    return static_cast<uint32_t>(std::fabs(hundredths - nearest) <= step ? nearest
                                                                         : std::floor(hundredths));
}

} // namespace

uint32_t ToHundredths(float value)
{
    if (!(value > 0.0f)) {
        return 0;
    }
    const double hundredths = double(value) * 100.0;
    if (hundredths >= double(kLargest)) {
        return kLargest;
    }
    // FromHundredths rounds twice (0.01 is no float), so the count it came
    // from may lie a hundredth beside the nearest one.
    const auto nearest = static_cast<int64_t>(std::round(hundredths));
    for (const int64_t count : {nearest, nearest - 1, nearest + 1}) {
        if (count >= 0 && count <= kLargest && FromHundredths(uint32_t(count)) == value) {
            return uint32_t(count);
        }
    }
    return Truncated(value, hundredths);
}

float FromHundredths(uint32_t count)
{
    return static_cast<float>(count) * 0.01f;
}
