#pragma once

#include "core/CQvRegistry.h"

#include <QString>

// Where Pocket Cook says it is installed.
namespace PocketCookKey {

// Pocket Cook's application key below HKEY_LOCAL_MACHINE, opened but never
// created: "SOFTWARE\Apps\The Electronic Frontier Ltd Pocket Cook V5" when
// "SOFTWARE\Apps" has that subkey, else "SOFTWARE\Apps\The Electronic
// Frontier Pocket Cook".
CQvRegistry Open();

// Its shopping-list database, "<InstallDir>\ShopList.CDB", as a path on this
// machine. InstallDir may be a handheld path ("\Program Files\Pocket Cook")
// or a path of this machine; it is read without storing a default in the
// other program's key.
QString DatabasePath(CQvRegistry& key);

} // namespace PocketCookKey
