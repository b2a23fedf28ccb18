#pragma once

#include <QString>

// The order in which the dialogs' sorted lists keep their entries: by text,
// letter case ignored.
inline bool SortsBefore(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
