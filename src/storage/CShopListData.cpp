#include "CShopListData.h"

#include "FileDialogs.h"

CShopListData::CShopListData(IShopListHost& host) : m_host(host)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    QObject::connect(&m_saveTimer, &QTimer::timeout, [this] { OnSaveTimer(); });
}

void CShopListData::Import(IFileDialogs& dialogs)
{
    if (const auto path =
            dialogs.GetOpenFileName(FileDialogs::kDefaultExtension, FileDialogs::kImportFilter)) {
        Import(*path);
    }
}

void CShopListData::Import(const QString& path)
{
    ReadListFile(&path);
    m_host.Redraw();
}

void CShopListData::Export(IFileDialogs& dialogs)
{
    if (const auto path =
            dialogs.GetSaveFileName(FileDialogs::kDefaultExtension, FileDialogs::kExportFilter)) {
        Export(*path);
    }
}

void CShopListData::Export(const QString& path)
{
    WriteListFile(&path);
}

void CShopListData::SaveForExit()
{
    m_exiting = true;
    WriteListFile();
    m_preferences.SaveOptions();
}

void CShopListData::SaveForClose()
{
    WriteListFile();
    while (m_itemList.GetCount() > 0) {
        m_itemList.RemoveHead();
    }
}
