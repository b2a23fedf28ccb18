#pragma once

#include "Registry.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// One key of the in-memory tree, owned by its parent (and by the handles that
// point to it). Siblings are told apart by their case-folded names; the name
// keeps the case it was created with. A node that has left the tree (deleted
// here or by another process, or its store closed) is marked deleted and keeps
// nothing, so handles to it fail from then on.
class RegNode final : public std::enable_shared_from_this<RegNode>
{
public:
    RegNode(int64_t id, QString name, QString folded)
        : m_id(id), m_name(std::move(name)), m_folded(std::move(folded))
    {
    }

    int64_t Id() const { return m_id; }
    const QString& Name() const { return m_name; }
    const QString& Folded() const { return m_folded; }
    bool IsDeleted() const { return m_deleted; }

    RegNode* FindChild(const QString& folded) const;
    void AddChild(const std::shared_ptr<RegNode>& child);
    // Makes room for `count` more children.
    void ReserveChildren(uint32_t count);
    void RemoveChild(RegNode* child);
    uint32_t ChildCount() const;
    // The child at `index` in enumeration order (folded name, code units);
    // nullptr past the end.
    RegNode* ChildAt(uint32_t index);
    void AppendChildren(std::vector<std::shared_ptr<RegNode>>* nodes) const;

    // The key's values, packed (ValueBlob).
    const QByteArray& Values() const { return m_values; }
    void SetValues(QByteArray values) { m_values = std::move(values); }

    // Forgets children and values, keeping the node itself (used when the
    // tree is reloaded or closed).
    void Clear();
    void MarkDeleted();

private:
    // Only keys that have subkeys carry this.
    struct Children
    {
        QHash<QString, std::shared_ptr<RegNode>> byName;
        // Sorted in descending order, so that the first in enumeration order
        // is at the back: emptying a key by deleting index 0 again and again
        // erases from the back. Rebuilt lazily after a child is added.
        std::vector<RegNode*> sorted;
        bool sortedValid = true;
    };

    int64_t m_id;
    QString m_name;
    QString m_folded;
    QByteArray m_values;
    bool m_deleted = false;
    std::unique_ptr<Children> m_children;
};
