#include "ListFonts.h"

#include "storage/CPreferences.h"

namespace {

// The handheld's screen resolution, to which point sizes are converted.
constexpr int32_t kScreenDpi = 96;

} // namespace

CListFonts CListFonts::FromPreferences(const CPreferences& preferences)
{
    return {MakeListFont(preferences.QtyFont(), preferences.QtySize()),
            MakeListFont(preferences.DescriptionFont(), preferences.DescriptionSize()),
            MakeListFont(preferences.HeaderFont(), preferences.HeaderSize())};
}

QFont MakeListFont(const QString& face, int32_t tenths)
{
    QFont font(face);
    // Tenths of a point to pixels, rounded half away from zero.
    const int64_t scaled = int64_t(tenths) * kScreenDpi;
    const int32_t pixels = int32_t((scaled + 360) / 720);
    if (pixels > 0) {
        font.setPixelSize(pixels);
    }
    return font;
}

QFont MenuFont()
{
    // The page's item font as the preferences give it by default.
    return MakeListFont(CPreferences::kDefaultFace, CPreferences::kDefaultDescriptionSize);
}
