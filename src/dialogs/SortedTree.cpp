/*
 * Refills a tree with sorted root entries but returns them in label order, so that a caller can
 * match them to its own data by index.
 */
#include "SortedTree.h"

#include "storage/CatalogueNames.h"

#include <QTreeWidget>

#include <algorithm>

namespace SortedTree {

std::vector<QTreeWidgetItem*> Fill(QTreeWidget& tree, const QStringList& labels)
{
    // Deletes the old entries, so pointers returned by an earlier call become invalid.
    tree.clear();
    std::vector<QTreeWidgetItem*> entries;
    entries.reserve(static_cast<size_t>(labels.size()));
    for (const QString& label : labels) {
        entries.push_back(new QTreeWidgetItem(QStringList{label}));
    }
    // Only this copy is sorted. The sort is stable, so labels that compare equal stay in the order
    // given.
    QList<QTreeWidgetItem*> sorted(entries.begin(), entries.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         return CatalogueNames::LessNoCase(a->text(0), b->text(0));
                     });
    // From here on the tree owns the entries.
    tree.addTopLevelItems(sorted);
    return entries;
}

} // namespace SortedTree
