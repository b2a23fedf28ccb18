/*
 * Maps the font settings numbered 0 to 2 to the matching getters and setters of CPreferences, and
 * converts between stored sizes and the text of a size field. The numbers are the data of the
 * entries in kSettings, so the three switches must stay in step with that table. The remaining
 * functions are text and list helpers that keep no state.
 */
#include "FontSettings.h"

#include "SortedLists.h"

#include "storage/CPreferences.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace FontSettings {
QString FaceOf(const CPreferences& preferences, int32_t data)
{
    switch (data) {
    case 0:
        return preferences.DescriptionFont();
    case 1:
        return preferences.QtyFont();
    case 2:
        return preferences.HeaderFont();
    default:
        return {};
    }
}

int32_t SizeOf(const CPreferences& preferences, int32_t data)
{
    switch (data) {
    case 0:
        return preferences.DescriptionSize();
    case 1:
        return preferences.QtySize();
    case 2:
        return preferences.HeaderSize();
    default:
        return 0;
    }
}

void Set(CPreferences& preferences, int32_t data, const QString& face, int32_t size)
{
    switch (data) {
    case 0:
        preferences.SetDescriptionFont(face, size);
        break;
    case 1:
        preferences.SetQtyFont(face, size);
        break;
    case 2:
        preferences.SetHeaderFont(face, size);
        break;
    // An unknown number changes nothing, in line with the empty face and size 0 that the getters
    // give for it.
    default:
        break;
    }
}

QString SizeText(int32_t tenths)
{
    // The division drops the tenths, so 125 becomes "12" and reads back through SizeFromText as
    // 120.
    return QString::number(tenths / 10);
}

int32_t SizeFromText(const QString& text)
{
    // Read by hand because QString::toInt refuses text that goes on after the number; here "12 pt"
    // gives 120.
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace()) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    // One above the largest int32_t, so that the magnitude of the smallest one, 2147483648, can
    // still be reached.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t points = 0;
    for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); ++at) {
        // Capped after each digit, so a digit string of any length cannot overflow 64 bits.
        points = std::min(points * 10 + (text[at].unicode() - '0'), kLimit);
    }
    const int64_t tenths = (negative ? -points : points) * 10;
    // The product can leave the 32-bit range even when the number did not: "300000000" gives
    // 3000000000, cut to 2147483647.
    return int32_t(std::clamp<int64_t>(tenths, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

int FirstStartingWith(const QStringList& entries, const QString& prefix)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(prefix, Qt::CaseInsensitive)) {
            return i;
        }
    }
    return -1;
}

QStringList FaceList(const QStringList& families)
{
    QStringList faces;
    QSet<QString> seen;
    for (const QString& family : families) {
        // The folded name serves only as the key for comparing; the list keeps the spelling of the
        // first family met.
        const QString folded = family.toCaseFolded();
        if (!seen.contains(folded)) {
            seen.insert(folded);
            faces << family;
        }
    }
    std::stable_sort(faces.begin(), faces.end(), SortsBefore);
    return faces;
}

} // namespace FontSettings
