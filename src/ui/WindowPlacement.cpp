#include "WindowPlacement.h"

#include "CMainFrame.h"

#include "storage/CPreferences.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace {

// A page of the handheld at twice its size: every row and the footer read easily.
constexpr QSize kComfortableSize(480, 640);
// What the window may take of a smaller screen, leaving room for its frame.
constexpr double kScreenShare = 0.9;

qint64 Area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// The available areas of the screens, the primary screen's first.
QList<QRect> AvailableAreas()
{
    QList<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        areas << primary->availableGeometry();
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            areas << screen->availableGeometry();
        }
    }
    return areas;
}

} // namespace

QRect FirstStartGeometry(const QRect& available)
{
    const double scale = std::min({1.0, kScreenShare * available.width() / kComfortableSize.width(),
                                   kScreenShare * available.height() / kComfortableSize.height()});
    QRect geometry(QPoint(), QSize(qRound(kComfortableSize.width() * scale),
                                   qRound(kComfortableSize.height() * scale)));
    geometry.moveCenter(available.center());
    return geometry;
}

QRect GeometryOnScreens(const QRect& saved, const QList<QRect>& available)
{
    if (available.isEmpty()) {
        return saved;
    }
    const auto most = std::max_element(
        available.cbegin(), available.cend(), [&saved](const QRect& a, const QRect& b) {
            return Area(a.intersected(saved)) < Area(b.intersected(saved));
        });
    const bool shown = Area(most->intersected(saved)) > 0;
    const QRect& screen = shown ? *most : available.constFirst();
    QRect geometry(saved.topLeft(), saved.size().boundedTo(screen.size()));
    if (!shown) {
        geometry.moveCenter(screen.center());
        return geometry;
    }
    geometry.moveTo(std::clamp(geometry.left(), screen.left(),
                               screen.left() + screen.width() - geometry.width()),
                    std::clamp(geometry.top(), screen.top(),
                               screen.top() + screen.height() - geometry.height()));
    return geometry;
}

void CMainFrame::ShowPlaced()
{
    // Measured before it shows, the page gives the window its least height
    // from the start.
    m_listWnd.Render();
    const WindowPlacement& saved = m_listWnd.Data().Preferences().GetWindowPlacement();
    if (saved.normal.isEmpty()) {
        setGeometry(FirstStartGeometry(screen()->availableGeometry()));
    } else {
        setGeometry(GeometryOnScreens(saved.normal, AvailableAreas()));
    }
    if (saved.maximized) {
        showMaximized();
    } else {
        show();
    }
}

void CMainFrame::RememberPlacement()
{
    CPreferences& preferences = m_listWnd.Data().Preferences();
    preferences.SetWindowPlacement({normalGeometry(), isMaximized()});
    preferences.SaveWindowPlacement();
}

void CMainFrame::KeepCommandBarWhole()
{
    // Narrower, the bar would fold its buttons into an extension menu.
    m_commandBar->setMinimumWidth(m_commandBar->sizeHint().width());
}
