// Reading a list file into the list and the catalogue.
#include "CShopListData.h"

#include "CNameIndex.h"
#include "CatalogueKeys.h"
#include "FileMessages.h"
#include "StorageFile.h"
#include "StringIds.h"

#include "core/CQvRegistry.h"
#include "core/ListFileFormat.h"
#include "platform/Clock.h"
#include "platform/LockedFile.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace ListFileFormat;

namespace {

constexpr uint32_t kOpenRetryMs = 100;
constexpr uint32_t kOpenTimeoutMs = 5000;

// The file's contents; waits up to 5 s for a file that exists but is busy,
// since another writer may hold it.
LockedFile::Contents ReadLocked(const QString& path)
{
    // The file is tried before the time is checked, so there is at least one attempt. Once 5000 ms
    // have passed the Busy result itself is returned, and ReadListFile reports it like any other
    // failed read.
    const uint32_t start = Clock::TickCount();
    while (true) {
        LockedFile::Contents contents = LockedFile::ReadAll(path);
        if (contents.status != LockedFile::Status::Busy ||
            Clock::TickCount() - start >= kOpenTimeoutMs) {
            return contents;
        }
        Clock::Wait(kOpenRetryMs);
    }
}

void ShowUnableToLoad()
{
    ShowMessage(Resources::LoadString(StringIds::kUnableToLoadValues), MsgButtons::Ok);
}

} // namespace

// A null path stands for the storage file set in the preferences. The result is still in the form
// it was given, so it has to go through StorageFile::LocalPath before a file is opened.
QString CShopListData::StoragePath(const QString* path) const
{
    return path ? *path : m_preferences.GetStorageFile();
}

// Both paths are made absolute and cleaned first, so "/a/b/../X" and "/a/X" count as the same
// file. The comparison is case-sensitive and does not follow symbolic links.
bool CShopListData::IsStorageFile(const QString& localPath) const
{
    const QString storage = StorageFile::LocalPath(m_preferences.GetStorageFile());
    return QDir::cleanPath(QFileInfo(localPath).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(storage).absoluteFilePath());
}

bool CShopListData::ReadListFile(const QString* path)
{
    const BusyScope busy(*this);
    m_host.LoadShoppingTips();
    const QString given = StoragePath(path);
    const QString localPath = StorageFile::LocalPath(given);
    const LockedFile::Contents contents = ReadLocked(localPath);
    if (!path) {
        NoteStorageFileSeen(contents);
    }
    if (contents.status != LockedFile::Status::Ok) {
        // A storage file that is not there yet is no failure: the list starts
        // with what Pocket Cook's list holds.
        if (contents.status == LockedFile::Status::Missing && !path) {
            m_host.ImportPocketCook();
        } else {
            ShowMessage(
                FileMessages::Describe(StringIds::kErrorReadingFile, localPath, contents.error));
        }
        return false;
    }
    const bool isStorageFile = IsStorageFile(localPath);
    ListText text(contents.bytes);
    const QString head = text.Head(4);
    if (head.size() < 4) {
        if (isStorageFile && !contents.bytes.isEmpty()) {
            KeepPartlyReadFile(localPath, contents.bytes, 1);
        }
        return false;
    }
    qsizetype refused = 0;
    bool read;
    if (given.compare(m_preferences.GetStorageFile(), Qt::CaseInsensitive) != 0 ||
        head == u"Name") {
        read = ReadTextForm(text, &refused);
    } else {
        read = ReadRecordForm(contents.bytes, &refused);
    }
    if (refused > 0) {
        if (isStorageFile) {
            KeepPartlyReadFile(localPath, contents.bytes, refused);
        } else {
            ShowMessage(Resources::LoadString(StringIds::kImportStopped)
                            .arg(QDir::toNativeSeparators(localPath))
                            .arg(refused));
        }
    }
    return read;
}

void CShopListData::NoteStorageFileSeen(const LockedFile::Contents& contents)
{
    // Only a later replacement of the file as read is another program's change.
    if (contents.status == LockedFile::Status::Ok) {
        StorageFile::WriteStamp(contents.lastWriteTime);
    } else if (contents.status == LockedFile::Status::Missing) {
        StorageFile::DeleteStamp();
    }
}

// Keeps the bytes already read instead of reading the file again. For the record form `line` is
// the number of a record.
void CShopListData::KeepPartlyReadFile(const QString& localPath, const QByteArray& bytes,
                                       qsizetype line)
{
    // Named after the file's own time, so that starting again on the same
    // file keeps no second copy of it.
    const QFileInfo info(localPath);
    const QDateTime fileTime = info.lastModified();
    const QString sameFile =
        info.absolutePath() + u'/' + StorageFile::CopyName(StorageFile::kUnreadCopy, fileTime);
    const LockedFile::Contents earlier = LockedFile::ReadAll(sameFile);
    QString copy = sameFile;
    int error = 0;
    // An earlier copy is reused only if its bytes are equal. With other contents under that name,
    // KeepCopy moves on to a later second and leaves the earlier copy alone.
    if (earlier.status != LockedFile::Status::Ok || earlier.bytes != bytes) {
        copy = StorageFile::KeepCopy(localPath, StorageFile::kUnreadCopy, fileTime, bytes, &error);
    }
    if (copy.isEmpty()) {
        ShowMessage(FileMessages::Describe(StringIds::kErrorSavingFile, sameFile, error));
        return;
    }
    ShowMessage(Resources::LoadString(StringIds::kStorageFilePartlyRead)
                    .arg(QDir::toNativeSeparators(localPath))
                    .arg(line)
                    .arg(QDir::toNativeSeparators(copy)));
}

// Lines with a quantity go on the list, the others only into the catalogue. Reading ends at the
// first refused line, and what was taken over before it stays.
bool CShopListData::ReadTextForm(ListText& text, qsizetype* refusedLine)
{
    *refusedLine = 0;
    // Starts with the names already on the list, so those items win over the file's lines. Only
    // listed names are added: after "Milk" with quantity 0, a line "Milk" with 2 still goes on the
    // list, and a third "Milk" is skipped.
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
    QString line;
    while (text.NextLine(line)) {
        const Fields fields = RecordFields(line);
        if (IsHeader(fields)) {
            continue;
        }
        const Record record = ParseRecord(fields);
        if (!IsAcceptable(record)) {
            *refusedLine = text.LineNumber();
            break;
        }
        if (onList.Contains(record.name)) {
            continue;
        }
        if (!categoriesAdded.contains(record.categories)) {
            // With |= the call is made for each new text; a short-circuiting || would stop adding
            // categories after the first change.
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
    // Also reached after a refused line, so categories from the lines before it get their keys.
    if (categoriesChanged) {
        RebuildCategoryKeys();
    }
    m_host.ImportPocketCook();
    return true;
}

// Complete records go on the list even when the data breaks off later, though the result is then
// false. With three complete entries and a broken end, the refused record is number 4.
bool CShopListData::ReadRecordForm(const QByteArray& bytes, qsizetype* refusedRecord)
{
    const RecordList records = ParseRecordList(RecordListData(bytes));
    *refusedRecord = records.endedAtBoundary ? 0 : qsizetype(records.entries.size()) + 1;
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
