#pragma once

#include "CRect.h"

#include <QMap>
#include <QString>

class CQvRegistry;

// One item of the shopping list, or a memorized item of the catalogue while it
// is read, written or shown. Its categories live in its catalogue entry, the
// subkey named after it under HKEY_LOCAL_MACHINE "Software\Kestrune\Pelmora\Items".
class CShopItem
{
public:
    // An empty item (no registry access).
    CShopItem();
    // A named item that is not one time keeps its catalogue entry in existence
    // and takes its categories from it.
    CShopItem(const QString& name, float price, float quantity, const QString* unit, bool coupon,
              bool fromPocketCook, bool taxable, bool oneTime);
    CShopItem(const CShopItem& other);
    CShopItem& operator=(const CShopItem& other);
    virtual ~CShopItem() = default;

    bool SetName(const QString& text);
    bool SetUnit(const QString& text);
    bool SetPrice(float price);
    bool SetQuantity(float quantity);
    bool SetPurchased(bool purchased);
    bool SetCoupon(bool coupon);
    bool SetTaxable(bool taxable);
    bool SetOneTime(bool oneTime);
    bool SetFromPocketCook(bool fromPocketCook);

    bool SetRowRect(const CRect& r);
    bool SetQuantityRect(const CRect& r);
    bool SetDescriptionRect(const CRect& r);
    bool SetLocationRect(const CRect& r);
    bool SetCouponRect(const CRect& r);
    bool SetPriceRect(const CRect& r);

    // `text` none (nullptr) empties the categories and stores nothing.
    bool SetCategories(const QString* text);
    bool SetCategories(const QString& text) { return SetCategories(&text); }
    QString GetCategories(bool withLocations) const;
    bool IsInCategory(const QString* category) const;
    bool IsInCategory(const QString& category) const { return IsInCategory(&category); }
    QString GetLocation(const QString* category) const;
    QString GetLocation(const QString& category) const { return GetLocation(&category); }
    void SetLocation(const QString& location, const QString* category, bool store);
    bool RemoveFromCatalogue();

    const QString& GetName() const { return m_name; }
    const QString& GetUnit() const { return m_unit; }
    float GetQuantity() const { return m_quantity; }
    float GetPrice() const { return m_price; }
    bool IsCoupon() const { return m_coupon; }
    bool IsPurchased() const { return m_purchased; }
    bool IsTaxable() const { return m_taxable; }
    bool IsOneTime() const { return m_oneTime; }
    bool IsFromPocketCook() const { return m_fromPocketCook; }
    bool IsOwn() const { return m_own; }

    const CRect& GetRowRect() const { return m_rowRect; }
    const CRect& GetQuantityRect() const { return m_quantityRect; }
    const CRect& GetDescriptionRect() const { return m_descriptionRect; }
    const CRect& GetLocationRect() const { return m_locationRect; }
    const CRect& GetCouponRect() const { return m_couponRect; }
    const CRect& GetPriceRect() const { return m_priceRect; }

private:
    // The categories and locations of a categories text, stored nowhere.
    void ReadCategories(const QString& text);
    void StoreCategories() const;
    void StoreCategoriesIn(CQvRegistry& key) const;

    QMap<QString, QString> m_locations;
    bool m_own = true;
    bool m_coupon = false;
    CRect m_priceRect;
    CRect m_couponRect;
    CRect m_descriptionRect;
    CRect m_locationRect;
    CRect m_quantityRect;
    bool m_purchased = false;
    bool m_fromPocketCook = false;
    bool m_taxable = false;
    bool m_oneTime = false;
    QString m_unit;
    float m_quantity = 1.0f;
    float m_price = 0.0f;
    QString m_name;
    CRect m_rowRect;
    QString m_categories;
    // GetCategories(true) as last built; null once the categories or the
    // locations changed. An item is read, stored and memorized with one text.
    mutable QString m_categoriesText;
};
