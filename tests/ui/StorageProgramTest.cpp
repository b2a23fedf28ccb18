// The real program keeping the storage file in step, driven from outside:
// clicks and answers come from libraries preloaded into it, the file is
// replaced by a real sync tool, and the program is ended by signals.
#include "FirstNameCentre.h"
#include "FreshStore.h"
#include "PocketCookSample.h"
#include "ProgramProcess.h"
#include "SampleList.h"
#include "TestHome.h"
#include "UnwritableStorage.h"

#include "platform/DataPaths.h"
#include "platform/RegistryStore.h"
#include "storage/StorageFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sqlite3.h>

namespace {

using ProgramProcess::WaitUntil;

const QString kMilkPurchased = QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,1,");

class StorageProgramTest : public FreshStore
{
protected:
    void SetUp() override
    {
        FreshStore::SetUp();
        QDir(DataPaths::UserDataDir()).removeRecursively();
        RestoreDocumentsFolder();
        QFile::remove(BoxLog());
    }
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished();
        }
    }

    static QString BoxLog() { return TestHome::Path() + QStringLiteral("/boxes.log"); }
    // The texts of the message boxes the program showed, one a line.
    static QStringList Boxes()
    {
        QFile log(BoxLog());
        log.open(QIODevice::ReadOnly);
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    static QStringList Copies(const QString& kind)
    {
        const QDir documents(QFileInfo(SampleStoragePath()).absolutePath());
        QStringList paths;
        for (const QString& name : documents.entryList(
                 {QStringLiteral("Pelmora.") + kind + QStringLiteral("-*.PLMA")}, QDir::Files)) {
            paths << documents.filePath(name);
        }
        return paths;
    }

    // Starts the program offscreen; a click on the first row's name comes at
    // its first painting when `clickFirstRow` is set, and every box is answered.
    void Start(bool clickFirstRow, const QStringList& settings = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QStringList preloads{QStringLiteral(BOX_ANSWERER)};
        if (clickFirstRow) {
            const QPoint name = FirstNameCentre(QStringLiteral("Milk"));
            preloads << QStringLiteral(CLICK_INJECTOR);
            environment.insert(QStringLiteral("PELMORA_TEST_CLICK"),
                               QStringLiteral("%1,%2").arg(name.x()).arg(name.y()));
        }
        environment.insert(QStringLiteral("LD_PRELOAD"), preloads.join(QLatin1Char(':')));
        environment.insert(QStringLiteral("PELMORA_TEST_BOX_LOG"), BoxLog());
        // A sanitized build's runtime need not come first for the preloads.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":verify_asan_link_order=0"));
        for (const QString& setting : settings) {
            environment.insert(setting.section(QLatin1Char('='), 0, 0),
                               setting.section(QLatin1Char('='), 1));
        }
        // The program must find the store as this process left it.
        RegistryStore::Shutdown();
        m_program.setProcessEnvironment(environment);
        m_program.start(QStringLiteral(PELMORA_EXECUTABLE),
                        {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        ASSERT_TRUE(m_program.waitForStarted());
    }
    // Started and waiting for events, its first click handled.
    bool Ready()
    {
        const qint64 pid = m_program.processId();
        const bool ready = WaitUntil([pid] {
            return ProgramProcess::Catches(pid, SIGTERM) && ProgramProcess::WaitsForEvents(pid);
        });
        QThread::msleep(300);
        return ready;
    }
    // Ends it as the desktop does at logout.
    void Quit()
    {
        ::kill(pid_t(m_program.processId()), SIGTERM);
        ASSERT_TRUE(m_program.waitForFinished(30000));
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_program.exitCode(), 0) << m_program.readAllStandardError().toStdString();
    }

    QProcess m_program;
};

// Whether the store holds a key of that name, in any letter case.
bool StoreHasKey(const QString& name)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(FreshStore::StorePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM keys WHERE folded = lower(?1)", -1, &stmt, nullptr);
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(stmt, 1, utf8.constData(), -1, SQLITE_STATIC);
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return found;
}

} // namespace

TEST_F(StorageProgramTest, AFileWithoutAStampIsTheFileSeenSoAClickAtOnceIsSaved)
{
    // Copied in, restored, or shared by a sync tool: the store has no stamp of it.
    WriteStorageFile(SampleLines());
    Start(true, {QStringLiteral("PELMORA_WATCH_PERIOD_MS=300"),
                 QStringLiteral("PELMORA_SAVE_DELAY_MS=3000")});
    const bool saved =
        WaitUntil([] { return WrittenListText(SampleStoragePath()).contains(kMilkPurchased); });
    Quit();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(Copies(StorageFile::kConflictCopy).isEmpty());
    EXPECT_EQ(Boxes(), QStringList());
}

TEST_F(StorageProgramTest, ASaveAfterTheSyncToolReplacedTheFileKeepsBothLists)
{
    WriteStorageFile(SampleLines());
    StorageFile::StampFileTime();
    // The list as the phone left it, brought in by rsync before the next check.
    const QString phone = TestHome::Path() + QStringLiteral("/phone/Pelmora.PLMA");
    QDir().mkpath(QFileInfo(phone).absolutePath());
    QFile::copy(SampleStoragePath(), phone);
    QFile file(phone);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\"Kiwi\",\"\",3,0.40,0,0,\"\"\r\n");
    file.close();
    Start(true, {QStringLiteral("PELMORA_SAVE_DELAY_MS=4000")});
    ASSERT_TRUE(Ready());
    ASSERT_EQ(QProcess::execute(QStringLiteral("rsync"),
                                {QStringLiteral("-t"), phone, SampleStoragePath()}),
              0);

    const bool told = WaitUntil([] { return !Boxes().isEmpty(); });
    Quit();
    ASSERT_TRUE(told);
    const QStringList copies = Copies(StorageFile::kConflictCopy);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(Boxes().constFirst().contains(copies.constFirst()))
        << Boxes().constFirst().toStdString();
    EXPECT_TRUE(WrittenListText(copies.constFirst()).contains(kMilkPurchased)) << "this side";
    EXPECT_TRUE(WrittenListText(SampleStoragePath()).contains(QStringLiteral("\"Kiwi\"")))
        << "the phone's side";
}

TEST_F(StorageProgramTest, OneTimeItemsWithNoCatalogueAreSavedAtTheQuit)
{
    WriteStorageFile({QStringLiteral("\"Cake(Once)\",\"\",1,9.00,0,0,\"\""),
                      QStringLiteral("\"Candles(Once)\",\"\",1,2.00,0,0,\"\"")});
    Start(true);
    ASSERT_TRUE(Ready());
    Quit();
    EXPECT_TRUE(WrittenListText(SampleStoragePath())
                    .contains(QStringLiteral("\"Cake(Once)\",\"\",1.000000,9.000000,0,1,")))
        << WrittenListText(SampleStoragePath()).toStdString();
    EXPECT_TRUE(RescueCopies().isEmpty());
    EXPECT_EQ(Boxes(), QStringList()) << "no Add Item dialog either";
}

TEST_F(StorageProgramTest, AFirstStartTakesPocketCooksListOver)
{
    QString errors;
    ASSERT_TRUE(RunPocketCookSample(&errors)) << errors.toStdString();
    ASSERT_FALSE(QFile::exists(SampleStoragePath()));

    Start(false);
    ASSERT_TRUE(Ready());
    Quit();
    // Every ingredient taken over is remembered in the catalogue.
    for (const char* ingredient : {"Eggs", "Flour", "Bakers Chocolate"}) {
        EXPECT_TRUE(StoreHasKey(QString::fromUtf8(ingredient))) << ingredient;
    }
}

TEST_F(StorageProgramTest, TheNextStartOffersTheRescueCopyOfTheLastRunOnce)
{
    WriteStorageFile(SampleLines());
    StorageFile::StampFileTime();
    Start(true);
    ASSERT_TRUE(Ready());
    BlockDocumentsFolder();
    Quit();
    const QStringList rescued = RescueCopies();
    ASSERT_EQ(rescued.size(), 1);
    ASSERT_TRUE(WrittenListText(rescued.constFirst()).contains(kMilkPurchased));

    // The folder is back, empty; the next start asks, and Yes imports the copy.
    RestoreDocumentsFolder();
    Start(false);
    ASSERT_TRUE(WaitUntil([] { return !Boxes().isEmpty(); }));
    ASSERT_TRUE(Ready());
    Quit();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes().constFirst().contains(rescued.constFirst()))
        << Boxes().constFirst().toStdString();
    EXPECT_TRUE(WrittenListText(SampleStoragePath()).contains(kMilkPurchased));

    Start(false);
    ASSERT_TRUE(Ready());
    Quit();
    EXPECT_EQ(Boxes().size(), 1) << "asked once";
}
