/*
 * Decodes bytes without any failure case: 0x80 to 0x9F go through a table, all others widen
 * unchanged.
 */
#include "SystemCodePage.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; the other bytes are the Latin-1 characters of their value.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

} // namespace

namespace SystemCodePage {

QString ToUnicode(QByteArrayView bytes)
{
    // The characters start out unset; the loop must write exactly one per byte to leave none
    // undefined.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Where char is signed, 0x80 would be negative, miss the range test and widen to 0xFF80;
        // as unsigned it picks kHighControls[0], U+20AC.
        const auto value = static_cast<unsigned char>(byte);
        *out++ =
            QChar(value >= 0x80 && value < 0xA0 ? kHighControls[value - 0x80] : char16_t(value));
    }
    return text;
}

} // namespace SystemCodePage
