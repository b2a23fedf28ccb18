/*
 * Holds the list window's drawing, its page and row moves, and the table of commands it takes. A
 * change to the list's data ends in Refresh, which renders the whole page into m_image and fills
 * m_layout with what was drawn where; paintEvent then copies only the exposed parts. Moves ask
 * m_layout for a new position and draw again when there was one. Commands the window gives itself
 * leave through RouteCommand and come back to OnCommand by way of the frame.
 */
#include "CShopListWnd.h"

#include "CListRenderer.h"
#include "CommandIds.h"
#include "ShortenedTimers.h"
#include "Sounds.h"

#include "graphics/CDibSection.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"
#include "storage/StorageFile.h"
#include "storage/StringIds.h"

#include <QCoreApplication>
#include <QDir>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <utility>

CShopListWnd::CShopListWnd(QWidget* parent)
    : QWidget(parent), m_data(*this), m_qtFileDialogs(this), m_fileDialogs(&m_qtFileDialogs)
{
    // Painting copies the whole image, so nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Loading waits for the constructor's body, when the layout, image and dialog members exist,
    // because m_data has this window as its host.
    m_data.SetSaveDelay(SaveDelayMs());
    m_data.LoadCurrentCategory();
    m_data.LoadStorageFile();
}

CShopListWnd::~CShopListWnd() = default;

CListSource CShopListWnd::Source()
{
    // Put together anew for each use, so that a move or a rendering works with the category and
    // the choosing mode of that moment.
    return {m_data.ItemList(), m_data.Preferences(), m_data.CurrentCategory(), m_data.IsChoosing()};
}

void CShopListWnd::EnsureImage()
{
    // The image covers the screen, so that the window can grow without a new
    // one; it is made again for a sharper screen or a window past its edges.
    const QScreen* screen = this->screen();
    const qreal ratio = devicePixelRatioF();
    const QSize screenSize = screen ? screen->size() : QSize();
    // Without a screen, QSize() is -1 by -1 and the window's own size wins. Sizes up to here are
    // in logical units; only the image is made in device pixels, so 1920 by 1080 at ratio 2 gives
    // 3840 by 2160.
    const QSize wanted = screenSize.expandedTo(size());
    // The rounding in toSize() matters at fractional ratios. A width of 1921 at 1.25 makes an
    // image of 2401 pixels, which is 1920.8 logical units; unrounded it would look too narrow and
    // be made again at each rendering.
    if (!m_image.isNull() && m_image.devicePixelRatio() == ratio &&
        m_image.deviceIndependentSize().toSize().width() >= wanted.width() &&
        m_image.deviceIndependentSize().toSize().height() >= wanted.height()) {
        return;
    }
    m_image = QImage(wanted * ratio, CDibSection::kSurfaceFormat);
    m_image.setDevicePixelRatio(ratio);
}

void CShopListWnd::Render()
{
    EnsureImage();
    CListRenderer::Render(m_image, m_layout, Source(), width(), height(),
                          [this](const CShopItem& item) { return HasShoppingTip(item); });
    // New fonts can change the height of a row. The parent's layout learns of a new
    // minimumSizeHint only through updateGeometry.
    if (const int32_t oneRow = m_layout.HeightForRows(1); oneRow != m_oneRowHeight) {
        m_oneRowHeight = oneRow;
        updateGeometry();
    }
}

QSize CShopListWnd::minimumSizeHint() const
{
    // The width is left free, and before the first rendering the height is 0 as well.
    return {0, m_oneRowHeight};
}

void CShopListWnd::Refresh()
{
    // update() only schedules the painting, so the image is already rendered when the paint event
    // arrives.
    update();
    Render();
}

bool CShopListWnd::PageMoveDown(bool redraw)
{
    return AfterPageMove(m_layout.PageMoveDown(Source()), redraw);
}

bool CShopListWnd::PageMoveUp(bool redraw)
{
    return AfterPageMove(m_layout.PageMoveUp(Source()), redraw);
}

bool CShopListWnd::RowMoveDown(bool redraw)
{
    const bool moved = m_layout.RowMoveDown(Source());
    if (moved && redraw) {
        Refresh();
    }
    return moved;
}

bool CShopListWnd::RowMoveUp(bool redraw)
{
    const bool moved = m_layout.RowMoveUp(Source());
    if (moved && redraw) {
        Refresh();
    }
    return moved;
}

void CShopListWnd::RouteCommand(uint32_t id)
{
    // Without a route, as when the window stands alone, the frame and the application are not
    // asked.
    if (m_route) {
        m_route(id);
    } else {
        OnCommand(id);
    }
}

void CShopListWnd::MarkForRepaint(const CRect& rect)
{
    // The right and bottom edges belong to the rectangle: from 10 to 20 the width is 10, but 11
    // pixels need painting. Nothing is rendered here, so the image must already show the change.
    update(rect.left, rect.top, rect.Width() + 1, rect.Height() + 1);
}

bool CShopListWnd::AfterPageMove(bool moved, bool redraw)
{
    // At either end of the list nothing moved, so there is neither sound nor drawing. The sound
    // does not depend on `redraw`, and row moves are silent.
    if (moved) {
        Sounds::Play(QStringLiteral("TurnPage"));
        if (redraw) {
            Refresh();
        }
    }
    return moved;
}

void CShopListWnd::SaveAtEnd()
{
    // The flag is set before saving, so a second call that arrives while the notice below is open
    // returns at once, and IsEnding() already holds during the save.
    if (std::exchange(m_savedAtEnd, true)) {
        return;
    }
    if (const QString notice = m_data.SaveOrRescue(); !notice.isEmpty()) {
        ShowMessage(notice);
    }
}

void CShopListWnd::OfferRescueCopy()
{
    const QString copy = StorageFile::TakeRescueCopy();
    if (copy.isEmpty()) {
        return;
    }
    const QString question =
        Resources::LoadString(StringIds::kOfferRescueCopy).arg(QDir::toNativeSeparators(copy));
    if (ShowMessage(question, MsgButtons::YesNo) == MsgAnswer::Yes) {
        m_data.Import(copy);
    }
}

void CShopListWnd::Redraw()
{
    Refresh();
}

void CShopListWnd::ShowConflictCopyNotice(const QString& path)
{
    ShowMessage(Resources::LoadString(StringIds::kConflictCopyKept).arg(path));
}

bool CShopListWnd::OnCommand(uint32_t id)
{
    // The pop-up menus' commands are tried first; what neither they nor the switch take returns
    // false and goes on to the frame.
    if (OnPopupCommand(id)) {
        return true;
    }
    switch (id) {
    case CommandIds::kExit:
        // The list is saved while everything still runs; exit() only tells the event loop to end,
        // so this method still returns to its caller.
        SaveAtEnd();
        m_data.Preferences().SaveOptions();
        QCoreApplication::exit(0);
        return true;
    case CommandIds::kSavePreferences:
        m_data.Preferences().Save();
        return true;
    case CommandIds::kAddItem:
        AddItem();
        return true;
    case CommandIds::kPrevious:
        // The command counts as taken even when there is no page to turn to.
        PageMoveUp(true);
        return true;
    case CommandIds::kNext:
        PageMoveDown(true);
        return true;
    case CommandIds::kImport:
        m_data.Import(*m_fileDialogs);
        return true;
    case CommandIds::kExport:
        m_data.Export(*m_fileDialogs);
        return true;
    case CommandIds::kCheckout:
        Checkout();
        return true;
    case CommandIds::kClearList:
        ClearList();
        return true;
    case CommandIds::kHideShow:
        HideShowPurchased();
        return true;
    case CommandIds::kSortItems:
        SortItems();
        return true;
    case CommandIds::kChooseItems:
        ChooseItems();
        return true;
    case CommandIds::kShoppingTips:
        ShowShoppingTipsList();
        return true;
    case CommandIds::kIgnoredPrint:
    case CommandIds::kIgnoredPlatform:
        // Taken without any effect, so that the frame and the application are not offered them.
        return true;
    case CommandIds::kDeleteMemorizedItems:
        DeleteMemorizedItems();
        return true;
    case CommandIds::kDisplay:
        EditDisplaySettings();
        return true;
    case CommandIds::kTaxRate:
        EditTaxRate();
        return true;
    case CommandIds::kColors:
        OpenColors();
        return true;
    case CommandIds::kFonts:
        OpenFonts();
        return true;
    default:
        return false;
    }
}

bool CShopListWnd::OnUpdateCommand(uint32_t id, CCommandState& state)
{
    // Each command of the switch in OnCommand needs its case here too, since a command that nobody
    // takes in this query is disabled.
    switch (id) {
    case CommandIds::kChooseItems:
        // The choosing mode shows as the third check state, never as a plain check.
        state.check =
            m_data.IsChoosing() ? CCommandState::kIndeterminate : CCommandState::kUnchecked;
        return true;
    case CommandIds::kShoppingTips:
        // The entry is hidden while no tips are loaded.
        state.visible = !m_data.TipMap().isEmpty();
        return true;
    case CommandIds::kExit:
    case CommandIds::kSavePreferences:
    case CommandIds::kAddItem:
    case CommandIds::kPrevious:
    case CommandIds::kNext:
    case CommandIds::kImport:
    case CommandIds::kExport:
    case CommandIds::kCheckout:
    case CommandIds::kClearList:
    case CommandIds::kHideShow:
    case CommandIds::kSortItems:
    case CommandIds::kIgnoredPrint:
    case CommandIds::kIgnoredPlatform:
    case CommandIds::kDeleteMemorizedItems:
    case CommandIds::kDisplay:
    case CommandIds::kTaxRate:
    case CommandIds::kColors:
    case CommandIds::kFonts:
        return true;
    default:
        return false;
    }
}

void CShopListWnd::paintEvent(QPaintEvent* event)
{
    // A pending import runs before the painter is opened, so no painter is active on the window
    // during it, and the copy below shows the image as the import left it.
    if (m_data.IsImportPending()) {
        ImportPocketCook();
    }
    if (m_image.isNull()) {
        Render();
    }
    QPainter painter(this);
    const qreal ratio = m_image.devicePixelRatio();
    for (const QRect& rect : event->region()) {
        // The region is in logical units, the source in image pixels: at ratio 2, a 30 by 40
        // rectangle at (10, 20) is read from (20, 40) with 60 by 80 pixels.
        const QRectF source(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio);
        painter.drawImage(QRectF(rect), m_image, source);
    }
}

void CShopListWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The page is laid out for the window's width and height, so a new size needs a full
    // rendering. An empty window keeps its last image and layout.
    if (width() > 0 && height() > 0) {
        Refresh();
    }
}
