// Reading a list file into the list and the catalogue.
#include "CShopListData.h"

#include "CNameIndex.h"
#include "CatalogueKeys.h"
#include "StorageFile.h"
#include "StringIds.h"

#include "core/CQvRegistry.h"
#include "core/ListFileFormat.h"
#include "platform/Clock.h"
#include "platform/LockedFile.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"

#include <QSet>

using namespace ListFileFormat;

namespace {

constexpr uint32_t kOpenRetryMs = 100;
constexpr uint32_t kOpenTimeoutMs = 5000;

// The file's bytes; none when it is missing, is no file, or stays locked for 5 s.
std::optional<QByteArray> ReadLocked(const QString& path)
{
    const uint32_t start = Clock::TickCount();
    while (true) {
        LockedFile::Contents contents = LockedFile::ReadAll(path);
        if (contents.status == LockedFile::Status::Ok) {
            return std::move(contents.bytes);
        }
        // Only a file that exists is waited for: another writer may hold it.
        if (contents.status != LockedFile::Status::Busy ||
            Clock::TickCount() - start >= kOpenTimeoutMs) {
            return std::nullopt;
        }
        Clock::Sleep(kOpenRetryMs);
    }
}

void ShowUnableToLoad()
{
    ShowMessage(Resources::LoadString(StringIds::kUnableToLoadValues), MsgButtons::Ok);
}

} // namespace

QString CShopListData::StoragePath(const QString* path) const
{
    return path ? *path : m_preferences.GetStorageFile();
}

bool CShopListData::ReadListFile(const QString* path)
{
    m_host.LoadShoppingTips();
    const QString given = StoragePath(path);
    const std::optional<QByteArray> bytes = ReadLocked(StorageFile::LocalPath(given));
    if (!bytes) {
        return false;
    }
    ListText text(*bytes);
    const QString head = text.Head(4);
    if (head.size() < 4) {
        return false;
    }
    if (given.compare(m_preferences.GetStorageFile(), Qt::CaseInsensitive) != 0 ||
        head == u"Name") {
        return ReadTextForm(text);
    }
    return ReadRecordForm(*bytes);
}

bool CShopListData::ReadTextForm(ListText& text)
{
    CNameIndex onList(m_itemList);
    const CQvRegistry items(HKEY_LOCAL_MACHINE, CatalogueKeys::kItems);
    const CQvRegistry units(HKEY_LOCAL_MACHINE, CatalogueKeys::kUnits);
    // Adding the categories or the unit of a text a second time adds nothing.
    QSet<QString> categoriesAdded;
    QSet<QString> unitsAdded;
    // New categories go to the list at once and to the Categories key in one
    // rebuild, before anything else can look at it.
    CNameIndex knownCategories(m_categoryList);
    bool categoriesChanged = false;
    bool unacceptable = false;
    QString line;
    while (text.NextLine(line)) {
        const Fields fields = RecordFields(line);
        if (IsHeader(fields)) {
            continue;
        }
        const Record record = ParseRecord(fields);
        if (!IsAcceptable(record)) {
            unacceptable = true;
            break;
        }
        if (onList.Contains(record.name)) {
            continue;
        }
        if (!categoriesAdded.contains(record.categories)) {
            categoriesChanged |= AppendCategories(record.categories, knownCategories);
            categoriesAdded.insert(record.categories);
        }
        if (!unitsAdded.contains(record.unit)) {
            AddUnitKeyIn(units, record.unit);
            unitsAdded.insert(record.unit);
        }
        CShopItem item(record.name, record.price, record.quantity, &record.unit, record.coupon,
                       false, record.taxable, record.oneTime);
        item.SetPurchased(record.purchased);
        // The item took its categories from the catalogue; setting the same
        // text again would change nothing.
        if (item.GetCategories(true) != record.categories) {
            item.SetCategories(record.categories);
        }
        if (record.quantity > 0.0f) {
            m_itemList.AddTail(item);
            onList.Add(item.GetName());
        } else {
            MemorizeItemIn(items, item);
        }
    }
    if (categoriesChanged) {
        RebuildCategoryKeys();
    }
    if (unacceptable) {
        ShowUnableToLoad();
    }
    m_host.ImportPocketCook();
    return true;
}

bool CShopListData::ReadRecordForm(const QByteArray& bytes)
{
    const RecordList records = ParseRecordList(RecordListData(bytes));
    for (const RecordListEntry& entry : records.entries) {
        CShopItem item(entry.name, entry.price, entry.quantity, &entry.unit, entry.coupon, false,
                       false, false);
        item.SetPurchased(entry.purchased);
        m_itemList.AddTail(item);
    }
    if (!records.endedAtBoundary) {
        return false;
    }
    ShowUnableToLoad();
    m_host.ImportPocketCook();
    return true;
}
