#pragma once

#include "CPreferences.h"
#include "IShopListHost.h"

#include "core/CCategoryName.h"
#include "core/CShopItemList.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>

class CNameIndex;
namespace LockedFile {
struct Contents;
}
class CQvRegistry;
class IFileDialogs;
namespace ListFileFormat {
class ListText;
}

// How a written list file holds its text: UTF-16 as every list file, or UTF-8
// with a byte-order mark, which spreadsheets open as it is.
enum class ListFileEncoding
{
    Utf16,
    Utf8WithMark,
};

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
    // categories the key no longer holds dropped from the items of the list;
    // true when an item lost one.
    bool ReloadCategories();
    // `name` none means No Category (empty). Stored as "Last Category".
    void SetCurrentCategory(const QString* name);
    void SetCurrentCategory(const QString& name) { SetCurrentCategory(&name); }
    void LoadCurrentCategory();

    // ---- Commands on the whole list ----

    // Removes every purchased entry, of any category: one-time items leave
    // the catalogue, the others are memorized as they are; the names of the
    // bought Pocket Cook items go to the host, the item met last first.
    // Schedules the save when something was removed. The entries removed.
    int Checkout();
    // Removes every entry, memorizing nothing, and schedules the save.
    void ClearList();
    // Hides or shows the purchased items, when the current category has one;
    // false, changing nothing, when it has none.
    bool ToggleHidePurchased();
    // Orders the list by the sort column and direction of the preferences
    // (ItemOrder.h), equal entries in their previous order.
    void SortItems();

    // ---- Choose Items ----

    // Every memorized item not on the list joins it with quantity 0 (reading
    // its values stores the defaults of missing ones), and the list is
    // sorted. An empty catalogue runs the Add Item command instead and the
    // mode stays off: false.
    bool EnterChoosing();
    // Removes every entry of quantity 0, also those there before the mode,
    // and sorts the list.
    void LeaveChoosing();

    // ---- Pocket Cook ----

    // Keeps the ingredient text of a Pocket Cook row that the item of that
    // name (letter case ignored) was taken over from: cleaning may have made
    // the name differ from it, and checkout deletes the row by its text.
    void RememberPocketCookIngredient(const QString& name, const QString& ingredient);
    // The texts kept for that name, forgotten now.
    QStringList TakePocketCookIngredients(const QString& name);

    // ---- List files ----

    // Adds the items of a list file to the list and feeds the catalogue. No
    // path means the storage file.
    bool ReadListFile(const QString* path = nullptr);
    // Writes the list and the rest of the catalogue. No path means the storage file.
    bool WriteListFile(const QString* path = nullptr,
                       ListFileEncoding encoding = ListFileEncoding::Utf16);

    // The Import command (32800): a file chosen in the open dialog is read
    // and the list drawn again.
    void Import(IFileDialogs& dialogs);
    void Import(const QString& path);
    // The Export command (32801): the list is written to a file chosen in the
    // save dialog, in UTF-8 when the spreadsheet type was chosen.
    void Export(IFileDialogs& dialogs);
    void Export(const QString& path, ListFileEncoding encoding = ListFileEncoding::Utf16);

    // ---- The storage file ----

    // Reads the storage file at start, after removing what killed writes left.
    void LoadStorageFile();
    // Restarts the delayed save: the storage file is written 10 s after the
    // last change. Every change of the list by the user calls it, which
    // marks the list as holding unsaved changes.
    void ScheduleSave();
    // From a change of the list by the user until the storage file holds it.
    bool HasUnsavedChanges() const { return m_unsaved; }
    // While the storage file or a list file is read or written, its waits and
    // boxes included; a reload asked for meanwhile runs afterwards.
    bool IsBusy() const { return m_busy > 0; }
    // Shortens the delay of ScheduleSave (kSaveDelayMs unless set).
    void SetSaveDelay(int milliseconds) { m_saveTimer.setInterval(milliseconds); }
    // kSaveTimerId while a save is pending, else 0.
    uint32_t SaveTimer() const;
    // The save timer's expiry.
    void OnSaveTimer();
    // After another program replaced the storage file: the list is read from
    // it anew. Changes not yet saved are first kept in a conflict copy. False
    // when the list stayed as it was, because a read or write is under way
    // (the reload then runs after it) or those changes could be kept nowhere.
    bool ReloadList();
    // The list window's close: writes the list and empties it.
    void SaveForClose();
    // The last save before the program ends: writes the storage file, and
    // when that fails while changes are unsaved, keeps the list in a rescue
    // copy beside the storage file (or in the data folder). Empty when the
    // list is safe in the storage file, else the text that tells the user
    // what happened.
    QString SaveOrRescue();

private:
    // The same with the Items or Units key already open, for operations over many items.
    void MemorizeItemIn(const CQvRegistry& items, const CShopItem& item);
    void AddUnitKeyIn(const CQvRegistry& units, const QString& unit);
    // The list part of AddItemCategories: true when a category was appended.
    bool AppendCategories(const QString& text, CNameIndex& known);

public:
    // Counts a read or write of a list file for IsBusy(); the last to end
    // runs a reload that was held back. Also held while an item of the list
    // is edited in a dialog, so that the list is not reloaded beneath it.
    class BusyScope final
    {
    public:
        explicit BusyScope(CShopListData& data);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        CShopListData& m_data;
    };

private:
    QString StoragePath(const QString* path) const;
    bool IsStorageFile(const QString& path) const;
    // What a read stopped at: the 1-based line (or record) that was refused,
    // 0 when the whole file was read.
    bool ReadTextForm(ListFileFormat::ListText& text, qsizetype* refusedLine);
    bool ReadRecordForm(const QByteArray& bytes, qsizetype* refusedRecord);
    // Records the storage file as read as the one the program has seen.
    void NoteStorageFileSeen(const LockedFile::Contents& contents);
    // Tells that the storage file did not load whole and keeps it as it was.
    void KeepPartlyReadFile(const QString& localPath, const QByteArray& bytes, qsizetype line);
    // The list file's text: the list, then every memorized item not on it.
    void BuildListText(QString* text);
    // Writes a finished, encoded list file. The storage file is retried for 5 s and
    // then the user is asked; any other file fails at once and the user is
    // asked whether to try again.
    bool SaveListText(const QString& localPath, const QByteArray& bytes, bool isStorageFile);
    // Writes the list as a copy of that kind beside the storage file, or in
    // the data folder when that fails; its path, or empty when neither could
    // be written. Asks nothing.
    QString KeepListCopy(const QString& kind);

    IShopListHost& m_host;
    QTimer m_saveTimer;
    QMap<QString, QString> m_tipMap;
    QHash<QString, QStringList> m_pocketCookIngredients;
    bool m_unsaved = false;
    int m_busy = 0;
    bool m_reloadHeldBack = false;
    // The system's error number of the last failed write.
    int m_lastWriteError = 0;
    bool m_importPending = false;
    bool m_choosing = false;
    QString m_currentCategory;
    CPreferences m_preferences;
    CShopItemList m_itemList;
    CCategoryNameList m_categoryList;
};
