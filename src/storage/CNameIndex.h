#pragma once

#include "core/CCategoryName.h"
#include "core/CShopItemList.h"

#include <QSet>
#include <QString>

// A set of names, letter case ignored as FindItem and the registry ignore it,
// so that one operation over many names looks each up at once instead of
// walking a list every time.
class CNameIndex final
{
public:
    CNameIndex() = default;
    // The names of the items of a list.
    explicit CNameIndex(const CShopItemList& list);
    // The names of a category list.
    explicit CNameIndex(const CCategoryNameList& list);

    bool Contains(const QString& name) const;
    void Add(const QString& name);

private:
    QSet<QString> m_folded;
};
