/*
 * Owns one SQLite statement from preparing to finalizing and hands it on when moved. Values are
 * bound first, then Step or Run executes; columns can be read only while the latest Step gave
 * SQLITE_ROW.
 */
#include "SqlStatement.h"

#include <utility>

SqlStatement::SqlStatement(sqlite3* db, const char* sql)
{
    // The flag tells SQLite that the statement will be kept and reused. On failure m_stmt is null
    // and m_result holds the error.
    m_result = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_result(other.m_result)
{
}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_result = other.m_result;
    }
    return *this;
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(m_stmt);
}

SqlStatement& SqlStatement::Bind(int index, int64_t value)
{
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, const QString& text)
{
    // The length is in bytes, two per UTF-16 unit. SQLITE_TRANSIENT makes SQLite copy the text, so
    // `text` need not outlive the call.
    sqlite3_bind_text16(m_stmt, index, text.utf16(), static_cast<int>(text.size() * 2),
                        SQLITE_TRANSIENT);
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, const QByteArray& blob)
{
    sqlite3_bind_blob(m_stmt, index, blob.constData(), static_cast<int>(blob.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

int SqlStatement::Step()
{
    m_result = m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE;
    return m_result;
}

bool SqlStatement::Run()
{
    while (Step() == SQLITE_ROW) {
    }
    // Reset leaves m_result alone, so Result() still tells why a run failed.
    const bool done = m_result == SQLITE_DONE;
    Reset();
    return done;
}

void SqlStatement::Reset()
{
    // sqlite3_reset keeps the bound values; clearing them makes every parameter NULL again.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int64_t SqlStatement::Int(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString SqlStatement::Text(int column) const
{
    // The text is fetched first because that call may convert the column to UTF-16, which changes
    // its byte count.
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(m_stmt, column));
    return QString::fromUtf16(text, sqlite3_column_bytes16(m_stmt, column) / 2);
}

QByteArray SqlStatement::BlobView(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
    return QByteArray::fromRawData(bytes, sqlite3_column_bytes(m_stmt, column));
}
