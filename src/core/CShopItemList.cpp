#include "CShopItemList.h"

#include "platform/FoldCase.h"

CShopItemList::POSITION CShopItemList::AddTail(const CShopItem& item)
{
    return m_items.insert(m_items.end(), item);
}

CShopItem CShopItemList::RemoveHead()
{
    // An empty list gives an empty item rather than undefined behaviour.
    if (m_items.empty()) {
        return CShopItem();
    }
    CShopItem head = m_items.front();
    m_items.pop_front();
    return head;
}

void CShopItemList::RemoveAt(POSITION position)
{
    if (position != m_items.end()) {
        m_items.erase(position);
    }
}

void CShopItemList::Reorder(const std::vector<POSITION>& order)
{
    for (const POSITION position : order) {
        m_items.splice(m_items.end(), m_items, position);
    }
}

CShopItem* CShopItemList::FindItem(const QString& name)
{
    // Folded as the registry folds key names, so the list and the catalogue agree.
    const FoldedForLookup folded(name);
    for (CShopItem& item : m_items) {
        if (FoldedForLookup(item.GetName()).Text() == folded.Text()) {
            return &item;
        }
    }
    return nullptr;
}
