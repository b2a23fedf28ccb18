#pragma once

#include "CListLayout.h"
#include "CQtFileDialogs.h"
#include "CommandTarget.h"

#include "storage/CShopListData.h"
#include "storage/IShopListHost.h"

#include <QImage>
#include <QWidget>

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
    // Marks the window for repainting and renders.
    void Refresh();

    bool PageMoveDown(bool redraw);
    bool PageMoveUp(bool redraw);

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
    void ShowShoppingTip(const QString& name);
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
    // Import and Export ask these (tests answer them).
    void SetFileDialogs(IFileDialogs& dialogs) { m_fileDialogs = &dialogs; }

    bool LoadShoppingTips() override;
    bool ImportPocketCook() override;
    void DeletePocketCookItems(const QStringList& names) override;
    void RunAddItem() override;
    void Redraw() override;
    void ShowConflictCopyNotice(const QString& path) override;

    bool OnCommand(uint32_t id) override;
    bool OnUpdateCommand(uint32_t id, CCommandState& state) override;

protected:
    // Writes the list and empties it.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool AfterPageMove(bool moved, bool redraw);
    // Draws the list again from its first entry.
    void RefreshFromTop();
    void EnsureImage();

    CShopListData m_data;
    CListLayout m_layout;
    QImage m_image;
    CQtFileDialogs m_qtFileDialogs;
    IFileDialogs* m_fileDialogs;
};
