#include "ColumnWidths.h"

#include "ListFonts.h"
#include "ListStrings.h"
#include "ListTexts.h"

#include "platform/ResourceModule.h"

#include <QFontMetrics>

#include <algorithm>

void WidenTextColumns(CListLayout::Metrics& metrics, const CListFonts& fonts, QPaintDevice* device)
{
    // Titles are drawn in the Header font, prices in the Description font.
    const QFontMetrics header(fonts.header, device);
    const QFontMetrics description(fonts.description, device);
    metrics.locationWidth =
        std::max(metrics.locationWidth,
                 header.horizontalAdvance(Resources::LoadString(ListStrings::kLocTitle)));
    metrics.priceWidth =
        std::max(metrics.priceWidth, description.horizontalAdvance(ListTexts::MoneyText(99.99f)));
}
