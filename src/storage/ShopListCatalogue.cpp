// The catalogue operations of the list: memorized items, units and the
// category list with its Categories key.
#include "CShopListData.h"

#include "CNameIndex.h"
#include "CatalogueKeys.h"
#include "Hundredths.h"
#include "SubKeyNames.h"

#include "core/CQvRegistry.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

using namespace CatalogueKeys;

// Letter case is ignored as the registry ignores it in key names, so that the
// category list and the Categories key agree.
bool EqualNoCase(const QString& a, const QString& b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

void CreateSubKey(const CQvRegistry& parent, const QString& name)
{
    // Child is called for its effect alone: the key object it returns is dropped at once.
    CQvRegistry::Child(parent.GetKey(), name);
}

} // namespace

void CShopListData::MemorizeItem(const CShopItem& item)
{
    MemorizeItemIn(CQvRegistry(HKEY_LOCAL_MACHINE, kItems), item);
}

void CShopListData::MemorizeItemIn(const CQvRegistry& items, const CShopItem& item)
{
    CQvRegistry key = CQvRegistry::Child(items.GetKey(), item.GetName());
    // A price of 0 or less and an empty unit are left out, so what the key already holds for them
    // stays. An item memorized at 2.50 and later again without a price keeps 2.50, whereas the
    // categories and both flags are overwritten on every call.
    if (item.GetPrice() > 0.0f) {
        key.WriteDword(kPrice, ToHundredths(item.GetPrice()));
    }
    if (!item.GetUnit().isEmpty()) {
        key.WriteString(kUnit, item.GetUnit());
    }
    key.WriteString(kItemCategories, item.GetCategories(true));
    key.WriteDword(kTaxable, item.IsTaxable() ? 1 : 0);
    key.WriteDword(kOneTime, item.IsOneTime() ? 1 : 0);
}

void CShopListData::AddUnitKey(const QString& unit)
{
    AddUnitKeyIn(CQvRegistry(HKEY_LOCAL_MACHINE, kUnits), unit);
}

void CShopListData::AddUnitKeyIn(const CQvRegistry& units, const QString& unit)
{
    // all_of is true for an empty range, so an empty unit returns here just as "+" or "++" does,
    // and no key is made for it.
    if (std::all_of(unit.begin(), unit.end(), [](QChar c) { return c == u'+'; })) {
        return;
    }
    CreateSubKey(units, unit);
}

void CShopListData::AddItemCategories(const QString& text)
{
    CNameIndex known(m_categoryList);
    // The keys are rebuilt only when the list grew; a text of known categories leaves the registry
    // untouched.
    if (AppendCategories(text, known)) {
        RebuildCategoryKeys();
    }
}

bool CShopListData::AppendCategories(const QString& text, CNameIndex& known)
{
    bool added = false;
    // Whatever follows a "(" is cut off: "+Dairy(2)+Bread+" gives Dairy and Bread. Without a "(",
    // indexOf returns -1 and left(-1) yields the whole piece.
    for (const QString& piece : text.split(u'+', Qt::SkipEmptyParts)) {
        // Compared in cleaned form, so that " Dairy" does not add Dairy twice
        // and nothing adds an empty category or one called "*".
        const CCategoryName category(piece.left(piece.indexOf(u'(')));
        const QString& name = category.GetName();
        if (name.isEmpty() || name == u"*" || known.Contains(name)) {
            continue;
        }
        m_categoryList.AddTail(category);
        // Keeps the index in step with the list, so that "+Tea+Tea+" adds one entry. The
        // Categories key is not written here: a caller that gets true has to call
        // RebuildCategoryKeys, once for many texts if it likes.
        known.Add(name);
        added = true;
    }
    return added;
}

// The pointer leads into the list's own entry, so don't hold it across SortCategories, which
// removes all entries and adds copies.
CCategoryName* CShopListData::FindCategory(const QString& name)
{
    for (CCategoryName& entry : m_categoryList) {
        if (EqualNoCase(entry.GetName(), name)) {
            return &entry;
        }
    }
    return nullptr;
}

void CShopListData::SortCategories()
{
    // The entries are copied out before the list is emptied and refilled from the copies in order.
    std::vector<CCategoryName> entries(m_categoryList.begin(), m_categoryList.end());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CCategoryName& a, const CCategoryName& b) {
                         return a.GetName().compare(b.GetName(), Qt::CaseInsensitive) < 0;
                     });
    m_categoryList.RemoveAll();
    for (const CCategoryName& entry : entries) {
        m_categoryList.AddTail(entry);
    }
}

void CShopListData::RebuildCategoryKeys()
{
    CQvRegistry categories(HKEY_LOCAL_MACHINE, kCategories);
    SortCategories();
    // Each round asks for the first subkey again, because a deletion shifts the ones behind it.
    // Only subkeys go; the last category, a value of the same key, survives the rebuild.
    CQvString name;
    // A subkey that cannot be deleted ends the emptying instead of looping forever.
    while (categories.EnumFirstSubKey(name) && categories.DeleteSubKey(name.ToQString())) {
    }
    for (const CCategoryName& entry : m_categoryList) {
        CreateSubKey(categories, entry.GetName());
    }
}

// Works the other way round from RebuildCategoryKeys: the key is the source and the list is
// refilled from it. The result tells only whether an item lost or changed categories; a switch of
// the current category is not reported.
bool CShopListData::ReloadCategories()
{
    CQvRegistry categories(HKEY_LOCAL_MACHINE, kCategories);
    m_categoryList.RemoveAll();
    CNameIndex known;
    QStringList unclean;
    for (const QString& key : SubKeyNames(categories)) {
        const CCategoryName category(key);
        // A key whose cleaned name differs by more than letter case stays out of the list and is
        // deleted below.
        if (!EqualNoCase(category.GetName(), key)) {
            unclean << key;
        } else if (!known.Contains(key)) {
            m_categoryList.AddTail(category);
            known.Add(key);
        }
    }
    for (const QString& key : unclean) {
        categories.DeleteSubKey(key);
    }
    for (const CCategoryName& entry : m_categoryList) {
        CreateSubKey(categories, entry.GetName());
    }
    SortCategories();

    bool itemsChanged = false;
    for (CShopItem& item : m_itemList) {
        // The leading plus lets each kept name add just its closing one: if Gone is no longer
        // known, "+Dairy+Gone+Bread+" becomes "+Dairy+Bread+". A length of 1 afterwards means that
        // nothing was kept, which is stored as empty text rather than "+".
        QString kept = QStringLiteral("+");
        for (const QString& piece : item.GetCategories(false).split(u'+', Qt::SkipEmptyParts)) {
            const CCategoryName category(piece);
            if (known.Contains(category.GetName())) {
                kept += category.GetName() + u'+';
            }
        }
        if (kept.size() == 1) {
            kept.clear();
        }
        if (kept != item.GetCategories(false)) {
            item.SetCategories(kept);
            itemsChanged = true;
        }
    }
    // All Items and No Category are views of their own, never a category that went.
    if (!m_currentCategory.isEmpty() && m_currentCategory != u"*" &&
        !known.Contains(m_currentCategory)) {
        // Only the member changes; the stored last category is not written here.
        m_currentCategory = QStringLiteral("*");
    }
    return itemsChanged;
}

void CShopListData::SetCurrentCategory(const QString* name)
{
    // Null selects No Category, held as empty text, as distinct from "*" for All Items.
    m_currentCategory = name ? *name : QString();
    CQvRegistry categories(HKEY_LOCAL_MACHINE, kCategories);
    categories.WriteString(kLastCategory, m_currentCategory);
}

void CShopListData::LoadCurrentCategory()
{
    CQvRegistry categories(HKEY_LOCAL_MACHINE, kCategories);
    const QString last = categories.ReadString(kLastCategory, QStringLiteral("*")).ToQString();
    SetCurrentCategory(last);
    // Has to follow the setting of the current category, which the reload checks against the names
    // it finds and replaces by "*" if it is gone.
    ReloadCategories();
    // At start an empty "Last Category" gives All Items.
    if (m_currentCategory.isEmpty()) {
        m_currentCategory = QStringLiteral("*");
    }
}
