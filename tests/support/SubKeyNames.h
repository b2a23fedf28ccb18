#pragma once

#include "core/CQvRegistry.h"

#include <QString>
#include <QStringList>

// The names of the subkeys of HKEY_LOCAL_MACHINE `path`, in enumeration
// order and with the case they were created with; none for a missing key.
inline QStringList SubKeyNames(const QString& path)
{
    CQvRegistry key(HKEY_LOCAL_MACHINE, path, false);
    QStringList names;
    CQvString name;
    for (bool more = key.EnumFirstSubKey(name); more; more = key.EnumNextSubKey(name)) {
        names << name.ToQString();
    }
    return names;
}
