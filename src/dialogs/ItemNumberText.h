#pragma once

#include <QString>

#include <optional>

// Quantities and prices as the List Item dialog shows and reads them.
namespace ItemNumberText {

// A quantity with the six decimals a list file keeps, as few as give the
// same value back and no trailing zeros: 1, 2.5, 0.333333.
QString ShowQuantity(float quantity);
// A price with two decimals whatever its size (2.50, 12345.67), more, up to
// six, only when the price has them.
QString ShowPrice(float price);
// A decimal number with a point or a comma ("2", "-1.5", "2,50", ".25",
// "1e3"), blanks around it allowed; none for anything else, and for a number
// no float can hold.
std::optional<float> Read(const QString& text);

} // namespace ItemNumberText
