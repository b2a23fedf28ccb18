#pragma once

#include "CShopItem.h"

#include <QString>

#include <list>
#include <vector>

// The current shopping list: an ordered list of item copies.
class CShopItemList
{
public:
    using Container = std::list<CShopItem>;
    // A position identifies an element; End() stands for none.
    using POSITION = Container::iterator;

    POSITION AddTail(const CShopItem& item);
    // The list must not be empty.
    CShopItem RemoveHead();
    void RemoveAt(POSITION position);
    void RemoveAll() { m_items.clear(); }
    // Puts the elements in the order of `order`, which holds every position of
    // the list once. Nothing is copied: references to the elements stay valid.
    void Reorder(const std::vector<POSITION>& order);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    POSITION GetHeadPosition() { return m_items.begin(); }
    // Returns the element at `position` and moves `position` to the next one.
    CShopItem& GetNext(POSITION& position) { return *position++; }
    POSITION End() { return m_items.end(); }

    // The first element whose name equals `name` ignoring letter case, or nullptr.
    CShopItem* FindItem(const QString& name);

    Container::iterator begin() { return m_items.begin(); }
    Container::iterator end() { return m_items.end(); }
    Container::const_iterator begin() const { return m_items.begin(); }
    Container::const_iterator end() const { return m_items.end(); }

private:
    Container m_items;
};
