#pragma once

#include "CListLayout.h"
#include "CQtFileDialogs.h"
#include "CommandTarget.h"

#include "storage/CShopListData.h"
#include "storage/IShopListHost.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

// The list window: the only child of the main frame, filling its client area.
// It owns the list's state, the page layout and the off-screen image; every
// change renders the whole page into the image and painting copies it.
class CShopListWnd final : public QWidget, public IShopListHost, public CCommandTarget
{
public:
    // Loads the preferences, the current category with the category list, and
    // the storage file.
    explicit CShopListWnd(QWidget* parent = nullptr);
    ~CShopListWnd() override;
    Q_DISABLE_COPY_MOVE(CShopListWnd)

    CShopListData& Data() { return m_data; }
    CListLayout& Layout() { return m_layout; }
    const QImage& Image() const { return m_image; }
    CListSource Source();

    // Draws the whole window into the off-screen image.
    void Render();
    // High enough for one row of the list with the current fonts, as the
    // latest rendering measured them.
    QSize minimumSizeHint() const override;
    // Marks the window for repainting and renders.
    void Refresh();

    bool PageMoveDown(bool redraw);
    bool PageMoveUp(bool redraw);
    bool RowMoveDown(bool redraw);
    bool RowMoveUp(bool redraw);

    // A tap at (x, y) in client coordinates on what the latest rendering drew
    // there. Ignored while a list file is read or written, whose waits and
    // boxes let events through: the list would change beneath them.
    void Tap(int32_t x, int32_t y);
    // The list commands: each changes the list through its data and draws
    // it again. Sorting, checkout and the Choose Items mode start the page
    // at the top of the list.
    void Checkout();
    // Asks first; an empty list asks nothing.
    void ClearList();
    // Explains the button when the current category has nothing in the cart.
    void HideShowPurchased();
    void SortItems();
    // Enters the Choose Items mode, or leaves it.
    void ChooseItems();

    bool HasShoppingTip(const CShopItem& item);
    // Command 103: the list of all tips, opened again after each tip shown
    // from it until it is cancelled.
    void ShowShoppingTipsList();

    // The Add Item command (32783): an item entered in the List Item dialog
    // joins the list, or adds to the item of that name already on it.
    void AddItem();
    // Edits an item of the list in the List Item dialog, the focus first in
    // control `focusControl` (1009 the quantity, 1012 the price). Cancel
    // leaves the item as it was.
    void EditItem(CShopItem& item, int focusControl);

    void ShowShoppingTip(const QString& name);
    // Where the commands the window gives itself go (its pop-up menus, the
    // column titles, the "+" key): the frame's route; without one, the window.
    void SetCommandRoute(std::function<void(uint32_t id)> route) { m_route = std::move(route); }
    // The last save before the program ends (Exit, the frame's close): the
    // list is written, or kept in a rescue copy when that fails, and the
    // user told what happened. Only the first call saves.
    void SaveAtEnd();
    // From the last save on: the program is ending.
    bool IsEnding() const { return m_savedAtEnd; }
    // When the last run's last save failed, offers to import the rescue copy
    // it kept; asked once.
    void OfferRescueCopy();
    // The editor of one named list of the catalogue (CNamedList's names);
    // after the categories, the category list is reloaded from the registry.
    void EditNamedList(const QString& listName);
    // The list is saved before and after, so that the storage file holds
    // the catalogue without the deleted items.
    void DeleteMemorizedItems();
    void EditDisplaySettings();
    void EditTaxRate();
    // Import and Export ask these (tests answer them).
    void SetFileDialogs(IFileDialogs& dialogs) { m_fileDialogs = &dialogs; }

    bool LoadShoppingTips() override;
    bool ImportPocketCook() override;
    void DeletePocketCookItems(const QStringList& names) override;
    void RunAddItem() override;
    void Redraw() override;
    void ShowConflictCopyNotice(const QString& path) override;

    // The Colors and Fonts commands (LookDialogCommands.cpp): the dialog on
    // the preferences, then the page drawn again.
    void OpenColors();
    void OpenFonts();

    bool OnCommand(uint32_t id) override;
    bool OnUpdateCommand(uint32_t id, CCommandState& state) override;

protected:
    // Writes the list and empties it.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The mouse is the stylus: a left press is a tap; the second press of a
    // double click is none. The wheel moves a row per notch.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool AfterPageMove(bool moved, bool redraw);
    // Draws the list again from its first entry.
    void RefreshFromTop();
    void EnsureImage();
    void RouteCommand(uint32_t id);
    // Marks a rectangle of the page, edges included, for repainting from the image.
    void MarkForRepaint(const CRect& rect);

    // ListTaps.cpp
    void TapQuantity(CShopItem& item, int32_t x);
    // Draws what a quantity picked or stepped while choosing changed, and saves.
    void AfterChosenQuantity(const CShopItem& item);
    void TapDescription(CShopItem& item);
    void TapCoupon(CShopItem& item);
    void SortByTitle(int32_t sortColumn);
    // ListPopupMenus.cpp
    void OpenCategoryMenu();
    void OpenLocationMenu(int32_t index);
    bool OnPopupCommand(uint32_t id);
    bool OnLocationCommand(uint32_t id);
    // The item whose location cell opened the last location menu, while the
    // list still holds it where it was.
    CShopItem* LocationMenuItem();
    // ListKeys.cpp
    void TapTopEntry();
    void LetterJump(QChar typed);

    CShopListData m_data;
    CListLayout m_layout;
    QImage m_image;
    CQtFileDialogs m_qtFileDialogs;
    IFileDialogs* m_fileDialogs;
    std::function<void(uint32_t id)> m_route;
    // The location menu last opened: its texts by command, and its item by
    // index and name.
    QStringList m_locationTexts;
    int32_t m_locationItem = -1;
    QString m_locationItemName;
    // Wheel turns not yet worth a notch.
    int32_t m_wheelDelta = 0;
    bool m_savedAtEnd = false;
    int32_t m_oneRowHeight = 0;
};
