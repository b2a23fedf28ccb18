#pragma once

#include <QStringList>

// The memorized items of the catalogue as a whole: the subkeys of the Items
// key. Items of the shopping list are not touched.
namespace MemorizedItems {

// Sorted ignoring letter case.
QStringList Names();

// Deletes the memorized items of those names with all their values; a key
// that cannot be deleted stays. The number deleted.
int Delete(const QStringList& names);

} // namespace MemorizedItems
