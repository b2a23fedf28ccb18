/*
 * Removes bought items from Pocket Cook's ShopList table. Run works in two passes: it first
 * gathers, for each name, the texts a row may hold, then opens the key and the database and runs
 * one DELETE per gathered list. Since the gathering takes the remembered texts out of the shared
 * list data, they are gone even when the key turns out to be missing.
 */
#include "PocketCookDeletes.h"

#include "CAdoConnection.h"
#include "CAdoRecordset.h"
#include "PocketCookKey.h"

#include "storage/CShopListData.h"

#include <vector>

namespace {

// "DELETE FROM ShopList WHERE Ingredient IN (?1, ..., ?count)"
QString DeleteStatement(qsizetype count)
{
    QString statement = QStringLiteral("DELETE FROM ShopList WHERE Ingredient IN (");
    for (qsizetype i = 1; i <= count; ++i) {
        statement += (i > 1 ? QStringLiteral(", ?") : QStringLiteral("?")) + QString::number(i);
    }
    return statement + u')';
}

} // namespace

namespace PocketCookDeletes {

QString SecondForm(const QString& name)
{
    // The longer ending is tested first: "Tomatoes" gives "Tomato", where testing "s" first would
    // give "Tomatoe".
    if (name.endsWith(QStringLiteral("es"), Qt::CaseInsensitive)) {
        return name.first(name.size() - 2);
    }
    if (name.endsWith(u's', Qt::CaseInsensitive)) {
        return name.first(name.size() - 1);
    }
    return {};
}

void Run(CShopListData& data, const QStringList& names)
{
    std::vector<QStringList> texts;
    texts.reserve(size_t(names.size()));
    for (const QString& name : names) {
        QStringList ingredients{name};
        const QString second = SecondForm(name);
        if (!second.isNull()) {
            ingredients << second;
        }
        for (const QString& ingredient : data.TakePocketCookIngredients(name)) {
            // The comparison minds letter case, so "Eggs" and "eggs" are both bound.
            if (!ingredients.contains(ingredient)) {
                ingredients << ingredient;
            }
        }
        texts.push_back(ingredients);
    }
    CQvRegistry key = PocketCookKey::Open();
    if (!key.IsOpen()) {
        return;
    }
    CAdoConnection connection(PocketCookKey::DatabasePath(key));
    for (const QStringList& ingredients : texts) {
        CAdoRecordset recordset(&connection);
        recordset.Open(DeleteStatement(ingredients.size()), CAdoRecordset::kOpenForwardOnly,
                       CAdoRecordset::kLockPessimistic, ingredients);
        recordset.Close();
    }
}

} // namespace PocketCookDeletes
