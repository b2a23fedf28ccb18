/*
 * Runs the recordset against real database files in the test's home folder. A test writes rows
 * through the fixture, opens a connection on that path and a recordset on the connection, then
 * steps through rows and reads fields by index. The failing cases matter as much: bad SQL, no
 * connection, unreadable files and a file locked by another writer must all end in a false result.
 * WarningLog counts the lines written meanwhile, so a repeated failure cannot flood the log.
 */
#include "PocketCookFixture.h"

#include "outside/CAdoConnection.h"
#include "outside/CAdoRecordset.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The column order sets the field indexes used below: 0 is Qty, 1 Ingredient, 2 Unit, 3 Price, 4
// Aisle and 5 PKey.
const QString kQuery =
    QStringLiteral("SELECT Qty, Ingredient, Unit, Price, Aisle, PKey FROM ShopList");

class CAdoRecordsetTest : public PocketCookFixture
{
};

QString Text(const CAdoRecordset& recordset, int32_t index)
{
    return recordset.GetFieldText(index).ToQString();
}

} // namespace

TEST_F(CAdoRecordsetTest, WalksTheRowsAndReadsEachFieldAsTextOrAsItsValue)
{
    // The two rows differ in storage type on purpose: the first has a null unit, an integer price
    // and a blob aisle, the second a real price and a text aisle.
    WriteRows({{QStringLiteral("1 \u00bd"), QStringLiteral("Flour"), QVariant(), 1082088489LL,
                QByteArray("03")},
               {QStringLiteral("2"), QStringLiteral("Eggs"), QStringLiteral("doz"), 2.5,
                QStringLiteral("03")}});
    CAdoConnection connection(DatabasePath());
    CAdoRecordset recordset(&connection);
    ASSERT_TRUE(
        recordset.Open(kQuery, CAdoRecordset::kOpenForwardOnly, CAdoRecordset::kLockReadOnly));
    EXPECT_EQ(recordset.FieldCount(), 6);
    ASSERT_TRUE(recordset.MoveFirst());
    ASSERT_FALSE(recordset.IsEOF());
    EXPECT_EQ(Text(recordset, 0), QStringLiteral("1 \u00bd"));
    EXPECT_EQ(Text(recordset, 1), QStringLiteral("Flour"));
    // A null field reads as the word "Empty" in text form, though its value form has type Null.
    EXPECT_EQ(Text(recordset, 2), QStringLiteral("Empty"));
    EXPECT_EQ(Text(recordset, 3), QStringLiteral("1082088489"));
    EXPECT_EQ(Text(recordset, 4), QStringLiteral("03"));
    // The valid indexes are 0 to 5. One past the end or below zero reads as "0", in line with the
    // integer 0 that GetFieldValue gives for index 9.
    EXPECT_EQ(Text(recordset, 6), QStringLiteral("0"));
    EXPECT_EQ(Text(recordset, -1), QStringLiteral("0"));
    const CAdoValue price = recordset.GetFieldValue(3);
    EXPECT_EQ(price.type, CAdoValue::Type::Integer);
    EXPECT_EQ(price.integer, 1082088489);
    EXPECT_EQ(recordset.GetFieldValue(4).type, CAdoValue::Type::Blob);
    EXPECT_EQ(recordset.GetFieldValue(2).type, CAdoValue::Type::Null);
    EXPECT_EQ(recordset.GetFieldValue(1).type, CAdoValue::Type::Text);
    const CAdoValue missing = recordset.GetFieldValue(9);
    EXPECT_EQ(missing.type, CAdoValue::Type::Integer);
    EXPECT_EQ(missing.integer, 0);

    ASSERT_TRUE(recordset.MoveNext());
    EXPECT_EQ(Text(recordset, 1), QStringLiteral("Eggs"));
    EXPECT_EQ(Text(recordset, 3), QStringLiteral("2.5"));
    EXPECT_EQ(recordset.GetFieldValue(3).type, CAdoValue::Type::Real);
    EXPECT_EQ(recordset.GetFieldValue(3).real, 2.5);
    // Stepping off the last row still succeeds and sets the end state; only a further step from
    // there fails. At the end a field's text is empty, not "Empty" or "0".
    ASSERT_TRUE(recordset.MoveNext());
    EXPECT_TRUE(recordset.IsEOF());
    EXPECT_EQ(Text(recordset, 1), QString());
    EXPECT_FALSE(recordset.MoveNext());

    // Back to the first row after the end.
    ASSERT_TRUE(recordset.MoveFirst());
    EXPECT_FALSE(recordset.IsEOF());
    EXPECT_EQ(Text(recordset, 1), QStringLiteral("Flour"));
}

TEST_F(CAdoRecordsetTest, OpenClosesTheRecordsetOpenBefore)
{
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Flour"))});
    CAdoConnection connection(DatabasePath());
    CAdoRecordset recordset(&connection);
    ASSERT_TRUE(
        recordset.Open(kQuery, CAdoRecordset::kOpenForwardOnly, CAdoRecordset::kLockReadOnly));
    ASSERT_TRUE(recordset.Open(QStringLiteral("SELECT count(*) FROM ShopList"),
                               CAdoRecordset::kOpenForwardOnly, CAdoRecordset::kLockReadOnly));
    // One column instead of six shows that the second statement replaced the first. The field is
    // read without MoveFirst, so Open must already stand on the first row.
    EXPECT_EQ(recordset.FieldCount(), 1);
    EXPECT_EQ(Text(recordset, 0), QStringLiteral("1"));

    // A failed open leaves nothing of the one before.
    EXPECT_FALSE(recordset.Open(QStringLiteral("SELECT nothing FROM nowhere"),
                                CAdoRecordset::kOpenForwardOnly, CAdoRecordset::kLockReadOnly));
    EXPECT_EQ(recordset.FieldCount(), 0);
    EXPECT_TRUE(recordset.IsEOF());
    EXPECT_FALSE(recordset.MoveFirst());
    EXPECT_EQ(Text(recordset, 0), QString());
}

TEST_F(CAdoRecordsetTest, WithoutAnObjectEveryOperationGivesFalseOrNothing)
{
    CAdoRecordset recordset(nullptr);
    EXPECT_FALSE(
        recordset.Open(kQuery, CAdoRecordset::kOpenForwardOnly, CAdoRecordset::kLockReadOnly));
    EXPECT_FALSE(recordset.MoveFirst());
    EXPECT_FALSE(recordset.MoveNext());
    // With no connection the recordset does not report the end, unlike after a failed open on a
    // real connection, where IsEOF is true. A loop that tests IsEOF alone would not stop here.
    EXPECT_FALSE(recordset.IsEOF());
    EXPECT_EQ(Text(recordset, 0), QString());
    EXPECT_EQ(recordset.GetFieldValue(0).integer, 0);
}

TEST_F(CAdoRecordsetTest, ValuesAreBoundAndAReadOnlyLockWritesNothing)
{
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("x' OR '1'='1")),
               Row(QStringLiteral("1"), QStringLiteral("Milk"))});
    CAdoConnection connection(DatabasePath());
    CAdoRecordset recordset(&connection);
    const QString remove = QStringLiteral("DELETE FROM ShopList WHERE Ingredient = ?1");
    // The lock type decides whether a statement may change data: the same DELETE fails under the
    // read-only lock and both rows stay.
    EXPECT_FALSE(recordset.Open(remove, CAdoRecordset::kOpenForwardOnly,
                                CAdoRecordset::kLockReadOnly, {QStringLiteral("Milk")}));
    EXPECT_EQ(Ingredients(), (QStringList{"x' OR '1'='1", "Milk"}));

    // The value is bound to ?1 and compared as plain text, so it matches one row. Pasted into the
    // statement, its quotes would make the condition true for every row and Milk would go too.
    ASSERT_TRUE(recordset.Open(remove, CAdoRecordset::kOpenForwardOnly,
                               CAdoRecordset::kLockPessimistic, {QStringLiteral("x' OR '1'='1")}));
    EXPECT_TRUE(recordset.IsEOF());
    recordset.Close();
    EXPECT_EQ(Ingredients(), (QStringList{"Milk"}));
}

TEST_F(CAdoRecordsetTest, AFileThatCannotBeReadFailsTheOpenWithOneLine)
{
    for (const BrokenDatabase& broken : BrokenDatabases()) {
        SCOPED_TRACE(broken.what);
        MakeBroken(broken);
        // Taken before the opens, since one of the broken cases is a missing file, which must
        // still be missing afterwards, even under the writing lock.
        const bool existed = QFileInfo::exists(DatabasePath());
        WarningLog log;
        {
            // Both objects end before the log is read, so lines written while they close are
            // counted as well. Two failed opens on one connection may give only one line between
            // them.
            CAdoConnection connection(DatabasePath());
            CAdoRecordset recordset(&connection);
            for (int32_t lock : {CAdoRecordset::kLockReadOnly, CAdoRecordset::kLockPessimistic}) {
                EXPECT_FALSE(recordset.Open(kQuery, CAdoRecordset::kOpenForwardOnly, lock));
                EXPECT_FALSE(recordset.MoveFirst());
                EXPECT_TRUE(recordset.IsEOF());
            }
        }
        EXPECT_EQ(log.Lines().size(), 1) << log.Lines().join(u'\n').toStdString();
        EXPECT_EQ(QFileInfo::exists(DatabasePath()), existed) << "the file is never created";
    }
}

TEST_F(CAdoRecordsetTest, AFileHeldByAWriterFailsAfterAMomentAndReadsAgainOnceFree)
{
    WriteRows({Row(QStringLiteral("1"), QStringLiteral("Flour"))});
    CAdoConnection connection(DatabasePath());
    CAdoRecordset recordset(&connection);
    WarningLog log;
    {
        // Holds the exclusive lock until the end of this block; closing its connection there drops
        // the open transaction and frees the file.
        const ExclusiveWriter writer(DatabasePath());
        EXPECT_FALSE(
            recordset.Open(kQuery, CAdoRecordset::kOpenForwardOnly, CAdoRecordset::kLockReadOnly));
    }
    EXPECT_EQ(log.Lines().size(), 1);
    // The same connection and recordset are used again, so an earlier failure must not be
    // remembered as final.
    ASSERT_TRUE(
        recordset.Open(kQuery, CAdoRecordset::kOpenForwardOnly, CAdoRecordset::kLockReadOnly));
    EXPECT_EQ(Text(recordset, 1), QStringLiteral("Flour"));
}
