// The commands on the whole list: checkout, clearing, hiding what is in the
// cart, and sorting.
#include "CShopListData.h"

#include "CatalogueKeys.h"
#include "ItemOrder.h"

#include "core/CQvRegistry.h"

#include <QStringList>

#include <algorithm>
#include <vector>

int CShopListData::Checkout()
{
    const CQvRegistry items(HKEY_LOCAL_MACHINE, CatalogueKeys::kItems);
    QStringList pocketCookNames;
    int removed = 0;
    for (auto position = m_itemList.GetHeadPosition(); position != m_itemList.End();) {
        const auto current = position;
        // GetNext moves `position` on before the item can be removed, so the loop never continues
        // from a removed position.
        CShopItem& item = m_itemList.GetNext(position);
        if (!item.IsPurchased()) {
            continue;
        }
        if (item.IsFromPocketCook()) {
            // Prepending reverses the list's order: A bought before B on the list is handed over
            // as B, A.
            pocketCookNames.prepend(item.GetName());
        }
        // Must happen before RemoveAt, after which `item` no longer refers to anything.
        if (item.IsOneTime()) {
            item.RemoveFromCatalogue();
        } else {
            MemorizeItemIn(items, item);
        }
        m_itemList.RemoveAt(current);
        ++removed;
    }
    if (!pocketCookNames.isEmpty()) {
        m_host.DeletePocketCookItems(pocketCookNames);
    }
    if (removed > 0) {
        ScheduleSave();
    }
    return removed;
}

void CShopListData::ClearList()
{
    m_itemList.RemoveAll();
    ScheduleSave();
}

// The result tells whether the setting was switched, not its new state. Without a purchased item
// in the current category nothing changes.
bool CShopListData::ToggleHidePurchased()
{
    const bool anyPurchased =
        std::any_of(m_itemList.begin(), m_itemList.end(), [this](const CShopItem& item) {
            return item.IsPurchased() && item.IsInCategory(m_currentCategory);
        });
    if (anyPurchased) {
        m_preferences.SetHidePurchased(!m_preferences.HidePurchased());
    }
    return anyPurchased;
}

void CShopListData::SortItems()
{
    // The current category decides which location of an item is compared when sorting by location.
    const ItemOrder order{m_preferences.SortColumn(), m_preferences.SortAscending(),
                          m_currentCategory};
    struct Entry
    {
        CShopItemList::POSITION position;
        ItemOrder::Key key;
    };
    // Positions are sorted instead of items, each with a key worked out once, so comparisons need
    // not ask the items again.
    std::vector<Entry> entries;
    entries.reserve(size_t(m_itemList.GetCount()));
    for (auto position = m_itemList.GetHeadPosition(); position != m_itemList.End(); ++position) {
        entries.push_back({position, order.KeyOf(*position)});
    }
    // A merge sort, which keeps equal entries in their order and stays within
    // the range whatever the comparison says; std::sort's unguarded
    // insertion could run past its start on this comparison.
    std::stable_sort(entries.begin(), entries.end(), [&order](const Entry& a, const Entry& b) {
        // Compare already allows for the direction. Prices of 1.00 and 1.0004 differ by 0.4
        // thousandths, which truncates to 0, so those two keep their present order.
        return order.Compare(a.key, b.key) < 0;
    });
    std::vector<CShopItemList::POSITION> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries) {
        sorted.push_back(entry.position);
    }
    // Reorder receives the position of every item exactly once.
    m_itemList.Reorder(sorted);
}
