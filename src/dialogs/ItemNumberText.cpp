#include "ItemNumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ItemNumberText {
namespace {

// The decimals of a list file.
constexpr int kMostDecimals = 6;

// With at least `fewest` decimals, as few as read back as `value`.
QString Shortest(float value, int fewest)
{
    for (int decimals = fewest; decimals < kMostDecimals; ++decimals) {
        const QString text = QString::number(double(value), 'f', decimals);
        if (Read(text) == value) {
            return text;
        }
    }
    return QString::number(double(value), 'f', kMostDecimals);
}

} // namespace

QString ShowQuantity(float quantity)
{
    return Shortest(quantity, 0);
}

QString ShowPrice(float price)
{
    // Two decimals stand for the price when they read back as it, or, for a
    // price made from the catalogue's cents, as the float next to it.
    const QString cents = QString::number(double(price), 'f', 2);
    if (const std::optional<float> read = Read(cents)) {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        if (*read == price || *read == std::nextafter(price, kInfinity) ||
            *read == std::nextafter(price, -kInfinity)) {
            return cents;
        }
    }
    return Shortest(price, 3);
}

std::optional<float> Read(const QString& text)
{
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // A comma stands for the point, as French writes decimals.
    const QString number = text.trimmed().replace(u',', u'.');
    if (!decimal.match(number).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !(std::fabs(value) <= double(std::numeric_limits<float>::max()))) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

} // namespace ItemNumberText
