/*
 * Keeps a tree of keys in one SQLite table, a row per key that holds its parent's id, its name and
 * its values as one blob. Opening sets up the connection, creates the table if needed and prepares
 * the statements that the row methods then reuse, so those methods need a successful open first.
 * Transactions are the caller's: the row methods begin none, and a call outside one commits by
 * itself.
 */
#include "RegistryDb.h"

#include "Clock.h"

#include <chrono>
#include <thread>

namespace {

constexpr int kOpenRetryMs = 20;

// Safe to run on every open, since existing tables and roots are left alone. AUTOINCREMENT never
// gives a deleted key's id to a new key, and UNIQUE(parent, folded) stops two siblings that differ
// only in case.
constexpr const char* kSchema = "BEGIN IMMEDIATE;"
                                "CREATE TABLE IF NOT EXISTS keys("
                                " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                " parent INTEGER NOT NULL,"
                                " name TEXT NOT NULL,"
                                " folded TEXT NOT NULL,"
                                " vals BLOB NOT NULL,"
                                " UNIQUE(parent, folded));"
                                "INSERT OR IGNORE INTO keys(id, parent, name, folded, vals) VALUES"
                                " (1, 0, 'HKEY_LOCAL_MACHINE', 'hkey_local_machine', x''),"
                                " (2, 0, 'HKEY_CURRENT_USER', 'hkey_current_user', x'');"
                                "COMMIT;";

} // namespace

RegistryDb::~RegistryDb()
{
    Close();
}

RegistryDb::OpenResult RegistryDb::Open(const QString& path, QString* error)
{
    // Programs that open a new store at the same moment may each find the
    // other in the way of turning its log on, which SQLite reports at once
    // rather than waiting: the open is tried again while others make progress.
    const uint32_t start = Clock::TickCount();
    int result = OpenOnce(path);
    // The mask reduces extended codes to their primary one: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY. The unsigned difference stays right when the tick count wraps.
    while ((result & 0xFF) == SQLITE_BUSY &&
           Clock::TickCount() - start < StoreBusyWait::kStandstillMs) {
        Close();
        std::this_thread::sleep_for(std::chrono::milliseconds(kOpenRetryMs));
        result = OpenOnce(path);
    }
    if (result == SQLITE_OK) {
        return OpenResult::Ok;
    }
    *error = m_db ? ErrorMessage() : QString::fromUtf8(sqlite3_errstr(result));
    // Comes after the message is copied, because that text belongs to the connection.
    Close();
    return IsDamage(result) ? OpenResult::Damaged : OpenResult::Failed;
}

int RegistryDb::OpenOnce(const QString& path)
{
    Close();
    // The store is used by one thread at a time (its tree has no locks of its
    // own), so the connection does without SQLite's mutex.
    const int opened =
        sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    int result = opened;
    if (opened == SQLITE_OK) {
        m_busyWait.Watch(path);
        sqlite3_busy_handler(m_db, &StoreBusyWait::OnBusy, &m_busyWait);
        // Text is handled as UTF-16 throughout; this only takes effect on a new file.
        result = Execute("PRAGMA encoding = 'UTF-16le'");
    }
    if (result == SQLITE_OK) {
        result = Execute("PRAGMA journal_mode = WAL");
    }
    if (result == SQLITE_OK) {
        // With a write-ahead log, FULL syncs the log at each commit, so a committed change
        // survives a power failure.
        result = Execute("PRAGMA synchronous = FULL");
    }
    if (result == SQLITE_OK) {
        result = Execute(kSchema);
    }
    if (result == SQLITE_OK) {
        result = Prepare();
    }
    return result;
}

void RegistryDb::OpenInMemory()
{
    Close();
    sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Execute(kSchema);
    Prepare();
}

// The statements go first, because sqlite3_close refuses a connection that still has unfinalized
// ones. Closing twice does no harm, as a null connection is ignored.
void RegistryDb::Close()
{
    m_dataVersion = {};
    m_selectKeys = {};
    m_insertKey = {};
    m_deleteKey = {};
    m_setValues = {};
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool RegistryDb::IsDamage(int result)
{
    switch (result & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    // A database of some other shape: our tables or columns are not there.
    case SQLITE_ERROR:
        return true;
    default:
        return false;
    }
}

int RegistryDb::Execute(const char* sql)
{
    const int result = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    // A script stops at its first error, which may leave its BEGIN open and the write lock held. A
    // failed COMMIT is rolled back here too, so it cannot simply be repeated.
    if (result != SQLITE_OK && !sqlite3_get_autocommit(m_db)) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return result;
}

int RegistryDb::Prepare()
{
    struct Entry
    {
        SqlStatement* statement;
        const char* sql;
    };
    const Entry entries[] = {
        {&m_dataVersion, "PRAGMA data_version"},
        {&m_selectKeys, "SELECT id, parent, name, vals FROM keys ORDER BY id"},
        {&m_insertKey,
         "INSERT INTO keys(parent, name, folded, vals) VALUES(?1, ?2, ?3, x'') RETURNING id"},
        {&m_deleteKey, "DELETE FROM keys WHERE id = ?1"},
        {&m_setValues, "UPDATE keys SET vals = ?2 WHERE id = ?1"},
    };
    for (const Entry& entry : entries) {
        *entry.statement = SqlStatement(m_db, entry.sql);
        if (entry.statement->Result() != SQLITE_OK) {
            return entry.statement->Result();
        }
    }
    return SQLITE_OK;
}

bool RegistryDb::BeginRead()
{
    return Execute("BEGIN DEFERRED") == SQLITE_OK;
}

bool RegistryDb::BeginWrite()
{
    // Takes the write lock at once, so a busy store shows here and not at the first change.
    return Execute("BEGIN IMMEDIATE") == SQLITE_OK;
}

bool RegistryDb::Commit()
{
    return Execute("COMMIT") == SQLITE_OK;
}

void RegistryDb::Rollback()
{
    // SQLite ends a transaction itself on some errors, and Execute may have done so already.
    if (InTransaction()) {
        Execute("ROLLBACK");
    }
}

bool RegistryDb::InTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

QString RegistryDb::ErrorMessage() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

// The number changes when another connection commits, not through this connection's own writes; -1
// means it could not be read.
int64_t RegistryDb::DataVersion()
{
    const int64_t version = m_dataVersion.Step() == SQLITE_ROW ? m_dataVersion.Int(0) : -1;
    m_dataVersion.Reset();
    return version;
}

// Ids only grow, so a key inserted below an existing parent is visited after it.
int RegistryDb::ForEachKey(const std::function<void(int64_t id, int64_t parent, QString name,
                                                    const QByteArray& values)>& row)
{
    while (m_selectKeys.Step() == SQLITE_ROW) {
        row(m_selectKeys.Int(0), m_selectKeys.Int(1), m_selectKeys.Text(2),
            m_selectKeys.BlobView(3));
    }
    const int result = m_selectKeys.Result();
    m_selectKeys.Reset();
    return result;
}

// Gives -1 on failure, for instance when the parent already has a child of that folded name.
int64_t RegistryDb::InsertKey(int64_t parent, const QString& name, const QString& folded)
{
    m_insertKey.Bind(1, parent).Bind(2, name).Bind(3, folded);
    int64_t id = -1;
    if (m_insertKey.Step() == SQLITE_ROW) {
        id = m_insertKey.Int(0);
        // Runs the statement to its end after the one row that RETURNING yields.
        m_insertKey.Step();
    }
    m_insertKey.Reset();
    return id;
}

// Removes this row alone: the table has no foreign key that would take the subkeys along.
bool RegistryDb::DeleteKey(int64_t id)
{
    m_deleteKey.Bind(1, id);
    return m_deleteKey.Run();
}

bool RegistryDb::SetValues(int64_t key, const QByteArray& values)
{
    m_setValues.Bind(1, key).Bind(2, values);
    return m_setValues.Run();
}
