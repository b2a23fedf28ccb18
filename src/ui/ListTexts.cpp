#include "ListTexts.h"

#include "ListStrings.h"

#include "core/CShopItem.h"
#include "core/SafeCast.h"
#include "platform/ResourceModule.h"

#include <QLocale>

#include <cmath>

namespace ListTexts {

QString MoneyText(float amount)
{
    // An amount that is no number, or that overflowed in a product or a sum,
    // has no value worth showing: it shows as zero. Any other is rounded to
    // cents first, then handed to the locale's currency format.
    const double shown = std::isfinite(amount) ? double(amount) : 0.0;
    const QString plain = QString::asprintf("%1.02f", shown);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok) {
        return {};
    }
    const QLocale locale;
    return locale.toCurrencyString(value, locale.currencySymbol(), 2);
}

QString QuantityText(const CShopItem& item)
{
    // NaN shows as 0; hundredths beyond an int32 show as its nearest end.
    const int32_t q = SafeCast::Truncate<int32_t>(item.GetQuantity() * 100.0f);
    // Negated as unsigned, because the lowest int32, -2147483648, has no positive counterpart in
    // int32.
    const uint32_t magnitude = q < 0 ? 0u - uint32_t(q) : uint32_t(q);
    QString text = q < 0 ? QStringLiteral("-") : QString();
    if (magnitude % 100 == 0) {
        text += QString::number(magnitude / 100);
    } else if (magnitude % 10 == 0) {
        text += QString::asprintf("%u.%u", magnitude / 100, (magnitude % 100) / 10);
    } else {
        // The padding keeps the zero of 205 hundredths, "2.05"; without it the text would read
        // "2.5".
        text += QString::asprintf("%u.%02u", magnitude / 100, magnitude % 100);
    }
    if (!item.GetUnit().isEmpty()) {
        text += QLatin1Char(' ') + item.GetUnit();
    }
    return text;
}

QString PriceCellText(const CShopItem& item, bool choosing)
{
    // Multiplying by 0 would hide what the item costs just when the user is deciding whether to
    // take it.
    if (choosing && item.GetQuantity() == 0.0f) {
        return MoneyText(item.GetPrice());
    }
    return MoneyText(item.GetPrice() * item.GetQuantity());
}

QString CategoryCaption(const QString& category)
{
    QString caption;
    if (category == QLatin1String("*")) {
        caption = Resources::LoadString(ListStrings::kAllItems);
    } else if (category.isEmpty()) {
        caption = Resources::LoadString(ListStrings::kNoCategory);
    } else {
        caption = category;
    }
    return caption + QLatin1Char(' ');
}

QString FooterText(float cartTotal, float estimatedTotal)
{
    // Passing both amounts to one arg call fills the places in a single pass, so the first
    // amount's text is not searched for markers.
    return Resources::LoadString(ListStrings::kFooter)
        .arg(MoneyText(cartTotal), MoneyText(estimatedTotal));
}

} // namespace ListTexts
