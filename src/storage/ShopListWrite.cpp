// Writing the list and the rest of the catalogue as a list file.
#include "CShopListData.h"

#include "CNameIndex.h"
#include "CatalogueKeys.h"
#include "FileMessages.h"
#include "Hundredths.h"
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

#include <mutex>

using namespace ListFileFormat;

namespace {

constexpr uint32_t kRetryMs = 100;
constexpr uint32_t kTimeoutMs = 5000;

// Held for the whole of a write; recursive, so that a write started from
// inside a waiting write's message box proceeds.
std::recursive_mutex& WriteLock()
{
    static std::recursive_mutex lock;
    return lock;
}

Record RecordOf(const CShopItem& item)
{
    Record record;
    record.name = item.GetName();
    record.unit = item.GetUnit();
    record.quantity = item.GetQuantity();
    record.price = item.GetPrice();
    record.coupon = item.IsCoupon();
    record.purchased = item.IsPurchased();
    record.taxable = item.IsTaxable();
    record.oneTime = item.IsOneTime();
    record.categories = item.GetCategories(true);
    return record;
}

// A memorized item's line: its stored values (missing ones get their
// default stored), quantity 0, no coupon, not purchased.
Record MemorizedRecord(const CQvRegistry& items, const QString& name)
{
    using namespace CatalogueKeys;
    CQvRegistry key = CQvRegistry::Child(items.GetKey(), name);
    Record record;
    record.name = name;
    record.price = FromHundredths(key.ReadDword(kPrice, 0));
    record.unit = key.ReadString(kUnit, QString()).ToQString();
    record.categories = key.ReadString(kItemCategories, QString()).ToQString();
    record.taxable = key.ReadDword(kTaxable, 0) != 0;
    record.oneTime = key.ReadDword(kOneTime, 0) != 0;
    return record;
}

QByteArray EncodeAs(const QString& text, ListFileEncoding encoding)
{
    if (encoding == ListFileEncoding::Utf8WithMark) {
        return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    }
    return Encode(text);
}

} // namespace

void CShopListData::BuildListText(QString* text)
{
    AppendHeaderLine(*text);
    // The names the catalogue's lines leave out.
    CNameIndex onList;
    for (const CShopItem& item : m_itemList) {
        // Items that only Pocket Cook's list holds come back with its take-over.
        if (item.IsFromPocketCook() && !item.IsOwn()) {
            onList.Add(item.GetName());
            continue;
        }
        // Only a line that reading puts back on the list, once per name; the
        // catalogue's lines stand for the other items.
        const Record record = RecordOf(item);
        const Record back = ReadBack(record);
        if (IsAcceptable(back) && back.quantity > 0.0f && !onList.Contains(back.name)) {
            onList.Add(back.name);
            AppendRecordLine(*text, record);
        }
    }
    CQvRegistry items(HKEY_LOCAL_MACHINE, CatalogueKeys::kItems);
    CQvString name;
    if (!items.EnumFirstSubKey(name)) {
        return;
    }
    do {
        const QString memorized = name.ToQString();
        if (onList.Contains(memorized)) {
            continue;
        }
        const Record record = MemorizedRecord(items, memorized);
        // A line that reading refuses would end the read there.
        if (IsAcceptable(ReadBack(record))) {
            AppendRecordLine(*text, record);
        }
    } while (items.EnumNextSubKey(name));
}

bool CShopListData::SaveListText(const QString& localPath, const QByteArray& bytes,
                                 bool isStorageFile)
{
    const uint32_t start = Clock::TickCount();
    const qsizetype slash = localPath.lastIndexOf(u'/');
    if (slash > 0) {
        QDir().mkdir(localPath.left(slash));
    }
    while (true) {
        const LockedFile::Outcome outcome = LockedFile::Replace(localPath, bytes);
        if (outcome.Ok()) {
            return true;
        }
        m_lastWriteError = outcome.error;
        // The storage file may be held by a sync tool for a moment; a program
        // asked to quit has no time to wait for it.
        if (isStorageFile && !IsQuitting() && Clock::TickCount() - start < kTimeoutMs) {
            Clock::Wait(kRetryMs);
            continue;
        }
        const QString message =
            FileMessages::Describe(StringIds::kErrorSavingFile, localPath, outcome.error);
        if (ShowMessage(message, MsgButtons::RetryCancel) != MsgAnswer::Retry) {
            return false;
        }
    }
}

bool CShopListData::WriteListFile(const QString* path, ListFileEncoding encoding)
{
    const std::lock_guard lock(WriteLock());
    m_lastWriteError = 0;
    const QString localPath = StorageFile::LocalPath(StoragePath(path));
    const bool isStorageFile = IsStorageFile(localPath);
    // An export leaves the pending save of the storage file running.
    if (isStorageFile) {
        m_saveTimer.stop();
        // Another program's list is never written over: it is read first,
        // and changes not yet saved here go to a conflict copy.
        if (StorageFile::IsReplaced() && !ReloadList()) {
            return false;
        }
    }
    const BusyScope busy(*this);
    QString text;
    BuildListText(&text);
    // The storage file keeps its format whatever a user exports over it.
    const ListFileEncoding written = isStorageFile ? ListFileEncoding::Utf16 : encoding;
    if (!SaveListText(localPath, EncodeAs(text, written), isStorageFile)) {
        return false;
    }
    // The stamp changes only once the new file is in place, so a failed
    // write never looks like a change by another program.
    if (isStorageFile) {
        StorageFile::StampFileTime();
        m_unsaved = false;
    }
    return true;
}

QString CShopListData::KeepListCopy(const QString& kind)
{
    const std::lock_guard lock(WriteLock());
    const BusyScope busy(*this);
    QString text;
    BuildListText(&text);
    return StorageFile::KeepCopy(StorageFile::LocalPath(m_preferences.GetStorageFile()), kind,
                                 QDateTime::currentDateTime(), Encode(text), &m_lastWriteError);
}
