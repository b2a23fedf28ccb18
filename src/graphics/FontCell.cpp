/*
 * Measures a font's ascent and descent in pixels and remembers each result under the font's key,
 * so a table is read only for a font not met before.
 */
#include "FontCell.h"

#include "core/SafeCast.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <QString>

namespace {

CFontCell Measure(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    constexpr qsizetype kWinAscent = 74;
    // The two values fill bytes 74 to 77, so a table that ends sooner cannot be used.
    if (os2.size() < kWinAscent + 4 || raw.unitsPerEm() <= 0) {
        const QFontMetrics metrics(font);
        return {metrics.ascent(), metrics.descent()};
    }
    const auto unsigned16 = [&os2](qsizetype at) {
        return (uint8_t(os2[at]) << 8) | uint8_t(os2[at + 1]);
    };
    // The table counts in font units: at 16 pixels and 2048 units per em, 2000 becomes 15.625 and
    // rounds to 16.
    const qreal scale = raw.pixelSize() / raw.unitsPerEm();
    return {SafeCast::Round<int>(unsigned16(kWinAscent) * scale),
            SafeCast::Round<int>(unsigned16(kWinAscent + 2) * scale)};
}

} // namespace

CFontCell CFontCell::Of(const QFont& font)
{
    // Every rendering measures its fonts; reading the font's table each time
    // would cost more than the rest of the measuring.
    static QHash<QString, CFontCell> measured;
    const QString key = font.key();
    const auto found = measured.constFind(key);
    if (found != measured.constEnd()) {
        return found.value();
    }
    const CFontCell cell = Measure(font);
    measured.insert(key, cell);
    return cell;
}
