#include "FirstNameCentre.h"
#include "FreshStore.h"
#include "ProgramProcess.h"
#include "QtPrinters.h"
#include "SampleList.h"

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

struct ProgramRun
{
    int exitCode;
    QString out;
    QString err;
};

ProgramRun RunProgram(const QStringList& arguments)
{
    QProcess process;
    process.start(kProgram, arguments);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

using ProgramProcess::WaitUntil;

QString StorageText()
{
    QFile file(SampleStoragePath());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                              bytes.size() / 2);
}

TEST(DesktopTest, HelpAndVersionAnswerOnStandardOutputAndOtherOptionsAreRefused)
{
    const ProgramRun version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("Pelmora 3.7.0\n"));

    const ProgramRun help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: pelmora [options]")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));

    for (const QStringList& wrong :
         {QStringList{QStringLiteral("--bogus")}, QStringList{QStringLiteral("list.csv")}}) {
        SCOPED_TRACE(wrong.join(' ').toStdString());
        const ProgramRun run = RunProgram(wrong);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST(DesktopTest, SigtermClosesTheWindowSoTheListIsSavedAndASecondStartDefersToTheFirst)
{
    WriteStorageFile(SampleLines());
    QProcess first;
    first.start(kProgram, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(WaitUntil([&] { return ProgramProcess::Catches(first.processId(), SIGTERM); }));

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
    const QPoint milk = FirstNameCentre(QStringLiteral("Milk"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
    const bool saved = WaitUntil([&] { return StorageText().contains(purchased); });
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(30000));
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_TRUE(saved) << errors;
    EXPECT_EQ(program.exitCode(), 0) << errors;
    EXPECT_TRUE(StorageText().contains(purchased));
}

TEST(DesktopTest, EachQuitSignalEndsTheProgramWithTheListSavedEvenUnderAStartUpBox)
{
    const QString documents = QFileInfo(SampleStoragePath()).absolutePath();
    for (bool startUpBox : {false, true}) {
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(testing::Message() << "signal " << signal << ", box " << startUpBox);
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
                const bool boxReady =
                    !startUpBox ||
                    !QDir(documents).entryList({QStringLiteral("Pelmora.unread-*")}).isEmpty();
                return boxReady && ProgramProcess::Catches(pid, signal) &&
                       ProgramProcess::WaitsForEvents(pid);
            }));

            ::kill(pid_t(pid), signal);
            ASSERT_TRUE(program.waitForFinished(10000));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 0);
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
        CQuitSignals quitSignals([&calls] { ++calls; });
        ::raise(signal);
        EXPECT_EQ(calls, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
    }
}

TEST(DesktopTest, OneProgramPerStorageFileAndLaterStartsKnock)
{
    int knocks = 0;
    CSingleInstance first(QStringLiteral("/home/a/Documents/Pelmora.PLMA"));
    ASSERT_TRUE(first.Claim([&knocks] { ++knocks; }));

    CSingleInstance second(QStringLiteral("/home/a/Documents/Pelmora.PLMA"));
    EXPECT_FALSE(second.Claim([] {}));
    EXPECT_TRUE(second.NotifyRunning());
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return knocks == 1;
    }));

    CSingleInstance other(QStringLiteral("/home/b/Documents/Pelmora.PLMA"));
    EXPECT_TRUE(other.Claim([] {}));
}

} // namespace
