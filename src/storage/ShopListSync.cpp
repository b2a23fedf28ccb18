// Keeping the list and the storage file in step: the delayed save and the
// reload after another program replaced the file.
#include "CShopListData.h"

#include "FileMessages.h"
#include "StorageFile.h"
#include "StringIds.h"

#include "platform/LockedFile.h"
#include "platform/MessageBox.h"

CShopListData::BusyScope::BusyScope(CShopListData& data) : m_data(data)
{
    ++m_data.m_busy;
}

CShopListData::BusyScope::~BusyScope()
{
    if (--m_data.m_busy > 0 || !m_data.m_reloadHeldBack) {
        return;
    }
    m_data.m_reloadHeldBack = false;
    // Once the read or write that held it back has returned.
    QTimer::singleShot(0, &m_data.m_saveTimer, [data = &m_data] { data->ReloadList(); });
}

void CShopListData::LoadStorageFile()
{
    LockedFile::RemoveStaleTemporaries(StorageFile::LocalPath(m_preferences.GetStorageFile()));
    ReadListFile();
}

void CShopListData::ScheduleSave()
{
    m_unsaved = true;
    m_saveTimer.start();
}

uint32_t CShopListData::SaveTimer() const
{
    return m_saveTimer.isActive() ? kSaveTimerId : 0;
}

void CShopListData::OnSaveTimer()
{
    WriteListFile();
}

bool CShopListData::ReloadList()
{
    // Never under a read or write that waits or asks: the list it works on
    // would change beneath it.
    if (IsBusy()) {
        m_reloadHeldBack = true;
        return false;
    }
    // Changes not yet in the storage file would be lost to the reload.
    QString conflictCopy;
    if (m_unsaved) {
        conflictCopy = KeepListCopy(StorageFile::kConflictCopy);
        // With nowhere to keep them, the list on screen stays as it is.
        if (conflictCopy.isEmpty()) {
            ShowMessage(FileMessages::Describe(
                StringIds::kErrorSavingFile,
                StorageFile::CopyName(StorageFile::kConflictCopy, QDateTime::currentDateTime()),
                m_lastWriteError));
            return false;
        }
    }
    m_saveTimer.stop();
    m_unsaved = false;
    m_itemList.RemoveAll();
    ReadListFile();
    ReloadCategories();
    m_host.Redraw();
    if (!conflictCopy.isEmpty()) {
        m_host.ShowConflictCopyNotice(conflictCopy);
    }
    return true;
}
