/*
 * Runs one SQL statement on a connection and walks its rows one at a time, giving fields as text
 * or as typed values. Opening prepares the statement, binds the parameters and takes the first
 * step; later moves step the same statement. Closing finalizes it and clears the position. The
 * connection is borrowed and must stay alive while the recordset is in use, since failures are
 * reported through it.
 */
#include "CAdoRecordset.h"

#include "CAdoConnection.h"

#include <QtDebug>

#include <sqlite3.h>

namespace {

// The code the value helpers report when a value cannot be made for lack of memory.
constexpr long kOutOfMemory = -2147024882;

const char16_t kEmptyText[] = u"Empty";

} // namespace

CAdoRecordset::CAdoRecordset(CAdoConnection* connection) : m_connection(connection) {}

CAdoRecordset::~CAdoRecordset()
{
    Close();
}

bool CAdoRecordset::Open(const QString& statement, int32_t /*cursorType*/, int32_t lockType,
                         const QStringList& parameters)
{
    Close();
    if (!m_connection) {
        return false;
    }
    sqlite3* database = m_connection->Database(lockType != kLockReadOnly);
    if (!database) {
        return false;
    }
    // The length is in bytes, two for each UTF-16 unit. A text of only blanks or comments prepares
    // without error but gives no statement, hence the second test.
    if (sqlite3_prepare16_v2(database, statement.utf16(), int(statement.size() * 2), &m_statement,
                             nullptr) != SQLITE_OK ||
        !m_statement) {
        m_connection->ReportFailure(QString::fromUtf8(sqlite3_errmsg(database)));
        Close();
        return false;
    }
    for (int i = 0; i < parameters.size(); ++i) {
        const QString& value = parameters[i];
        // Parameter numbers start at 1. SQLite copies the text, so later steps do not depend on
        // the caller's list.
        sqlite3_bind_text16(m_statement, i + 1, value.utf16(), int(value.size() * 2),
                            SQLITE_TRANSIENT);
    }
    if (!Step()) {
        Close();
        return false;
    }
    // Set after Step, which clears it. It is true even when no row came, and IsEOF then tells the
    // difference.
    m_onFirstRow = true;
    m_fieldCount = sqlite3_column_count(m_statement);
    return true;
}

bool CAdoRecordset::Step()
{
    const int result = sqlite3_step(m_statement);
    m_atRow = result == SQLITE_ROW;
    m_onFirstRow = false;
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        m_connection->ReportFailure(
            QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement))));
        return false;
    }
    return true;
}

bool CAdoRecordset::MoveFirst()
{
    if (!m_statement) {
        return false;
    }
    if (m_onFirstRow) {
        // Running the statement again here would repeat the changes of one that writes.
        return true;
    }
    // A reset keeps the bound parameters, so the statement runs again with the same values.
    sqlite3_reset(m_statement);
    if (!Step()) {
        return false;
    }
    m_onFirstRow = true;
    return true;
}

bool CAdoRecordset::MoveNext()
{
    // Without the row test, a step past the end would make SQLite start the statement over.
    if (!m_statement || !m_atRow) {
        return false;
    }
    return Step();
}

bool CAdoRecordset::IsEOF() const
{
    return m_connection && !m_atRow;
}

bool CAdoRecordset::HasField(int32_t index) const
{
    return index >= 0 && index < m_fieldCount;
}

CQvString CAdoRecordset::GetFieldText(int32_t index) const
{
    if (!m_atRow) {
        return CQvString();
    }
    if (!HasField(index)) {
        return CQvString(u"0");
    }
    if (sqlite3_column_type(m_statement, index) == SQLITE_NULL) {
        return CQvString(kEmptyText);
    }
    // Made into text from a copy: the field itself keeps its type for GetFieldValue.
    sqlite3_value* value = sqlite3_value_dup(sqlite3_column_value(m_statement, index));
    const void* text = value ? sqlite3_value_text16(value) : nullptr;
    if (!text) {
        // Freeing null does nothing, so this branch serves a failed copy and a failed conversion
        // alike.
        sqlite3_value_free(value);
        qWarning("_com_issue_error(%ld)", kOutOfMemory);
        return CQvString(kEmptyText);
    }
    const int units = sqlite3_value_bytes16(value) / 2;
    // The text belongs to the copied value, so the string is made before that is freed.
    CQvString result(QString::fromUtf16(static_cast<const char16_t*>(text), units));
    sqlite3_value_free(value);
    return result;
}

CAdoValue CAdoRecordset::GetFieldValue(int32_t index) const
{
    CAdoValue value;
    if (!m_atRow || !HasField(index)) {
        return value;
    }
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_NULL:
        value.type = CAdoValue::Type::Null;
        break;
    case SQLITE_INTEGER:
        value.integer = sqlite3_column_int64(m_statement, index);
        break;
    case SQLITE_FLOAT:
        value.type = CAdoValue::Type::Real;
        value.real = sqlite3_column_double(m_statement, index);
        break;
    case SQLITE_TEXT:
        // Only the type is given for text and blobs; GetFieldText gives the content.
        value.type = CAdoValue::Type::Text;
        break;
    default:
        value.type = CAdoValue::Type::Blob;
        break;
    }
    return value;
}

void CAdoRecordset::Close()
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_atRow = false;
    m_onFirstRow = false;
    m_fieldCount = 0;
}
