#include "ColumnWidths.h"

#include "ListFonts.h"
#include "ListStrings.h"
#include "ListTexts.h"

#include "platform/ResourceModule.h"

#include <QFontMetrics>

#include <algorithm>

void WidenTextColumns(CListLayout::Metrics& metrics, const CListFonts& fonts, QPaintDevice* device)
{
    // Measured like the letters and digits they stand beside: in the
    // Description font, which leaves the title, drawn in the smaller Header
    // font by default, some room on either side.
    const QFontMetrics description(fonts.description, device);
    metrics.locationWidth =
        std::max(metrics.locationWidth,
                 description.horizontalAdvance(Resources::LoadString(ListStrings::kLocTitle)));
    metrics.priceWidth =
        std::max(metrics.priceWidth, description.horizontalAdvance(ListTexts::MoneyText(99.99f)));
}
