#pragma once

#include <QLocale>

#include <cstdint>

// The language of a locale as a Windows language identifier: the primary
// language in the low 10 bits, the sublanguage above (English US 0x0409,
// French 0x040C, French Canada 0x0C0C). Languages without a number here,
// and the C locale, count as English US.
uint16_t LanguageIdOf(const QLocale& locale);

// The language of a primary language number (the low 10 bits of an
// identifier: 0x09 English, 0x0C French); English for a number not listed.
QLocale::Language LanguageOfNumber(uint32_t primary);

// The identifier of the system's locale.
uint16_t SystemLanguageId();
