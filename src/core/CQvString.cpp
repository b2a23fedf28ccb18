/*
 * Keeps a text in a heap buffer where m_length units are followed by a zero, with m_capacity
 * counting the room for that zero too. Texts come in through Assign, which the constructors and
 * the assignment share, and through Append; both get their room from Reserve. A caller that writes
 * into the buffer itself calls GetBuffer, fills it, then calls ReleaseBuffer, which sets length
 * and terminator again. A null buffer stands for no text, as distinct from an empty one.
 */
#include "CQvString.h"

#include <QStringView>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace {

uint32_t TextLength(const char16_t* text)
{
    return text ? static_cast<uint32_t>(std::char_traits<char16_t>::length(text)) : 0;
}

} // namespace

CQvString::CQvString(const char16_t* text)
{
    Assign(text);
}

CQvString::CQvString(const QString& text)
{
    Assign(reinterpret_cast<const char16_t*>(text.utf16()));
}

CQvString::CQvString(const CQvString& other)
{
    Assign(other.m_text);
}

CQvString& CQvString::operator=(const CQvString& other)
{
    if (this != &other) {
        Assign(other.m_text);
    }
    return *this;
}

CQvString::~CQvString()
{
    delete[] m_text;
}

void CQvString::Assign(const char16_t* text)
{
    if (!text) {
        delete[] m_text;
        m_text = nullptr;
        m_length = 0;
        m_capacity = 0;
        return;
    }
    const uint32_t length = TextLength(text);
    if (m_text && text >= m_text && text < m_text + m_capacity) {
        // Part of this string's own buffer: it already fits, and may overlap.
        std::memmove(m_text, text, (length + 1) * sizeof(char16_t));
        m_length = length;
        return;
    }
    // The text lies outside this buffer here, so Reserve may free the old one before the copy.
    Reserve(length);
    std::memcpy(m_text, text, (length + 1) * sizeof(char16_t));
    m_length = length;
}

void CQvString::Reserve(uint32_t n)
{
    // A request this large cannot be met; growing would wrap around.
    if (n > std::numeric_limits<uint32_t>::max() - 16) {
        return;
    }
    // After growing for 20 units the capacity is 36, so texts of up to 35 units fit without
    // another allocation.
    if (m_capacity >= n + 1) {
        return;
    }
    const uint32_t capacity = n + 16;
    // Zero-filled, so Left finds the part it copies already terminated.
    auto* text = new char16_t[capacity]();
    if (m_text) {
        std::memcpy(text, m_text, m_capacity * sizeof(char16_t));
    }
    delete[] m_text;
    m_text = text;
    m_capacity = capacity;
}

const char16_t* CQvString::Append(const char16_t* text)
{
    if (!m_text) {
        Assign(text);
        return m_text;
    }
    // Copied first: the text may lie in the buffer that Reserve replaces.
    const std::u16string tail(text ? text : u"");
    Reserve(m_length + static_cast<uint32_t>(tail.size()));
    // False when Reserve declined the size; the text then stays as it was.
    if (m_capacity > m_length + tail.size()) {
        std::memcpy(m_text + m_length, tail.c_str(), (tail.size() + 1) * sizeof(char16_t));
    }
    m_length = TextLength(m_text);
    return m_text;
}

CQvString CQvString::Left(uint32_t n) const
{
    if (n >= m_length) {
        return *this;
    }
    CQvString result;
    result.Reserve(n);
    std::memcpy(result.m_text, m_text, n * sizeof(char16_t));
    result.m_length = n;
    return result;
}

char16_t* CQvString::GetBuffer(uint32_t n)
{
    if (n < std::numeric_limits<uint32_t>::max()) {
        Reserve(n + 1);
    }
    return m_text;
}

// A negative n takes the length from the first zero; otherwise n is cut to the last unit, as 50
// becomes 35 at capacity 36.
uint32_t CQvString::ReleaseBuffer(int32_t n)
{
    if (!m_text || m_capacity == 0) {
        return 0;
    }
    const uint32_t last = m_capacity - 1;
    if (n < 0) {
        // A caller that overwrote every terminator still ends at the buffer's end.
        m_length = static_cast<uint32_t>(std::find(m_text, m_text + last, u'\0') - m_text);
    } else {
        m_length = std::min(static_cast<uint32_t>(n), last);
    }
    m_text[m_length] = u'\0';
    return m_length;
}

// Changes a to z only; accented letters stay as they are.
void CQvString::MakeUpper()
{
    for (uint32_t i = 0; i < m_length; ++i) {
        if (m_text[i] >= u'a' && m_text[i] <= u'z') {
            m_text[i] = static_cast<char16_t>(m_text[i] - u'a' + u'A');
        }
    }
}

// A null string equals an empty text as well as none, but an empty string does not equal none.
bool CQvString::EqualsNoCase(const char16_t* text) const
{
    if (!m_text) {
        return !text || *text == u'\0';
    }
    if (!text) {
        return false;
    }
    return QStringView(m_text, m_length).compare(QStringView(text), Qt::CaseInsensitive) == 0;
}

QString CQvString::ToQString() const
{
    return m_text ? QString::fromUtf16(m_text, m_length) : QString();
}
