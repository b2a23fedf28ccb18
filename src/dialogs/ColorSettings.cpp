/*
 * Maps setting numbers to the colours in the preferences, and converts colours to and from
 * separate components and typed text. ReadComponent reports numbers outside 0 to 255 but still
 * stores them, so a caller can pass them to Limit. The functions keep no state between calls.
 */
#include "ColorSettings.h"

#include <algorithm>
#include <limits>

namespace ColorSettings {

COLORREF Get(const CPreferences& preferences, int32_t data)
{
    // These numbers must match the first values in kSettings and the cases in Set.
    switch (data) {
    case 1:
        return preferences.BackgroundColor();
    case 2:
        return preferences.DescriptionColor();
    case 3:
        return preferences.HeaderColor();
    case 4:
        return preferences.HorizontalLinesColor();
    case 5:
        return preferences.PaperColor();
    case 6:
        return preferences.PriceColor();
    case 7:
        return preferences.QtyColor();
    case 8:
        return preferences.VerticalLinesColor();
    default:
        return 0;
    }
}

void Set(CPreferences& preferences, int32_t data, COLORREF colour)
{
    switch (data) {
    case 1:
        preferences.SetBackgroundColor(colour);
        break;
    case 2:
        preferences.SetDescriptionColor(colour);
        break;
    case 3:
        preferences.SetHeaderColor(colour);
        break;
    case 4:
        preferences.SetHorizontalLinesColor(colour);
        break;
    case 5:
        preferences.SetPaperColor(colour);
        break;
    case 6:
        preferences.SetPriceColor(colour);
        break;
    case 7:
        preferences.SetQtyColor(colour);
        break;
    case 8:
        preferences.SetVerticalLinesColor(colour);
        break;
    default:
        break;
    }
}

Components Split(COLORREF colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

COLORREF Join(const Components& components)
{
    // The casts keep just the low byte, so 256 would become 0; Limit turns it into 255 if applied
    // first.
    return Rgb(uint8_t(components.red), uint8_t(components.green), uint8_t(components.blue));
}

int32_t Limit(int32_t component)
{
    // As unsigned, -1 is 4294967295, so one comparison catches both negative and too large values.
    return uint32_t(component) > 255 ? 255 : component;
}

ReadResult ReadComponent(const QString& text, int32_t& value)
{
    const QString number = text.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < number.size() && (number[at] == QLatin1Char('+') || number[at] == QLatin1Char('-'))) {
        negative = number[at] == QLatin1Char('-');
        ++at;
    }
    // Empty text and a sign on its own both end here, before value is touched.
    if (at == number.size()) {
        return ReadResult::NotAWholeNumber;
    }
    // Past 32 bits the number only needs to stay beyond them.
    constexpr int64_t kBeyond = int64_t{std::numeric_limits<int32_t>::max()} + 2;
    int64_t magnitude = 0;
    for (; at < number.size(); ++at) {
        const QChar c = number[at];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return ReadResult::NotAWholeNumber;
        }
        // Capping at every digit keeps the 64-bit product from overflowing however long the text
        // is, while later characters are still checked.
        magnitude = std::min(magnitude * 10 + (c.unicode() - '0'), kBeyond);
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    value = int32_t(std::clamp<int64_t>(signedValue, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()));
    // The range test uses the number before clamping: "300" stores 300 and returns OutOfRange,
    // while "-0" stores 0 and returns Read.
    return signedValue >= 0 && signedValue <= 255 ? ReadResult::Read : ReadResult::OutOfRange;
}

} // namespace ColorSettings
