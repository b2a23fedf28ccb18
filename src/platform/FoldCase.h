#pragma once

#include <QString>

// The case-folded form of a text, always the same as QString::toCaseFolded().
// Key names are nearly always plain ASCII: those are folded with a glance at
// each unit instead of a look-up in the Unicode tables, and a text that
// folding does not change comes back shared, without a copy.
QString FoldCase(const QString& text);
