/*
 * Builds a QMenu tree from menu entries and returns the command chosen from it. Fill stores each
 * command in its action's data, where CommandOf reads it back. Run gives the finished menu to the
 * handler if one is set and otherwise opens it, blocking until it closes.
 */
#include "PopupMenu.h"

#include "ListFonts.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace PopupMenu {
namespace {

Handler& TheHandler()
{
    static Handler handler;
    return handler;
}

void Fill(QMenu& menu, const std::vector<Resources::MenuEntry>& entries)
{
    for (const Resources::MenuEntry& entry : entries) {
        if (entry.separator) {
            menu.addSeparator();
        } else if (entry.popup) {
            QMenu* submenu = menu.addMenu(entry.text);
            submenu->setFont(menu.font());
            Fill(*submenu, entry.submenu);
        } else {
            menu.addAction(entry.text)->setData(entry.command);
        }
    }
}

} // namespace

uint32_t Run(const std::vector<Resources::MenuEntry>& entries, const QPoint& screenPoint,
             QWidget* parent)
{
    QMenu menu(parent);
    menu.setFont(MenuFont());
    Fill(menu, entries);
    if (const Handler& handler = TheHandler()) {
        return handler(menu, screenPoint);
    }
    return CommandOf(menu.exec(screenPoint));
}

Handler SetHandler(Handler handler)
{
    // Handing back the old handler lets the caller restore it later.
    return std::exchange(TheHandler(), std::move(handler));
}

uint32_t CommandOf(const QAction* action)
{
    // exec gives a null action when the menu is dismissed, which becomes 0.
    return action ? action->data().toUInt() : 0;
}

} // namespace PopupMenu
