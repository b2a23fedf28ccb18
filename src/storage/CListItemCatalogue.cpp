#include "CListItemCatalogue.h"

#include "CatalogueKeys.h"
#include "Hundredths.h"
#include "ListItemValues.h"
#include "SubKeyNames.h"

#include "core/CShopItem.h"
#include "platform/ResourceModule.h"

#include <QRegularExpression>

namespace {

using namespace CatalogueKeys;

const QString kExplainCategories = QStringLiteral("ExplainCategories");
// The default item names and unit types, separated by LF, TAB or ";".
constexpr uint32_t kDefaultNames = 65037;
constexpr uint32_t kDefaultUnits = 65038;

// The subkeys of `key`, made from the string's pieces first when it has none.
QStringList SeededSubKeyNames(CQvRegistry& key, uint32_t defaultsId)
{
    QStringList names = SubKeyNames(key);
    if (!names.isEmpty() || !key.IsOpen()) {
        return names;
    }
    static const QRegularExpression separators(QStringLiteral("[\n\t;]"));
    for (const QString& piece :
         Resources::LoadString(defaultsId).split(separators, Qt::SkipEmptyParts)) {
        CQvRegistry::Child(key.GetKey(), piece);
    }
    return SubKeyNames(key);
}

} // namespace

CListItemCatalogue::CListItemCatalogue()
    : m_items(HKEY_LOCAL_MACHINE, kItems), m_units(HKEY_LOCAL_MACHINE, kUnits)
{
}

bool CListItemCatalogue::TakeCategoriesExplanation()
{
    if (!m_items.IsOpen() || m_items.ReadDword(kExplainCategories, 0) != 0) {
        return false;
    }
    m_items.WriteDword(kExplainCategories, 1);
    return true;
}

QStringList CListItemCatalogue::MemorizedNames()
{
    return SeededSubKeyNames(m_items, kDefaultNames);
}

QStringList CListItemCatalogue::UnitTypes()
{
    return SeededSubKeyNames(m_units, kDefaultUnits);
}

CListItemCatalogue::Memorized CListItemCatalogue::Read(const QString& name)
{
    Memorized memorized;
    if (name.isEmpty()) {
        return memorized;
    }
    CQvRegistry key = CQvRegistry::Child(m_items.GetKey(), name, false);
    if (!key.IsOpen()) {
        return memorized;
    }
    memorized.price = FromHundredths(key.ReadDword(kPrice, 0));
    memorized.unit = key.ReadString(kUnit, nullptr).ToQString();
    memorized.categories = key.ReadString(kItemCategories, nullptr).ToQString();
    return memorized;
}

void CListItemCatalogue::StorePriceAndUnit(const QString& name, float price, const QString& unit)
{
    if (name.isEmpty()) {
        return;
    }
    CQvRegistry key = CQvRegistry::Child(m_items.GetKey(), name, false);
    if (!key.IsOpen()) {
        return;
    }
    // A price beyond what a list file holds would make the memorized line
    // unreadable at the next start.
    if (price > 0.0f && price <= ListItemValues::kMaxPrice) {
        key.WriteDword(kPrice, ToHundredths(price));
    }
    // Cleaned as an item's unit is, so that the catalogue holds nothing a
    // list file could not keep.
    CShopItem cleaned;
    cleaned.SetUnit(unit);
    if (!cleaned.GetUnit().isEmpty()) {
        key.WriteString(kUnit, cleaned.GetUnit());
    }
}
