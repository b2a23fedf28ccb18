#include "ListFileFormat.h"

#include "CByteBuffer.h"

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

bool IsListSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\v' || u == u'\f';
}

// The characters that cleaning takes out of a name, a unit or a categories text.
bool IsForbidden(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'"' || u == u'\'' || u == u',' || u == u'\t' || u == u'\r';
}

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
    // Formatting never depends on the user's locale: the point is always ".".
    char buffer[400];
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

QString Cleaned(const QString& field)
{
    QString text = field;
    if (text.size() > 1 && (text.front() == u'"' || text.front() == u'\'') &&
        text.back() == text.front()) {
        text = text.mid(1, text.size() - 2);
    }
    text.removeIf([](QChar c) { return IsForbidden(c); });
    return text;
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

QString ReadUtf16(const uint8_t* p, uint32_t units)
{
    QString text(units, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(p, units, text.data());
    return text;
}

// Fields 0 to count - 1 of a line into `fields`, in one pass.
void SplitInto(QStringView line, QStringView delimiters, QString* fields, int count)
{
    QVarLengthArray<bool, kFieldCount> found(count, false);
    const auto settle = [&](int index, QStringView text) {
        if (index < count && !found[index]) {
            fields[index] = TrimListSpace(text).toString();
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

} // namespace

void AppendHeaderLine(QString& text)
{
    text += u"Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n";
}

void AppendRecordLine(QString& text, const Record& record)
{
    AppendQuoted(text, record.oneTime ? record.name + kOnceMarker.toString() : record.name);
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

std::optional<float> ScanFloat(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && IsListSpace(text[i])) {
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

QStringView TrimListSpace(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsListSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsListSpace(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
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
    return fields[0] == u"Name" && fields[6] == u"Categories";
}

Record ParseRecord(const Fields& fields)
{
    Record record;
    record.name = Cleaned(fields[0]);
    record.unit = Cleaned(fields[1]);
    record.categories = Cleaned(fields[6]);
    // Only a name that ends in the marker's ")" can hold it.
    if (record.name.endsWith(u')') && record.name.endsWith(kOnceMarker, Qt::CaseInsensitive)) {
        record.name.chop(kOnceMarker.size());
        while (!record.name.isEmpty() && IsListSpace(record.name.back())) {
            record.name.chop(1);
        }
        record.oneTime = true;
    }
    record.quantity = ScanFloat(fields[2]).value_or(0.0f);
    record.price = ScanFloat(fields[3]).value_or(0.0f);
    if (record.price < 0.0f) {
        record.taxable = true;
        record.price = -record.price;
    }
    record.coupon = fields[4].startsWith(u'1');
    record.purchased = fields[5].startsWith(u'1');
    return record;
}

bool IsAcceptable(const Record& record)
{
    return !record.name.isEmpty() && record.price >= 0.0f && record.price <= 100000.0f &&
           record.quantity >= 0.0f && record.quantity <= 1000.0f;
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
        entry.name = ReadUtf16(p + at + 8, nameLength);
        entry.quantity = ReadFloat(p + at + unitAt - 8);
        entry.unit = ReadUtf16(p + at + unitAt, unitLength);
        entry.price = ReadFloat(p + at + priceAt);
        entry.coupon = ReadUint32(p + at + priceAt + 4) != 0;
        entry.purchased = ReadUint32(p + at + priceAt + 8) != 0;
        list.entries.push_back(std::move(entry));
        at += priceAt + 12;
    }
}

} // namespace ListFileFormat
