/*
 * Checks the kept handle against the registry store on each call and reopens the key when it is
 * gone.
 */
#include "ItemsKey.h"

#include "CQvRegistry.h"

#include "platform/RegistryStore.h"

namespace ItemsKey {

const HKEY& Get()
{
    static HKEY key;
    if (!RegistryStore::Instance().KeyExists(key)) {
        key = CQvRegistry(HKEY_LOCAL_MACHINE, kPath).GetKey();
    }
    return key;
}

} // namespace ItemsKey
