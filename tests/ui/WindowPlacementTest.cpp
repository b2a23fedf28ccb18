/*
 * Checks where the main window opens and that its place survives a restart, at three levels.
 * Tables of rectangles drive the pure geometry functions, an in-process app is started and ended
 * to check the saved state, and the built program is run on made-up screen layouts. That last
 * level passes state between runs through the registry store alone, so its runs depend on their
 * order.
 */
#include "AppFixture.h"
#include "ProgramProcess.h"
#include "TestHome.h"

#include "storage/CPreferences.h"
#include "ui/ProgramIcon.h"
#include "ui/WindowPlacement.h"

#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <csignal>

// GoogleTest calls this to show a placement in a failure message. It finds the function through
// the argument's namespace, so it has to stay outside the unnamed namespace below.
void PrintTo(const WindowPlacement& placement, std::ostream* os)
{
    PrintTo(placement.normal, os);
    *os << (placement.maximized ? " maximized" : "");
}

namespace {

const QString kProgram = QStringLiteral(PELMORA_EXECUTABLE);

// The expected size is 480 x 640 where that fits. On a low screen the height is 90% of the
// available height and the width three quarters of that: 600 gives 540 and 405, 480 gives 432 and
// 324. Centring goes by QRect's whole-number centre, which is why 800 wide gives a left edge of
// 197: the centre 399 less 404 / 2.
TEST(WindowPlacementTest, TheFirstStartShowsAComfortablePageCentredOnItsScreen)
{
    const struct
    {
        const char* screen;
        // The part of the screen left beside panels, so its top need not be 0; the first case
        // starts at 27.
        QRect available;
        QRect shown;
    } cases[] = {
        {"1920x1080 with a panel", QRect(0, 27, 1920, 1053), QRect(720, 234, 480, 640)},
        {"1366x768", QRect(0, 0, 1366, 738), QRect(443, 49, 480, 640)},
        {"portrait", QRect(0, 0, 1080, 1920), QRect(300, 640, 480, 640)},
        {"second screen", QRect(1920, 0, 1280, 1024), QRect(2320, 192, 480, 640)},
        {"800x600", QRect(0, 0, 800, 600), QRect(197, 30, 405, 540)},
        {"640x480", QRect(0, 0, 640, 480), QRect(158, 24, 324, 432)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstStartGeometry(c.available), c.shown) << c.screen;
    }
}

// A window that lies partly off its screen is pushed back by the shortest way, and shrunk only
// when it is larger than the screen: a left edge of 1700 with width 480 would end at 2180, so it
// becomes 1920 - 480 = 1440. A window that touches no screen is centred on the primary one with
// its size kept. With no screens at all the saved rectangle comes back unchanged.
TEST(WindowPlacementTest, ASavedWindowComesBackWhollyOnAScreenThatIsStillThere)
{
    const QRect primary(0, 0, 1920, 1050);
    const QList<QRect> one = {primary};
    // The second screen begins at x = 1920, where the primary ends. The window at 1800 therefore
    // has 120 of its 480 columns on the primary and 360 on the right screen, and is expected to
    // move wholly to the right one.
    const QList<QRect> right = {primary, QRect(1920, 0, 1280, 1024)};
    // A monitor to the left has negative coordinates, so a negative left edge alone must not count
    // as off the screen.
    const QList<QRect> left = {primary, QRect(-1280, 0, 1280, 1024)};
    const struct
    {
        const char* where;
        QRect saved;
        QList<QRect> screens;
        QRect shown;
    } cases[] = {
        {"on the primary", QRect(100, 80, 480, 640), one, QRect(100, 80, 480, 640)},
        {"on the right screen", QRect(2100, 100, 480, 640), right, QRect(2100, 100, 480, 640)},
        {"on the left screen", QRect(-1000, 100, 480, 640), left, QRect(-1000, 100, 480, 640)},
        {"right screen gone", QRect(2100, 100, 480, 640), one, QRect(720, 205, 480, 640)},
        {"left screen gone", QRect(-1000, 100, 480, 640), one, QRect(720, 205, 480, 640)},
        {"past the right edge", QRect(1700, 100, 480, 640), one, QRect(1440, 100, 480, 640)},
        {"above the top", QRect(100, -50, 480, 640), one, QRect(100, 0, 480, 640)},
        {"mostly on the right screen", QRect(1800, 100, 480, 640), right,
         QRect(1920, 100, 480, 640)},
        {"taller than the screen", QRect(100, 100, 480, 1200), one, QRect(100, 0, 480, 1050)},
        {"larger than the screen", QRect(-10, -10, 2500, 1500), one, primary},
        {"no screen known", QRect(5, 5, 300, 400), {}, QRect(5, 5, 300, 400)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeometryOnScreens(c.saved, c.screens), c.shown) << c.where;
    }
}

TEST(WindowPlacementTest, TheIconComesWithTheProgramInEveryThemeSize)
{
    // The test's home has no icon theme, as a program run from its build folder has none.
    const QIcon icon = ProgramIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
    // The list of sizes does not show that an image can be drawn, so one is.
    EXPECT_FALSE(icon.pixmap(48).isNull());
}

// A fixture of its own, because GoogleTest does not let TEST and TEST_F share one suite name.
class WindowTest : public AppFixture
{
};

TEST_F(WindowTest, AtItsSmallestTheWindowShowsTheWholeCommandBarAndOneRow)
{
    WriteStorageFile(SampleLines());
    Start();
    // The smallest size has to follow the description font, so the check runs for a small and a
    // large one in the same window.
    for (int32_t descriptionSize : {100, 240}) {
        SCOPED_TRACE(descriptionSize);
        List().Data().Preferences().SetDescriptionFont(QStringLiteral("Tahoma"), descriptionSize);
        List().Refresh();
        QCoreApplication::processEvents();
        // Qt holds a resize to the window's minimum size, so 1 x 1 yields the smallest window
        // allowed. The events processed before it let the layout take up the new font first.
        Frame().resize(1, 1);
        QCoreApplication::processEvents();

        EXPECT_EQ(List().Layout().RowsPerPage(), 1);
        QToolBar* bar = Frame().CommandBar();
        // QToolBar's own button for actions that do not fit, found by Qt's internal object name.
        // Both a missing and a hidden button mean that nothing was folded away.
        const auto* extension =
            bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(!extension || !extension->isVisible()) << "buttons folded away";
        for (QAction* action : bar->actions()) {
            if (action->isVisible() && !action->isSeparator()) {
                EXPECT_TRUE(bar->widgetForAction(action)->isVisible())
                    << action->text().toStdString();
            }
        }
    }
}

TEST_F(WindowTest, SizePlaceAndMaximizedStateSurviveARestart)
{
    WriteStorageFile(SampleLines());
    Start();
    const QRect normal(60, 40, 300, 420);
    // Set before maximizing, so that this becomes the normal geometry the window must remember
    // while maximized.
    Frame().setGeometry(normal);
    Frame().showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Frame().isMaximized());
    // The first app is ended and destroyed before the second Start, so the new window has to take
    // its placement from what was stored.
    m_app->ExitInstance();
    m_app.reset();

    Start();
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_EQ(Frame().normalGeometry(), normal);
    // Leaving the maximized state shows that the restored normal geometry is really applied, not
    // just reported.
    Frame().showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(Frame().geometry(), normal);
}

// The real program on offscreen screens laid out as a file of the test's home says.
class ProgramWindowTest : public FreshStore
{
protected:
    // Writes a screen layout for Qt's offscreen platform and gives the matching value for
    // -platform. The file is closed on return, before a program started with that value reads it.
    static QString Screens(const char* name, const QByteArray& json)
    {
        const QString path = TestHome::Path() + QStringLiteral("/%1.json").arg(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(json);
        return QStringLiteral("offscreen:configfile=") + path;
    }

    // Starts the program, lets it come up and ends it as the desktop does
    // (SIGTERM); gives where it left its window in the store.
    static WindowPlacement RunAndEnd(const QString& platform, const QStringList& more = {})
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(kProgram, QStringList{QStringLiteral("-platform"), platform} + more);
        EXPECT_TRUE(program.waitForStarted());
        const qint64 pid = program.processId();
        // Without a handler SIGTERM ends a process at once, before it could store its window, so
        // the signal waits until the program catches it and has come to rest in its event loop.
        EXPECT_TRUE(ProgramProcess::WaitUntil([pid] {
            return ProgramProcess::Catches(pid, SIGTERM) && ProgramProcess::WaitsForEvents(pid);
        }));
        ::kill(pid_t(pid), SIGTERM);
        EXPECT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0);

        CQvRegistry key(HKEY_CURRENT_USER,
                        QStringLiteral("Software\\Kestrune\\ShoppingList\\Window"), false);
        const auto value = [&key](const char* name) {
            // A DWORD has no sign; the cast brings back a negative coordinate, for example
            // 0xFFFFFC18 as -1000.
            return int32_t(key.ReadDword(QString::fromLatin1(name), CQvRegistry::kNoStoreDefault));
        };
        const WindowPlacement placement{
            QRect(value("Left"), value("Top"), value("Width"), value("Height")),
            value("Maximized") != 0};
        // Closed, so that the next look reads the file again.
        RegistryStore::Shutdown();
        return placement;
    }
};

// The four runs share one store, and each starts from the placement the run before it left.
// Reordering them changes what is expected.
TEST_F(ProgramWindowTest, TheProgramOpensWhereItEndedAndComesBackWhenItsMonitorIsGone)
{
    WriteStorageFile(SampleLines());
    const QString small =
        Screens("small", R"({"screens": [{"name": "a", "x": 0, "y": 0, "width": 1024,
                                          "height": 600}]})");
    const QString two =
        Screens("two", R"({"screens": [{"name": "a", "x": 0, "y": 0, "width": 1920, "height": 1080},
                                        {"name": "b", "x": 1920, "y": 0, "width": 1280,
                                         "height": 1024}]})");
    const QString one = Screens("one", R"({"screens": [{"name": "a", "x": 0, "y": 0, "width": 1920,
                                        "height": 1080}]})");

    EXPECT_EQ(RunAndEnd(small).normal, QRect(309, 30, 405, 540)) << "first start";

    // Moved to the right screen and made larger, as a user might.
    const WindowPlacement moved =
        RunAndEnd(two, {QStringLiteral("-qwindowgeometry"), QStringLiteral("400x500+2100+100")});
    EXPECT_EQ(moved.normal.size(), QSize(400, 500)) << testing::PrintToString(moved);
    // Only the screen is checked here, not the exact position; the next run is compared with
    // whatever place was stored.
    EXPECT_GE(moved.normal.left(), 1920);
    EXPECT_FALSE(moved.maximized);

    EXPECT_EQ(RunAndEnd(two), moved) << "back where it ended";
    // The window was on the second screen, which this layout lacks. Its 400 x 500 size stays and
    // it is centred on 1920 x 1080: 959 - 199 = 760 and 539 - 249 = 290.
    EXPECT_EQ(RunAndEnd(one).normal, QRect(760, 290, 400, 500)) << "centred on the screen left";
}

} // namespace
