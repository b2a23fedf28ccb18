#include "Hundredths.h"

#include <cmath>
#include <limits>

uint32_t ToHundredths(float value)
{
    if (!(value > 0.0f)) {
        return 0;
    }
    const double hundredths = double(value) * 100.0;
    if (hundredths >= double(std::numeric_limits<uint32_t>::max())) {
        return std::numeric_limits<uint32_t>::max();
    }
    // One step of the float, in hundredths: how far its representation may lie
    // from the decimal value it stands for.
    const double step =
        (double(std::nextafter(value, std::numeric_limits<float>::infinity())) - double(value)) *
        100.0;
    const double nearest = std::round(hundredths);
    return static_cast<uint32_t>(std::fabs(hundredths - nearest) <= step ? nearest
                                                                         : std::floor(hundredths));
}

float FromHundredths(uint32_t count)
{
    return static_cast<float>(count) * 0.01f;
}
