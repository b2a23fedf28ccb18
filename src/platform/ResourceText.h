#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The plain-text forms in which the program's resources are written (see
// resources/README.md): lines of words and quoted texts, and string tables.
namespace Resources::Text {

struct Token
{
    QString text;
    bool quoted = false;
};
using Line = std::vector<Token>;

// Splits UTF-8 source text into lines of tokens. Tokens are separated by blanks;
// a token that starts with a double quote runs to the closing quote, and two
// quotes inside stand for one. Blank lines and lines starting with "#" are left
// out. Nothing when a quote is not closed.
std::optional<std::vector<Line>> Tokenize(const QByteArray& source);

// The whole-number value of an unquoted token.
std::optional<int> Number(const Token& token);
std::optional<uint32_t> Id(const Token& token);

// Parses a string table: "id<TAB>text" lines, with "\n", "\t" and "\\" escapes
// in the text. Nothing when a line is malformed or an id repeats.
std::optional<QHash<uint32_t, QString>> ParseStringTable(const QByteArray& source);

} // namespace Resources::Text
