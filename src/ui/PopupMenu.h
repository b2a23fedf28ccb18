#pragma once

#include "platform/ResourceTemplates.h"

#include <QPoint>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// Every pop-up menu of the program goes through here, so that tests can look
// at it and choose from it.
namespace PopupMenu {

// Builds a menu of `entries` over `parent`, opens it with its top-left corner
// at `screenPoint` and returns once it has closed: the command of the entry
// chosen, 0 when none was.
uint32_t Run(const std::vector<Resources::MenuEntry>& entries, const QPoint& screenPoint,
             QWidget* parent);

// Takes the place of opening the menu (for tests): gets the built menu and
// gives the command chosen. An empty function opens menus again. Returns the
// previous handler.
using Handler = std::function<uint32_t(QMenu& menu, const QPoint& screenPoint)>;
Handler SetHandler(Handler handler);

// The command of an entry of a built menu.
uint32_t CommandOf(const QAction* action);

} // namespace PopupMenu
