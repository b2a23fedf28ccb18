#pragma once

#include <QStringList>

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// A tree of root entries kept in alphabetical order, letter case ignored, as
// the handheld's trees insert sorted entries.
namespace SortedTree {

// Replaces the tree's entries by one root entry per label, in one go; the
// entries are returned in the order of `labels`.
std::vector<QTreeWidgetItem*> Fill(QTreeWidget& tree, const QStringList& labels);

} // namespace SortedTree
