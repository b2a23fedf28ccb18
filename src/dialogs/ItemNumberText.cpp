/*
 * Converts between a float and its text, checking the form of the input before its value.
 */
#include "ItemNumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ItemNumberText {

QString Show(float value)
{
    return QString::number(double(value), 'g', 6);
}

std::optional<float> Read(const QString& text)
{
    static const QRegularExpression decimal(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!decimal.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // "1e39" passes the pattern but exceeds the largest float, so it is refused here, before the
    // cast.
    if (!ok || !(std::fabs(value) <= double(std::numeric_limits<float>::max()))) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

} // namespace ItemNumberText
