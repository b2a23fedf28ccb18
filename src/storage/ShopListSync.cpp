// Keeping the list and the storage file in step: the delayed save and the
// reload after another program replaced the file.
#include "CShopListData.h"

void CShopListData::ScheduleSave()
{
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

void CShopListData::ReloadList()
{
    // Changes whose save is still pending would be lost to the reload.
    const QString conflictCopy = SaveTimer() != 0 ? KeepUnsavedList() : QString();
    m_itemList.RemoveAll();
    ReadListFile();
    ReloadCategories();
    m_host.Redraw();
    if (!conflictCopy.isEmpty()) {
        m_host.ShowConflictCopyNotice(conflictCopy);
    }
}
