/*
 * Runs the main window: it builds the command bar from the program's resources, sends commands to
 * their handlers and reloads the list when the watch reports. Menu entries and tool buttons for
 * the same command share one action, found by its id in m_actions. A triggered action asks the
 * list window, then the frame, then the application, and the state of each action is asked for
 * along the same chain. Rebuilding the bar replaces the actions, so pointers to them must be
 * looked up again afterwards.
 */
#include "CMainFrame.h"

#include "CCommandMenuBar.h"
#include "CPelmoraApp.h"
#include "CommandIds.h"
#include "HelpDocument.h"
#include "IndeterminatePicture.h"
#include "ShortenedTimers.h"

#include "storage/CNamedList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QToolBar>

namespace {

// Names both the menu bar and the tool bar resource; BuildCommandBar loads the two halves
// separately.
constexpr uint32_t kCommandBarResource = 128;
constexpr uint32_t kTitleString = 128;
// Loaded with every build of the command bar; the bar shows 1 to 6 of them.
constexpr uint32_t kToolTipStrings[] = {65008, 65001, 65002, 65043, 65009, 65010, 65011, 65007};
constexpr int kMaxToolTip = 255;
// The tool buttons' pictures stand on the button face, drawn in this colour.
constexpr QRgb kButtonFace = qRgb(192, 192, 192);

// The short tip after the line break of a command prompt, else the whole prompt.
QString ShortTip(uint32_t command)
{
    const QString prompt = Resources::LoadString(command);
    const qsizetype lineBreak = prompt.indexOf(QLatin1Char('\n'));
    // "Adds an item\nAdd" gives "Add".
    return lineBreak < 0 ? prompt : prompt.mid(lineBreak + 1);
}

QImage ButtonPictures(uint32_t bitmapId)
{
    // The loop below reads each pixel as one QRgb, which needs this 32-bit format. Data that
    // cannot be read gives a null image of height 0, so the loop does nothing.
    QImage pictures = QImage::fromData(Resources::LoadResource(QStringLiteral("BITMAP"), bitmapId))
                          .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pictures.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(pictures.scanLine(y));
        for (int x = 0; x < pictures.width(); ++x) {
            // The comparison includes alpha: only fully opaque pixels of the face colour become
            // transparent.
            if (line[x] == kButtonFace) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return pictures;
}

constexpr uint32_t kAcceleratorTable = 128;

// Gives Exit the key that the accelerator table has for the framework's exit
// command. The table's other keys are the framework's file and edit commands,
// which the program does not have.
void InstallExitKey(QAction* exit)
{
    const std::optional<Resources::AcceleratorTable> table =
        Resources::LoadAccelerators(kAcceleratorTable);
    // Without an Exit entry in the bar, or without a table, there is simply no key.
    if (!exit || !table) {
        return;
    }
    for (const Resources::Accelerator& accelerator : *table) {
        if (accelerator.command == CommandIds::kAppExit) {
            // Portable text is read the same way in every interface language. The first entry for
            // the command wins.
            exit->setShortcut(QKeySequence(accelerator.key, QKeySequence::PortableText));
            return;
        }
    }
}

} // namespace

CMainFrame::CMainFrame(CPelmoraApp& app)
    : m_app(app), m_listWnd(this), m_watch([this] {
          // The watch does not reload directly: it posts an event, so the reload runs from the
          // event loop and not inside the watch's own call. Qt takes ownership of the posted event
          // and deletes it.
          QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kReloadMessage)));
      })
{
    // The string has several parts separated by line breaks; the first one is the title.
    setWindowTitle(Resources::LoadString(kTitleString).section(QLatin1Char('\n'), 0, 0));
    setCentralWidget(&m_listWnd);
    setFocusProxy(&m_listWnd);
    // Commands that start in the list window take the same route as those of the bar, so the
    // action states are refreshed after them too.
    m_listWnd.SetCommandRoute([this](uint32_t id) { RouteCommand(id); });
    BuildCommandBar();
    m_watch.SetPeriod(WatchPeriodMs());
    m_watch.Start();
}

CMainFrame::~CMainFrame()
{
    // The list window is a member: it must leave before Qt deletes the children.
    takeCentralWidget();
}

// Gives nullptr for a command that is not in the present bar, which callers have to expect.
QAction* CMainFrame::Action(uint32_t id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

QMenuBar* CMainFrame::CommandMenus() const
{
    return m_commandMenus;
}

QAction* CMainFrame::ActionFor(uint32_t id, const QString& text)
{
    // The first caller's text stays. BuildCommandBar fills the menus before the buttons, so a
    // command found in both keeps its menu text.
    if (QAction* action = Action(id)) {
        return action;
    }
    // The bar owns the action, so both are deleted together when the bar is replaced.
    auto* action = new QAction(text, m_commandBar);
    action->setData(id);
    // A menu entry shares its action with the tool button, but not the
    // button's picture: in a menu it would stand where a check mark does.
    action->setIconVisibleInMenu(false);
    // triggered comes from the user's choice, not from setChecked, so UpdateCommandStates can set
    // checks without running commands.
    connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    m_actions.emplace(id, action);
    return action;
}

void CMainFrame::FillMenu(QMenu* menu, const std::vector<Resources::MenuEntry>& entries)
{
    for (const Resources::MenuEntry& entry : entries) {
        if (entry.separator) {
            menu->addSeparator();
        } else if (entry.popup) {
            QMenu* submenu = menu->addMenu(entry.text);
            submenu->setFont(menu->font());
            // Nested popups are filled by recursion; their commands land in the same m_actions.
            FillMenu(submenu, entry.submenu);
        } else {
            menu->addAction(ActionFor(entry.command, entry.text));
        }
    }
}

void CMainFrame::BuildCommandBar()
{
    m_toolTips.clear();
    for (uint32_t id : kToolTipStrings) {
        m_toolTips << Resources::LoadString(id).left(kMaxToolTip);
    }

    // The old bar goes with its menus and actions, once the command that may
    // have come from one of them has returned.
    if (m_commandBar) {
        removeToolBar(m_commandBar);
        m_commandBar->deleteLater();
    }
    // These entries point to actions of the old bar. Left in place, ActionFor would hand them out
    // again for the new bar, and they would dangle once the old one is deleted.
    m_actions.clear();
    m_buttonIcons.clear();
    m_commandBar = new QToolBar(this);
    m_commandBar->setObjectName(QStringLiteral("CommandBar"));
    m_commandBar->setMovable(false);
    m_commandBar->setFloatable(false);
    m_commandBar->setIconSize(QSize(16, 16));
    // The bar fits the handheld's narrow screen: tight buttons.
    m_commandBar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"
                                               "QToolButton { padding: 1px; margin: 0px; }"));
    addToolBar(Qt::TopToolBarArea, m_commandBar);

    // The bar's tips in order: the two menus, then the first four tool buttons.
    QStringList barTips = m_toolTips.mid(1, 6);
    const std::optional<Resources::MenuBar> menuBar = Resources::LoadMenuBar(kCommandBarResource);
    const std::optional<Resources::Menu> menus =
        menuBar ? Resources::LoadMenu(menuBar->menuId) : std::nullopt;
    m_commandMenus = new CCommandMenuBar(m_commandBar);
    if (menuBar && menus) {
        for (const Resources::MenuBarButton& button : menuBar->buttons) {
            // A button without a matching menu is skipped before a tip is taken, so the tips go to
            // the menus actually added.
            if (button.menuIndex < 0 || size_t(button.menuIndex) >= menus->size()) {
                continue;
            }
            QMenu* menu =
                m_commandMenus->AddMenu(Resources::LoadString(button.stringId),
                                        barTips.isEmpty() ? QString() : barTips.takeFirst());
            FillMenu(menu, (*menus)[size_t(button.menuIndex)].submenu);
            // What the states depend on can change without a command being routed, so they are
            // asked for again just before the menu appears.
            connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        }
        AddShoppingTipsEntry();
    }
    // Added before the tool buttons, so the menus stand first in the bar.
    m_commandBar->addWidget(m_commandMenus);

    const std::optional<Resources::ToolBar> toolBar = Resources::LoadToolBar(kCommandBarResource);
    if (toolBar) {
        const QImage pictures = ButtonPictures(toolBar->bitmapId);
        const QSize size = toolBar->buttonSize;
        // Counts the buttons only, as separators have no picture in the strip: commands 5, 0, 7
        // use pictures 0 and 1.
        int picture = 0;
        for (uint32_t command : toolBar->commands) {
            if (command == 0) {
                m_commandBar->addSeparator();
                continue;
            }
            QAction* action = ActionFor(command, ShortTip(command));
            // The pictures lie side by side: with buttons 16 wide, picture 2 starts at x = 32.
            const QImage plain = pictures.copy(QRect(QPoint(picture * size.width(), 0), size));
            // Both versions are made once here, so that ShowIndeterminate only has to swap them
            // later.
            const ButtonIcons& icons = m_buttonIcons[command] = {
                QIcon(QPixmap::fromImage(plain)),
                QIcon(QPixmap::fromImage(IndeterminatePicture(plain, kButtonFace)))};
            action->setIcon(icons.plain);
            ++picture;
            // Buttons beyond the bar's tips show their command's short tip.
            action->setToolTip(barTips.isEmpty() ? ShortTip(command) : barTips.takeFirst());
            m_commandBar->addAction(action);
        }
    }
    if (QAction* help = Action(CommandIds::kHelp)) {
        help->setShortcut(QKeySequence::HelpContents);
    }
    KeepCommandBarWhole();
    // Needs the filled menus, because Exit's action is looked up among those created above.
    InstallExitKey(Action(CommandIds::kExit));
    UpdateCommandStates();
}

void CMainFrame::RouteCommand(uint32_t id)
{
    // The first handler that returns true ends the search; the application comes last, and its
    // answer is not needed.
    if (!m_listWnd.OnCommand(id) && !OnCommand(id)) {
        m_app.OnCommand(id);
    }
    // The command may have changed what other commands allow, so all states are refreshed, whoever
    // handled it.
    UpdateCommandStates();
}

CCommandState CMainFrame::CommandState(uint32_t id)
{
    CCommandState state;
    if (!m_listWnd.OnUpdateCommand(id, state) && !OnUpdateCommand(id, state) &&
        !m_app.OnUpdateCommand(id, state)) {
        // A command that none of the three knows is shown disabled.
        state.enabled = false;
    }
    return state;
}

void CMainFrame::UpdateCommandStates()
{
    for (const auto& [id, action] : m_actions) {
        const CCommandState state = CommandState(id);
        action->setEnabled(state.enabled);
        action->setVisible(state.visible);
        // A click on a checkable action flips its check by itself; setting both properties from
        // the state puts back what the program holds. An action is checkable only while checked,
        // and an indeterminate one counts as unchecked here and is told apart by its picture.
        action->setCheckable(state.check == CCommandState::kChecked);
        action->setChecked(state.check == CCommandState::kChecked);
        ShowIndeterminate(id, state.check == CCommandState::kIndeterminate);
    }
}

void CMainFrame::ShowIndeterminate(uint32_t id, bool on)
{
    const auto icons = m_buttonIcons.find(id);
    QAction* action = Action(id);
    // Commands found only in menus have no button pictures and are left alone.
    if (icons == m_buttonIcons.end() || !action) {
        return;
    }
    const QIcon& wanted = on ? icons->second.indeterminate : icons->second.plain;
    // Setting an icon makes Qt report the action as changed even if it is the same icon, so the
    // swap is made only when needed.
    if (action->icon().cacheKey() != wanted.cacheKey()) {
        action->setIcon(wanted);
    }
}

bool CMainFrame::OpenHelp()
{
    // With a language module whose number is 7, the name is "Pelmora7.htm".
    const QString name = Resources::HasLanguageModule()
                             ? QStringLiteral("Pelmora%1.htm").arg(m_app.LanguageNumber())
                             : QStringLiteral("Pelmora.htm");
    return HelpDocument::Open(name, QStringLiteral("Main_Contents"));
}

void CMainFrame::BringToFront()
{
    if (isMinimized()) {
        showNormal();
    }
    show();
    // raise() changes only the stacking order; activateWindow() asks for the keyboard focus, which
    // the window system may refuse.
    raise();
    activateWindow();
}

void CMainFrame::OnReloadMessage()
{
    // Override cursors form a stack, so each one set needs its own restore, or the wait cursor
    // would stay.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_listWnd.Data().ReloadList();
    QApplication::restoreOverrideCursor();
}

bool CMainFrame::OnCommand(uint32_t id)
{
    switch (id) {
    case CommandIds::kHelp:
        OpenHelp();
        return true;
    case CommandIds::kCategories:
        m_listWnd.EditNamedList(CNamedList::kCategories);
        return true;
    case CommandIds::kUnitTypes:
        m_listWnd.EditNamedList(CNamedList::kUnits);
        return true;
    case CommandIds::kLocations:
        m_listWnd.EditNamedList(CNamedList::kLocations);
        return true;
    case CommandIds::kLanguage:
        OpenLanguage();
        return true;
    default:
        // Passes the command on: RouteCommand then asks the application.
        return false;
    }
}

bool CMainFrame::OnUpdateCommand(uint32_t id, CCommandState&)
{
    // Has to name the same commands as OnCommand: one missing here would be disabled unless the
    // application answers for it. The state is left untouched, so its defaults apply.
    switch (id) {
    case CommandIds::kHelp:
    case CommandIds::kCategories:
    case CommandIds::kUnitTypes:
    case CommandIds::kLocations:
    case CommandIds::kLanguage:
        return true;
    default:
        return false;
    }
}

bool CMainFrame::event(QEvent* event)
{
    // The event that the watch's callback posted arrives here; everything else goes to the base
    // class.
    if (event->type() == QEvent::Type(kReloadMessage)) {
        OnReloadMessage();
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_app.IsPocketCookInstalled()) {
        return;
    }
    // Losing the activation marks an import as pending; regaining it only asks for a repaint. The
    // mark is not cleared here.
    if (!isActiveWindow()) {
        m_listWnd.Data().SetImportPending(true);
    } else if (m_listWnd.Data().IsImportPending()) {
        // Coming back repaints the list, which takes over Pocket Cook's list first.
        m_listWnd.update();
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Saving comes before the close is accepted, and nothing here refuses to close.
    m_listWnd.SaveAtEnd();
    event->accept();
}

// By default QMainWindow offers a context menu with an entry to show or hide each tool bar;
// returning nullptr leaves that menu out.
QMenu* CMainFrame::createPopupMenu()
{
    // The command bar cannot be hidden.
    return nullptr;
}
