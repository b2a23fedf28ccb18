#pragma once

#include "Registry.h"
#include "SqlStatement.h"
#include "StoreBusyWait.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <functional>

// The SQLite side of the registry store: one row per key holding its name and
// its values packed into one block (ValueBlob); each write changes the row of
// one key, never more.
class RegistryDb final
{
public:
    // Ids of the two root keys; every other key has a larger id, and ids are
    // never reused, so an id names one key for the life of the file.
    static constexpr int64_t kLocalMachineId = 1;
    static constexpr int64_t kCurrentUserId = 2;

    enum class OpenResult
    {
        Ok,
        Damaged,
        Failed
    };

    RegistryDb() = default;
    RegistryDb(const RegistryDb&) = delete;
    RegistryDb& operator=(const RegistryDb&) = delete;
    ~RegistryDb();

    // Opens (creating when missing) the store file and its tables. Damaged
    // means the file is not a usable store; Failed that it could not be opened
    // at all (the reason goes to *error).
    OpenResult Open(const QString& path, QString* error);
    // A store that keeps nothing beyond this process.
    void OpenInMemory();
    void Close();
    // Whether an SQLite result code says the file is not a usable store.
    static bool IsDamage(int result);

    bool BeginRead();
    bool BeginWrite();
    bool Commit();
    void Rollback();
    bool InTransaction() const;
    QString ErrorMessage() const;
    // Changes when another connection commits; -1 on failure.
    int64_t DataVersion();

    // Calls back once per key with its packed values (valid during the call);
    // returns the SQLite result (SQLITE_DONE when all rows were read).
    int ForEachKey(const std::function<void(int64_t id, int64_t parent, QString name,
                                            const QByteArray& values)>& row);

    // The id of the new key; -1 on failure (a key of that name below that
    // parent is already there).
    int64_t InsertKey(int64_t parent, const QString& name, const QString& folded);
    bool DeleteKey(int64_t id);
    bool SetValues(int64_t key, const QByteArray& values);

private:
    // One try of Open: SQLite's result.
    int OpenOnce(const QString& path);
    int Execute(const char* sql);
    int Prepare();

    sqlite3* m_db = nullptr;
    StoreBusyWait m_busyWait;
    SqlStatement m_dataVersion;
    SqlStatement m_selectKeys;
    SqlStatement m_insertKey;
    SqlStatement m_deleteKey;
    SqlStatement m_setValues;
};
