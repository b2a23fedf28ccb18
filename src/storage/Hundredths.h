#pragma once

#include <cstdint>

// Prices and the tax rate are kept in the registry as hundredths (cents).
//
// ToHundredths: a value that FromHundredths gives for some count is that
// count, so that a stored count survives every save and load (up to
// 10,000,000, a price of 100000.00, every count has a value of its own).
// Any other value is x 100 truncated toward zero, where a value within one
// single-precision step of a whole hundredth counts as that hundredth: 0.53,
// held as 0.52999997, gives 53 and not 52, and 3.599 gives 359. 0, a
// negative value and NaN give 0; a value too large for 32 bits, infinity
// included, gives the largest count.
uint32_t ToHundredths(float value);
// A stored count back as a value: count x 0.01 in single precision.
float FromHundredths(uint32_t count);
