/*
 * Builds shopping items and converts between their categories and the one text the catalogue keeps
 * for them. ReadCategories splits such a text into m_categories, a list with a plus sign on both
 * sides of each name, and m_locations, where "*" holds the default; GetCategories(true) joins the
 * two again. A named item that is not one time reads and stores that text while it is constructed,
 * and SetCategories and SetLocation can store it after a change. A change to either part must
 * clear m_categoriesText, the cached joined text, or an outdated one would be stored.
 */
#include "CShopItem.h"

#include "CQvRegistry.h"
#include "ItemText.h"
#include "ItemsKey.h"

namespace {

const QString kCategoriesValue = QStringLiteral("Categories");
const QString kDefaultLocationKey = QStringLiteral("*");

// Calls `use` with each non-empty piece of `text` between plus signs.
template <typename Use> void ForEachPiece(QStringView text, Use use)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // The end counts as a plus sign, so "+Dairy++Frozen" gives Dairy and Frozen.
        if (i == text.size() || text[i] == u'+') {
            if (i > start) {
                use(text.sliced(start, i - start));
            }
            start = i + 1;
        }
    }
}

// The key named `name` below the catalogue's Items key, created when missing.
CQvRegistry CatalogueKey(const QString& name)
{
    return CQvRegistry::Child(ItemsKey::Get(), name);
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
    // Tested after cleaning, so a name made only of quotes or commas opens no key either.
    if (m_name.isEmpty() || m_oneTime) {
        return;
    }
    // One opening of the entry serves the read and the store of the categories.
    CQvRegistry key = CatalogueKey(m_name);
    // A new entry gives no categories; the store below then writes "+*(  )+" for it.
    const QString stored = key.ReadString(kCategoriesValue, nullptr).ToQString();
    ReadCategories(stored);
    StoreCategoriesIn(key);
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
    // The merged locations may differ from the source's, so its cached text is not taken over.
    m_categoriesText.clear();
    return *this;
}

// Changes the name in memory only: the next store goes to the new name's entry, and the old entry
// stays.
bool CShopItem::SetName(const QString& text)
{
    m_name = ItemText::Cleaned(text);
    return true;
}

bool CShopItem::SetUnit(const QString& text)
{
    m_unit = ItemText::Cleaned(text);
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

// Earlier locations stay in both cases, so a category named again without a location takes its
// former one.
bool CShopItem::SetCategories(const QString* text)
{
    if (!text) {
        m_categories.clear();
        m_categoriesText.clear();
        return true;
    }
    ReadCategories(*text);
    if (!m_oneTime) {
        StoreCategories();
    }
    return true;
}

void CShopItem::ReadCategories(const QString& text)
{
    m_categories.clear();
    m_categoriesText.clear();
    ForEachPiece(text, [this, &text](QStringView token) {
        if (token.startsWith(u'"') || token.startsWith(u'\'')) {
            token = token.mid(1, token.size() - 2);
        }
        // Copied only when cleaning takes something out.
        QString cleanedCopy;
        QStringView cleaned = token;
        if (!ItemText::IsClean(token)) {
            // cleanedCopy is declared outside this block because cleaned goes on viewing it.
            cleanedCopy = ItemText::Cleaned(token.toString());
            cleaned = cleanedCopy;
        }
        QStringView category = cleaned;
        const qsizetype open = cleaned.indexOf(u'(');
        if (open >= 0) {
            category = cleaned.left(open);
            const QString name = category.toString();
            // "Dairy(A1)" has its parenthesis at index 5 and gives Dairy the location A1. Storing
            // here would write a list that is still being read.
            SetLocation(cleaned.mid(open + 1, 2).toString(), &name, false);
        }
        // A token that cleaning emptied names no category.
        if (category == kDefaultLocationKey || category.isEmpty()) {
            // "*(A1)" has set the default location by now and is not itself a category.
            return;
        }
        // The leading plus comes only with a first category: IsInCategory takes an empty list for
        // an item without categories.
        if (m_categories.isEmpty()) {
            m_categories.reserve(text.size() + 1);
            m_categories += u'+';
        }
        m_categories += category;
        m_categories += u'+';
    });
}

// With categories "+Dairy+Frozen+", default A1 and Frozen at B2, the joined text is
// "+*(A1)+Dairy+Frozen(B2)+": a location equal to the default is left out.
QString CShopItem::GetCategories(bool withLocations) const
{
    if (!withLocations) {
        return m_categories;
    }
    // Null means not built yet; a built text holds at least the default's part.
    if (!m_categoriesText.isNull()) {
        return m_categoriesText;
    }
    const QString defaultLocation = GetLocation(nullptr);
    QString text;
    text.reserve(m_categories.size() + defaultLocation.size() + 6);
    text += u"+*(";
    text += defaultLocation;
    text += u")+";
    // Without a location of its own, every category is at the default one.
    const bool onlyDefault = m_locations.isEmpty() ||
                             (m_locations.size() == 1 && m_locations.contains(kDefaultLocationKey));
    ForEachPiece(m_categories, [&](QStringView category) {
        text += category;
        if (!onlyDefault) {
            // The name is looked up where it lies in m_categories, not copied.
            const QString name = QString::fromRawData(category.data(), category.size());
            const QString location = GetLocation(&name);
            if (location != defaultLocation) {
                text += u'(';
                text += location;
                text += u')';
            }
        }
        text += u'+';
    });
    m_categoriesText = text;
    return text;
}

// None or an empty name asks whether the item has no categories, and "*" matches every item.
// Otherwise the plus signs around the name keep Dairy from matching Dairy Free.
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

// Falls back from the category's location to the default, then to two spaces. A single character
// is padded, "A" to "A ", since ReadCategories takes two characters after the parenthesis.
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
    m_categoriesText.clear();
    if (!store) {
        return;
    }
    const bool noDefault = GetLocation(nullptr).trimmed().isEmpty();
    // Without a default so far, a category's location becomes the default too: B2 set for Dairy,
    // the only category, is stored as "+*(B2)+Dairy+".
    if (category && *category != kDefaultLocationKey && noDefault) {
        m_locations.insert(kDefaultLocationKey, location);
    }
    StoreCategories();
}

// Leaves the item itself as it is; a later store makes its entry anew.
bool CShopItem::RemoveFromCatalogue()
{
    CQvRegistry items(HKEY_LOCAL_MACHINE, ItemsKey::kPath);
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
    StoreCategoriesIn(key);
}

void CShopItem::StoreCategoriesIn(CQvRegistry& key) const
{
    key.WriteString(kCategoriesValue, GetCategories(true));
}
