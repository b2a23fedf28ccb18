/*
 * Exercises the registry store through its public calls and checks, where it matters, what reaches
 * the SQLite file underneath. The tests run on the FreshStore fixture: Store() gives the store in
 * use, while Reopen() and RegistryStore::Shutdown() end its session, so that a later access shows
 * what was really kept on disk. OtherConnection opens the same file directly, which lets a test
 * see what is committed, hold the write lock, or change rows behind the store's back.
 * SecondPerLook replaces the clock while it lives, so that waits for that lock run out quickly.
 */
#include "FreshStore.h"
#include "MessageRecorder.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/RegistryStore.h"
#include "platform/StoreBusyWait.h"
#include "platform/ValueBlob.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <thread>

namespace {

// The bytes of the text with its terminating zero, which QString::utf16() guarantees to be there:
// "jar" gives (3 + 1) * 2 = 8 bytes. The QByteArray copies them, so the result outlives `text`.
QByteArray Utf16z(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2);
}

// The four bytes of the value in the machine's own byte order. Tests compare stored data with
// another Dword() result, never with literal bytes, so the order does not matter to them.
QByteArray Dword(uint32_t value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

// Collects names from index 0 upwards until EnumKey returns false, so it relies on the store
// refusing the first index past the end. The order of the list is the store's own, and several
// tests compare it exactly.
QStringList SubKeys(RegistryStore& store, const HKEY& key)
{
    QStringList names;
    QString name;
    for (uint32_t i = 0; store.EnumKey(key, i, &name); ++i) {
        names << name;
    }
    return names;
}

// A second connection to the store file, standing for another process.
class OtherConnection final
{
public:
    OtherConnection()
    {
        sqlite3_open(FreshStore::StorePath().toUtf8().constData(), &m_db);
        // Statements here wait up to five seconds for a lock the store holds instead of failing at
        // once.
        sqlite3_busy_timeout(m_db, 5000);
    }
    ~OtherConnection() { sqlite3_close(m_db); }

    // The first column of the first row, or -1 when there is no row or the statement fails. Tests
    // use -1 to mean that a row is not visible to this connection, so it suits only queries whose
    // real results are not negative.
    int64_t Scalar(const char* sql)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        const int64_t value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return value;
    }
    // Runs one statement, with `blob` bound to ?1 when given.
    bool Exec(const QString& sql, const QByteArray& blob = {})
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        // Only a null array means that there is nothing to bind; an empty but non-null one is
        // bound as a blob of no bytes.
        if (!blob.isNull()) {
            sqlite3_bind_blob(stmt, 1, blob.constData(), static_cast<int>(blob.size()),
                              SQLITE_TRANSIENT);
        }
        const int result = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        // Only a statement that runs to its end without giving a row counts as success. A BEGIN
        // IMMEDIATE that cannot get the lock within the timeout therefore returns false.
        return result == SQLITE_DONE;
    }

private:
    sqlite3* m_db = nullptr;
};

using RegistryStoreTest = FreshStore;

} // namespace

TEST_F(RegistryStoreTest, CreatesPathsAndOpensThemIgnoringCase)
{
    HKEY key;
    bool created = false;
    ASSERT_TRUE(
        Store().CreateKey(HKEY_LOCAL_MACHINE, "Software\\Kestrune\\Pelmora", &key, &created));
    EXPECT_TRUE(created);
    HKEY again;
    ASSERT_TRUE(
        Store().CreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\kestrune\\PELMORA", &again, &created));
    EXPECT_FALSE(created);
    // Equal nodes show that both spellings reached one key, not two keys that look alike.
    EXPECT_EQ(again.Node(), key.Node());

    HKEY opened;
    ASSERT_TRUE(Store().OpenKey(HKEY_LOCAL_MACHINE, "software\\KESTRUNE", &opened));
    // The key keeps the spelling it was first created with; the later call in capitals did not
    // rename it.
    EXPECT_EQ(SubKeys(Store(), opened), QStringList{"Pelmora"});
    EXPECT_FALSE(Store().OpenKey(HKEY_LOCAL_MACHINE, "Software\\Missing", &opened));
    EXPECT_FALSE(Store().OpenKey(HKEY_CURRENT_USER, "Software", &opened));

    // An empty path names the key itself.
    ASSERT_TRUE(Store().CreateKey(key, "", &again, &created));
    EXPECT_EQ(again.Node(), key.Node());
    EXPECT_FALSE(created);
}

TEST_F(RegistryStoreTest, RootsAreSeparate)
{
    HKEY machine;
    HKEY user;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "Software\\Kestrune", &machine));
    ASSERT_TRUE(Store().CreateKey(HKEY_CURRENT_USER, "Software\\Kestrune", &user));
    EXPECT_NE(machine.Node(), user.Node());
    ASSERT_TRUE(Store().SetValue(user, "Language ID", RegType::Dword, Dword(12)));
    EXPECT_FALSE(Store().QueryValue(machine, "Language ID", nullptr, nullptr));
    // The empty path names the root itself, and a root cannot be deleted.
    EXPECT_FALSE(Store().DeleteKey(HKEY_LOCAL_MACHINE, ""));
}

TEST_F(RegistryStoreTest, NameLengthAndEmptyComponents)
{
    struct Case
    {
        QString path;
        bool ok;
    };
    // The limit of 255 characters holds for each component, not for the whole path, and an empty
    // component is refused wherever it stands: in the middle, at the front or at the end.
    const Case cases[] = {
        {QString(255, 'a'), true},
        {QString(256, 'b'), false},
        {"x\\" + QString(256, 'c'), false},
        {"a\\\\b", false},
        {"\\a", false},
        {"a\\", false},
    };
    for (const Case& c : cases) {
        HKEY key;
        EXPECT_EQ(Store().CreateKey(HKEY_LOCAL_MACHINE, c.path, &key), c.ok) << c.path.size();
    }
    // A failing path creates none of its components.
    HKEY key;
    EXPECT_FALSE(Store().OpenKey(HKEY_LOCAL_MACHINE, "x", &key));
    // CreateChild takes a name, not a path, so an empty string is an error here, while CreateKey
    // reads it as the key itself.
    EXPECT_FALSE(Store().CreateChild(HKEY_LOCAL_MACHINE, "", &key));
    EXPECT_FALSE(Store().CreateChild(HKEY_LOCAL_MACHINE, QString(256, 'd'), &key));
}

TEST_F(RegistryStoreTest, ChildNamesWithBackslashStayOneKey)
{
    HKEY items;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "Items", &items));
    HKEY child;
    // CreateChild and OpenChild take the backslash as part of the name; CreateKey and OpenKey
    // split at it. The name must therefore come back whole from the enumeration, and a path lookup
    // of "Salt" must find nothing.
    ASSERT_TRUE(Store().CreateChild(items, "Salt\\Pepper", &child));
    EXPECT_EQ(SubKeys(Store(), items), QStringList{"Salt\\Pepper"});
    EXPECT_EQ(Store().SubKeyCount(child), 0u);
    HKEY opened;
    EXPECT_TRUE(Store().OpenChild(items, "SALT\\pepper", &opened));
    EXPECT_FALSE(Store().OpenKey(items, "Salt", &opened));
    ASSERT_TRUE(Store().SetValue(child, "Unit", RegType::String, Utf16z("jar")));

    Reopen();
    ASSERT_TRUE(Store().OpenKey(HKEY_LOCAL_MACHINE, "Items", &items));
    EXPECT_EQ(SubKeys(Store(), items), QStringList{"Salt\\Pepper"});
    ASSERT_TRUE(Store().OpenChild(items, "Salt\\Pepper", &opened));
    EXPECT_TRUE(Store().QueryValue(opened, "Unit", nullptr, nullptr));
}

TEST_F(RegistryStoreTest, ValuesKeepTypeAndBytes)
{
    HKEY key;
    ASSERT_TRUE(Store().CreateKey(HKEY_CURRENT_USER, "V", &key));
    ASSERT_TRUE(Store().SetValue(key, "Name", RegType::String, Utf16z("abcdefghij")));
    ASSERT_TRUE(Store().SetValue(key, "Count", RegType::Dword, Dword(7)));
    // The length is passed because the data holds a zero byte, at which a plain C string would
    // end.
    ASSERT_TRUE(Store().SetValue(key, "Blob", RegType::Binary, QByteArray("\x01\x00\x02", 3)));
    // A value without data is still a value: after the reopening below it must be found, with
    // empty data.
    ASSERT_TRUE(Store().SetValue(key, "Empty", RegType::Binary, QByteArray()));

    RegType type = RegType::None;
    QByteArray data;
    ASSERT_TRUE(Store().QueryValue(key, "name", &type, &data));
    EXPECT_EQ(type, RegType::String);
    // Ten characters and the terminating zero, at two bytes each: the store hands back the
    // terminator it was given.
    EXPECT_EQ(data.size(), 22);
    ASSERT_TRUE(Store().QueryValue(key, "COUNT", &type, &data));
    EXPECT_EQ(type, RegType::Dword);
    EXPECT_EQ(data, Dword(7));

    // A value written again under another case is the same value.
    ASSERT_TRUE(Store().SetValue(key, "count", RegType::String, Utf16z("x")));
    ASSERT_TRUE(Store().QueryValue(key, "Count", &type, &data));
    EXPECT_EQ(type, RegType::String);

    EXPECT_TRUE(Store().DeleteValue(key, "NAME"));
    // The first call, in capitals, has already removed the value, and deleting one that is not
    // there reports failure.
    EXPECT_FALSE(Store().DeleteValue(key, "Name"));
    EXPECT_FALSE(Store().QueryValue(key, "Name", &type, &data));

    Reopen();
    ASSERT_TRUE(Store().OpenKey(HKEY_CURRENT_USER, "V", &key));
    ASSERT_TRUE(Store().QueryValue(key, "Count", &type, &data));
    EXPECT_EQ(type, RegType::String);
    EXPECT_EQ(data, Utf16z("x"));
    ASSERT_TRUE(Store().QueryValue(key, "Blob", &type, &data));
    EXPECT_EQ(type, RegType::Binary);
    EXPECT_EQ(data, QByteArray("\x01\x00\x02", 3));
    ASSERT_TRUE(Store().QueryValue(key, "Empty", &type, &data));
    EXPECT_TRUE(data.isEmpty());
    EXPECT_FALSE(Store().QueryValue(key, "Name", &type, &data));
}

TEST_F(RegistryStoreTest, EnumeratesInOneStableOrder)
{
    HKEY key;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "E", &key));
    const QStringList created{"milk", "Bread", "apples", "Zucchini", "_x", "Éclair", "10", "2"};
    for (const QString& name : created) {
        HKEY child;
        ASSERT_TRUE(Store().CreateChild(key, name, &child));
    }
    // Names compare as text without regard to case, so "10" comes before "2" and "apples" before
    // "Bread". The underscore comes before the letters, as it does when they are folded to lower
    // case, and "Éclair" follows "Zucchini" because É is not sorted as an E.
    const QStringList expected{"10", "2", "_x", "apples", "Bread", "milk", "Zucchini", "Éclair"};
    EXPECT_EQ(SubKeys(Store(), key), expected);
    EXPECT_EQ(Store().SubKeyCount(key), 8u);
    QString name = "unchanged";
    // Eight keys have the indexes 0 to 7, so 8 is the first one past the end. SubKeys() depends on
    // this answer to stop.
    EXPECT_FALSE(Store().EnumKey(key, 8, &name));

    // Deleting and adding keep the order.
    ASSERT_TRUE(Store().DeleteKey(key, "BREAD"));
    ASSERT_TRUE(Store().DeleteKey(key, "10"));
    EXPECT_EQ(SubKeys(Store(), key),
              (QStringList{"2", "_x", "apples", "milk", "Zucchini", "Éclair"}));
    HKEY child;
    ASSERT_TRUE(Store().CreateChild(key, "10", &child));
    ASSERT_TRUE(Store().CreateChild(key, "Carrots", &child));
    const QStringList changed{"10", "2", "_x", "apples", "Carrots", "milk", "Zucchini", "Éclair"};
    EXPECT_EQ(SubKeys(Store(), key), changed);

    Reopen();
    ASSERT_TRUE(Store().OpenKey(HKEY_LOCAL_MACHINE, "E", &key));
    EXPECT_EQ(SubKeys(Store(), key), changed);
}

TEST_F(RegistryStoreTest, DeletedKeysFailCleanly)
{
    HKEY parent;
    HKEY child;
    HKEY grandchild;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "P", &parent));
    // One call creates both C and G below it; the handle it returns is that of the last component.
    ASSERT_TRUE(Store().CreateKey(parent, "C\\G", &grandchild));
    ASSERT_TRUE(Store().OpenKey(parent, "C", &child));
    ASSERT_TRUE(Store().SetValue(grandchild, "v", RegType::Dword, Dword(1)));

    EXPECT_FALSE(Store().DeleteKey(parent, "C")); // still has a subkey
    EXPECT_FALSE(Store().DeleteKey(parent, "Missing"));
    // This leaves `grandchild` as a handle to a key that is gone. Each call on it below must fail
    // without reaching any other key.
    ASSERT_TRUE(Store().DeleteKey(child, "g"));

    HKEY result;
    QString name;
    EXPECT_FALSE(Store().QueryValue(grandchild, "v", nullptr, nullptr));
    EXPECT_FALSE(Store().SetValue(grandchild, "v", RegType::Dword, Dword(2)));
    EXPECT_FALSE(Store().CreateChild(grandchild, "x", &result));
    EXPECT_FALSE(Store().CreateKey(grandchild, "", &result));
    EXPECT_FALSE(Store().EnumKey(grandchild, 0, &name));
    // A count has no way to report failure, so a deleted key gives 0, just as an existing key
    // without subkeys does.
    EXPECT_EQ(Store().SubKeyCount(grandchild), 0u);
    EXPECT_EQ(Store().SubKeyCount(child), 0u);

    // A key made again under the same name is a new key.
    ASSERT_TRUE(Store().CreateChild(child, "G", &result));
    EXPECT_FALSE(Store().QueryValue(result, "v", nullptr, nullptr));
    // The old handle stays dead although a key of the same name and parent exists again: handles
    // follow the key, not its path.
    EXPECT_FALSE(Store().QueryValue(grandchild, "v", nullptr, nullptr));

    // After the store is closed, handles to keys fail and handles to roots work.
    RegistryStore::Shutdown();
    EXPECT_FALSE(Store().CreateChild(parent, "x", &result));
    // The path is still there, so only the handle from the earlier session was lost. Code that
    // closes the store has to open its keys again from a root.
    EXPECT_TRUE(Store().OpenKey(HKEY_LOCAL_MACHINE, "P\\C\\G", &result));
}

TEST_F(RegistryStoreTest, NamesAndValuesAreStoredVerbatim)
{
    // Quotes, SQL text, format specifiers and parameter marks: characters that would go wrong if a
    // name were pasted into a statement or used as a format. Each one serves as a key name, a
    // value name and data.
    const QStringList names{"O'Brien's \"best\"", "a'); DROP TABLE keys; --", "%s %n ?1 :x",
                            "Tab\there"};
    HKEY key;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "Q", &key));
    for (const QString& name : names) {
        HKEY child;
        ASSERT_TRUE(Store().CreateChild(key, name, &child));
        ASSERT_TRUE(Store().SetValue(child, name, RegType::String, Utf16z(name)));
    }
    Reopen();
    ASSERT_TRUE(Store().OpenKey(HKEY_LOCAL_MACHINE, "Q", &key));
    EXPECT_EQ(Store().SubKeyCount(key), 4u);
    for (const QString& name : names) {
        HKEY child;
        QByteArray data;
        ASSERT_TRUE(Store().OpenChild(key, name, &child)) << name.toStdString();
        ASSERT_TRUE(Store().QueryValue(child, name, nullptr, &data));
        EXPECT_EQ(data, Utf16z(name));
    }
}

TEST_F(RegistryStoreTest, IdleEventLoopCommitsWrites)
{
    HKEY key;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "Committed", &key));
    ASSERT_TRUE(Store().SetValue(key, "v", RegType::Dword, Dword(5)));
    OtherConnection other;
    const char* committed = "SELECT length(vals) FROM keys WHERE name = 'Committed'";
    // The row is still inside the store's open transaction, so the other connection does not see
    // it at all.
    EXPECT_EQ(other.Scalar(committed), -1);

    // The loop blocks waiting for events: what was written is committed first.
    QEventLoop loop;
    // The timer leaves the loop with nothing to do for about 10 ms, so it must go idle at least
    // once before it quits.
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
    const int64_t oneValue = other.Scalar(committed);
    EXPECT_GT(oneValue, 0);

    ASSERT_TRUE(Store().SetValue(key, "w", RegType::Dword, Dword(6)));
    Store().Commit();
    // Both values have a name of one character and four bytes of data, so they take equal room,
    // and two of them make the blob exactly twice as long. A blob with a header of its own would
    // break this sum.
    EXPECT_EQ(other.Scalar(committed), 2 * oneValue);
}

TEST_F(RegistryStoreTest, WritingWhatIsAlreadyThereTakesNoWriteLock)
{
    HKEY key;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "Quiet", &key));
    ASSERT_TRUE(Store().SetValue(key, "Count", RegType::Dword, Dword(5)));
    Store().Commit();

    // Same name, type and bytes, so the call succeeds without opening a write transaction. The
    // next line shows that another case in the name makes no difference.
    EXPECT_TRUE(Store().SetValue(key, "Count", RegType::Dword, Dword(5)));
    EXPECT_TRUE(Store().SetValue(key, "COUNT", RegType::Dword, Dword(5)));
    OtherConnection other;
    EXPECT_TRUE(other.Exec("BEGIN IMMEDIATE")) << "the store holds the write lock";
    // The lock has to be given back here, or the store's own write below would wait for it.
    EXPECT_TRUE(other.Exec("ROLLBACK"));

    // The same bytes under another type are a change.
    ASSERT_TRUE(Store().SetValue(key, "Count", RegType::Binary, Dword(5)));
    Store().Commit();
    Reopen();
    RegType type = RegType::None;
    ASSERT_TRUE(Store().OpenKey(HKEY_LOCAL_MACHINE, "Quiet", &key));
    ASSERT_TRUE(Store().QueryValue(key, "Count", &type, nullptr));
    EXPECT_EQ(type, RegType::Binary);
}

TEST_F(RegistryStoreTest, PicksUpWhatAnotherProcessCommitted)
{
    HKEY key;
    HKEY doomed;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "Shared", &key));
    ASSERT_TRUE(Store().CreateChild(key, "Doomed", &doomed));
    ASSERT_TRUE(Store().SetValue(key, "Mine", RegType::Dword, Dword(1)));
    // Ends the store's write transaction; until then the other connection could neither find these
    // rows nor write its own.
    Store().Commit();

    OtherConnection other;
    const int64_t sharedId = other.Scalar("SELECT id FROM keys WHERE name = 'Shared'");
    ASSERT_GT(sharedId, 0);
    // A row as the store itself would have to find it: the parent's id, the name as shown, the
    // name folded to lower case, and an empty blob for no values.
    ASSERT_TRUE(other.Exec(QStringLiteral("INSERT INTO keys(parent, name, folded, vals) "
                                          "VALUES(%1, 'Theirs', 'theirs', x'')")
                               .arg(sharedId)));
    ASSERT_TRUE(other.Exec("DELETE FROM keys WHERE name = 'Doomed'"));
    // Starts from an empty blob and adds one value, so the row gets the store's own format with 2
    // in place of the 1 written above.
    const QByteArray theirValues = ValueBlob::With({}, "Mine", RegType::Dword, Dword(2));
    ASSERT_TRUE(other.Exec("UPDATE keys SET vals = ?1 WHERE name = 'Shared'", theirValues));

    // The first access after a commit reads the other process's changes;
    // open handles to keys that are still there keep working.
    EXPECT_EQ(SubKeys(Store(), key), QStringList{"Theirs"});
    QByteArray data;
    EXPECT_TRUE(Store().QueryValue(key, "Mine", nullptr, &data));
    EXPECT_EQ(data, Dword(2));
    // The other connection deleted this key's row, so the handle must fail like that of a key
    // deleted here.
    EXPECT_FALSE(Store().SetValue(doomed, "v", RegType::Dword, Dword(1)));

    // A write transaction also begins by reading them.
    ASSERT_TRUE(other.Exec("DELETE FROM keys WHERE name = 'Theirs'"));
    HKEY theirs;
    ASSERT_TRUE(Store().CreateChild(key, "Mine too", &theirs));
    EXPECT_EQ(SubKeys(Store(), key), QStringList{"Mine too"});
}

// Each look at the clock finds a second gone by, so that the store's wait
// for a lock reaches its limit after a few tries.
class SecondPerLook final
{
public:
    SecondPerLook()
    {
        // The override holds `this`, which is why the class cannot be copied and why the
        // destructor has to take the override away. The first look gives 1000, the second 2000.
        Clock::SetOverride({[this] { return m_now += 1000; }, {}});
    }
    ~SecondPerLook() { Clock::SetOverride({}); }
    SecondPerLook(const SecondPerLook&) = delete;
    SecondPerLook& operator=(const SecondPerLook&) = delete;

    uint32_t Now() const { return m_now; }

private:
    uint32_t m_now = 0;
};

TEST_F(RegistryStoreTest, AWriteWaitsForTheLockAsLongAsAnotherProgramKeepsCommitting)
{
    HKEY key;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "Waiting", &key));
    Store().Commit();
    // Another program writing one row after another, back to back, for
    // 400 ms or until the write here is through.
    std::atomic<bool> locked = false;
    std::atomic<bool> written = false;
    std::thread other([&locked, &written] {
        OtherConnection connection;
        // This timer measures real time and is not touched by the clock override below, so the
        // other thread stops after 400 real milliseconds however far the store's clock has run.
        const QElapsedTimer since = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        for (int n = 0; !written && since.elapsed() < 400; ++n) {
            connection.Exec("BEGIN IMMEDIATE");
            locked = true;
            connection.Exec(
                QStringLiteral("INSERT INTO keys(parent, name, folded, vals) VALUES(1, 'Row %1', "
                               "'row %1', x'')")
                    .arg(n));
            connection.Exec("COMMIT");
        }
    });
    // Without this wait the write below could be through before the other thread had taken its
    // first lock, and nothing would be tested.
    while (!locked) {
        std::this_thread::yield();
    }
    // Each look at the store moves the clock on by a second, so the 400 ms
    // take many seconds: a write that gave up after 5 s of waiting, however
    // busy the store, would fail here.
    const SecondPerLook clock;
    EXPECT_TRUE(Store().SetValue(key, "v", RegType::Dword, Dword(1)));
    written = true;
    // The thread uses `locked` and `written` by reference, so it must have ended before they go
    // out of scope.
    other.join();
}

TEST_F(RegistryStoreTest, AWriteGivesUpWhenTheStoreStandsStillUnderAnotherProgramsLock)
{
    HKEY key;
    ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "Waiting", &key));
    Store().Commit();
    OtherConnection other;
    // The lock is held and nothing is committed, so the store sees no progress, unlike in the test
    // above.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    {
        // The block puts the real clock back before the second attempt, which must succeed: giving
        // up once does not spoil the store or the handle.
        const SecondPerLook clock;
        EXPECT_FALSE(Store().SetValue(key, "v", RegType::Dword, Dword(1)));
    }
    ASSERT_TRUE(other.Exec("ROLLBACK"));
    EXPECT_TRUE(Store().SetValue(key, "v", RegType::Dword, Dword(1)));
}

TEST_F(RegistryStoreTest, DamagedFileIsMovedAsideAndTheUserTold)
{
    // Three depths of damage: a file that is no database at all, one whose start is intact but
    // whose later bytes are garbage, and a sound database in which the store's own value blobs do
    // not parse.
    enum class Damage
    {
        NotADatabase,
        Pages,
        Values
    };
    struct Case
    {
        const char* what;
        Damage damage;
    };
    const Case cases[] = {{"not a database", Damage::NotADatabase},
                          {"damaged pages", Damage::Pages},
                          {"malformed values", Damage::Values}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is closed before its files are removed, so that each case starts with none and
        // nothing of the last session is written back.
        RegistryStore::Shutdown();
        RemoveStoreFiles();
        QDir storeDir = QFileInfo(StorePath()).dir();
        storeDir.mkpath(".");
        // Files moved aside by the case before would spoil the check that exactly one is there.
        for (const QString& old : storeDir.entryList({"*.damaged-*"})) {
            storeDir.remove(old);
        }
        if (c.damage == Damage::NotADatabase) {
            QFile file(StorePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("These are my notes, not a database.\n").repeated(100));
        } else {
            HKEY key;
            // Makes 400 keys below the root, enough to take the file past the 8192 bytes that the
            // page damage asks for.
            for (int i = 0; i < 200; ++i) {
                ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE,
                                              QStringLiteral("Key %1\\Sub").arg(i), &key));
                ASSERT_TRUE(Store().SetValue(key, "v", RegType::Dword, Dword(i)));
            }
            RegistryStore::Shutdown();
        }
        if (c.damage == Damage::Values) {
            ASSERT_TRUE(OtherConnection().Exec("UPDATE keys SET vals = ?1 WHERE name = 'Sub'",
                                               QByteArray("\x05\x00\x00\x00v", 5)));
        }
        if (c.damage == Damage::Pages) {
            QFile file(StorePath());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            ASSERT_GT(bytes.size(), 8192);
            // The first 4096 bytes, with the SQLite header, stay as they are, so the file still
            // looks like a database when opened. From there on each byte gets a fixed pattern:
            // byte 4096 becomes 3 and byte 4097 becomes 10.
            for (qsizetype i = 4096; i < bytes.size(); ++i) {
                bytes[i] = static_cast<char>(i * 7 + 3);
            }
            file.seek(0);
            file.write(bytes);
        }
        QFile damaged(StorePath());
        ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
        // Taken after the damage and before the store looks at the file, for comparison with the
        // copy moved aside.
        const QByteArray original = damaged.readAll();
        damaged.close();

        QString told;
        HKEY key;
        {
            const MessageRecorder boxes;
            // The key was in the damaged file in two of the cases, but the store goes on with an
            // empty new one. The creation that follows shows that this one can be written at once.
            EXPECT_FALSE(Store().OpenKey(HKEY_LOCAL_MACHINE, "Key 1", &key));
            EXPECT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "After", &key));
            told = boxes.messages.isEmpty() ? QString() : boxes.messages.last();
        }

        const QStringList moved = storeDir.entryList({"registry.sqlite3.damaged-*"});
        ASSERT_EQ(moved.size(), 1) << moved.join(", ").toStdString();
        EXPECT_TRUE(told.contains(moved.first())) << told.toStdString();
        QFile aside(storeDir.filePath(moved.first()));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), original);

        // The replacement is a real file and not just memory: the new key outlasts the session.
        Reopen();
        EXPECT_TRUE(Store().OpenKey(HKEY_LOCAL_MACHINE, "After", &key));
    }
}

TEST_F(RegistryStoreTest, UnopenableFileGoesOnWithAStoreThatKeepsNothing)
{
    // A file where the store's folder should be.
    const QString folder = QFileInfo(StorePath()).absolutePath();
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QStringList told;
    bool keyInsideMessage = false;
    HKEY key;
    {
        MessageRecorder boxes;
        // The box may itself read the registry.
        boxes.whileShown = [this, &keyInsideMessage] {
            HKEY inside;
            keyInsideMessage = Store().CreateKey(HKEY_CURRENT_USER, "Inside", &inside);
        };
        ASSERT_TRUE(Store().CreateKey(HKEY_LOCAL_MACHINE, "Kept\\Nowhere", &key));
        ASSERT_TRUE(Store().SetValue(key, "v", RegType::Dword, Dword(1)));
        told = boxes.messages;
    }
    // One message for the whole session, although the callback used the store while the box was up
    // and two writes followed.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains("could not be opened")) << told.first().toStdString();
    EXPECT_TRUE(keyInsideMessage);
    EXPECT_TRUE(Store().QueryValue(key, "v", nullptr, nullptr));

    RegistryStore::Shutdown();
    // With the blocking file gone the store can make its folder again. The key is missing then
    // because the session before lived in memory only.
    QFile::remove(folder);
    EXPECT_FALSE(Store().OpenKey(HKEY_LOCAL_MACHINE, "Kept", &key));
}
