#pragma once

#include <QString>
#include <QStringView>

// The rules for the texts an item is known by: its name, its unit and the
// categories it is filed under. List files write them between double quotes
// and cut fields at commas, TABs, LFs and CRs; the catalogue makes key names
// of them, which end at a NUL. So none of them ever holds ", ', a comma, TAB,
// LF, CR or NUL, and a text read back from a list file has no white space at
// its ends.
namespace ItemText {

bool IsAllowed(QChar c);
bool IsClean(QStringView text);
// The text with every character that is not allowed removed.
QString Cleaned(QString text);

// White space as list files trim it: space, TAB, CR, LF, vertical tab and form feed.
bool IsSpace(QChar c);
QStringView Trimmed(QStringView text);

} // namespace ItemText
