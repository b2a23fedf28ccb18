#pragma once

#include "CShopListWnd.h"
#include "CommandTarget.h"

#include "platform/ResourceTemplates.h"
#include "storage/CStorageWatch.h"

#include <QIcon>
#include <QMainWindow>
#include <QStringList>

#include <map>
#include <vector>

class CCommandMenuBar;
class CPelmoraApp;
class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

// The top-level window: the command bar with the "List" and "Tools" menus and
// the tool buttons, and the list window filling the rest. Commands go to the
// list window first, then to the frame, then to the application.
class CMainFrame final : public QMainWindow, public CCommandTarget
{
public:
    // Posted by the storage-file watch when another program replaced the file.
    static constexpr int kReloadMessage = 1124;

    explicit CMainFrame(CPelmoraApp& app);
    ~CMainFrame() override;
    Q_DISABLE_COPY_MOVE(CMainFrame)

    CShopListWnd& ListWindow() { return m_listWnd; }
    CStorageWatch& Watch() { return m_watch; }
    QToolBar* CommandBar() const { return m_commandBar; }
    // The "List" and "Tools" menus at the start of the command bar.
    QMenuBar* CommandMenus() const;
    // The action of a command of the menus or tool buttons; nullptr when none.
    QAction* Action(uint32_t id) const;

    // Builds the command bar from the current resource module (at creation
    // and after a language change).
    void BuildCommandBar();
    // Offers the command to the list window, then to the frame, then to the
    // application.
    void RouteCommand(uint32_t id);
    // Asks the same route; a command nobody takes is disabled.
    CCommandState CommandState(uint32_t id);
    void UpdateCommandStates();

    // Opens the help document at its contents in the desktop's browser.
    bool OpenHelp();
    // A later start of the program asked for the running one.
    void BringToFront();
    // Shows the window where it stood when the program last ended, on a
    // screen that is still there, or at its first-start size
    // (WindowPlacement.cpp).
    void ShowPlaced();
    // Writes where the window stands to the preferences, for the next start.
    void RememberPlacement();
    // The reload after the watch noticed another program's change.
    void OnReloadMessage();
    // The Language command (LookDialogCommands.cpp): the Language dialog, then
    // the page drawn again and, after a switch, the command bar made anew.
    void OpenLanguage();

    bool OnCommand(uint32_t id) override;
    bool OnUpdateCommand(uint32_t id, CCommandState& state) override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    QAction* ActionFor(uint32_t id, const QString& text);
    // A QAction has no third check state: its tool button shows it by its picture.
    void ShowIndeterminate(uint32_t id, bool on);
    void FillMenu(QMenu* menu, const std::vector<Resources::MenuEntry>& entries);
    // The Shopping Tips entry of the Tools menu, below Save Preferences.
    void AddShoppingTipsEntry();
    // The window is never narrower than the command bar with all its buttons.
    void KeepCommandBarWhole();

    CPelmoraApp& m_app;
    CShopListWnd m_listWnd;
    CStorageWatch m_watch;
    QToolBar* m_commandBar = nullptr;
    CCommandMenuBar* m_commandMenus = nullptr;
    QStringList m_toolTips;
    std::map<uint32_t, QAction*> m_actions;
    struct ButtonIcons
    {
        QIcon plain;
        QIcon indeterminate;
    };
    std::map<uint32_t, ButtonIcons> m_buttonIcons;
};
