/*
 * Writes and reads back a ShopList table through SQLite's C interface, and parses the
 * tab-separated text that its rows come from. ReadRowsText makes the rows, with prices already in
 * stored form, Create writes them in one transaction, and Ingredients reads one column back in the
 * same order.
 */
#include "PocketCookFile.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <sqlite3.h>

#include <bit>
#include <cstdint>

namespace {

// PKey is SQLite's row id. The insert leaves it out, so SQLite numbers the rows as they are added,
// and sorting by PKey gives back their order.
const char kSchema[] = "CREATE TABLE ShopList (PKey INTEGER PRIMARY KEY, Qty TEXT, "
                       "Ingredient TEXT, Unit TEXT, Price INTEGER, Aisle TEXT)";
const char kInsert[] =
    "INSERT INTO ShopList (Qty, Ingredient, Unit, Price, Aisle) VALUES (?1, ?2, ?3, ?4, ?5)";

// The variant's type picks the SQLite type; an invalid variant, or a type not listed, becomes
// NULL.
void Bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the local bytes are gone
        // before the statement is stepped.
        sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        // The length is in bytes, two for each UTF-16 unit.
        sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    default:
        sqlite3_bind_null(statement, index);
        break;
    }
}

bool InsertRows(sqlite3* database, const std::vector<PocketCookFile::Row>& rows)
{
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(database, kInsert, -1, &insert, nullptr) != SQLITE_OK) {
        return false;
    }
    bool written = true;
    for (const PocketCookFile::Row& row : rows) {
        // SQLite counts parameters from 1, and the order of the list below must match ?1 to ?5.
        int index = 1;
        for (const QVariant* value :
             {&row.qty, &row.ingredient, &row.unit, &row.price, &row.aisle}) {
            Bind(insert, index++, *value);
        }
        // After a failure no further row is stepped, and the result stays false.
        written = written && sqlite3_step(insert) == SQLITE_DONE;
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    return written;
}

} // namespace

namespace PocketCookFile {

qint64 StoredPrice(float price)
{
    // 2.5 has the bits 0x40200000 and is stored as 1075838976. Going through an unsigned type
    // keeps the integer from turning negative.
    return std::bit_cast<uint32_t>(price);
}

bool Create(const QString& path, const std::vector<Row>& rows)
{
    // A table left from an earlier run would make CREATE TABLE fail.
    QFile::remove(path);
    sqlite3* database = nullptr;
    bool written =
        sqlite3_open_v2(path.toUtf8().constData(), &database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(database, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
        InsertRows(database, rows) &&
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Also needed after a failed step: closing rolls back a transaction that was not committed.
    sqlite3_close(database);
    return written;
}

QStringList Ingredients(const QString& path)
{
    QStringList ingredients;
    sqlite3* database = nullptr;
    sqlite3_stmt* query = nullptr;
    // Opened read-only, so a missing file is an error and is not created.
    if (sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(database, "SELECT Ingredient FROM ShopList ORDER BY PKey", -1, &query,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW) {
            ingredients << QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
        }
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return ingredients;
}

std::vector<Row> ReadRowsText(const QString& text)
{
    std::vector<Row> rows;
    for (const QString& line : text.split(u'\n')) {
        // The "#" must be the very first character here; an indented one is data.
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        // The line is split untrimmed, because a leading tab stands for an empty Qty and trimming
        // it would shift the other fields.
        const QStringList fields = line.split(u'\t');
        const auto field = [&fields](qsizetype at) {
            return at < fields.size() ? fields[at].trimmed() : QString();
        };
        // The C locale reads "2.5" alike under any user's settings. A missing or unreadable price
        // becomes 0, and other missing fields become empty strings.
        rows.push_back(
            {field(0), field(1), field(2), StoredPrice(QLocale::c().toFloat(field(3))), field(4)});
    }
    return rows;
}

} // namespace PocketCookFile
