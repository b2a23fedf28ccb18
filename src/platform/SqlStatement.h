#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cstdint>

// A prepared SQLite statement; values are always bound, never spliced into
// the text. Text is bound and read as UTF-16.
class SqlStatement final
{
public:
    SqlStatement() = default;
    SqlStatement(sqlite3* db, const char* sql);
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement();

    // The result of preparing, then of the latest Step().
    int Result() const { return m_result; }

    SqlStatement& Bind(int index, int64_t value);
    SqlStatement& Bind(int index, const QString& text);
    SqlStatement& Bind(int index, const QByteArray& blob);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Runs to the end and resets; true when it finished without an error.
    bool Run();
    void Reset();

    int64_t Int(int column) const;
    QString Text(int column) const;
    // The bytes stay SQLite's: valid until the next Step() or Reset().
    QByteArray BlobView(int column) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_result = SQLITE_OK;
};
