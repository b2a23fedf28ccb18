#pragma once

#include "SettingsList.h"

#include "storage/CPreferences.h"

#include <QString>

#include <array>
#include <cstdint>

// The eight colours of the list page as the Colors dialog offers them, and the
// red, green and blue components it shows and reads. No window is involved.
namespace ColorSettings {

// In the order the dialog lists them; the list keeps this order.
inline constexpr std::array<CSettingEntry, 8> kSettings{{
    {1, 65029}, // Background
    {2, 65013}, // Description
    {3, 65030}, // Header
    {4, 65031}, // Horizontal Lines
    {5, 65032}, // Paper
    {6, 65015}, // Price
    {7, 65012}, // Qty
    {8, 65033}, // Vertical Lines
}};

// The colour a setting stands for; 0 for data no setting carries.
COLORREF Get(const CPreferences& preferences, int32_t data);
// Gives the colour to the setting through the preferences' setters (Paper and
// Background also derive their shades); data no setting carries changes nothing.
void Set(CPreferences& preferences, int32_t data, COLORREF colour);

struct Components
{
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
};

Components Split(COLORREF colour);
// red | green << 8 | blue << 16, each taken as a byte.
COLORREF Join(const Components& components);

// A component that is negative or above 255 (compared as unsigned) becomes 255.
int32_t Limit(int32_t component);

enum class ReadResult
{
    Read,
    NotAWholeNumber, // `value` keeps what it held
    OutOfRange,      // `value` takes the number; beyond 32 bits, the nearest end
};

// A field's text as a whole number, blanks around it and a sign allowed.
ReadResult ReadComponent(const QString& text, int32_t& value);

} // namespace ColorSettings
