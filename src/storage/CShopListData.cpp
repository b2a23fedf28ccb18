/*
 * Moves the shopping list between memory and files, for import, export and the last saves at
 * shutdown. The dialog overloads obtain a path, and the path overloads pass it to ReadListFile or
 * WriteListFile, which without a path use the storage file. A successful import restarts the save
 * timer, so its items reach the storage file later.
 */
#include "CShopListData.h"

#include "FileDialogs.h"
#include "FileMessages.h"
#include "StorageFile.h"
#include "StringIds.h"

#include "platform/ResourceModule.h"

#include <QDir>

CShopListData::CShopListData(IShopListHost& host) : m_host(host)
{
    // One expiry per start: changes at 0 s and 8 s, each restarting the 10 s delay, lead to one
    // save at 18 s.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    QObject::connect(&m_saveTimer, &QTimer::timeout, [this] { OnSaveTimer(); });
}

void CShopListData::Import(IFileDialogs& dialogs)
{
    if (const auto choice = dialogs.GetOpenFileName(FileDialogs::ImportRequest())) {
        // Done before the read, so the next dialog opens here even if the import fails.
        FileDialogs::RememberFolder(choice->path);
        Import(choice->path);
    }
}

void CShopListData::Import(const QString& path)
{
    // The items read are a change of the list like any other.
    if (ReadListFile(&path)) {
        ScheduleSave();
    }
    m_host.Redraw();
}

void CShopListData::Export(IFileDialogs& dialogs)
{
    if (const auto choice = dialogs.GetSaveFileName(FileDialogs::ExportRequest())) {
        FileDialogs::RememberFolder(choice->path);
        Export(choice->path, choice->filterIndex == FileDialogs::kSpreadsheetFilter
                                 ? ListFileEncoding::Utf8WithMark
                                 : ListFileEncoding::Utf16);
    }
}

void CShopListData::Export(const QString& path, ListFileEncoding encoding)
{
    WriteListFile(&path, encoding);
}

void CShopListData::SaveForClose()
{
    // Must precede the emptying, or an empty list would be written.
    WriteListFile();
    while (m_itemList.GetCount() > 0) {
        m_itemList.RemoveHead();
    }
}

QString CShopListData::SaveOrRescue()
{
    // Without a write error the list is saved, or its write waits for a
    // reload under way, whose conflict copy keeps the changes.
    if (WriteListFile() || !m_unsaved || m_lastWriteError == 0) {
        return QString();
    }
    // Copied first, since writing the rescue copy may change m_lastWriteError and the message must
    // give the storage file's error.
    const int saveError = m_lastWriteError;
    const QString storage = StorageFile::LocalPath(m_preferences.GetStorageFile());
    const QString rescue = KeepListCopy(StorageFile::kRescueCopy);
    if (rescue.isEmpty()) {
        return FileMessages::Describe(StringIds::kErrorSavingFile, storage, m_lastWriteError);
    }
    StorageFile::NoteRescueCopy(rescue);
    return Resources::LoadString(StringIds::kRescueCopyKept)
        .arg(QDir::toNativeSeparators(storage), FileMessages::Reason(saveError),
             QDir::toNativeSeparators(rescue));
}
