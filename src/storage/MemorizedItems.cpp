/*
 * Lists and deletes the subkeys of the catalogue's Items key; each call opens the key anew, and a
 * name whose deletion fails is passed over uncounted.
 */
#include "MemorizedItems.h"

#include "CatalogueKeys.h"
#include "CatalogueNames.h"

#include "core/CQvRegistry.h"

namespace MemorizedItems {

QStringList Names()
{
    return CatalogueNames::SortedSubKeys(CQvRegistry(HKEY_LOCAL_MACHINE, CatalogueKeys::kItems));
}

int Delete(const QStringList& names)
{
    CQvRegistry items(HKEY_LOCAL_MACHINE, CatalogueKeys::kItems);
    int deleted = 0;
    for (const QString& name : names) {
        deleted += items.DeleteSubKey(name) ? 1 : 0;
    }
    return deleted;
}

} // namespace MemorizedItems
