#pragma once

#include "core/CQvString.h"

#include <QString>

struct sqlite3;

// Pocket Cook's database file, an SQLite file. The file is opened by the
// first recordset that needs it, for reading or for writing as that
// recordset's lock type asks, and is never created.
class CAdoConnection final
{
public:
    explicit CAdoConnection(const QString& path);
    ~CAdoConnection();
    CAdoConnection(const CAdoConnection&) = delete;
    CAdoConnection& operator=(const CAdoConnection&) = delete;

    // The open database, opened now when it is not yet open for that use;
    // nullptr when the file cannot be opened.
    sqlite3* Database(bool writable);
    void Close();
    // Writes one line about a failure to standard error, for the first
    // failure of this connection only: one take-over or checkout reports at
    // most one line however many of its statements fail.
    void ReportFailure(const QString& what);

private:
    CQvString m_connectionText;
    sqlite3* m_database = nullptr;
    bool m_writable = false;
    bool m_reported = false;
};
