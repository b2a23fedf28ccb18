#pragma once

#include "core/CQvString.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class CAdoConnection;
struct sqlite3_stmt;

// One field's value as the database holds it: its type and its payload.
struct CAdoValue
{
    enum class Type
    {
        Null,
        Integer,
        Real,
        Text,
        Blob
    };

    Type type = Type::Integer;
    int64_t integer = 0;
    double real = 0.0;
};

// One statement run on a connection, and a walk through the rows it gives.
// A recordset made without a connection has no object: every operation then
// gives false or nothing.
class CAdoRecordset final
{
public:
    static constexpr int32_t kOpenForwardOnly = 0;
    static constexpr int32_t kLockReadOnly = 1;
    static constexpr int32_t kLockPessimistic = 2;

    explicit CAdoRecordset(CAdoConnection* connection);
    ~CAdoRecordset();
    CAdoRecordset(const CAdoRecordset&) = delete;
    CAdoRecordset& operator=(const CAdoRecordset&) = delete;

    // Closes the recordset if it is open, then runs `statement` with the
    // `parameters` bound to ?1, ?2 ... in order, so that no value is ever
    // part of the statement's text. A read-only lock opens the file for
    // reading only; a statement that gives rows stands on the first.
    bool Open(const QString& statement, int32_t cursorType, int32_t lockType,
              const QStringList& parameters = {});
    bool MoveFirst();
    // Past the last row the recordset is at its end; a failed step ends it too.
    bool MoveNext();
    // True while there is no current row: at the end, and when not open.
    bool IsEOF() const;
    int32_t FieldCount() const { return m_fieldCount; }
    // The field of the current row by its index in the statement's list of
    // columns, as text: "Empty" for a null value, "0" for an index that names
    // no field; nothing without a current row.
    CQvString GetFieldText(int32_t index) const;
    // The field as the database holds it; an index that names no field gives
    // the number 0.
    CAdoValue GetFieldValue(int32_t index) const;
    void Close();

private:
    bool Step();
    bool HasField(int32_t index) const;

    CAdoConnection* m_connection;
    sqlite3_stmt* m_statement = nullptr;
    bool m_atRow = false;
    bool m_onFirstRow = false;
    int32_t m_fieldCount = 0;
};
