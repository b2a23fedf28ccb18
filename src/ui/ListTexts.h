#pragma once

#include <QString>

class CShopItem;

// The texts of the list page's cells, caption and footer.
namespace ListTexts {

// An amount in the user's currency format with two decimals ("$12.50" in a
// US-English locale); NaN and infinities show as zero ("$0.00").
QString MoneyText(float amount);

// The quantity with up to two decimals, then a space and the unit when there is
// one ("2.05", "2.5 lb", "3"); the hundredths are truncated in single precision.
// NaN shows as "0", and a quantity beyond the hundredths an int32 holds as
// "21474836.47" or "-21474836.48".
QString QuantityText(const CShopItem& item);

// The price cell: the unit price for an item of quantity 0 while choosing,
// otherwise price times quantity, without tax.
QString PriceCellText(const CShopItem& item, bool choosing);

// "All Items " for "*", "No Category " for the empty category, else the name
// and a space.
QString CategoryCaption(const QString& category);

// "Total <cart> of <estimated> estimated".
QString FooterText(float cartTotal, float estimatedTotal);

} // namespace ListTexts
