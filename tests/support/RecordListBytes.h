#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>

// One record of the old record list file, for tests that read such files:
// record value, name length, name (UTF-16), quantity, unit length, unit,
// price, coupon, purchased; numbers little-endian.
inline QByteArray RecordListBytes(uint32_t value, const QString& name, float quantity,
                                  const QString& unit, float price, uint32_t coupon,
                                  uint32_t purchased)
{
    QByteArray bytes;
    const auto put32 = [&](uint32_t v) {
        char raw[4];
        qToLittleEndian(v, raw);
        bytes.append(raw, 4);
    };
    const auto putFloat = [&](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        put32(bits);
    };
    const auto putText = [&](const QString& text) {
        put32(uint32_t(text.size()));
        for (const QChar c : text) {
            char raw[2];
            qToLittleEndian(c.unicode(), raw);
            bytes.append(raw, 2);
        }
    };
    put32(value);
    putText(name);
    putFloat(quantity);
    putText(unit);
    putFloat(price);
    put32(coupon);
    put32(purchased);
    return bytes;
}
