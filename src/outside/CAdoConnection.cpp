#include "CAdoConnection.h"

#include <QFileInfo>
#include <QtDebug>

#include <sqlite3.h>

namespace {

// A writer of the other program may hold the file for a moment.
constexpr int kBusyTimeoutMs = 250;

} // namespace

CAdoConnection::CAdoConnection(const QString& path) : m_connectionText(path) {}

CAdoConnection::~CAdoConnection()
{
    Close();
}

sqlite3* CAdoConnection::Database(bool writable)
{
    if (m_database && (m_writable || !writable)) {
        return m_database;
    }
    Close();
    // An absolute path is never taken for an SQLite URI.
    const QString path = QFileInfo(m_connectionText.ToQString()).absoluteFilePath();
    const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &database, flags, nullptr) != SQLITE_OK) {
        ReportFailure(QString::fromUtf8(sqlite3_errmsg(database)));
        sqlite3_close_v2(database);
        return nullptr;
    }
    // The file belongs to another program: what its schema holds runs with
    // no more than the built-in functions, and it cannot be damaged through
    // this connection.
    sqlite3_db_config(database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    m_database = database;
    m_writable = writable;
    return m_database;
}

void CAdoConnection::Close()
{
    // A statement still open keeps the old handle alive until it is finalized.
    sqlite3_close_v2(m_database);
    m_database = nullptr;
    m_writable = false;
}

void CAdoConnection::ReportFailure(const QString& what)
{
    if (m_reported) {
        return;
    }
    m_reported = true;
    qWarning().noquote()
        << QStringLiteral("Pocket Cook's list %1: %2").arg(m_connectionText.ToQString(), what);
}
