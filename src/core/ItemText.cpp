/*
 * Decides which characters item texts may hold and drops the others; trimming is separate, so a
 * cleaned text may still have blanks at its ends.
 */
#include "ItemText.h"

#include <algorithm>

namespace ItemText {

bool IsAllowed(QChar c)
{
    // Every character that is not allowed lies at or below the comma.
    if (c.unicode() > u',') {
        return true;
    }
    switch (c.unicode()) {
    case u'"':
    case u'\'':
    case u',':
    case u'\t':
    case u'\n':
    case u'\r':
    case u'\0':
        return false;
    default:
        return true;
    }
}

bool IsClean(QStringView text)
{
    // An empty text counts as clean.
    return std::all_of(text.begin(), text.end(), IsAllowed);
}

QString Cleaned(QString text)
{
    text.removeIf([](QChar c) { return !IsAllowed(c); });
    return text;
}

bool IsSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\v' || u == u'\f';
}

// Returns a view into the caller's text, which must outlive it; nothing but white space gives an
// empty one.
QStringView Trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

} // namespace ItemText
