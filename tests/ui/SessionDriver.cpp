// Loaded into the program with LD_PRELOAD by a test: once the main window is
// on the screen, uses it as a person would, through the window system: adds
// the item "Kiwi" with the + key, checks the top item with Enter, runs
// Checkout from the List menu, opens the Fonts dialog and closes it with
// Escape, and quits with Exit from the List menu. A step that cannot be done
// within 20 s is reported on standard error and ends the program. The
// program itself is not changed.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr uint32_t kCheckout = 32778;
constexpr uint32_t kExit = 32775;
constexpr uint32_t kFonts = 32787;
constexpr int kPollMs = 20;
constexpr qint64 kStepTimeoutMs = 20000;

QMainWindow* MainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

QAction* CommandAction(uint32_t id)
{
    QMainWindow* window = MainWindow();
    if (!window) {
        return nullptr;
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->data().toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

// The main window waits for the user: no box, dialog or menu is open.
bool Idle()
{
    return MainWindow() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

bool DialogOpen()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && !qobject_cast<QMessageBox*>(modal);
}

void Key(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget->window()->windowHandle(), key);
}

void Type(QWidget* widget, const char* text)
{
    for (; *text; ++text) {
        QTest::keyClick(widget->window()->windowHandle(), *text);
    }
}

// Press and release, as far as the window lasts: Exit takes it away.
void Click(QWindow* window, const QPoint& at)
{
    const QPointer<QWindow> handle = window;
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    if (handle) {
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    }
}

// Clicks the command bar's title of the menu that holds the command; the
// menu stays open until the step after it clicks an entry.
void OpenMenuOf(uint32_t id)
{
    QMainWindow* window = MainWindow();
    for (auto* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            if (title->menu() && title->menu()->actions().contains(CommandAction(id))) {
                Click(window->windowHandle(),
                      bar->mapTo(window, bar->actionGeometry(title).center()));
                return;
            }
        }
    }
}

void ClickMenuEntry(uint32_t id)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    Click(menu->windowHandle(), menu->actionGeometry(CommandAction(id)).center());
}

bool MenuShows(uint32_t id)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->actions().contains(CommandAction(id));
}

struct Step
{
    const char* what;
    std::function<bool()> ready;
    std::function<void()> run;
};

// Does the steps in order, each once it is ready; a message box that comes up
// on the way is answered with Enter first.
class SessionDriver final : public QObject
{
public:
    explicit SessionDriver(QObject* parent) : QObject(parent)
    {
        m_steps = {
            // As a click on it would: a window system without a window manager
            // leaves a new window inactive.
            {"activating the window",
             [] { return Idle() && MainWindow()->windowHandle()->isExposed(); },
             [] { MainWindow()->activateWindow(); }},
            {"the + key", [] { return Idle() && MainWindow()->isActiveWindow(); },
             [] { Key(MainWindow()->centralWidget(), Qt::Key_Plus); }},
            {"typing the new item", DialogOpen,
             [] {
                 Type(QApplication::activeModalWidget(), "Kiwi");
                 Key(QApplication::activeModalWidget(), Qt::Key_Return);
             }},
            {"Enter on the list", Idle, [] { Key(MainWindow()->centralWidget(), Qt::Key_Return); }},
            {"the List menu", Idle, [] { OpenMenuOf(kCheckout); }},
            {"Checkout", [] { return MenuShows(kCheckout); }, [] { ClickMenuEntry(kCheckout); }},
            {"Fonts", Idle, [] { CommandAction(kFonts)->trigger(); }},
            {"Escape in the Fonts dialog", DialogOpen,
             [] { Key(QApplication::activeModalWidget(), Qt::Key_Escape); }},
            {"the List menu again", Idle, [] { OpenMenuOf(kExit); }},
            {"Exit", [] { return MenuShows(kExit); }, [] { ClickMenuEntry(kExit); }},
        };
        m_stepTime.start();
        connect(&m_poll, &QTimer::timeout, this, &SessionDriver::Poll);
    }

    void Begin() { m_poll.start(kPollMs); }

private:
    void Poll()
    {
        if (m_next >= m_steps.size()) {
            m_poll.stop();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (m_answered != box) {
                m_answered = box;
                QTimer::singleShot(0, box, [box] { Key(box, Qt::Key_Return); });
            }
            return;
        }
        const Step& step = m_steps[m_next];
        if (step.ready()) {
            ++m_next;
            m_stepTime.restart();
            // A step may open a box or dialog and wait in it: the poll goes on meanwhile.
            QTimer::singleShot(0, this, step.run);
        } else if (m_stepTime.elapsed() > kStepTimeoutMs) {
            std::fprintf(stderr, "session: %s could not be done\n", step.what);
            std::fflush(stderr);
            std::_Exit(2);
        }
    }

    std::vector<Step> m_steps;
    size_t m_next = 0;
    QElapsedTimer m_stepTime;
    QTimer m_poll;
    QPointer<QMessageBox> m_answered;
};

void Install()
{
    (new SessionDriver(QCoreApplication::instance()))->Begin();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
