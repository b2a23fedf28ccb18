#include "FreshStore.h"
#include "MessageRecorder.h"

#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/RegistryStore.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <unistd.h>
#include <vector>

namespace {

using RegistryProcessTest = FreshStore;

// The caller owns the process returned.
QProcess* StartWriter(const QStringList& arguments)
{
    auto* process = new QProcess;
    process->setProgram(QStringLiteral(REGISTRY_WRITER));
    process->setArguments(arguments);
    // Standard output carries the counts, so error text must not be mixed into it.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start();
    EXPECT_TRUE(process->waitForStarted());
    return process;
}

// The last count a writer reported on a complete line; `pending` keeps a
// partial line for the next call.
uint32_t ReadReports(QProcess& process, QByteArray* pending, uint32_t last)
{
    // Output arrives in pieces that may end inside a number: "12\n1" gives 12 and keeps the "1",
    // and "3\n" then completes 13. Without a complete line the previous count is returned.
    pending->append(process.readAllStandardOutput());
    qsizetype end = 0;
    while ((end = pending->indexOf('\n')) >= 0) {
        last = pending->left(end).toUInt();
        pending->remove(0, end + 1);
    }
    return last;
}

// Every key below `prefix` from 0 to count - 1, with its value.
void ExpectKeys(const QString& prefix, uint32_t count)
{
    RegistryStore& store = RegistryStore::Instance();
    for (uint32_t i = 0; i < count; ++i) {
        HKEY key;
        QByteArray data;
        ASSERT_TRUE(store.OpenKey(HKEY_LOCAL_MACHINE,
                                  QStringLiteral("%1\\Key %2").arg(prefix).arg(i), &key))
            << prefix.toStdString() << " " << i;
        ASSERT_TRUE(store.QueryValue(key, QStringLiteral("n"), nullptr, &data));
        uint32_t n = 0;
        memcpy(&n, data.constData(), 4);
        // Each value is the number in its key's name, so data that ended up under a wrong key is
        // noticed too.
        EXPECT_EQ(n, i);
    }
}

// Opens the file on a connection of its own, apart from the store. SQLite answers "ok" when it
// finds nothing wrong; the result stays empty if the check gives no row.
QString IntegrityCheck()
{
    sqlite3* db = nullptr;
    sqlite3_open(FreshStore::StorePath().toUtf8().constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    QString result;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

} // namespace

TEST_F(RegistryProcessTest, KilledWriterLosesNoCommittedWrite)
{
    const MessageRecorder boxes;
    // Killed at different moments, committing after every write or every few.
    struct Round
    {
        const char* prefix;
        const char* every;
        uint32_t killAfter;
        useconds_t killDelayUs;
    };
    const Round rounds[] = {{"One", "1", 40, 0},
                            {"Two", "3", 75, 300},
                            {"Three", "7", 130, 1100},
                            {"Four", "2", 5, 2500}};
    std::vector<std::pair<QString, uint32_t>> committed;
    for (const Round& round : rounds) {
        RegistryStore::Shutdown();
        std::unique_ptr<QProcess> writer(StartWriter({round.prefix, "0", round.every}));
        QByteArray pending;
        uint32_t reported = 0;
        while (reported < round.killAfter && writer->state() == QProcess::Running) {
            writer->waitForReadyRead(5000);
            reported = ReadReports(*writer, &pending, reported);
        }
        // Somewhere in the middle of a later write or commit.
        usleep(round.killDelayUs);
        ::kill(static_cast<pid_t>(writer->processId()), SIGKILL);
        writer->waitForFinished(5000);
        reported = ReadReports(*writer, &pending, reported);
        ASSERT_GE(reported, round.killAfter) << writer->readAllStandardError().toStdString();
        committed.emplace_back(QString::fromLatin1(round.prefix), reported);

        // The store opens, whole, holding every write committed in this and
        // the earlier rounds.
        EXPECT_EQ(IntegrityCheck(), QStringLiteral("ok"));
        for (const auto& [prefix, count] : committed) {
            ExpectKeys(prefix, count);
        }
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join('\n').toStdString();
}

TEST_F(RegistryProcessTest, TwoWritersLoseNothing)
{
    const uint32_t count = 400;
    HKEY key;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "Common", &key));
    // Ends this process's write transaction, which would keep the writers waiting, and makes the
    // Common key visible to them.
    Store().Commit();
    std::unique_ptr<QProcess> first(StartWriter({"First", QString::number(count), "3"}));
    // Different commit intervals, 3 and 5, let the transactions of the two overlap in varying
    // ways.
    std::unique_ptr<QProcess> second(StartWriter({"Second", QString::number(count), "5"}));
    for (QProcess* writer : {first.get(), second.get()}) {
        ASSERT_TRUE(writer->waitForFinished(60000));
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }

    // This process's tree picks up both writers' work at its first access
    // after a commit.
    Store().Commit();
    ExpectKeys("First", count);
    ExpectKeys("Second", count);
    // Both made the same Common keys: one key each, holding both values.
    EXPECT_EQ(Store().SubKeyCount(key), count);
    HKEY common;
    ASSERT_TRUE(Store().OpenKey(key, "Key 17", &common));
    EXPECT_TRUE(Store().QueryValue(common, "First", nullptr, nullptr));
    EXPECT_TRUE(Store().QueryValue(common, "Second", nullptr, nullptr));
}

TEST_F(RegistryProcessTest, ManyWritersStartingTogetherLoseNothing)
{
    // Each commits after every key and begins the next write at once: a
    // writer that loses the race for the lock may wait far longer than the
    // store's standstill limit while the others go on writing.
    const int writers = 16;
    const uint32_t count = 800;
    std::vector<std::unique_ptr<QProcess>> started;
    for (int w = 0; w < writers; ++w) {
        started.emplace_back(
            StartWriter({QStringLiteral("W%1").arg(w), QString::number(count), "1", "together"}));
    }
    for (const std::unique_ptr<QProcess>& writer : started) {
        ASSERT_TRUE(writer->canReadLine() || writer->waitForReadyRead(30000));
        ASSERT_EQ(writer->readLine(), "ready\n");
    }
    for (const std::unique_ptr<QProcess>& writer : started) {
        writer->write("go\n");
    }
    for (const std::unique_ptr<QProcess>& writer : started) {
        writer->waitForBytesWritten(5000);
    }
    for (const std::unique_ptr<QProcess>& writer : started) {
        ASSERT_TRUE(writer->waitForFinished(120000));
        const std::string err = writer->readAllStandardError().toStdString();
        EXPECT_EQ(writer->exitCode(), 0) << err;
        EXPECT_EQ(err, "");
    }

    // One Common key of each name, holding every writer's value.
    Store().Commit();
    HKEY common;
    ASSERT_TRUE(Store().OpenKey(HKEY_LOCAL_MACHINE, "Common", &common));
    EXPECT_EQ(Store().SubKeyCount(common), count);
    for (uint32_t i = 0; i < count; ++i) {
        HKEY key;
        ASSERT_TRUE(Store().OpenKey(common, QStringLiteral("Key %1").arg(i), &key)) << i;
        for (int w = 0; w < writers; ++w) {
            QByteArray data;
            ASSERT_TRUE(Store().QueryValue(key, QStringLiteral("W%1").arg(w), nullptr, &data))
                << i << " " << w;
            EXPECT_EQ(data, QByteArray(reinterpret_cast<const char*>(&i), 4));
        }
    }
    for (int w = 0; w < writers; ++w) {
        ExpectKeys(QStringLiteral("W%1").arg(w), count);
    }
}

TEST_F(RegistryProcessTest, NormalExitCommitsWhatIsPending)
{
    // The last argument makes the writer leave without a commit of its own, so the keys can be
    // there only because a normal exit writes what is pending.
    std::unique_ptr<QProcess> writer(StartWriter({"Pending", "25", "1", "exit-without-commit"}));
    ASSERT_TRUE(writer->waitForFinished(30000));
    EXPECT_EQ(writer->exitCode(), 0);
    ExpectKeys("Pending", 25);
}
