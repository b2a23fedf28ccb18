#pragma once

#include "CPreferences.h"
#include "IShopListHost.h"

#include "core/CCategoryName.h"
#include "core/CShopItemList.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTimer>

#include <cstdint>

class CNameIndex;
class CQvRegistry;
class IFileDialogs;
namespace ListFileFormat {
class ListText;
}

// The list window's state and every operation on it that needs no window:
// the catalogue operations, reading and writing list files, the delayed save
// and the reload of the storage file. The list window owns one for its whole
// life and implements the host.
class CShopListData final
{
public:
    static constexpr uint32_t kSaveTimerId = 3;
    static constexpr int kSaveDelayMs = 10000;

    // Loads the preferences.
    explicit CShopListData(IShopListHost& host);
    CShopListData(const CShopListData&) = delete;
    CShopListData& operator=(const CShopListData&) = delete;

    CPreferences& Preferences() { return m_preferences; }
    CShopItemList& ItemList() { return m_itemList; }
    CCategoryNameList& CategoryList() { return m_categoryList; }
    // "*" for all items, empty for the items without a category, else one category.
    const QString& CurrentCategory() const { return m_currentCategory; }
    // Upper-cased tip title to tip text.
    QMap<QString, QString>& TipMap() { return m_tipMap; }
    bool IsExiting() const { return m_exiting; }
    bool IsChoosing() const { return m_choosing; }
    void SetChoosing(bool on) { m_choosing = on; }
    bool IsImportPending() const { return m_importPending; }
    void SetImportPending(bool on) { m_importPending = on; }

    // ---- The catalogue ----

    // Stores the item's record: "Price" when above 0, "Unit" when not empty,
    // "Categories", "Taxable" and "One Time" always.
    void MemorizeItem(const CShopItem& item);
    // A unit key named by the whole text, unless the text holds nothing but "+".
    void AddUnitKey(const QString& unit);
    // Adds the categories the text names that the list lacks, then rebuilds the keys.
    void AddItemCategories(const QString& text);
    CCategoryName* FindCategory(const QString& name);
    // Ascending ignoring letter case; equal names keep their order.
    void SortCategories();
    // Makes the subkeys of the Categories key equal to the category list.
    void RebuildCategoryKeys();
    // The category list from the Categories key, unclean keys removed, and
    // categories the key no longer holds dropped from the items of the list.
    void ReloadCategories();
    // `name` none means No Category (empty). Stored as "Last Category".
    void SetCurrentCategory(const QString* name);
    void SetCurrentCategory(const QString& name) { SetCurrentCategory(&name); }
    void LoadCurrentCategory();

    // ---- List files ----

    // Adds the items of a list file to the list and feeds the catalogue. No
    // path means the storage file.
    bool ReadListFile(const QString* path = nullptr);
    // Writes the list and the rest of the catalogue. No path means the storage file.
    bool WriteListFile(const QString* path = nullptr);

    // The Import command (32800): a file chosen in the open dialog is read
    // and the list drawn again.
    void Import(IFileDialogs& dialogs);
    void Import(const QString& path);
    // The Export command (32801): the list is written to a file chosen in the save dialog.
    void Export(IFileDialogs& dialogs);
    void Export(const QString& path);

    // ---- The storage file ----

    // Restarts the delayed save: the storage file is written 10 s after the last change.
    void ScheduleSave();
    // kSaveTimerId while a save is pending, else 0.
    uint32_t SaveTimer() const;
    // The save timer's expiry.
    void OnSaveTimer();
    // After another program replaced the storage file: the list is read from
    // it anew. Changes not yet saved are first kept in a conflict copy.
    void ReloadList();
    // The Exit command's save: marks the program as exiting, writes the list
    // and the option preferences.
    void SaveForExit();
    // The list window's close: writes the list and empties it.
    void SaveForClose();

private:
    // The same with the Items or Units key already open, for operations over many items.
    void MemorizeItemIn(const CQvRegistry& items, const CShopItem& item);
    void AddUnitKeyIn(const CQvRegistry& units, const QString& unit);
    // The list part of AddItemCategories: true when a category was appended.
    bool AppendCategories(const QString& text, CNameIndex& known);
    QString StoragePath(const QString* path) const;
    bool ReadTextForm(ListFileFormat::ListText& text);
    bool ReadRecordForm(const QByteArray& bytes);
    // The list file's text; false when the catalogue has no memorized item.
    bool BuildListText(QString* text);
    // Writes a finished list file, retrying for 5 s and then asking.
    bool SaveListText(const QString& localPath, const QString& text);
    // Writes the list as a conflict copy next to the storage file; its path,
    // or empty when it could not be written.
    QString KeepUnsavedList();

    IShopListHost& m_host;
    QTimer m_saveTimer;
    QMap<QString, QString> m_tipMap;
    bool m_exiting = false;
    bool m_importPending = false;
    bool m_choosing = false;
    QString m_currentCategory;
    CPreferences m_preferences;
    CShopItemList m_itemList;
    CCategoryNameList m_categoryList;
};
