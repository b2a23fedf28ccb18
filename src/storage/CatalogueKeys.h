#pragma once

#include "core/ItemsKey.h"

#include <QString>

// Where the catalogue lives: keys below HKEY_LOCAL_MACHINE. Prices are kept
// there in cents (Hundredths.h).
namespace CatalogueKeys {

// The program's key; below HKEY_CURRENT_USER it holds the user's language,
// recipe categories and the folder of the last file dialog.
inline const QString kRoot = QStringLiteral("Software\\Kestrune\\Pelmora");
inline const QString kItems = ItemsKey::kPath;
inline const QString kUnits = QStringLiteral("Software\\Kestrune\\Pelmora\\Units");
inline const QString kCategories = QStringLiteral("Software\\Kestrune\\Pelmora\\Categories");
inline const QString kLocations = QStringLiteral("Software\\Kestrune\\Pelmora\\Locations");

// Values of a memorized item's key.
inline const QString kPrice = QStringLiteral("Price");
inline const QString kUnit = QStringLiteral("Unit");
inline const QString kItemCategories = QStringLiteral("Categories");
inline const QString kTaxable = QStringLiteral("Taxable");
inline const QString kOneTime = QStringLiteral("One Time");

inline const QString kLastCategory = QStringLiteral("Last Category");
inline const QString kLastUpdated = QStringLiteral("Last Updated");
// Below HKEY_CURRENT_USER: the rescue copy of the list that the last run kept
// when its last save failed, until the next start has offered it.
inline const QString kRescueCopy = QStringLiteral("Rescue Copy");

} // namespace CatalogueKeys
