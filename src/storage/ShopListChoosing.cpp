// The Choose Items mode: the whole catalogue on the list, to pick from.
#include "CShopListData.h"

#include "CNameIndex.h"
#include "CatalogueKeys.h"
#include "Hundredths.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"

#include <QStringList>

namespace {

using namespace CatalogueKeys;

// Makes `item`, an empty item, the memorized item as the mode shows it: its
// stored values, missing ones stored with their defaults, and quantity 0.
// The key is read once: the setters give what the item's constructor would,
// without its second look at the key.
void MakeChoosable(CShopItem& item, const CQvRegistry& items, const QString& name)
{
    CQvRegistry key = CQvRegistry::Child(items.GetKey(), name);
    item.SetName(name);
    item.SetPrice(FromHundredths(key.ReadDword(kPrice, 0)));
    item.SetQuantity(0.0f);
    item.SetUnit(key.ReadString(kUnit, QString()).ToQString());
    const QString categories = key.ReadString(kItemCategories, QString()).ToQString();
    item.SetTaxable(key.ReadDword(kTaxable, 0) != 0);
    const bool oneTime = key.ReadDword(kOneTime, 0) != 0;
    // Read as a one-time item reads them, without storing them; stored only
    // when the item writes them otherwise than the key holds them.
    item.SetOneTime(true);
    item.SetCategories(categories);
    item.SetOneTime(oneTime);
    if (!oneTime && item.GetCategories(true) != categories) {
        item.SetCategories(categories);
    }
}

} // namespace

bool CShopListData::EnterChoosing()
{
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    // Named first: making an item may add a key for its cleaned name, which
    // must not disturb the enumeration.
    // Taken from the store as it holds them, shared rather than copied.
    RegistryStore& store = RegistryStore::Instance();
    QStringList names;
    names.reserve(store.SubKeyCount(items.GetKey()));
    QString name;
    for (uint32_t index = 0; store.EnumKey(items.GetKey(), index, &name); ++index) {
        names << name;
    }
    if (names.isEmpty()) {
        m_host.RunAddItem();
        return false;
    }
    CNameIndex onList(m_itemList);
    for (const QString& memorized : names) {
        if (onList.Contains(memorized)) {
            continue;
        }
        // Made in place, so that no item is copied.
        CShopItem& item = *m_itemList.AddTail(CShopItem());
        MakeChoosable(item, items, memorized);
        // Key names differ ignoring case: an entry made here can meet a later
        // key only under a name that cleaning changed.
        if (item.GetName() != memorized) {
            onList.Add(item.GetName());
        }
    }
    m_choosing = true;
    SortItems();
    return true;
}

void CShopListData::LeaveChoosing()
{
    for (auto position = m_itemList.GetHeadPosition(); position != m_itemList.End();) {
        const auto current = position;
        if (m_itemList.GetNext(position).GetQuantity() == 0.0f) {
            m_itemList.RemoveAt(current);
        }
    }
    m_choosing = false;
    SortItems();
}
