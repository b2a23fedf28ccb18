#pragma once

#include <QLocale>

#include <cstdint>

// The language of a locale as a Windows language identifier: the primary
// language in the low 10 bits, the sublanguage above (English US 0x0409,
// French 0x040C, French Canada 0x0C0C). Languages without a number here,
// and the C locale, count as English US.
uint16_t LanguageIdOf(const QLocale& locale);

// The identifier of the system's locale.
uint16_t SystemLanguageId();
