#pragma once

#include "PalmFileWriter.h"

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <vector>

// Bytes of Palm database files for tests, with the means to break them.
namespace PalmBytes {

inline constexpr int kEntryTable = 78;

inline void Put16(QByteArray& bytes, int at, uint16_t value)
{
    qToBigEndian(value, bytes.data() + at);
}

inline void Put32(QByteArray& bytes, int at, uint32_t value)
{
    qToBigEndian(value, bytes.data() + at);
}

// The offset field of entry `entry`.
inline int OffsetField(int entry)
{
    return kEntryTable + 8 * entry;
}

// A copy in a block of exactly its size, so that a read past its end is
// caught by the address sanitizer.
inline std::vector<uint8_t> Exact(const QByteArray& bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

inline PalmFileWriter::Record Record(uint32_t id, const QByteArray& bytes, uint8_t attributes = 0)
{
    return {id, bytes, attributes};
}

} // namespace PalmBytes
