#pragma once

#include <cstdint>

// Prices and the tax rate are kept in the registry as hundredths: the value
// x 100 truncated toward zero, where a value within one single-precision step
// of a whole hundredth counts as that hundredth. So 0.53, held as 0.52999997,
// gives 53 and not 52, 3.599 gives 359, and a stored count read back
// (FromHundredths) always gives the same count again, up to 65536.00: values
// do not lose a cent on every save and load. A negative value gives 0 and one
// too large for 32 bits the largest count.
uint32_t ToHundredths(float value);
// A stored count back as a value: count x 0.01 in single precision.
float FromHundredths(uint32_t count);
