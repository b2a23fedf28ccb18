#include "RegNode.h"

#include <algorithm>

namespace {

bool EnumeratesAfter(const RegNode* a, const RegNode* b)
{
    return a->Folded() > b->Folded();
}

} // namespace

void RegNode::AddChild(RegNode* child)
{
    m_children.insert(child->Folded(), child);
    m_sortedValid = false;
}

void RegNode::RemoveChild(RegNode* child)
{
    if (m_children.remove(child->Folded()) == 0) {
        return;
    }
    if (!m_sortedValid) {
        return;
    }
    const auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), child, EnumeratesAfter);
    if (it != m_sorted.end() && *it == child) {
        m_sorted.erase(it);
    } else {
        m_sortedValid = false;
    }
}

RegNode* RegNode::ChildAt(uint32_t index)
{
    if (index >= ChildCount()) {
        return nullptr;
    }
    if (!m_sortedValid) {
        m_sorted.assign(m_children.cbegin(), m_children.cend());
        std::sort(m_sorted.begin(), m_sorted.end(), EnumeratesAfter);
        m_sortedValid = true;
    }
    return m_sorted[m_sorted.size() - 1 - index];
}

RegValue* RegNode::FindValue(const QString& name)
{
    for (RegValue& value : m_values) {
        if (value.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &value;
        }
    }
    return nullptr;
}

void RegNode::SetValue(const QString& name, RegType type, const QByteArray& data)
{
    if (RegValue* value = FindValue(name)) {
        value->type = type;
        value->data = data;
        return;
    }
    AppendValue(name, type, data);
}

void RegNode::AppendValue(QString name, RegType type, QByteArray data)
{
    m_values.push_back(RegValue{std::move(name), type, std::move(data)});
}

bool RegNode::RemoveValue(const QString& name)
{
    RegValue* value = FindValue(name);
    if (!value) {
        return false;
    }
    m_values.erase(m_values.begin() + (value - m_values.data()));
    return true;
}

void RegNode::Clear()
{
    m_children.clear();
    m_sorted.clear();
    m_sortedValid = true;
    m_values.clear();
}

void RegNode::MarkDeleted()
{
    Clear();
    m_deleted = true;
}
