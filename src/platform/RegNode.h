#pragma once

#include "Registry.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

struct RegValue
{
    QString name;
    RegType type = RegType::None;
    QByteArray data;
};

// One key of the in-memory tree. Siblings are told apart by their case-folded
// names; the name keeps the case it was created with. A node that has left the
// tree (deleted here or by another process, or its store closed) is marked
// deleted and keeps nothing, so handles to it fail from then on.
class RegNode final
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

    RegNode* FindChild(const QString& folded) const { return m_children.value(folded); }
    void AddChild(RegNode* child);
    void RemoveChild(RegNode* child);
    uint32_t ChildCount() const { return static_cast<uint32_t>(m_children.size()); }
    // The child at `index` in enumeration order (folded name, code units);
    // nullptr past the end.
    RegNode* ChildAt(uint32_t index);

    RegValue* FindValue(const QString& name);
    void SetValue(const QString& name, RegType type, const QByteArray& data);
    // Adds a value known not to be there yet (while loading).
    void AppendValue(QString name, RegType type, QByteArray data);
    bool RemoveValue(const QString& name);

    // Forgets children and values, keeping the node itself (used when the
    // tree is reloaded or closed).
    void Clear();
    void MarkDeleted();

private:
    int64_t m_id;
    QString m_name;
    QString m_folded;
    bool m_deleted = false;
    QHash<QString, RegNode*> m_children;
    // Children sorted in descending order, so that the first in enumeration
    // order is at the back: emptying a key by deleting index 0 again and
    // again erases from the back. Rebuilt lazily after a child is added.
    std::vector<RegNode*> m_sorted;
    bool m_sortedValid = true;
    std::vector<RegValue> m_values;
};
