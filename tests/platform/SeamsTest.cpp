/*
 * Tests the points where the program meets its surroundings: message boxes, the clock and the file
 * system. Handlers and clock overrides are process-wide and capture locals of the test by
 * reference, so each test installs its own, checks the calls that pass through it, and installs an
 * empty one before those locals go away. The path tests compare mapped names with folders below
 * the test home and beside the executable, creating real files where the result depends on what
 * exists.
 */
#include "TestHome.h"

#include "platform/Clock.h"
#include "platform/DataPaths.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

TEST(MessageBoxTest, HandlerAnswersAndWithoutOneNothingIsChanged)
{
    struct Case
    {
        MsgButtons buttons;
        // What ShowMessage returns when no handler is installed: the declining answer where the
        // buttons offer one, otherwise Ok.
        MsgAnswer unanswered;
    };
    const Case cases[] = {
        {MsgButtons::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, MsgAnswer::Cancel},
        {MsgButtons::YesNo, MsgAnswer::No},
        {MsgButtons::RetryCancel, MsgAnswer::Cancel},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowMessage("unanswered", c.buttons), c.unanswered);
    }

    QString shown;
    MsgButtons shownButtons = MsgButtons::Ok;
    // The result tells whether a handler was in place before: false here, true at the reset below.
    EXPECT_FALSE(SetMessageHandler([&](const QString& text, MsgButtons buttons) {
        shown = text;
        shownButtons = buttons;
        return MsgAnswer::Yes;
    }));
    EXPECT_EQ(ShowMessage("Remove all items from the list?", MsgButtons::YesNo), MsgAnswer::Yes);
    EXPECT_EQ(shown, "Remove all items from the list?");
    EXPECT_EQ(shownButtons, MsgButtons::YesNo);
    EXPECT_TRUE(SetMessageHandler({}));
    EXPECT_EQ(ShowMessage("again", MsgButtons::YesNo), MsgAnswer::No);
}

TEST(MessageBoxTest, WhileQuittingNoBoxIsShownAndEveryBoxChangesNothing)
{
    int shown = 0;
    bool quitWhileOpen = false;
    SetMessageHandler([&](const QString&, MsgButtons) {
        ++shown;
        // The program is asked to quit while this box is open.
        if (quitWhileOpen) {
            SetQuitting(true);
        }
        return MsgAnswer::Retry;
    });
    quitWhileOpen = true;
    // The handler runs and says Retry, but quitting began while it ran, so the result is Cancel.
    // ShowMessage thus has to look at the quitting state after the handler returns, not just
    // before.
    EXPECT_EQ(ShowMessage("Error saving file.", MsgButtons::RetryCancel), MsgAnswer::Cancel);
    EXPECT_EQ(shown, 1);

    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessage("Remove all items from the list?", MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(ShowMessage("Error saving file.", MsgButtons::RetryCancel), MsgAnswer::Cancel);
    EXPECT_EQ(shown, 1);
    // While quitting, the texts go to stderr, one per line, and the handler is not called, so
    // shown stays at 1.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Remove all items from the list?\nError saving file.\n");

    SetQuitting(false);
    // Left true, this would make the handler start quitting again, and the next answer would be
    // Cancel instead of Retry.
    quitWhileOpen = false;
    EXPECT_EQ(ShowMessage("Error saving file.", MsgButtons::RetryCancel), MsgAnswer::Retry);
    SetMessageHandler({});
}

TEST(ClockTest, OverrideReplacesAndRestoresTheClock)
{
    // Starts 16 ticks before the 32-bit counter wraps. After two waits of 100 it stands at 184,
    // and the unsigned difference 184 - 0xFFFFFFF0 is still 200.
    uint32_t now = 0xFFFFFFF0u;
    std::vector<uint32_t> slept;
    Clock::SetOverride({[&] { return now; },
                        [&](uint32_t ms) {
                            slept.push_back(ms);
                            now += ms;
                        }});
    const uint32_t start = Clock::TickCount();
    Clock::Wait(100);
    Clock::Wait(100);
    EXPECT_EQ(Clock::TickCount() - start, 200u); // across the wrap-around
    EXPECT_EQ(slept, (std::vector<uint32_t>{100, 100}));

    // Empty functions bring back the real clock. The upper bound of 5000 leaves room for a busy
    // machine, and slept staying at two entries shows that Wait no longer reaches the override.
    Clock::SetOverride({});
    const uint32_t before = Clock::TickCount();
    Clock::Wait(20);
    const uint32_t elapsed = Clock::TickCount() - before;
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 5000u);
    EXPECT_EQ(slept.size(), 2u);
}

TEST(DataPathsTest, MapsHandheldFolders)
{
    const QString home = TestHome::Path();
    const QString documents = home + "/Documents";
    EXPECT_EQ(DataPaths::DocumentsDir(), documents);
    // The order counts: a file found in neither folder is mapped to the first one, as Missing.PDB
    // shows below.
    EXPECT_EQ(DataPaths::ProgramFilesDirs(),
              (QStringList{home + "/.local/share", home + "/share"}));

    // The tips file lives in the second data folder only.
    QDir(home + "/share").mkpath("Thriftwell");
    QFile tips(home + "/share/Thriftwell/Ledgerly Shopping Tips.PDB");
    ASSERT_TRUE(tips.open(QIODevice::WriteOnly));
    tips.close();

    struct Case
    {
        QString device;
        QString mapped;
    };
    // Either slash is accepted and letter case is ignored, but a device folder must match as a
    // whole component: \My Documentsx\y merely has its backslashes turned. The same happens to
    // paths outside the two known folders.
    const Case cases[] = {
        {"\\My Documents\\Pelmora.PLMA", documents + "/Pelmora.PLMA"},
        {"/My Documents/Lists/Week.csv", documents + "/Lists/Week.csv"},
        {"\\my documents\\x.txt", documents + "/x.txt"},
        {"\\My Documents", documents},
        {"\\My Documentsx\\y", "/My Documentsx/y"},
        {"\\Program Files\\Thriftwell\\Ledgerly Shopping Tips.PDB",
         home + "/share/Thriftwell/Ledgerly Shopping Tips.PDB"},
        {"\\Program Files\\Other\\Missing.PDB", home + "/.local/share/Other/Missing.PDB"},
        {"/tmp/some\\file.csv", "/tmp/some/file.csv"},
        {"relative\\name.csv", "relative/name.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataPaths::MapDevicePath(c.device), c.mapped) << c.device.toStdString();
    }
}

TEST(DataPathsTest, FindsProgramDataNextToTheExecutableFirst)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList dirs = DataPaths::ProgramDataDirs();
    ASSERT_GE(dirs.size(), 2);
    EXPECT_EQ(dirs.at(0), appDir);
    EXPECT_EQ(dirs.at(1), QDir::cleanPath(appDir + "/../share/pelmora"));
    EXPECT_EQ(dirs.last(), QStringLiteral(PELMORA_DATA_DIR));

    const QString name = "pelmora-seams-test-data.txt";
    // Asked before the file exists: a name found nowhere gives an empty string.
    EXPECT_TRUE(DataPaths::FindProgramData(name).isEmpty());
    QFile file(appDir + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(DataPaths::FindProgramData(name), appDir + "/" + name);
    // The executable's folder outlives the test, so a file left there would fail the isEmpty check
    // on the next run.
    QFile::remove(appDir + "/" + name);
}
