#include "ListFileFormat.h"

#include "CByteBuffer.h"
#include "ItemText.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace ListFileFormat {

namespace {

constexpr QStringView kRecordDelimiters = u",\t\n\r";
constexpr QStringView kOnceMarker = u"(Once)";

// Looked for unit by unit: the set is a few characters, too few for a search.
bool IsOneOf(QChar c, QStringView set)
{
    return std::find(set.begin(), set.end(), c) != set.end();
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

void AppendFixed(QString& text, double value)
{
    // Never the user's locale: the point is always ".". The largest float has
    // 39 digits before it.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    text += QLatin1StringView(buffer, result.ptr - buffer);
}

void AppendQuoted(QString& text, const QString& value)
{
    text += u'"';
    text += value;
    text += u'"';
}

// The values of a number's text that from_chars cannot hold in a float.
float OutOfRange(const char* first, const char* last)
{
    double wide = 0.0;
    if (std::from_chars(first, last, wide).ec == std::errc()) {
        if (std::fabs(wide) > std::numeric_limits<float>::max()) {
            return static_cast<float>(std::copysign(HUGE_VAL, wide));
        }
        return static_cast<float>(wide);
    }
    // Beyond even a double: huge when the exponent is positive, else zero.
    const bool negative = *first == '-';
    const char* exponent = std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
    const bool tiny = exponent != last && exponent + 1 != last && exponent[1] == '-';
    const float magnitude = tiny ? 0.0f : std::numeric_limits<float>::infinity();
    return negative ? -magnitude : magnitude;
}

// A number's text as it is scanned; short ones stay off the heap.
using NumberText = QVarLengthArray<char, 64>;

QStringView Unquoted(QStringView field)
{
    if (field.size() > 1 && (field.front() == u'"' || field.front() == u'\'') &&
        field.back() == field.front()) {
        return field.sliced(1, field.size() - 2);
    }
    return field;
}

// A name, a unit or a categories text as a field holds it: without enclosing
// quotes, the characters no item text holds, and white space at the ends
// (which removing may uncover).
QString Cleaned(QStringView field)
{
    const QStringView text = Unquoted(field);
    if (ItemText::IsClean(text)) {
        return ItemText::Trimmed(text).toString();
    }
    const QString cleaned = ItemText::Cleaned(text.toString());
    return ItemText::Trimmed(cleaned).toString();
}

// The same, sharing the field's text when it is clean as it stands (nearly always).
QString Cleaned(const QString& field)
{
    if (Unquoted(field).size() == field.size() && ItemText::IsClean(field)) {
        return field;
    }
    return Cleaned(QStringView(field));
}

// Whether a field reads as the word, once cleaned as a name is.
bool ReadsAs(const QString& field, QStringView word)
{
    return field == word || (field.size() > word.size() && Cleaned(field) == word);
}

bool LooksWide(QByteArrayView bytes)
{
    // The test looks at the first eight bytes only.
    CByteBuffer head;
    head.SetBytes(reinterpret_cast<const uint8_t*>(bytes.data()),
                  static_cast<uint32_t>(std::min<qsizetype>(bytes.size(), 8)));
    return head.LooksWide();
}

// Valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF)
// that holds at least one sequence of more than one byte.
bool IsMultiByteUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const qsizetype n = bytes.size();
    bool multiByte = false;
    for (qsizetype i = 0; i < n;) {
        const uint8_t lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (n - i < length || p[i + 1] < low || p[i + 1] > high) {
            return false;
        }
        for (int k = 2; k < length; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF) {
                return false;
            }
        }
        multiByte = true;
        i += length;
    }
    return multiByte;
}

uint32_t ReadUint32(const uint8_t* p)
{
    return qFromLittleEndian<uint32_t>(p);
}

float ReadFloat(const uint8_t* p)
{
    const uint32_t bits = ReadUint32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A name or a unit of a record, as the text form would give it back.
QString ReadItemText(const uint8_t* p, uint32_t units)
{
    QString text(units, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(p, units, text.data());
    const QString cleaned = ItemText::Cleaned(std::move(text));
    return ItemText::Trimmed(cleaned).toString();
}

// A quantity or a price of a record within the text form's bounds; anything
// else, NaN and infinities included, is 0.
float ReadBounded(const uint8_t* p, float highest)
{
    const float value = ReadFloat(p);
    return value >= 0.0f && value <= highest ? value + 0.0f : 0.0f;
}

QString ToField(QStringView text, const QString*)
{
    return text.toString();
}

QStringView ToField(QStringView text, const QStringView*)
{
    return text;
}

// Fields 0 to count - 1 of a line into `fields` (texts or views of the line), in one pass.
template <typename Field>
void SplitInto(QStringView line, QStringView delimiters, Field* fields, int count)
{
    QVarLengthArray<bool, kFieldCount> found(count, false);
    const auto settle = [&](int index, QStringView text) {
        if (index < count && !found[index]) {
            fields[index] = ToField(ItemText::Trimmed(text), fields);
            found[index] = true;
        }
    };
    // Units above every delimiter, nearly all of a line, are passed over at a glance.
    const char16_t highest =
        delimiters.isEmpty() ? 0
                             : std::max_element(delimiters.begin(), delimiters.end())->unicode();
    int index = 0;
    qsizetype fieldStart = 0;
    qsizetype i = 0;
    while (i < line.size() && index < count) {
        const QChar c = line[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = line.indexOf(c, i + 1);
            if (close >= 0) {
                settle(index, line.sliced(i + 1, close - i - 1));
                i = close + 1;
            } else {
                ++i;
            }
        } else if (c.unicode() <= highest && IsOneOf(c, delimiters)) {
            settle(index, line.sliced(fieldStart, i - fieldStart));
            ++index;
            fieldStart = i + 1;
            ++i;
        } else {
            ++i;
        }
    }
    // Fields beyond the last one repeat it from its start to the end of the line.
    for (int k = index; k < count; ++k) {
        settle(k, line.sliced(std::min(fieldStart, line.size())));
    }
}

template <typename Field> Record Parse(const std::array<Field, kFieldCount>& fields)
{
    Record record;
    record.name = Cleaned(fields[0]);
    record.unit = Cleaned(fields[1]);
    record.categories = Cleaned(fields[6]);
    // Only a name that ends in the marker's ")" can hold it.
    if (record.name.endsWith(u')') && record.name.endsWith(kOnceMarker, Qt::CaseInsensitive)) {
        record.name.chop(kOnceMarker.size());
        while (!record.name.isEmpty() && ItemText::IsSpace(record.name.back())) {
            record.name.chop(1);
        }
        record.oneTime = true;
    }
    record.quantity = AtFilePrecision(ScanFloat(fields[2]).value_or(0.0f));
    const float price = ScanFloat(fields[3]).value_or(0.0f);
    // The sign alone marks a taxable item, so that one priced 0 (-0.000000) stays taxable.
    record.taxable = std::signbit(price);
    record.price = std::fabs(price);
    record.coupon = fields[4].startsWith(u'1');
    record.purchased = fields[5].startsWith(u'1');
    return record;
}

// A text that its field gives back unchanged: nothing the reader cleans or trims.
bool KeptAsWritten(QStringView text)
{
    return ItemText::IsClean(text) && (text.isEmpty() || (!ItemText::IsSpace(text.front()) &&
                                                          !ItemText::IsSpace(text.back())));
}

// Whether reading takes the record's line back with the same texts, flags and
// signs: a name that keeps its "(Once)" as written, texts kept as written,
// finite numbers and no negative zero.
bool ReadsBackUnchanged(const Record& record)
{
    return !record.name.isEmpty() && KeptAsWritten(record.name) &&
           (record.oneTime || !record.name.endsWith(u')')) && KeptAsWritten(record.unit) &&
           KeptAsWritten(record.categories) && std::isfinite(record.quantity) &&
           std::isfinite(record.price) && !std::signbit(record.price);
}

} // namespace

void AppendHeaderLine(QString& text)
{
    text += u"Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n";
}

void AppendRecordLine(QString& text, const Record& record)
{
    text += u'"';
    text += record.name;
    if (record.oneTime) {
        text += kOnceMarker;
    }
    text += u'"';
    text += u',';
    AppendQuoted(text, record.unit);
    text += u',';
    AppendFixed(text, record.quantity);
    text += u',';
    AppendFixed(text, record.taxable ? -double(record.price) : double(record.price));
    text += record.coupon ? u",1" : u",0";
    text += record.purchased ? u",1," : u",0,";
    AppendQuoted(text, record.categories);
    text += u"\r\n";
}

QByteArray Encode(const QString& text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

float AtFilePrecision(float value)
{
    // From 16 on, floats lie more than 0.000001 apart: six decimals find each again.
    if (!(std::fabs(value) < 16.0f)) {
        return value + 0.0f;
    }
    // Below, value x 10^6 and its nearest whole number (ties to even, as the
    // file rounds) are exact in a double, and the quotient is never close
    // enough to halfway between two floats to round differently from the text.
    const double millionths = std::nearbyint(double(value) * 1e6);
    return static_cast<float>(millionths / 1e6) + 0.0f;
}

std::optional<float> ScanFloat(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && ItemText::IsSpace(text[i])) {
        ++i;
    }
    // The number in ASCII for from_chars, which takes no "+".
    NumberText number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') {
            number.append('-');
        }
        ++i;
    }
    bool digits = false;
    while (i < text.size() && IsDigit(text[i])) {
        number.append(char(text[i++].unicode()));
        digits = true;
    }
    if (i < text.size() && text[i] == u'.') {
        number.append('.');
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            number.append(char(text[i++].unicode()));
            digits = true;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        NumberText exponent;
        exponent.append('e');
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            exponent.append(char(text[j++].unicode()));
        }
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                exponent.append(char(text[j++].unicode()));
            }
            number.append(exponent.constData(), exponent.size());
        }
    }
    const char* first = number.data();
    const char* last = first + number.size();
    float value = 0.0f;
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        return OutOfRange(first, last);
    }
    return value;
}

QStringList SplitFields(QStringView line, int count, QStringView delimiters)
{
    QStringList fields(count);
    SplitInto(line, delimiters, fields.data(), count);
    return fields;
}

QString Field(QStringView line, int n, QStringView delimiters)
{
    return SplitFields(line, n + 1, delimiters).at(n);
}

Fields RecordFields(QStringView line)
{
    Fields fields;
    SplitInto(line, kRecordDelimiters, fields.data(), kFieldCount);
    return fields;
}

bool IsHeader(const Fields& fields)
{
    return ReadsAs(fields[0], u"Name") && ReadsAs(fields[6], u"Categories");
}

Record ParseRecord(const Fields& fields)
{
    return Parse(fields);
}

Record ReadBack(const Record& record)
{
    // A save reads back every line it writes. Nearly every line holds texts
    // that its quotes keep as they are and finite numbers: only the numbers
    // change, to the six decimals written.
    if (ReadsBackUnchanged(record)) {
        Record back = record;
        back.quantity = AtFilePrecision(record.quantity);
        back.price = AtFilePrecision(record.price);
        return back;
    }
    // Any other line is made in a buffer kept for the next one and cut into views of it.
    thread_local QString line;
    line.resize(0);
    AppendRecordLine(line, record);
    // A line feed inside the texts would cut the line in two.
    if (line.indexOf(u'\n') != line.size() - 1) {
        return Record();
    }
    std::array<QStringView, kFieldCount> fields;
    SplitInto(QStringView(line), kRecordDelimiters, fields.data(), kFieldCount);
    return Parse(fields);
}

bool IsAcceptable(const Record& record)
{
    return !record.name.isEmpty() && record.price >= 0.0f && record.price <= kMaxPrice &&
           record.quantity >= 0.0f && record.quantity <= kMaxQuantity;
}

ListText::ListText(QByteArray bytes) : m_bytes(std::move(bytes))
{
    if (m_bytes.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8;
        m_start = 3;
    } else if (m_bytes.startsWith("\xFF\xFE")) {
        m_encoding = Encoding::Utf16Le;
        m_start = 2;
    } else if (LooksWide(m_bytes)) {
        m_encoding = Encoding::Utf16Le;
    } else if (IsMultiByteUtf8(m_bytes)) {
        m_encoding = Encoding::Utf8;
    }
    m_next = m_start;
}

QString ListText::Head(qsizetype count) const
{
    // A UTF-8 character takes at most four bytes.
    const qsizetype bytesPerCharacter = m_encoding == Encoding::Latin1    ? 1
                                        : m_encoding == Encoding::Utf16Le ? 2
                                                                          : 4;
    const qsizetype end = std::min(m_bytes.size(), m_start + count * bytesPerCharacter);
    return Decode(m_start, end).left(count);
}

bool ListText::NextLine(QString& line)
{
    const qsizetype unit = m_encoding == Encoding::Utf16Le ? 2 : 1;
    while (true) {
        const qsizetype lineFeed = FindLineFeed(m_next);
        if (lineFeed < 0) {
            m_next = m_bytes.size();
            return false;
        }
        const qsizetype begin = m_next;
        m_next = lineFeed + unit;
        ++m_lineNumber;
        if (lineFeed > begin) {
            line = Decode(begin, lineFeed);
            return true;
        }
    }
}

QString ListText::Decode(qsizetype from, qsizetype to) const
{
    const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(from, to - from);
    switch (m_encoding) {
    case Encoding::Utf8:
        return QString::fromUtf8(bytes);
    case Encoding::Utf16Le: {
        QString text(bytes.size() / 2, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(bytes.data(), text.size(), text.data());
        return text;
    }
    case Encoding::Latin1:
        break;
    }
    return QString::fromLatin1(bytes);
}

qsizetype ListText::FindLineFeed(qsizetype from) const
{
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    if (m_encoding != Encoding::Utf16Le) {
        if (from >= size) {
            return -1;
        }
        const void* found = std::memchr(data + from, '\n', size - from);
        return found ? static_cast<const char*>(found) - data : -1;
    }
    for (qsizetype i = from; i + 1 < size; i += 2) {
        if (data[i] == '\n' && data[i + 1] == 0) {
            return i;
        }
    }
    return -1;
}

QByteArray RecordListData(QByteArrayView bytes)
{
    if (!LooksWide(bytes)) {
        return bytes.toByteArray();
    }
    QByteArray narrow(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < narrow.size(); ++i) {
        narrow[i] = bytes[2 * i];
    }
    return narrow;
}

RecordList ParseRecordList(QByteArrayView data)
{
    RecordList list;
    const auto* p = reinterpret_cast<const uint8_t*>(data.data());
    const qsizetype size = data.size();
    qsizetype at = 0;
    const auto fits = [&](qsizetype offset, qsizetype count) {
        return size - at - offset >= count;
    };
    while (true) {
        if (!fits(0, 4)) {
            list.endedAtBoundary = true;
            return list;
        }
        if (ReadUint32(p + at) > 1024 || !fits(4, 4)) {
            return list;
        }
        const uint32_t nameLength = ReadUint32(p + at + 4);
        if (nameLength > 255 || !fits(8, 2 * qsizetype(nameLength) + 8)) {
            return list;
        }
        const qsizetype unitAt = 16 + 2 * qsizetype(nameLength);
        const uint32_t unitLength = ReadUint32(p + at + unitAt - 4);
        if (unitLength > 255 || !fits(unitAt, 2 * qsizetype(unitLength) + 12)) {
            return list;
        }
        const qsizetype priceAt = unitAt + 2 * qsizetype(unitLength);
        RecordListEntry entry;
        entry.name = ReadItemText(p + at + 8, nameLength);
        entry.quantity = ReadBounded(p + at + unitAt - 8, kMaxQuantity);
        entry.unit = ReadItemText(p + at + unitAt, unitLength);
        entry.price = ReadBounded(p + at + priceAt, kMaxPrice);
        entry.coupon = ReadUint32(p + at + priceAt + 4) != 0;
        entry.purchased = ReadUint32(p + at + priceAt + 8) != 0;
        list.entries.push_back(std::move(entry));
        at += priceAt + 12;
    }
}

} // namespace ListFileFormat
