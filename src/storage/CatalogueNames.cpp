#include "CatalogueNames.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"

#include <algorithm>

namespace CatalogueNames {

bool LessNoCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

void SortNoCase(QStringList& names)
{
    // The registry already enumerates in about this order: checking it
    // spares sorting tens of thousands of names again.
    if (!std::is_sorted(names.cbegin(), names.cend(), LessNoCase)) {
        std::stable_sort(names.begin(), names.end(), LessNoCase);
    }
}

QStringList SortedSubKeys(const CQvRegistry& key)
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
    SortNoCase(names);
    return names;
}

} // namespace CatalogueNames
