#include "TaxRateText.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace TaxRateText {

Reading Read(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    // A comma stands for the point, as French writes decimals.
    const QString trimmed = text.trimmed().replace(u',', u'.');
    if (!decimal.match(trimmed).hasMatch()) {
        return {};
    }
    // A number too large for a float is out of range all the same; it is
    // held as the largest float so that converting it stays defined.
    constexpr double largest = std::numeric_limits<float>::max();
    // Adding 0 turns "-0" into 0, which shows without a sign.
    const double number = std::clamp(trimmed.toDouble(), -largest, largest) + 0.0;
    const auto value = static_cast<float>(number);
    const bool inRange = value >= kLowest && value <= kHighest;
    return {inRange ? Reading::Kind::InRange : Reading::Kind::OutOfRange, value};
}

QString Show(float rate)
{
    return QString::asprintf("%.02f", double(rate));
}

float Step(float rate, int step)
{
    const float stepped = rate - kStep * float(step);
    if (stepped <= kLowest) {
        return kLowest;
    }
    if (stepped >= kHighest) {
        return kHighest;
    }
    return stepped;
}

} // namespace TaxRateText
