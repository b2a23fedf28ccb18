#pragma once

#include <cmath>
#include <concepts>
#include <limits>

// Floating point to integer conversions that give an answer for every value:
// NaN becomes 0, and values beyond the integer's range stop at its ends.
namespace SafeCast {

// Drops the fraction, as a plain conversion does for values in range.
template <std::integral Integer, std::floating_point Real> Integer Truncate(Real value)
{
    using Limits = std::numeric_limits<Integer>;
    // Both ends are held exactly: the lowest is 0 or minus a power of two, and
    // the first value past the highest is a power of two.
    constexpr Real lowest = Real(Limits::lowest());
    constexpr Real pastHighest = Real(Limits::max() / 2 + 1) * Real(2);
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= lowest) {
        return Limits::lowest();
    }
    if (value >= pastHighest) {
        return Limits::max();
    }
    return static_cast<Integer>(value);
}

// The nearest integer, halves away from zero.
template <std::integral Integer, std::floating_point Real> Integer Round(Real value)
{
    return Truncate<Integer>(std::round(value));
}

} // namespace SafeCast
