#include "SubKeyNames.h"

#include "core/CQvRegistry.h"

QStringList SubKeyNames(CQvRegistry& key)
{
    QStringList names;
    CQvString name;
    for (bool more = key.EnumFirstSubKey(name); more; more = key.EnumNextSubKey(name)) {
        names << name.ToQString();
    }
    return names;
}
