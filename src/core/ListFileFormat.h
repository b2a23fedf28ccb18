#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The list file: comma-separated text with a header line, one record line per
// item of the list and then one per memorized item of the catalogue. It is
// written as UTF-16 little-endian without a mark, lines ending in CR LF. The
// reader also takes 8-bit files (ISO 8859-1), UTF-8 and the old binary record
// list file.
namespace ListFileFormat {

inline constexpr int kFieldCount = 7;
// The bounds within which a read record is accepted.
inline constexpr float kMaxQuantity = 1000.0f;
inline constexpr float kMaxPrice = 100000.0f;
using Fields = std::array<QString, kFieldCount>;

// One record line's values, as the program holds them.
struct Record
{
    QString name;
    QString unit;
    float quantity = 0.0f;
    // Never negative; taxable items carry a negative price in the file.
    float price = 0.0f;
    bool coupon = false;
    bool purchased = false;
    bool taxable = false;
    bool oneTime = false;
    // The stored categories text, for example +*(03)+Dairy+Produce(12)+.
    QString categories;
};

// ---- Writing ----

// "Name, Unit, Qty, Price, Coupon, Purchased, Categories" and CR LF.
void AppendHeaderLine(QString& text);
// "name","unit",qty,price,coupon,purchased,"categories" and CR LF, with six
// digits after the point, "(Once)" after a one-time name and the price
// negated for a taxable item. Lines are never cut, however long.
void AppendRecordLine(QString& text, const Record& record);
// UTF-16 little-endian code units, no mark. Characters up to U+00FF become
// one unit each (the byte and 0); characters above keep their own units.
QByteArray Encode(const QString& text);

// ---- Reading ----

// The value that reading gives back once the file has written it with six
// decimals: a quantity written as 0.000000 is 0, and never a negative zero.
float AtFilePrecision(float value);

// A real number as "%f" scans it: leading white space, optional sign, digits
// with an optional fraction, an optional exponent; the number ends at the
// first character that cannot continue it. None when no digit is found.
std::optional<float> ScanFloat(QStringView text);

// Fields 0 to count - 1 of a line, cut at any character of `delimiters`: a
// quoted part (" or ') hides the delimiters inside it and is a field's whole
// result when the field holds one; an unbalanced quote is passed over; asking
// beyond the last field gives the last field. Each result is trimmed.
QStringList SplitFields(QStringView line, int count, QStringView delimiters);
// Field n alone.
QString Field(QStringView line, int n, QStringView delimiters);
// The seven record fields, cut at comma, TAB, LF and CR.
Fields RecordFields(QStringView line);

// A header line: field 0 reads as "Name" and field 6 as "Categories" (anywhere in the file).
bool IsHeader(const Fields& fields);

// The values of a record line: enclosing quotes, the characters no item text
// holds (ItemText.h) and then white space at the ends cleaned from name, unit
// and categories, the "(Once)" marker (any letter case) taken off the name,
// numbers scanned (0 when they do not scan), the quantity at the six decimals
// the file keeps, a price with a minus sign made taxable and positive, coupon
// and purchased true when they begin with "1".
Record ParseRecord(const Fields& fields);
// A name, 0 <= price <= 100000 and 0 <= quantity <= 1000.
bool IsAcceptable(const Record& record);
// The record as reading takes it back from the line AppendRecordLine makes of
// it; nothing (no name) when a line feed inside its texts would cut the line.
Record ReadBack(const Record& record);

enum class Encoding
{
    Latin1,
    Utf8,
    Utf16Le
};

// The characters of a read file. A mark EF BB BF means UTF-8 and FF FE UTF-16
// (the mark is dropped); a file whose odd bytes 1, 3, 5, 7 (as far as it
// reaches) are zero is UTF-16; a file that is valid UTF-8 and holds at least
// one multi-byte sequence is UTF-8; anything else is ISO 8859-1. The bytes
// are shared, not copied.
class ListText final
{
public:
    explicit ListText(QByteArray bytes);

    Encoding GetEncoding() const { return m_encoding; }
    // The first `count` characters (fewer when the text is shorter).
    QString Head(qsizetype count) const;
    // The next line that holds at least one character: the text up to an LF,
    // without it (a CR before it stays). Text after the last LF is no line.
    bool NextLine(QString& line);
    // The number of the line NextLine gave last, counting from 1 and
    // counting the empty lines it passed over.
    qsizetype LineNumber() const { return m_lineNumber; }

private:
    QString Decode(qsizetype from, qsizetype to) const;
    qsizetype FindLineFeed(qsizetype from) const;

    QByteArray m_bytes;
    Encoding m_encoding = Encoding::Latin1;
    qsizetype m_start = 0;
    qsizetype m_next = 0;
    qsizetype m_lineNumber = 0;
};

// ---- The record list file (an older storage file; read only) ----

// Names and units are cleaned and trimmed as the text form's are; a quantity
// or a price outside the text form's bounds, or no number, is 0.
struct RecordListEntry
{
    QString name;
    float quantity = 0.0f;
    QString unit;
    float price = 0.0f;
    bool coupon = false;
    bool purchased = false;
};

struct RecordList
{
    std::vector<RecordListEntry> entries;
    // True when the data ended where a record would start (fewer than 4 bytes
    // left); false when a record was bad: a record value above 1024, a length
    // above 255, or a record running past the end.
    bool endedAtBoundary = false;
};

// The 8-bit text that a record list file is read from: the low bytes of a
// file that looks like UTF-16, else the bytes as they are.
QByteArray RecordListData(QByteArrayView bytes);
RecordList ParseRecordList(QByteArrayView data);

} // namespace ListFileFormat
