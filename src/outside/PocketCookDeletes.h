#pragma once

#include <QString>
#include <QStringList>

class CShopListData;

// The items bought at checkout removed from Pocket Cook's shopping list.
namespace PocketCookDeletes {

// The name without the plural that the take-over may have matched: without
// a final "es", else without a final "s" (letter case ignored); null when
// the name ends in neither.
QString SecondForm(const QString& name);

// With Pocket Cook's key there (installed or not), one DELETE per name, in
// order, of the rows whose ingredient is the name, its second form, or a
// text the item was taken over from. Every value is bound, never part of the
// statement's text. The texts kept for these names are forgotten.
void Run(CShopListData& data, const QStringList& names);

} // namespace PocketCookDeletes
