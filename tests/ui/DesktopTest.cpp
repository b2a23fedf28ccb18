/*
 * Runs the built program as a separate process and judges it from outside: by its exit code, its
 * two output streams and the storage file it leaves. Tests that need a list write the storage file
 * before the start, then let a preloaded library or a signal act on the program, and read the file
 * back through StorageText. The last two tests instead use the quit signal and single instance
 * classes directly in the test's own process. Signals are sent only after the program is seen to
 * catch them, since an earlier one would simply kill it.
 */
#include "FirstNameCentre.h"
#include "FreshStore.h"
#include "ProgramProcess.h"
#include "QtPrinters.h"
#include "SampleList.h"
#include "TestHome.h"
#include "VirtualDisplay.h"

#include "platform/RegistryStore.h"
#include "storage/StorageFile.h"
#include "ui/CQuitSignals.h"
#include "ui/CSingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString kProgram = QStringLiteral(PELMORA_EXECUTABLE);

// The exit code means something only after a normal exit, so the session and signal tests check
// the status as well.
struct ProgramRun
{
    QProcess::ExitStatus status;
    int exitCode;
    QString out;
    QString err;
};

ProgramRun
RunProgram(const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(kProgram, arguments);
    // QProcess collects both streams while it waits, so a program that writes much does not block
    // on a full pipe. The wait gives up after 60 seconds.
    process.waitForFinished(60000);
    return {process.exitStatus(), process.exitCode(),
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

using ProgramProcess::WaitUntil;

// The environment of a program with no window system to talk to.
QProcessEnvironment WithoutWindowSystem()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value inherited from the test run, such as offscreen, would let
    // the program start without a display and prove nothing.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

// Compared whole with standard output, so line wraps and the last newline count too.
const QString kHelp = QStringLiteral(R"(Usage: pelmora [options]
A shopping list on ruled notepaper.

Options:
  -h, --help     Displays help on commandline options.
  --help-all     Displays help including Qt specific options.
  -v, --version  Displays version information.
)");

// The longer option names widen the left column, so the text of --help-all itself wraps here but
// not in kHelp.
const QString kHelpAll = QStringLiteral(R"(Usage: pelmora [options]
A shopping list on ruled notepaper.

Options:
  -h, --help                           Displays help on commandline options.
  --help-all                           Displays help including Qt specific
                                       options.
  -v, --version                        Displays version information.
  --platform <platformName[:options]>  QPA plugin. See QGuiApplication
                                       documentation for available options for
                                       each plugin.
  --platformpluginpath <path>          Path to the platform plugins.
  --platformtheme <theme>              Platform theme.
  --plugin <plugin>                    Additional plugins to load, can be
                                       specified multiple times.
  --qwindowgeometry <geometry>         Window geometry for the main window,
                                       using the X11-syntax, like 100x100+50+50.
  --qwindowicon <icon>                 Default window icon.
  --qwindowtitle <title>               Title of the first window.
  --reverse                            Sets the application's layout direction
                                       to Qt::RightToLeft (debugging helper).
  --session <session>                  Restores the application from an earlier
                                       session.
)");

// What the offscreen platform, which has no window manager to ask, writes for
// any menu or message box; no desktop platform writes these.
const QStringList kOffscreenLimits = {
    QStringLiteral("This plugin does not support propagateSizeHints()"),
    QStringLiteral("This plugin does not support raise()"),
    QStringLiteral("This plugin does not support grabbing the keyboard"),
};

// The lines of standard error that are not in `tolerated`.
QStringList ErrorLines(const QString& err, const QStringList& tolerated)
{
    // Without SkipEmptyParts the newline after the last message would leave an empty string, which
    // would count as an error line.
    QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Only a whole line that matches is dropped; one with further text around a tolerated message
    // stays.
    lines.removeIf([&tolerated](const QString& line) { return tolerated.contains(line); });
    return lines;
}

// Reads the whole storage file as UTF-16, two bytes to a code unit, so 10 bytes give 5 units. A
// file that is missing or cannot be opened gives an empty text, which lets WaitUntil poll before
// the program has written anything.
QString StorageText()
{
    QFile file(SampleStoragePath());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                              bytes.size() / 2);
}

TEST(DesktopTest, HelpAndVersionNeedNoWindowSystemAndWriteOnlyTheirText)
{
    struct Case
    {
        const char* argument;
        QString out;
    };
    for (const Case& c : {Case{"--version", QStringLiteral("Pelmora " PELMORA_VERSION "\n")},
                          Case{"--help", kHelp}, Case{"-h", kHelp}, Case{"--help-all", kHelpAll}}) {
        SCOPED_TRACE(c.argument);
        const ProgramRun run = RunProgram({QString::fromLatin1(c.argument)}, WithoutWindowSystem());
        EXPECT_EQ(run.status, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, QString());
    }

    // An unknown option, a debugger option and a plain file name are all refused alike: exit code
    // 1, the message on standard error and nothing on standard output.
    for (const QStringList& wrong : {QStringList{QStringLiteral("--bogus")},
                                     QStringList{QStringLiteral("--qmljsdebugger=port:1234")},
                                     QStringList{QStringLiteral("list.csv")}}) {
        SCOPED_TRACE(wrong.join(' ').toStdString());
        const ProgramRun run = RunProgram(wrong);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}

// Runs the program on the platform through the session driver's steps (add
// Kiwi, check the top item, Checkout, the Fonts dialog, Exit) as a returning
// user whose storage file is the one the program last saw.
ProgramRun RunSession(const QString& platform, const QString& display)
{
    WriteStorageFile(SampleLines());
    // The stamp has to follow the write, as it is the time of the file just written that counts.
    StorageFile::StampFileTime();
    RegistryStore::Shutdown();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // With the Wayland variable gone, the display passed in is the only one the program can find.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No display means the variable is absent, not set to an empty value.
    if (display.isEmpty()) {
        environment.remove(QStringLiteral("DISPLAY"));
    } else {
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SESSION_DRIVER));
    // Options are appended after a colon, so those already set for the test run stay in force. The
    // link order check is off because the preloaded driver comes before the sanitizer's runtime.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":verify_asan_link_order=0"));
    // print_suppressions=0 keeps the leak checker's list of matched suppressions off standard
    // error, which the desktop session expects to be empty.
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       environment.value(QStringLiteral("LSAN_OPTIONS")) +
                           QStringLiteral(":print_suppressions=0:suppressions=" LEAK_SUPPRESSIONS));
    return RunProgram({}, environment);
}

void ExpectTheSessionsList()
{
    // The numbers after the unit are quantity, price and two flags, the second being the purchased
    // mark. Kiwi has quantity 1 and no price; Milk keeps its price of 3.19, while Checkout has set
    // its quantity to 0 and cleared the mark. The rest of each line is not compared.
    const QString text = StorageText();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Kiwi\",\"\",1.000000,0.000000,0,0,")))
        << text.toStdString();
    // Checked, then checked out: memorized with no quantity.
    EXPECT_TRUE(text.contains(QStringLiteral("\"Milk\",\"gal\",0.000000,3.190000,0,0,")))
        << text.toStdString();
}

TEST(DesktopTest, ASessionOnADesktopWritesNothingOnStandardError)
{
    // Has to outlive the session, which draws on this display.
    const VirtualDisplay display;
    ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb did not start";
    const ProgramRun run = RunSession(QStringLiteral("xcb"), display.Name());
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    // Nothing is filtered here, unlike offscreen: a single warning from Qt or a sanitizer fails
    // the test.
    EXPECT_EQ(run.err, QString());
    ExpectTheSessionsList();
}

TEST(DesktopTest, ASessionOffscreenWritesOnlyWhatThePlatformCannotDo)
{
    const ProgramRun run = RunSession(QStringLiteral("offscreen"), {});
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ErrorLines(run.err, kOffscreenLimits), QStringList());
    ExpectTheSessionsList();
}

TEST(DesktopTest, SigtermClosesTheWindowSoTheListIsSavedAndASecondStartDefersToTheFirst)
{
    WriteStorageFile(SampleLines());
    QProcess first;
    first.start(kProgram, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(first.waitForStarted());
    // A started process may not have its handler yet. SIGTERM would then end it by default, which
    // QProcess reports as a crash, with no list saved.
    ASSERT_TRUE(WaitUntil([&] { return ProgramProcess::Catches(first.processId(), SIGTERM); }));

    // Started in the same environment as the first, the second program has to end by itself, with
    // exit code 0 and the first still running.
    const ProgramRun second =
        RunProgram({QStringLiteral("-platform"), QStringLiteral("offscreen")});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    ::kill(pid_t(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    // Written by the program: six decimals, UTF-16.
    EXPECT_TRUE(StorageText().contains(QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,0,")));
}

TEST(DesktopTest, AClickOnANameReachesTheStorageFileWithTheDelayedSave)
{
    WriteStorageFile(SampleLines());
    // The point is worked out here and handed over as "x,y" in the environment, so it must be
    // known before the program starts.
    const QPoint milk = FirstNameCentre(QStringLiteral("Milk"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A delay of 100 ms lets the save come well within the time the test waits for it.
    environment.insert(QStringLiteral("PELMORA_SAVE_DELAY_MS"), QStringLiteral("100"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CLICK_INJECTOR));
    environment.insert(QStringLiteral("PELMORA_TEST_CLICK"),
                       QStringLiteral("%1,%2").arg(milk.x()).arg(milk.y()));
    // A sanitized build's runtime need not come first for the injector.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":verify_asan_link_order=0"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(kProgram, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(program.waitForStarted());

    // Purchased in the file, written by the delayed save while the program runs.
    const QString purchased = QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,1,");
    // The result is kept, not asserted at once, so that the program is still ended and its
    // standard error can be shown with the failure. The purchased mark, the second flag, has gone
    // from 0 to 1.
    const bool saved = WaitUntil([&] { return StorageText().contains(purchased); });
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(30000));
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_TRUE(saved) << errors;
    EXPECT_EQ(program.exitCode(), 0) << errors;
    // Checked again because closing may write the file once more, and that must not lose the mark.
    EXPECT_TRUE(StorageText().contains(purchased));
}

TEST(DesktopTest, EachQuitSignalEndsTheProgramWithTheListSavedEvenUnderAStartUpBox)
{
    const QString documents = QFileInfo(SampleStoragePath()).absolutePath();
    for (bool startUpBox : {false, true}) {
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(testing::Message() << "signal " << signal << ", box " << startUpBox);
            // Each of the six rounds starts with an empty folder. A Pelmora.unread-* file left
            // from the round before would otherwise make the wait below end before the new box is
            // up.
            QDir(documents).removeRecursively();
            QDir().mkpath(documents);
            QStringList lines = SampleLines();
            if (startUpBox) {
                // A quantity of -1 stops the read with a box, which nobody answers.
                lines << QStringLiteral("\"Broken\",\"\",-1,1.00,0,0,\"\"");
            }
            WriteStorageFile(lines);
            QProcess program;
            program.start(kProgram, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
            ASSERT_TRUE(program.waitForStarted());
            const qint64 pid = program.processId();
            // Once the box is up: the file it tells of is kept before it shows.
            ASSERT_TRUE(WaitUntil([&] {
                // Without a start-up box this holds at once; with one, the kept copy of the unread
                // file is the sign.
                const bool boxReady =
                    !startUpBox ||
                    !QDir(documents).entryList({QStringLiteral("Pelmora.unread-*")}).isEmpty();
                // All three must hold together: the box reached if there is one, the handler in
                // place, and the process idle in its event loop, so that the signal has to wake
                // it.
                return boxReady && ProgramProcess::Catches(pid, signal) &&
                       ProgramProcess::WaitsForEvents(pid);
            }));

            ::kill(pid_t(pid), signal);
            ASSERT_TRUE(program.waitForFinished(10000));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 0);
            // The Milk line must survive in both cases, even when the Broken line has stopped the
            // read.
            EXPECT_TRUE(
                StorageText().contains(QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,0,")));
            EXPECT_TRUE(ProgramProcess::StoreIsIntact(FreshStore::StorePath()));
        }
    }
}

TEST(DesktopTest, QuitSignalsArriveOnTheEventLoop)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        int calls = 0;
        // Must exist before the signal is raised, whose default action would end the test program
        // itself. Each round has its own object and counter.
        CQuitSignals quitSignals([&calls] { ++calls; });
        ::raise(signal);
        // raise() returns only after the signal handler has run, so a count of 0 shows that the
        // callback is not called from the handler. It runs from processEvents, where ordinary code
        // may be called.
        EXPECT_EQ(calls, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
    }
}

TEST(DesktopTest, EachDataFolderHasItsOwnFirstProgram)
{
    const QString home = TestHome::Path();
    CSingleInstance first(home + QStringLiteral("/a/Pelmora"));
    EXPECT_EQ(first.Start([] { return true; }), CSingleInstance::Outcome::First);
    // The first instance is still alive here, so the second can be First only because its folder
    // differs: /b/Pelmora against /a/Pelmora.
    CSingleInstance other(home + QStringLiteral("/b/Pelmora"));
    EXPECT_EQ(other.Start([] { return true; }), CSingleInstance::Outcome::First);
}

} // namespace
