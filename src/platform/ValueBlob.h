#pragma once

#include "Registry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

// All values of one key packed into one block, the same in memory and in the
// store file: per value the length of its name in UTF-16 units, its type and
// the length of its data (32-bit, little-endian), then the name and the data,
// each padded to four bytes. The block lives in QByteArray storage, which is
// aligned for any number, so names are read where they lie.
namespace ValueBlob {

struct Entry
{
    QStringView name;
    RegType type = RegType::None;
    QByteArrayView data;
};

// Walks the values of a block in order.
class Reader final
{
public:
    explicit Reader(const QByteArray& block) : m_block(block) {}
    // False at the end, or at a malformed part (then Malformed() tells).
    bool Next(Entry* entry);
    bool Malformed() const { return m_malformed; }

private:
    const QByteArray& m_block;
    qsizetype m_at = 0;
    bool m_malformed = false;
};

bool IsWellFormed(const QByteArray& block);
// The value of that name (letter case ignored).
bool Find(const QByteArray& block, const QString& name, Entry* entry);
// The block with the value set (its name keeps the case it already had) or
// added at the end.
QByteArray With(const QByteArray& block, const QString& name, RegType type, QByteArrayView data);
// The block without that value.
QByteArray Without(const QByteArray& block, const QString& name);

} // namespace ValueBlob
