#include "CatalogueNames.h"

#include "SubKeyNames.h"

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
    QStringList names = SubKeyNames(key);
    SortNoCase(names);
    return names;
}

} // namespace CatalogueNames
