#pragma once

#include <QString>

// The tax rate as the Tax Rate dialog shows and reads it: a percentage with
// two decimals, from 0 to 100, stepped by a quarter point.
namespace TaxRateText {

inline constexpr float kLowest = 0.0f;
inline constexpr float kHighest = 100.0f;
inline constexpr float kStep = 0.25f;

struct Reading
{
    enum class Kind
    {
        InRange,
        // A number, but below 0 or above 100: it still counts as read.
        OutOfRange,
        NotANumber
    };
    Kind kind = Kind::NotANumber;
    // The number read; 0 for a text that is none.
    float value = 0.0f;
};

// A decimal number with an optional sign and a point or a comma ("8.25",
// "8,25", "-3", ".5"), blanks around it allowed.
Reading Read(const QString& text);

// "8.25", "0.00", "100.00".
QString Show(float rate);

// The rate after the arrows reported `step` (-1 up, +1 down): a quarter point
// per step, kept within 0 and 100.
float Step(float rate, int step);

} // namespace TaxRateText
