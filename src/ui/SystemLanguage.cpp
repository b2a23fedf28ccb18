/*
 * Translates between Qt locales and Windows language ids, which hold the primary language in the
 * low ten bits and the sublanguage above them. LanguageIdOf combines both tables into a full id,
 * and LanguageOfNumber goes back from a primary number alone. Both fall back to English for what
 * the tables lack.
 */
#include "SystemLanguage.h"

namespace {

struct Primary
{
    QLocale::Language language;
    uint16_t id;
};

// Searched by language in one direction and by id in the other, with the first match taken, so
// both must stay unique for the two lookups to agree.
constexpr Primary kPrimaries[] = {
    {QLocale::Arabic, 0x01},     {QLocale::Bulgarian, 0x02},       {QLocale::Catalan, 0x03},
    {QLocale::Chinese, 0x04},    {QLocale::Czech, 0x05},           {QLocale::Danish, 0x06},
    {QLocale::German, 0x07},     {QLocale::Greek, 0x08},           {QLocale::English, 0x09},
    {QLocale::Spanish, 0x0A},    {QLocale::Finnish, 0x0B},         {QLocale::French, 0x0C},
    {QLocale::Hebrew, 0x0D},     {QLocale::Hungarian, 0x0E},       {QLocale::Icelandic, 0x0F},
    {QLocale::Italian, 0x10},    {QLocale::Japanese, 0x11},        {QLocale::Korean, 0x12},
    {QLocale::Dutch, 0x13},      {QLocale::NorwegianBokmal, 0x14}, {QLocale::Polish, 0x15},
    {QLocale::Portuguese, 0x16}, {QLocale::Romanian, 0x18},        {QLocale::Russian, 0x19},
    {QLocale::Croatian, 0x1A},   {QLocale::Slovak, 0x1B},          {QLocale::Swedish, 0x1D},
    {QLocale::Turkish, 0x1F},
};

struct Sublanguage
{
    QLocale::Language language;
    QLocale::Territory territory;
    uint16_t sub;
};

// Sublanguages other than the default one (1).
constexpr Sublanguage kSublanguages[] = {
    {QLocale::English, QLocale::UnitedKingdom, 2}, {QLocale::English, QLocale::Australia, 3},
    {QLocale::English, QLocale::Canada, 4},        {QLocale::English, QLocale::NewZealand, 5},
    {QLocale::English, QLocale::Ireland, 6},       {QLocale::French, QLocale::Belgium, 2},
    {QLocale::French, QLocale::Canada, 3},         {QLocale::French, QLocale::Switzerland, 4},
    {QLocale::French, QLocale::Luxembourg, 5},     {QLocale::German, QLocale::Switzerland, 2},
    {QLocale::German, QLocale::Austria, 3},        {QLocale::Spanish, QLocale::Mexico, 2},
    {QLocale::Portuguese, QLocale::Portugal, 2},   {QLocale::Chinese, QLocale::China, 2},
};

constexpr uint16_t kEnglishUs = 0x0409;

} // namespace

uint16_t LanguageIdOf(const QLocale& locale)
{
    for (const Primary& primary : kPrimaries) {
        if (primary.language != locale.language()) {
            continue;
        }
        // A territory without an entry keeps the default: German in Germany gives 1 << 10 | 0x07 =
        // 0x0407, while Austria's 3 gives 0x0C07.
        uint16_t sub = 1;
        for (const Sublanguage& s : kSublanguages) {
            if (s.language == locale.language() && s.territory == locale.territory()) {
                sub = s.sub;
            }
        }
        return uint16_t(sub << 10 | primary.id);
    }
    // Reached when the language itself is not in the table, as with Ukrainian; the territory is
    // then ignored.
    return kEnglishUs;
}

// Expects the primary number without sublanguage bits: 0x07 gives German, but the full id 0x0407
// matches no entry and gives English.
QLocale::Language LanguageOfNumber(uint32_t primary)
{
    for (const Primary& entry : kPrimaries) {
        if (entry.id == primary) {
            return entry.language;
        }
    }
    return QLocale::English;
}

uint16_t SystemLanguageId()
{
    // Asks for the system's locale instead of a default QLocale, which a program can change with
    // setDefault.
    return LanguageIdOf(QLocale::system());
}
