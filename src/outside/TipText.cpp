/*
 * Composes the tip dialog's text and the lines of the tips list. Compose fills a line word by word
 * and moves it to the result when the next word would not fit or the text has its own line end;
 * ForDisplay then turns those line ends into plain breaks. ListLines and TitleOfLine depend on
 * each other: the leading spaces that one writes are how the other tells a title from a heading.
 */
#include "TipText.h"

namespace TipText {

namespace {

bool EndsWord(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

} // namespace

QString Compose(const QString& title, const QString& text)
{
    if (title.isEmpty()) {
        return QStringLiteral("Index");
    }
    // Replaced before wrapping, so that a quote counts as one character of the width instead of
    // six.
    const QString words = QString(text).replace(QStringLiteral("%quot;"), QStringLiteral("\""));
    const QString lineEnd = QString::fromUtf16(kLineEnd);
    QString result = title + lineEnd + lineEnd;
    QString line;
    qsizetype at = 0;
    while (at < words.size()) {
        qsizetype stop = at;
        while (stop < words.size() && !EndsWord(words[stop])) {
            ++stop;
        }
        const QStringView word = QStringView(words).sliced(at, stop - at);
        // The line's trailing space counts: after 20 characters an 8-letter word still fits (28),
        // a 9-letter word wraps (29).
        if (line.size() + word.size() > kLineWidth) {
            result += line + lineEnd;
            line = word.toString();
        } else {
            line += word;
        }
        // At the end of the text there is no separator to read, and words[stop] would be out of
        // range.
        if (stop == words.size()) {
            break;
        }
        if (words[stop] == u' ') {
            line += u' ';
        } else {
            result += line + lineEnd;
            line.clear();
        }
        at = stop + 1;
    }
    // The last word wraps like the others, and a text that ends with a space
    // still shows its last line.
    return result + line;
}

QString ForDisplay(const QString& composed)
{
    return QString(composed).replace(QString::fromUtf16(kLineEnd), QStringLiteral("\n"));
}

QStringList ListLines(const QMap<QString, QString>& tips)
{
    QStringList lines;
    QChar heading = u' ';
    for (auto title = tips.keyBegin(); title != tips.keyEnd(); ++title) {
        const QChar first = title->isEmpty() ? QChar() : title->front();
        // The map gives its keys sorted, so titles with the same first character are neighbours
        // and comparing with the last heading is enough.
        if (first != heading) {
            if (!lines.isEmpty()) {
                lines << QString();
            }
            lines << QString(first);
            heading = first;
        }
        lines << QStringLiteral("  ") + *title;
    }
    return lines;
}

QString TitleOfLine(const QString& line)
{
    if (line.isEmpty() || line.front() != u' ') {
        return {};
    }
    qsizetype start = 0;
    while (start < line.size() && line[start].isSpace()) {
        ++start;
    }
    return line.sliced(start);
}

} // namespace TipText
