/*
 * Holds a key's subkeys twice: in a hash by folded name, which owns them and serves look-ups, and
 * in a vector of raw pointers sorted for access by index. Adding a child only marks the vector as
 * out of date, and ChildAt rebuilds it when next asked. Removing a child patches a valid vector in
 * place.
 */
#include "RegNode.h"

#include <algorithm>

namespace {

bool EnumeratesAfter(const RegNode* a, const RegNode* b)
{
    return a->Folded() > b->Folded();
}

} // namespace

RegNode* RegNode::FindChild(const QString& folded) const
{
    return m_children ? m_children->byName.value(folded).get() : nullptr;
}

void RegNode::AddChild(const std::shared_ptr<RegNode>& child)
{
    if (!m_children) {
        m_children = std::make_unique<Children>();
    }
    const QString folded = child->Folded();
    m_children->byName.insert(folded, child);
    m_children->sortedValid = false;
}

void RegNode::ReserveChildren(uint32_t count)
{
    if (count == 0) {
        return;
    }
    if (!m_children) {
        m_children = std::make_unique<Children>();
    }
    m_children->byName.reserve(m_children->byName.size() + count);
}

void RegNode::RemoveChild(RegNode* child)
{
    // The hash may hold the last reference, and the child's folded name is read again below, so
    // the caller must keep the node alive during this call.
    if (!m_children || m_children->byName.remove(child->Folded()) == 0) {
        return;
    }
    std::vector<RegNode*>& sorted = m_children->sorted;
    if (!m_children->sortedValid) {
        return;
    }
    // Folded names are unique among siblings, so the binary search lands on the child itself.
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), child, EnumeratesAfter);
    if (it != sorted.end() && *it == child) {
        sorted.erase(it);
    } else {
        m_children->sortedValid = false;
    }
}

uint32_t RegNode::ChildCount() const
{
    return m_children ? static_cast<uint32_t>(m_children->byName.size()) : 0;
}

RegNode* RegNode::ChildAt(uint32_t index)
{
    if (index >= ChildCount()) {
        return nullptr;
    }
    std::vector<RegNode*>& sorted = m_children->sorted;
    if (!m_children->sortedValid) {
        sorted.clear();
        sorted.reserve(m_children->byName.size());
        for (const std::shared_ptr<RegNode>& child : std::as_const(m_children->byName)) {
            sorted.push_back(child.get());
        }
        std::sort(sorted.begin(), sorted.end(), EnumeratesAfter);
        m_children->sortedValid = true;
    }
    // Children a, b, c are stored as c, b, a, so index 0 reads sorted[2], which is a.
    return sorted[sorted.size() - 1 - index];
}

void RegNode::AppendChildren(std::vector<std::shared_ptr<RegNode>>* nodes) const
{
    if (m_children) {
        for (const std::shared_ptr<RegNode>& child : std::as_const(m_children->byName)) {
            nodes->push_back(child);
        }
    }
}

void RegNode::Clear()
{
    m_children.reset();
    m_values.clear();
}

void RegNode::MarkDeleted()
{
    // Only this node is marked; a descendant that a handle still holds needs its own call.
    Clear();
    m_deleted = true;
}
