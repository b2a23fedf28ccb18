#include "SubKeyNames.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"

QStringList SubKeyNames(const CQvRegistry& key)
{
    // Straight from the store: tens of thousands of names are not worth a
    // copy each through CQvString.
    RegistryStore& store = RegistryStore::Instance();
    QStringList names;
    names.reserve(store.SubKeyCount(key.GetKey()));
    QString name;
    while (store.EnumKey(key.GetKey(), static_cast<uint32_t>(names.size()), &name)) {
        names << name;
    }
    return names;
}
