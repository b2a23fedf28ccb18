/*
 * Packs, walks and rewrites blocks of named values. Reader steps through a block value by value,
 * and Find, With and Without are built on it; Append is the one writer and lays out each value as
 * Reader expects it. The entries Reader fills in are views into the block, so the block must
 * outlive them unchanged. With and Without build a new block instead of editing the old one.
 */
#include "ValueBlob.h"

#include <QtEndian>

namespace {

constexpr qsizetype kHeaderBytes = 12;

qsizetype Padded(qsizetype bytes)
{
    // Rounds up to a multiple of four: 5 becomes 8, while 0 and 8 stay as they are.
    return (bytes + 3) & ~qsizetype{3};
}

uint32_t NumberAt(const char* at)
{
    return qFromLittleEndian<uint32_t>(at);
}

void AppendNumber(QByteArray& block, uint32_t number)
{
    const uint32_t little = qToLittleEndian(number);
    block.append(reinterpret_cast<const char*>(&little), 4);
}

void AppendPadded(QByteArray& block, const char* bytes, qsizetype size)
{
    block.append(bytes, size);
    block.append(Padded(size) - size, '\0');
}

void Append(QByteArray& block, QStringView name, RegType type, QByteArrayView data)
{
    // The lengths are stored without padding: a name of five units is written as 5 but takes 12
    // bytes, so every reader has to pad again to find the data.
    AppendNumber(block, static_cast<uint32_t>(name.size()));
    AppendNumber(block, static_cast<uint32_t>(type));
    AppendNumber(block, static_cast<uint32_t>(data.size()));
    AppendPadded(block, reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    AppendPadded(block, data.data(), data.size());
}

char16_t AsciiLower(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
}

// Letter case ignored as QStringView::compare ignores it, which folds unit by
// unit, so names of different lengths never match; names of ASCII letters,
// nearly all of them, are compared without the Unicode tables.
bool SameName(QStringView a, QStringView b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y) {
            continue;
        }
        // One non-ASCII unit is enough to need the full comparison: the Kelvin sign U+212A, for
        // one, folds to "k".
        if (x >= 0x80 || y >= 0x80) {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
        if (AsciiLower(x) != AsciiLower(y)) {
            return false;
        }
    }
    return true;
}

} // namespace

namespace ValueBlob {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "names are kept as UTF-16LE");

bool Reader::Next(Entry* entry)
{
    const qsizetype left = m_block.size() - m_at;
    if (left == 0 || m_malformed) {
        return false;
    }
    const char* at = m_block.constData() + m_at;
    m_malformed = left < kHeaderBytes;
    if (m_malformed) {
        return false;
    }
    // Widened before doubling, so that a huge name length cannot wrap around in 32 bits and pass
    // the check below.
    const qsizetype nameBytes = Padded(qsizetype{NumberAt(at)} * 2);
    const qsizetype dataBytes = Padded(NumberAt(at + 8));
    // Both parts count with their padding, so a block that ends within its last padding is
    // malformed too. *entry is still untouched here.
    m_malformed = left - kHeaderBytes < nameBytes || left - kHeaderBytes - nameBytes < dataBytes;
    if (m_malformed) {
        return false;
    }
    entry->name = QStringView(reinterpret_cast<const char16_t*>(at + kHeaderBytes), NumberAt(at));
    entry->type = static_cast<RegType>(NumberAt(at + 4));
    entry->data = QByteArrayView(at + kHeaderBytes + nameBytes, NumberAt(at + 8));
    m_at += kHeaderBytes + nameBytes + dataBytes;
    return true;
}

bool IsWellFormed(const QByteArray& block)
{
    const char* at = block.constData();
    qsizetype left = block.size();
    while (left > 0) {
        if (left < kHeaderBytes) {
            return false;
        }
        // The same sum as in Reader::Next: a name of three units with five bytes of data takes 12
        // + 8 + 8 = 28 bytes. An empty block is well formed.
        const qsizetype size =
            kHeaderBytes + Padded(qsizetype{NumberAt(at)} * 2) + Padded(NumberAt(at + 8));
        if (size > left) {
            return false;
        }
        at += size;
        left -= size;
    }
    return true;
}

bool Find(const QByteArray& block, const QString& name, Entry* entry)
{
    Reader reader(block);
    // When nothing matches, *entry is left at the last value walked, so it means something only
    // after true.
    while (reader.Next(entry)) {
        if (SameName(entry->name, name)) {
            return true;
        }
    }
    return false;
}

QByteArray With(const QByteArray& block, const QString& name, RegType type, QByteArrayView data)
{
    QByteArray result;
    result.reserve(block.size() + kHeaderBytes + Padded(name.size() * 2) + Padded(data.size()));
    bool replaced = false;
    Reader reader(block);
    Entry entry;
    while (reader.Next(&entry)) {
        // The value keeps its place in the block. `data` may even point into `block`, as the
        // result has storage of its own.
        if (!replaced && SameName(entry.name, name)) {
            Append(result, entry.name, type, data);
            replaced = true;
        } else {
            Append(result, entry.name, entry.type, entry.data);
        }
    }
    if (!replaced) {
        Append(result, name, type, data);
    }
    return result;
}

QByteArray Without(const QByteArray& block, const QString& name)
{
    QByteArray result;
    Reader reader(block);
    Entry entry;
    while (reader.Next(&entry)) {
        // A name that is not there gives an equal copy of a well-formed block.
        if (!SameName(entry.name, name)) {
            Append(result, entry.name, entry.type, entry.data);
        }
    }
    return result;
}

} // namespace ValueBlob
