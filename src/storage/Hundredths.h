#pragma once

#include <cstdint>

// Prices and the tax rate are kept in the registry as hundredths: the value
// x 100 in single precision, truncated toward zero. So 0.53, held as
// 0.52999997, gives 52, and 1.99 gives 199. A negative value gives 0 and one
// too large for 32 bits the largest count.
uint32_t ToHundredths(float value);
// A stored count back as a value: count x 0.01 in single precision.
float FromHundredths(uint32_t count);
