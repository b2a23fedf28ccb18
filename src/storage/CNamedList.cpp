/*
 * Edits one list of names kept as subkeys in the registry. Each operation on the list opens its
 * key anew from KeyPath, so the object holds no handle and no cached names. Add reports a refusal
 * without its reason; that comes from Check, whose result RefusalText turns into words.
 */
#include "CNamedList.h"

#include "CatalogueKeys.h"
#include "CatalogueNames.h"
#include "StringIds.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"
#include "platform/ResourceModule.h"

CNamedList::CNamedList(const QString& listName) : m_listName(listName) {}

QString CNamedList::KeyPath() const
{
    return CatalogueKeys::kRoot + u'\\' + m_listName;
}

QStringList CNamedList::Names() const
{
    return CatalogueNames::SortedSubKeys(CQvRegistry(HKEY_LOCAL_MACHINE, KeyPath()));
}

CNamedList::Refusal CNamedList::Check(const QString& name) const
{
    if (name.size() > RegistryStore::kMaxNameLength) {
        return Refusal::TooLong;
    }
    // An item's stored categories text writes a location as "(" code ")"
    // between "+" signs, so these would cut it apart.
    const bool breaksCategoriesText =
        name.contains(u'+') || name.contains(u'(') || name.contains(u')');
    // The list name is compared as the registry compares key names, since "locations" opens the
    // same key. Other lists may use these signs.
    if (breaksCategoriesText && m_listName.compare(kLocations, Qt::CaseInsensitive) == 0) {
        return Refusal::BreaksCategoriesText;
    }
    return Refusal::None;
}

QString CNamedList::RefusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::TooLong:
        return Resources::LoadString(StringIds::kNameTooLong).arg(RegistryStore::kMaxNameLength);
    case Refusal::BreaksCategoriesText:
        return Resources::LoadString(StringIds::kLocationRefused);
    case Refusal::None:
        break;
    }
    return QString();
}

CNamedList::AddResult CNamedList::Add(const QString& name)
{
    // Check lets an empty name pass, so it is refused here.
    if (name.isEmpty() || Check(name) != Refusal::None) {
        return AddResult::Refused;
    }
    const CQvRegistry list(HKEY_LOCAL_MACHINE, KeyPath());
    // Child creates a missing key, and WasCreated then tells a new name from an old one without a
    // lookup beforehand.
    const CQvRegistry entry = CQvRegistry::Child(list.GetKey(), name);
    if (!entry.IsOpen()) {
        return AddResult::Failed;
    }
    return entry.WasCreated() ? AddResult::Added : AddResult::Existed;
}

bool CNamedList::Remove(const QString& name)
{
    CQvRegistry list(HKEY_LOCAL_MACHINE, KeyPath());
    return list.DeleteSubKey(name);
}
