#pragma once

#include "CAdoRecordset.h"

#include <QString>

// One row of Pocket Cook's shopping list, read from the query
// "SELECT Qty, Ingredient, Unit, Price, Aisle, PKey FROM ShopList".
struct PocketCookRow
{
    float quantity = 0.0f;
    // As the row holds it: checkout deletes the row by this exact text.
    QString ingredient;
    // Without trailing white space.
    QString name;
    QString unit;
    float price = 0.0f;

    static PocketCookRow Read(const CAdoRecordset& recordset);
};

namespace PocketCookValues {

// The decimal number at the start of the text (after white space, 0 when
// there is none), plus 0.5 for a "½" and 0.25 for a "¼" anywhere in it.
float Quantity(const QString& text);
// An integer holds a single-precision number's 32 bits, as Pocket Cook
// stores a price; a real number is taken as its value. Other values are 0.
float Price(const CAdoValue& value);
QString WithoutTrailingSpace(const QString& text);

} // namespace PocketCookValues
