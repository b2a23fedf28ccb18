#pragma once

#include <QString>
#include <QStringList>

class CQvRegistry;

// Names of catalogue entries as the sorted lists of the dialogs show them.
namespace CatalogueNames {

// Ascending ignoring letter case; names equal but for case keep their order.
bool LessNoCase(const QString& a, const QString& b);
void SortNoCase(QStringList& names);

// The names of the subkeys of `key`, sorted ignoring letter case.
QStringList SortedSubKeys(const CQvRegistry& key);

} // namespace CatalogueNames
