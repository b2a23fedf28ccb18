// The real program as a desktop starts it: with standard error on a pipe
// nobody reads, and a second time while the first runs, ends, or hangs.
#include "FirstNameCentre.h"
#include "FreshStore.h"
#include "QtPrinters.h"
#include "SampleList.h"
#include "SpawnedProgram.h"
#include "TestHome.h"
#include "UnwritableStorage.h"
#include "VirtualDisplay.h"

#include "platform/DataPaths.h"
#include "platform/ResourceModule.h"
#include "storage/StringIds.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const kProgram = PELMORA_EXECUTABLE;

std::string Entry(const char* name, const QString& value)
{
    return std::string(name) + '=' + value.toStdString();
}

// The entries that load `library` into the program; a sanitized build's
// runtime need not come first for it.
std::vector<std::string> Preloading(const char* library)
{
    return {std::string("LD_PRELOAD=") + library,
            "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS").toStdString() +
                ":verify_asan_link_order=0"};
}

// The program's texts in English, as the boxes are worded in the tests' locale.
const std::string kEnglish = "LC_ALL=en_US.UTF-8";

const QString kMilk = QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,0,");
const QString kMilkPurchased = QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,1,");

// ---- Standard error on a pipe whose reader has gone ----

struct PlatformCase
{
    const char* name;
    bool virtualDisplay;
};

void PrintTo(const PlatformCase& platform, std::ostream* out)
{
    *out << platform.name;
}

class ClosedPipeTest : public ::testing::TestWithParam<PlatformCase>
{
};

// The platform writes to standard error as the window shows (offscreen), and
// a quit whose save fails writes its message there before the list goes to
// its rescue copy.
TEST_P(ClosedPipeTest, TheProgramRunsAndItsLastSaveFailsIntoARescueCopy)
{
    std::unique_ptr<VirtualDisplay> display;
    std::vector<std::string> environment = Preloading(CLICK_INJECTOR);
    environment.push_back(kEnglish);
    if (GetParam().virtualDisplay) {
        display = std::make_unique<VirtualDisplay>();
        ASSERT_FALSE(display->Name().isEmpty()) << "Xvfb did not start";
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back(Entry("DISPLAY", display->Name()));
        environment.push_back("LSAN_OPTIONS=" + qEnvironmentVariable("LSAN_OPTIONS").toStdString() +
                              ":print_suppressions=0:suppressions=" LEAK_SUPPRESSIONS);
    }
    WriteStorageFile(SampleLines());
    const QPoint milk = FirstNameCentre(QStringLiteral("Milk"));
    environment.push_back(
        Entry("PELMORA_TEST_CLICK", QStringLiteral("%1,%2").arg(milk.x()).arg(milk.y())));

    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    ::close(pipe[0]);
    SpawnedProgram program(kProgram, environment, pipe[1]);
    ::close(pipe[1]);
    ASSERT_TRUE(program.WaitUntilRunning()) << "wait status " << program.Status();
    // The click on Milk, queued as the window painted, has been handled.
    QThread::msleep(300);
    ASSERT_TRUE(program.WaitUntilRunning());

    BlockDocumentsFolder();
    program.Signal(SIGTERM);
    ASSERT_TRUE(program.WaitForEnd());
    EXPECT_TRUE(program.EndedNormally()) << "wait status " << program.Status();
    const QStringList copies = RescueCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(WrittenListText(copies[0]).contains(kMilkPurchased));
}

INSTANTIATE_TEST_SUITE_P(Platforms, ClosedPipeTest,
                         ::testing::Values(PlatformCase{"Offscreen", false},
                                           PlatformCase{"Desktop", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A second start ----

// Holds the registry store's write lock while it lives, as a program in the
// middle of a write would.
class StoreWriteLock final
{
public:
    StoreWriteLock()
    {
        sqlite3_open(FreshStore::StorePath().toUtf8().constData(), &m_db);
        m_held = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreWriteLock()
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

    bool Held() const { return m_held; }

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
};

QString StorageText()
{
    return WrittenListText(SampleStoragePath());
}

TEST(SecondStartTest, WhileTheFirstRunsItBringsTheFirstToTheFrontAndEnds)
{
    WriteStorageFile(SampleLines());
    SpawnedProgram first(kProgram, {kEnglish});
    ASSERT_TRUE(first.WaitUntilRunning());

    // Even from a session with a runtime folder of its own.
    const QString otherRuntime = TestHome::Path() + QStringLiteral("/other-runtime");
    QDir().mkpath(otherRuntime);
    for (const std::vector<std::string>& environment :
         {std::vector<std::string>{kEnglish},
          std::vector<std::string>{kEnglish, Entry("XDG_RUNTIME_DIR", otherRuntime)}}) {
        SCOPED_TRACE(environment.back());
        SpawnedProgram second(kProgram, environment);
        ASSERT_TRUE(second.WaitForEnd());
        EXPECT_TRUE(second.EndedNormally()) << "wait status " << second.Status();
        EXPECT_FALSE(first.HasEnded());
    }
    first.Signal(SIGTERM);
    ASSERT_TRUE(first.WaitForEnd());
    EXPECT_TRUE(first.EndedNormally());
}

// Until the program waits in poll(): a later start does so while it waits
// for the running program's answer.
bool WaitUntilWaiting(SpawnedProgram& program)
{
    return ProgramProcess::WaitUntil(
        [&program] { return program.HasEnded() || ProgramProcess::WaitsForEvents(program.Pid()); });
}

TEST(SecondStartTest, WhileTheFirstEndsItWaitsAndThenRuns)
{
    // The first ends at once, or its end waits for the registry store.
    for (bool storeHeld : {false, true}) {
        SCOPED_TRACE(storeHeld ? "store held" : "store free");
        WriteStorageFile(SampleLines());
        SpawnedProgram first(kProgram, {kEnglish});
        ASSERT_TRUE(first.WaitUntilRunning());
        std::unique_ptr<StoreWriteLock> store;
        if (storeHeld) {
            store = std::make_unique<StoreWriteLock>();
            ASSERT_TRUE(store->Held());
        }
        first.Signal(SIGTERM);
        if (storeHeld) {
            // Its list saved, the first stamps the time in the store and waits there.
            ASSERT_TRUE(ProgramProcess::WaitUntil([] { return StorageText().contains(kMilk); }));
        }
        QThread::msleep(50);
        SpawnedProgram second(kProgram, {kEnglish});
        if (storeHeld) {
            ASSERT_TRUE(WaitUntilWaiting(second));
            QThread::msleep(300);
            EXPECT_FALSE(second.HasEnded()) << "wait status " << second.Status();
            store.reset();
        }
        ASSERT_TRUE(first.WaitForEnd());
        EXPECT_TRUE(first.EndedNormally());
        EXPECT_TRUE(second.WaitUntilRunning()) << "wait status " << second.Status();
        second.Signal(SIGTERM);
        ASSERT_TRUE(second.WaitForEnd());
        EXPECT_TRUE(second.EndedNormally());
    }
}

QStringList BoxesTold(const QString& log)
{
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(SecondStartTest, WhileTheFirstIsStoppedItSaysSoAndRuns)
{
    WriteStorageFile(SampleLines());
    SpawnedProgram first(kProgram, {kEnglish});
    ASSERT_TRUE(first.WaitUntilRunning());
    first.Signal(SIGSTOP);

    const QString log = TestHome::Path() + QStringLiteral("/boxes.txt");
    std::vector<std::string> environment = Preloading(BOX_ANSWERER);
    environment.push_back(kEnglish);
    environment.push_back(Entry("PELMORA_TEST_BOX_LOG", log));
    SpawnedProgram second(kProgram, environment);
    EXPECT_TRUE(second.WaitUntilRunning()) << "wait status " << second.Status();
    EXPECT_TRUE(ProgramProcess::WaitUntil([&log] { return !BoxesTold(log).isEmpty(); }));
    EXPECT_EQ(BoxesTold(log),
              QStringList{Resources::LoadString(StringIds::kOtherNotAnswering).arg(first.Pid())});
    EXPECT_TRUE(second.WaitUntilRunning());
    second.Signal(SIGTERM);
    ASSERT_TRUE(second.WaitForEnd());
    EXPECT_TRUE(second.EndedNormally());

    first.Signal(SIGCONT);
    first.Signal(SIGTERM);
    ASSERT_TRUE(first.WaitForEnd());
    EXPECT_TRUE(first.EndedNormally());
}

} // namespace
