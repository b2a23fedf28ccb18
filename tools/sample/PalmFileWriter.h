#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// Writes Palm OS record databases (PDB files) as the tips publisher lays
// them out, for the sample set-up and for tests.
namespace PalmFileWriter {

struct Record
{
    uint32_t uniqueId = 0;
    QByteArray bytes;
    uint8_t attributes = 0;
};

// The header named `name` (cut to 31 bytes), the entry table and the
// records' bytes in order, each record's offset where its bytes begin.
QByteArray Database(const QByteArray& name, const std::vector<Record>& records);

struct Tip
{
    QString title;
    QString text;
};

// Index record 1001 + i names tip i's title and its text record, 2001 + i;
// texts keep a double quote as "%quot;". Text is written in the 8-bit code
// page, a title cut to 31 bytes.
QByteArray TipsDatabase(const std::vector<Tip>& tips);

// The tips of a text file: each tip is a title line followed by its text
// lines, tips parted by an empty line; the lines of one text are joined with
// line ends. Lines starting with "#" are left out.
std::vector<Tip> ReadTipsText(const QString& text);

} // namespace PalmFileWriter
