/*
 * Turns resource source text into data in two separate ways. Tokenize cuts each line into words
 * and quoted texts, and Number and Id convert single tokens of the result; ParseStringTable does
 * without the tokenizer, splits each line at its first tab and expands the escapes. Both decode
 * the source as UTF-8, split it at LF and skip the lines IsComment accepts. One bad line makes
 * either give nothing, not a partial result.
 */
#include "ResourceText.h"

#include <QStringList>

namespace Resources::Text {
namespace {

bool IsComment(const QString& line)
{
    // Leading blanks are ignored for this test, so an indented "#" starts a comment too; a "#"
    // after other text is part of a token.
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'));
}

std::optional<Line> TokenizeLine(const QString& line)
{
    Line tokens;
    qsizetype at = 0;
    const qsizetype size = line.size();
    while (at < size) {
        if (line.at(at).isSpace()) {
            ++at;
            continue;
        }
        Token token;
        // A quote opens a quoted token only at its start; inside a bare word it is an ordinary
        // character.
        if (line.at(at) == QLatin1Char('"')) {
            token.quoted = true;
            ++at;
            for (;;) {
                if (at >= size) {
                    return std::nullopt;
                }
                if (line.at(at) == QLatin1Char('"')) {
                    // The doubled quote has to be tested before the closing one: "a""b" gives the
                    // one token a"b, while "" alone gives an empty quoted token.
                    if (at + 1 < size && line.at(at + 1) == QLatin1Char('"')) {
                        token.text += QLatin1Char('"');
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                token.text += line.at(at++);
            }
        } else {
            const qsizetype start = at;
            while (at < size && !line.at(at).isSpace()) {
                ++at;
            }
            token.text = line.mid(start, at - start);
        }
        tokens.push_back(token);
    }
    return tokens;
}

std::optional<QString> Unescape(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c != QLatin1Char('\\')) {
            result += c;
            continue;
        }
        // Steps onto the character after the backslash; a text ending in a single backslash has
        // none and is refused.
        if (++at >= text.size()) {
            return std::nullopt;
        }
        switch (text.at(at).unicode()) {
        case 'n':
            result += QLatin1Char('\n');
            break;
        case 't':
            result += QLatin1Char('\t');
            break;
        case '\\':
            result += QLatin1Char('\\');
            break;
        default:
            return std::nullopt;
        }
    }
    return result;
}

} // namespace

std::optional<std::vector<Line>> Tokenize(const QByteArray& source)
{
    std::vector<Line> lines;
    const QStringList sourceLines = QString::fromUtf8(source).split(QLatin1Char('\n'));
    for (const QString& sourceLine : sourceLines) {
        if (IsComment(sourceLine)) {
            continue;
        }
        std::optional<Line> line = TokenizeLine(sourceLine);
        if (!line) {
            return std::nullopt;
        }
        lines.push_back(std::move(*line));
    }
    return lines;
}

std::optional<int> Number(const Token& token)
{
    bool ok = false;
    const int value = token.text.toInt(&ok);
    if (token.quoted || !ok) {
        return std::nullopt;
    }
    return value;
}

std::optional<uint32_t> Id(const Token& token)
{
    if (token.quoted || token.text.isEmpty()) {
        return std::nullopt;
    }
    // A sign or a blank anywhere refuses the id, which matters to ParseStringTable: it passes on
    // everything before the tab.
    for (const QChar c : token.text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    // Digits alone can still overflow: 4294967296 is refused here.
    bool ok = false;
    const uint32_t value = token.text.toUInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

std::optional<QHash<uint32_t, QString>> ParseStringTable(const QByteArray& source)
{
    QHash<uint32_t, QString> table;
    QStringList lines = QString::fromUtf8(source).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // A CR left from a CRLF line end would become part of the text, which is not trimmed.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (IsComment(line)) {
            continue;
        }
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // -1 means no tab, 0 an empty id. Later tabs stay in the text.
        if (tab <= 0) {
            return std::nullopt;
        }
        const std::optional<uint32_t> id = Id(Token{line.left(tab), false});
        const std::optional<QString> text = Unescape(line.mid(tab + 1));
        if (!id || !text || table.contains(*id)) {
            return std::nullopt;
        }
        table.insert(*id, *text);
    }
    return table;
}

} // namespace Resources::Text
