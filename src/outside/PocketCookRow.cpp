/*
 * Converts one recordset row into a PocketCookRow. Read fetches the fields by column position and
 * passes them through the PocketCookValues helpers: the quantity is scanned out of free text, the
 * price depends on the type the value was stored with, and texts lose their trailing white space
 * except for the raw ingredient.
 */
#include "PocketCookRow.h"

#include <QLocale>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace {

// These are positions in the SELECT list of the import query, so a change of order there must be
// made here too.
constexpr int32_t kQtyColumn = 0;
constexpr int32_t kIngredientColumn = 1;
constexpr int32_t kUnitColumn = 2;
constexpr int32_t kPriceColumn = 3;

bool IsDigit(QChar c)
{
    // Only ASCII digits count; QChar::isDigit would also accept the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

// The end of the digits from `at`.
qsizetype SkipDigits(const QString& text, qsizetype at)
{
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

// Beyond a float's range a value stops at its largest.
float ToFloat(double value)
{
    // Clamped before the cast, since converting a double outside a float's range is undefined. An
    // infinity becomes the largest float.
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

// The decimal number that starts at `at`: digits with a decimal point and
// an exponent; 0 when none starts there.
double LeadingNumber(const QString& text, qsizetype at)
{
    const qsizetype start = at;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        ++at;
    }
    const qsizetype integerEnd = SkipDigits(text, at);
    qsizetype end = integerEnd;
    bool hasDigits = integerEnd > at;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fractionEnd = SkipDigits(text, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    // "5." and ".5" both have digits, while a lone "." or "+" has none.
    if (!hasDigits) {
        return 0.0;
    }
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-')) {
            ++exponent;
        }
        const qsizetype exponentEnd = SkipDigits(text, exponent);
        // An exponent counts only with digits behind it: "1e2" is 100, but "2eggs" stops before
        // the "e" and is 2.
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    // The C locale reads a decimal point whatever the user's locale; past a
    // double's range it gives an infinity, below it 0.
    return QLocale::c().toDouble(QStringView(text).sliced(start, end - start));
}

} // namespace

namespace PocketCookValues {

float Quantity(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace()) {
        ++at;
    }
    float quantity = ToFloat(LeadingNumber(text, at));
    // The number scan stops at the fraction sign, so "1½" is 1 + 0.5 = 1.5 and "½" alone is 0 +
    // 0.5.
    if (text.contains(QChar(0x00BD))) {
        quantity += 0.5f;
    }
    if (text.contains(QChar(0x00BC))) {
        quantity += 0.25f;
    }
    return quantity;
}

float Price(const CAdoValue& value)
{
    switch (value.type) {
    case CAdoValue::Type::Integer:
        // The bits are reinterpreted, not converted: the integer 1065353216 (0x3F800000) is the
        // price 1.0.
        return std::bit_cast<float>(static_cast<uint32_t>(value.integer));
    case CAdoValue::Type::Real:
        return ToFloat(value.real);
    default:
        return 0.0f;
    }
}

QString WithoutTrailingSpace(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) {
        --end;
    }
    return text.first(end);
}

} // namespace PocketCookValues

PocketCookRow PocketCookRow::Read(const CAdoRecordset& recordset)
{
    using namespace PocketCookValues;
    PocketCookRow row;
    row.quantity = Quantity(recordset.GetFieldText(kQtyColumn).ToQString());
    row.ingredient = recordset.GetFieldText(kIngredientColumn).ToQString();
    row.name = WithoutTrailingSpace(row.ingredient);
    row.unit = WithoutTrailingSpace(recordset.GetFieldText(kUnitColumn).ToQString());
    row.price = Price(recordset.GetFieldValue(kPriceColumn));
    return row;
}
