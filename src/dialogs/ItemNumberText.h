#pragma once

#include <QString>

#include <optional>

// Quantities and prices as the List Item dialog shows and reads them.
namespace ItemNumberText {

// At most six significant digits and no trailing zeros: 1, 2.5, 1.99.
QString Show(float value);
// A decimal number ("2", "-1.5", ".25", "1e3"), blanks around it allowed;
// none for anything else, and for a number no float can hold.
std::optional<float> Read(const QString& text);

} // namespace ItemNumberText
