#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The texts the two shopping-tip dialogs show.
namespace TipText {

// Lines of the tip dialog hold at most this many characters where the
// words allow.
inline constexpr qsizetype kLineWidth = 28;
// How the tip dialog's text ends a line.
inline constexpr char16_t kLineEnd[] = u"\r\r\n";

// The tip dialog's text: "Index" without a title; otherwise the title, an
// empty line, and the text with "%quot;" as a double quote, broken into
// lines at spaces and at its own line ends. A word that would carry a line
// past the width begins the next line.
QString Compose(const QString& title, const QString& text);

// The text as the edit field shows it: each line end one line break.
QString ForDisplay(const QString& composed);

// The lines of the tips list: the titles in the order of their code units,
// each behind two spaces; a heading line with the first character above the
// titles that begin with it, and an empty line between two groups.
QStringList ListLines(const QMap<QString, QString>& tips);

// The title that a line of the tips list shows; empty for a heading or an
// empty line.
QString TitleOfLine(const QString& line);

} // namespace TipText
