/*
 * Keeps names folded in one hash set; Add and Contains must fold alike, or a name that was added
 * would not be found.
 */
#include "CNameIndex.h"

#include "platform/FoldCase.h"

CNameIndex::CNameIndex(const CShopItemList& list)
{
    m_folded.reserve(list.GetCount());
    for (const CShopItem& item : list) {
        Add(item.GetName());
    }
}

CNameIndex::CNameIndex(const CCategoryNameList& list)
{
    for (const CCategoryName& entry : list) {
        Add(entry.GetName());
    }
}

bool CNameIndex::Contains(const QString& name) const
{
    return m_folded.contains(FoldedForLookup(name).Text());
}

void CNameIndex::Add(const QString& name)
{
    // Names that differ only in letter case share one entry.
    m_folded.insert(FoldCase(name));
}
