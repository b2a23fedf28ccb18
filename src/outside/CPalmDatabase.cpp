/*
 * Turns the bytes of a PDB file into header fields and a list of records that can be looked up by
 * unique ID. ReadFile collects the bytes under a size limit and hands them to ParseRecordDatabase,
 * which reads the header at fixed offsets and then walks the entry table. Each entry that passes
 * the bounds check goes through AddRecord, which keeps the record list, the ID index and the next
 * free ID in step; FindRecord relies on that index.
 */
#include "CPalmDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace {

constexpr uint32_t kMinimumLength = 80;
constexpr uint32_t kNameSize = 32;
constexpr qint64 kChunkSize = 4096;
constexpr uint32_t kSecondsPerDay = 86400;

uint16_t Unsigned16(const uint8_t* at)
{
    return qFromBigEndian<uint16_t>(at);
}

uint32_t Unsigned32(const uint8_t* at)
{
    return qFromBigEndian<uint32_t>(at);
}

// No byte swap: the four bytes keep their file order in memory, so the numeric value depends on
// the machine. "DATA" reads as 0x41544144 on a little-endian one.
uint32_t InFileOrder(const uint8_t* at)
{
    uint32_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Seconds since 1904-01-01 00:00:00.
QDateTime PalmDate(uint32_t seconds)
{
    static const QDateTime start(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC);
    return start.addDays(seconds / kSecondsPerDay).addSecs(seconds % kSecondsPerDay);
}

// The 8-bit name widened to UTF-16, up to its first NUL within the field.
CQvString PalmName(const uint8_t* field)
{
    CByteBuffer buffer;
    buffer.SetBytes(field, kNameSize);
    const uint8_t* wide = buffer.Widen();
    const uint32_t units = buffer.GetLength() / 2;
    QString name;
    for (uint32_t i = 0; i < units; ++i) {
        char16_t unit = 0;
        std::memcpy(&unit, wide + size_t{2} * i, sizeof unit);
        if (unit == 0) {
            break;
        }
        name += QChar(unit);
    }
    return CQvString(name);
}

} // namespace

bool CPalmDatabase::ReadFile(const QString& path)
{
    // A device or a pipe could deliver bytes for ever.
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray bytes;
    char chunk[kChunkSize];
    qint64 delivered = 0;
    while ((delivered = file.read(chunk, kChunkSize)) > 0) {
        // Checked before appending, so the buffer never exceeds the limit and its size fits the
        // uint32_t passed on below.
        if (bytes.size() + delivered > qsizetype(kLargestFile)) {
            return false;
        }
        bytes.append(chunk, delivered);
    }
    // The loop ends both at the end of the file (0) and on a read error (-1); only the error is
    // refused.
    if (delivered < 0) {
        return false;
    }
    return ParseRecordDatabase(reinterpret_cast<const uint8_t*>(bytes.constData()),
                               uint32_t(bytes.size()));
}

bool CPalmDatabase::ParseRecordDatabase(const uint8_t* bytes, uint32_t length)
{
    if (!bytes || length < kMinimumLength) {
        return false;
    }
    m_name = PalmName(bytes);
    m_attributes = Unsigned16(bytes + 32);
    m_creationDate = PalmDate(Unsigned32(bytes + 36));
    m_modificationDate = PalmDate(Unsigned32(bytes + 40));
    m_lastBackupDate = PalmDate(Unsigned32(bytes + 44));
    m_modificationNumber = Unsigned32(bytes + 48);
    m_type = InFileOrder(bytes + 60);
    m_creator = InFileOrder(bytes + 64);
    m_uniqueIdSeed = Unsigned32(bytes + 68);
    const uint32_t count = Unsigned16(bytes + 76);

    if (kHeaderSize + uint64_t{count} * kEntrySize > length) {
        return false;
    }
    const auto entryAt = [bytes](uint32_t entry) {
        return bytes + kHeaderSize + size_t{entry} * kEntrySize;
    };
    const auto offsetOf = [entryAt](uint32_t entry) { return Unsigned32(entryAt(entry)); };
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = entryAt(i);
        const uint32_t offset = offsetOf(i);
        // An entry stores no length: a record runs to the next one's offset, the last to the end
        // of the file. Offsets 100 and 130 in 150 bytes give lengths 30 and 20; equal offsets give
        // an empty record.
        const uint32_t end = i + 1 < count ? offsetOf(i + 1) : length;
        if (offset > length || end > length || end < offset) {
            return false;
        }
        const uint32_t uniqueId = (uint32_t{entry[5]} << 16) | (uint32_t{entry[6]} << 8) | entry[7];
        AddRecord(bytes + offset, end - offset, uniqueId);
    }
    return true;
}

void CPalmDatabase::AddRecord(const uint8_t* bytes, uint32_t length, uint32_t uniqueId)
{
    // Stored IDs push the counter past themselves before a zero ID draws from it: 5, 0, 3 become
    // 5, 6, 3, and the counter ends at 7.
    if (uniqueId >= m_nextUniqueId) {
        m_nextUniqueId = uniqueId + 1;
    }
    if (uniqueId == 0) {
        uniqueId = m_nextUniqueId++;
    }
    // Must precede the append, while the list's size is still the new record's position. A
    // repeated ID keeps its first position.
    if (!m_firstWithId.contains(uniqueId)) {
        m_firstWithId.insert(uniqueId, m_records.size());
    }
    m_records.emplace_back(kRecordAttributes, bytes, length, uniqueId);
}

const CPalmRecord* CPalmDatabase::FindRecord(uint32_t uniqueId) const
{
    const auto found = m_firstWithId.constFind(uniqueId);
    return found == m_firstWithId.cend() ? nullptr : &m_records[*found];
}
