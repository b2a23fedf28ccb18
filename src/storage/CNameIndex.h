#pragma once

#include "core/CShopItemList.h"

#include <QSet>
#include <QString>

// The names of the items of a list, letter case ignored as FindItem ignores
// it, so that one operation over many names looks each up at once instead of
// walking the list every time.
class CNameIndex final
{
public:
    explicit CNameIndex(const CShopItemList& list);

    bool Contains(const QString& name) const;
    void Add(const QString& name);

private:
    QSet<QString> m_folded;
};
