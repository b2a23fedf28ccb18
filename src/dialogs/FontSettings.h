#pragma once

#include "SettingsList.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class CPreferences;

// The three fonts of the list page as the Fonts dialog offers them, and the
// texts it shows and reads. Sizes are kept in tenths of a point and shown in
// whole points. No window is involved.
namespace FontSettings {

// The list sorts them by their text.
inline constexpr std::array<CSettingEntry, 3> kSettings{{
    {0, 65013}, // Description
    {1, 65012}, // Qty
    {2, 65030}, // Header
}};

// Face and size of the font a setting stands for; empty and 0 for data no
// setting carries.
QString FaceOf(const CPreferences& preferences, int32_t data);
int32_t SizeOf(const CPreferences& preferences, int32_t data);
// Gives the font face and size through the preferences' setters.
void Set(CPreferences& preferences, int32_t data, const QString& face, int32_t size);

// A size in tenths shown in whole points: 125 shows as "12".
QString SizeText(int32_t tenths);
// The whole number at the start of `text` (blanks and a sign before it, and
// anything after it, allowed; 0 without a digit; beyond 32 bits its nearest
// end) in tenths, the product also kept within 32 bits: "16" gives 160.
int32_t SizeFromText(const QString& text);

// The first of `entries` that begins with `prefix` ignoring letter case; -1
// when none does.
int FirstStartingWith(const QStringList& entries, const QString& prefix);

// The face list from the font families in the order the system gives them:
// a family equal to an earlier one ignoring letter case is skipped; sorted.
QStringList FaceList(const QStringList& families);

} // namespace FontSettings
