#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// Writes the shopping-list database of the recipe program Pocket Cook
// (ShopList.CDB, an SQLite file with the table ShopList), for the sample
// set-up and for tests.
namespace PocketCookFile {

// One row of ShopList. A null value is stored as NULL; an integer, a real
// number, a text or bytes as SQLite's own types.
struct Row
{
    QVariant qty;
    QVariant ingredient;
    QVariant unit;
    QVariant price;
    QVariant aisle;
};

// A price as Pocket Cook stores it: the 32 bits of a single-precision
// number in an integer.
qint64 StoredPrice(float price);

// Makes the file anew with the table ShopList (Qty, Ingredient, Unit, Price,
// Aisle and the key PKey) holding the rows in order; false when it cannot
// be written.
bool Create(const QString& path, const std::vector<Row>& rows);

// The ingredients of the file's rows, in row order; empty when it cannot be read.
QStringList Ingredients(const QString& path);

// The rows of a text file: one row per line, "Qty<TAB>Ingredient<TAB>Unit
// <TAB>Price<TAB>Aisle", the price in decimal. Lines starting with "#" and
// empty lines are left out.
std::vector<Row> ReadRowsText(const QString& text);

} // namespace PocketCookFile
