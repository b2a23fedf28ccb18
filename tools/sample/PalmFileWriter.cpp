/*
 * Builds Palm database files in memory and parses the plain text that the tips come from.
 * ReadTipsText turns text into tips, TipsDatabase turns tips into index and text records, and
 * Database lays out any records behind a header and an entry table. Numbers are written big-endian
 * whatever the host's byte order.
 */
#include "PalmFileWriter.h"

#include <QStringList>
#include <QtEndian>

namespace {

constexpr int kNameSize = 32;
// The bytes Database writes ahead of the entry table, from the name to the record count. Offsets
// are computed from it, so a changed header field must change it too.
constexpr uint32_t kHeaderSize = 78;
constexpr uint32_t kEntrySize = 8;
constexpr uint32_t kFirstIndexRecord = 1001;
constexpr uint32_t kFirstTextRecord = 2001;
// 2000-01-01 00:00:00 in seconds since 1904-01-01.
constexpr uint32_t kSampleDate = 3029529600u;

void Append16(QByteArray& bytes, uint16_t value)
{
    const uint16_t big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
}

void Append32(QByteArray& bytes, uint32_t value)
{
    const uint32_t big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
}

// Cuts to size - 1 so that at least one zero byte always ends the text: a 40-byte title in a
// 32-byte field keeps 31 bytes.
QByteArray Padded(QByteArray text, int size)
{
    text.truncate(size - 1);
    return text.leftJustified(size, '\0');
}

} // namespace

namespace PalmFileWriter {

QByteArray Database(const QByteArray& name, const std::vector<Record>& records)
{
    QByteArray bytes = Padded(name, kNameSize);
    Append16(bytes, 0);                    // attributes
    Append16(bytes, 1);                    // version
    for (int date = 0; date < 3; ++date) { // created, modified, backed up
        Append32(bytes, kSampleDate);
    }
    Append32(bytes, 1); // modification number
    Append32(bytes, 0); // application info
    Append32(bytes, 0); // sort info
    bytes.append("DATA", 4);
    bytes.append("Thft", 4);
    Append32(bytes, 0); // unique ID seed
    Append32(bytes, 0); // next record list
    Append16(bytes, uint16_t(records.size()));
    // Two bytes of gap after the table, as Palm's own tools write it.
    uint32_t offset = kHeaderSize + uint32_t(records.size()) * kEntrySize + 2;
    // Offsets count from the start of the file. With two records the first is at 78 + 2 * 8 + 2 =
    // 96, and a first record of 36 bytes puts the second at 132.
    for (const Record& record : records) {
        Append32(bytes, offset);
        bytes.append(char(record.attributes));
        bytes.append(char((record.uniqueId >> 16) & 0xFF));
        bytes.append(char((record.uniqueId >> 8) & 0xFF));
        bytes.append(char(record.uniqueId & 0xFF));
        offset += uint32_t(record.bytes.size());
    }
    // The gap already counted in the first offset; the two must stay equal.
    bytes.append(2, '\0');
    for (const Record& record : records) {
        bytes.append(record.bytes);
    }
    return bytes;
}

QByteArray TipsDatabase(const std::vector<Tip>& tips)
{
    std::vector<Record> records;
    for (size_t i = 0; i < tips.size(); ++i) {
        QByteArray index = Padded(tips[i].title.toLatin1(), kNameSize);
        // The index record ends with the id of its text record, so both loops must number the tips
        // alike. The two id ranges stay apart up to 1000 tips.
        Append32(index, kFirstTextRecord + uint32_t(i));
        records.push_back({kFirstIndexRecord + uint32_t(i), index});
    }
    for (size_t i = 0; i < tips.size(); ++i) {
        QByteArray text = QString(tips[i].text).replace(u'"', QStringLiteral("%quot;")).toLatin1();
        // The closing zero byte is part of the record and counts in its size.
        text.append('\0');
        records.push_back({kFirstTextRecord + uint32_t(i), text});
    }
    return Database("Ledgerly Shopping Tips", records);
}

std::vector<Tip> ReadTipsText(const QString& text)
{
    std::vector<Tip> tips;
    bool inTip = false;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        // Skipped without touching inTip, so a comment line in the middle of a tip does not end
        // it.
        if (trimmed.startsWith(u'#')) {
            continue;
        }
        if (trimmed.isEmpty()) {
            inTip = false;
        } else if (!inTip) {
            tips.push_back({trimmed, QString()});
            inTip = true;
        } else {
            QString& tipText = tips.back().text;
            tipText += (tipText.isEmpty() ? QString() : QStringLiteral("\r\n")) + trimmed;
        }
    }
    return tips;
}

} // namespace PalmFileWriter
