#include "CShopItem.h"

#include "CQvRegistry.h"

namespace {

const QString kItemsKeyPath = QStringLiteral("Software\\Kestrune\\Pelmora\\Items");
const QString kCategoriesValue = QStringLiteral("Categories");
const QString kDefaultLocationKey = QStringLiteral("*");
const QString kNameForbidden = QStringLiteral("\"'\t\r");
const QString kUnitForbidden = QStringLiteral("\"',\t\r");
// In a categories text; the name rule plus the comma.
const QString& kTokenForbidden = kUnitForbidden;

QString Without(QString text, const QString& forbidden)
{
    text.removeIf([&forbidden](QChar c) { return forbidden.contains(c); });
    return text;
}

// The key named `name` below the catalogue's Items key, created when missing.
CQvRegistry CatalogueKey(const QString& name)
{
    const CQvRegistry items(HKEY_LOCAL_MACHINE, kItemsKeyPath);
    return CQvRegistry::Child(items.GetKey(), name);
}

} // namespace

CShopItem::CShopItem() = default;

CShopItem::CShopItem(const QString& name, float price, float quantity, const QString* unit,
                     bool coupon, bool fromPocketCook, bool taxable, bool oneTime)
    : m_own(!fromPocketCook), m_coupon(coupon), m_fromPocketCook(fromPocketCook),
      m_taxable(taxable), m_oneTime(oneTime), m_quantity(quantity), m_price(price)
{
    SetName(name);
    SetUnit(unit ? *unit : QString());
    if (m_name.isEmpty() || m_oneTime) {
        return;
    }
    CQvRegistry key = CatalogueKey(m_name);
    const QString stored = key.ReadString(kCategoriesValue, nullptr).ToQString();
    SetCategories(&stored);
}

CShopItem::CShopItem(const CShopItem& other)
{
    *this = other;
}

CShopItem& CShopItem::operator=(const CShopItem& other)
{
    m_own = other.m_own;
    m_coupon = other.m_coupon;
    m_priceRect = other.m_priceRect;
    m_couponRect = other.m_couponRect;
    m_descriptionRect = other.m_descriptionRect;
    m_locationRect = other.m_locationRect;
    m_quantityRect = other.m_quantityRect;
    m_purchased = other.m_purchased;
    m_fromPocketCook = other.m_fromPocketCook;
    m_taxable = other.m_taxable;
    m_oneTime = other.m_oneTime;
    m_unit = other.m_unit;
    m_quantity = other.m_quantity;
    m_price = other.m_price;
    m_name = other.m_name;
    m_rowRect = other.m_rowRect;
    m_categories = other.m_categories;
    // Merged, not replaced: locations the source lacks stay.
    for (auto entry = other.m_locations.cbegin(); entry != other.m_locations.cend(); ++entry) {
        m_locations.insert(entry.key(), entry.value());
    }
    return *this;
}

bool CShopItem::SetName(const QString& text)
{
    m_name = Without(text, kNameForbidden);
    return true;
}

bool CShopItem::SetUnit(const QString& text)
{
    m_unit = Without(text, kUnitForbidden);
    return true;
}

bool CShopItem::SetPrice(float price)
{
    m_price = price;
    return true;
}

bool CShopItem::SetQuantity(float quantity)
{
    m_quantity = quantity;
    return true;
}

bool CShopItem::SetPurchased(bool purchased)
{
    m_purchased = purchased;
    return true;
}

bool CShopItem::SetCoupon(bool coupon)
{
    m_coupon = coupon;
    return true;
}

bool CShopItem::SetTaxable(bool taxable)
{
    m_taxable = taxable;
    return true;
}

bool CShopItem::SetOneTime(bool oneTime)
{
    m_oneTime = oneTime;
    return true;
}

bool CShopItem::SetFromPocketCook(bool fromPocketCook)
{
    m_fromPocketCook = fromPocketCook;
    return true;
}

bool CShopItem::SetRowRect(const CRect& r)
{
    m_rowRect = r;
    return true;
}

bool CShopItem::SetQuantityRect(const CRect& r)
{
    m_quantityRect = r;
    return true;
}

bool CShopItem::SetDescriptionRect(const CRect& r)
{
    m_descriptionRect = r;
    return true;
}

bool CShopItem::SetLocationRect(const CRect& r)
{
    m_locationRect = r;
    return true;
}

bool CShopItem::SetCouponRect(const CRect& r)
{
    m_couponRect = r;
    return true;
}

bool CShopItem::SetPriceRect(const CRect& r)
{
    m_priceRect = r;
    return true;
}

bool CShopItem::SetCategories(const QString* text)
{
    m_categories.clear();
    if (!text) {
        return true;
    }
    const QStringList tokens = text->split(u'+', Qt::SkipEmptyParts);
    for (QString token : tokens) {
        if (token.startsWith(u'"') || token.startsWith(u'\'')) {
            token = token.mid(1, token.size() - 2);
        }
        token = Without(token, kTokenForbidden);
        QString category = token;
        const qsizetype open = token.indexOf(u'(');
        if (open >= 0) {
            category = token.left(open);
            SetLocation(token.mid(open + 1, 2), &category, false);
        }
        // A token that cleaning emptied names no category.
        if (category == kDefaultLocationKey || category.isEmpty()) {
            continue;
        }
        if (m_categories.isEmpty()) {
            m_categories = QStringLiteral("+");
        }
        m_categories += category + u'+';
    }
    if (!m_oneTime) {
        StoreCategories();
    }
    return true;
}

QString CShopItem::GetCategories(bool withLocations) const
{
    if (!withLocations) {
        return m_categories;
    }
    const QString defaultLocation = GetLocation(nullptr);
    QString text = QStringLiteral("+*(") + defaultLocation + QStringLiteral(")+");
    const QStringList categories = m_categories.split(u'+', Qt::SkipEmptyParts);
    for (const QString& category : categories) {
        const QString location = GetLocation(&category);
        if (location != defaultLocation) {
            text += category + u'(' + location + QStringLiteral(")+");
        } else {
            text += category + u'+';
        }
    }
    return text;
}

bool CShopItem::IsInCategory(const QString* category) const
{
    if (!category || category->isEmpty()) {
        return m_categories.isEmpty();
    }
    if (*category == kDefaultLocationKey) {
        return true;
    }
    return m_categories.contains(u'+' + *category + u'+');
}

QString CShopItem::GetLocation(const QString* category) const
{
    QString location = m_locations.value(category ? *category : kDefaultLocationKey);
    if (location.isEmpty()) {
        location = m_locations.value(kDefaultLocationKey);
    }
    if (location.isEmpty()) {
        return QStringLiteral("  ");
    }
    if (location.size() == 1) {
        location += u' ';
    }
    return location;
}

void CShopItem::SetLocation(const QString& location, const QString* category, bool store)
{
    m_locations.insert(category ? *category : kDefaultLocationKey, location);
    if (!store) {
        return;
    }
    const bool noDefault = GetLocation(nullptr).trimmed().isEmpty();
    if (category && *category != kDefaultLocationKey && noDefault) {
        m_locations.insert(kDefaultLocationKey, location);
    }
    StoreCategories();
}

bool CShopItem::RemoveFromCatalogue()
{
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItemsKeyPath);
    if (!items.IsOpen()) {
        return false;
    }
    return items.DeleteSubKey(m_name);
}

void CShopItem::StoreCategories() const
{
    // An item without a name has no catalogue entry.
    if (m_name.isEmpty()) {
        return;
    }
    CQvRegistry key = CatalogueKey(m_name);
    key.WriteString(kCategoriesValue, GetCategories(true));
}
