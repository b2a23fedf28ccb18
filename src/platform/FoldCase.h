#pragma once

#include <QString>
#include <QVarLengthArray>

// The case-folded form of a text, always the same as QString::toCaseFolded().
// Key names are nearly always plain ASCII: those are folded with a glance at
// each unit instead of a look-up in the Unicode tables, and a text that
// folding does not change comes back shared, without a copy.
QString FoldCase(const QString& text);

// The same for one look-up, without a copy on the heap for an ASCII text of
// up to 255 characters: Text() may lie in this object, so it is used while
// the object lives and never kept (a copy of it would point here too).
class FoldedForLookup final
{
public:
    explicit FoldedForLookup(const QString& text);
    Q_DISABLE_COPY_MOVE(FoldedForLookup)

    const QString& Text() const { return m_text; }

private:
    QVarLengthArray<QChar, 256> m_units;
    QString m_text;
};
