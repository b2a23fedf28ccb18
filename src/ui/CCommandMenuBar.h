#pragma once

#include <QMenuBar>

class QMenu;

// The drop-down menus of the command bar as a Qt menu bar, so that the keyboard
// goes through them as through any menu bar: a title's mnemonic opens its menu,
// Left and Right move to the neighbouring menu, F10 opens the first. A title
// shows the tool tip of its menu.
class CCommandMenuBar final : public QMenuBar
{
public:
    explicit CCommandMenuBar(QWidget* parent);

    // A drop-down menu at the end of the bar, in the menu font.
    QMenu* AddMenu(const QString& title, const QString& toolTip);
    // Opens the first menu with its first entry selected, as its mnemonic does.
    void OpenFirstMenu();

protected:
    bool event(QEvent* event) override;
};
