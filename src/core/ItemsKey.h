#pragma once

#include "platform/Registry.h"

#include <QString>

// The catalogue's Items key, HKEY_LOCAL_MACHINE "Software\Kestrune\Pelmora\Items",
// whose subkeys are the memorized items. Its handle is kept for the process,
// so that every item does not walk the path again: it is opened anew, and
// created when missing, once the key was deleted or its store closed.
namespace ItemsKey {

inline const QString kPath = QStringLiteral("Software\\Kestrune\\Pelmora\\Items");

// The key; a null handle when it can be neither opened nor created.
const HKEY& Get();

} // namespace ItemsKey
