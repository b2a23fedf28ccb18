/*
 * Builds the command bar's menus and handles their F10 key and tool tips. AddMenu stores a menu's
 * tip on its title action, where the event handler looks it up by mouse position. F10 goes through
 * OpenFirstMenu, which needs the first title to have a menu.
 */
#include "CCommandMenuBar.h"

#include "ListFonts.h"

#include <QHelpEvent>
#include <QMenu>
#include <QShortcut>
#include <QToolTip>

CCommandMenuBar::CCommandMenuBar(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("CommandMenus"));
    // The menus belong to the window's own command bar, never to a desktop's global menu.
    setNativeMenuBar(false);
    setFont(MenuFont());
    // As wide as its titles, so that the tool buttons follow them at once.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &CCommandMenuBar::OpenFirstMenu);
}

QMenu* CCommandMenuBar::AddMenu(const QString& title, const QString& toolTip)
{
    QMenu* menu = addMenu(title);
    menu->setFont(MenuFont());
    menu->menuAction()->setToolTip(toolTip);
    return menu;
}

void CCommandMenuBar::OpenFirstMenu()
{
    const QList<QAction*> titles = actions();
    if (titles.isEmpty() || !titles.front()->menu()) {
        return;
    }
    setActiveAction(titles.front());
    QMenu* menu = titles.front()->menu();
    for (QAction* entry : menu->actions()) {
        // Skips entries that cannot be chosen; if none is left, the menu stays open with nothing
        // selected.
        if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
            menu->setActiveAction(entry);
            return;
        }
    }
}

bool CCommandMenuBar::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) {
        return QMenuBar::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    if (QAction* title = actionAt(help->pos())) {
        // The title's rectangle makes the tip vanish once the mouse leaves that title.
        QToolTip::showText(help->globalPos(), title->toolTip(), this, actionGeometry(title));
    } else {
        QToolTip::hideText();
    }
    return true;
}
