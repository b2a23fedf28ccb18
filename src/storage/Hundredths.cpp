#include "Hundredths.h"

#include <limits>

uint32_t ToHundredths(float value)
{
    const float hundredths = value * 100.0f;
    if (!(hundredths > 0.0f)) {
        return 0;
    }
    if (hundredths >= 4294967296.0f) {
        return std::numeric_limits<uint32_t>::max();
    }
    return static_cast<uint32_t>(hundredths);
}

float FromHundredths(uint32_t count)
{
    return static_cast<float>(count) * 0.01f;
}
