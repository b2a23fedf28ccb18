/*
 * Feeds Palm database images to the parser and checks what comes out: header fields, record
 * bounds, ids and refusals. Most images are built whole by PalmFileWriter and then damaged or
 * altered in place with Put16 and Put32 at known header or entry offsets. They go through Parse,
 * which hands over a block of exactly the image's size so that an address sanitizer can catch
 * reads past the end. The last test goes through real paths instead, to cover the size limit and
 * things that are not regular files.
 */
#include "PalmBytes.h"
#include "PocketCookFixture.h"

#include "outside/CPalmDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace PalmBytes;

namespace {

// The block is freed on return, so tests that look at record bytes afterwards hold only if the
// database does not point into the input.
bool Parse(CPalmDatabase& database, const QByteArray& bytes)
{
    std::vector<uint8_t> exact = Exact(bytes);
    return database.ParseRecordDatabase(exact.data(), uint32_t(exact.size()));
}

// Passes the length explicitly, so a record with NUL bytes is compared whole and an empty one
// gives an empty array.
QByteArray RecordBytes(const CPalmRecord& record)
{
    return QByteArray(reinterpret_cast<const char*>(record.GetData()), record.GetLength());
}

QString TempFile(const QString& name)
{
    return TestHome::Path() + u'/' + name;
}

} // namespace

// The attributes start at 8 and not at zero, and ids start at 1, because an id of zero in a file
// means that none was given.
TEST(CPalmDatabaseTest, ANewDatabaseHoldsItsStartingValues)
{
    const CPalmDatabase database;
    EXPECT_TRUE(database.GetRecords().empty());
    EXPECT_EQ(database.GetAttributes(), 8);
    EXPECT_EQ(database.GetNextUniqueId(), 1u);
    EXPECT_EQ(database.GetName().GetLength(), 0u);
    EXPECT_EQ(database.FindRecord(1), nullptr);
}

TEST(CPalmDatabaseTest, TheHeaderIsReadBigEndianAndItsFourCharacterFieldsInFileOrder)
{
    QByteArray bytes = PalmFileWriter::Database("Ledgerly Shopping Tips", {});
    // The header fields are overwritten at their fixed offsets: attributes at 32, the three dates
    // at 36, 40 and 44, the modification number at 48 and the id seed at 68.
    Put16(bytes, 32, 0x0102);
    Put32(bytes, 36, 0);
    // Dates count seconds from the start of 1904: one day plus 3661 seconds is 2 January,
    // 01:01:01.
    Put32(bytes, 40, 86400 + 3661);
    // The largest 32-bit count must be read as unsigned and lands in 2040; read as signed it would
    // be one second before 1904.
    Put32(bytes, 44, 0xFFFFFFFF);
    Put32(bytes, 48, 77);
    Put32(bytes, 68, 0x01020304);
    CPalmDatabase database;
    ASSERT_TRUE(Parse(database, bytes));
    EXPECT_EQ(database.GetName().ToQString(), QStringLiteral("Ledgerly Shopping Tips"));
    EXPECT_EQ(database.GetAttributes(), 0x0102);
    EXPECT_EQ(database.GetVersion(), 0);
    EXPECT_EQ(database.GetCreationDate(), QDateTime(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(database.GetModificationDate(),
              QDateTime(QDate(1904, 1, 2), QTime(1, 1, 1), Qt::UTC));
    EXPECT_EQ(database.GetLastBackupDate(),
              QDateTime(QDate(2040, 2, 6), QTime(6, 28, 15), Qt::UTC));
    EXPECT_EQ(database.GetModificationNumber(), 77u);
    EXPECT_EQ(database.GetUniqueIdSeed(), 0x01020304u);
    const uint32_t type = database.GetType();
    const uint32_t creator = database.GetCreator();
    // Compares the bytes in memory, not the number, so the check holds on any byte order: these
    // two fields are kept as they stand in the file, while the other numbers are converted.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&type), 4), QByteArray("DATA"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&creator), 4), QByteArray("Thft"));

    // A name that fills its field has no NUL to end it.
    bytes.replace(0, 32, QByteArray(32, 'N'));
    CPalmDatabase full;
    ASSERT_TRUE(Parse(full, bytes));
    EXPECT_EQ(full.GetName().ToQString(), QString(32, u'N'));
}

TEST(CPalmDatabaseTest, RecordsRunFromTheirOffsetToTheNextAndTheLastToTheEnd)
{
    // The middle record is empty, so its offset equals that of the third, and equal neighbouring
    // offsets must be accepted.
    QByteArray bytes =
        PalmFileWriter::Database("Tips", {Record(1001, "first", 0x00), Record(1002, "", 0x80),
                                          Record(1003, "third!", 0x13)});
    CPalmDatabase database;
    ASSERT_TRUE(Parse(database, bytes));
    ASSERT_EQ(database.GetRecords().size(), 3u);
    EXPECT_EQ(RecordBytes(database.GetRecords()[0]), QByteArray("first"));
    EXPECT_EQ(RecordBytes(database.GetRecords()[1]), QByteArray());
    EXPECT_EQ(RecordBytes(database.GetRecords()[2]), QByteArray("third!"));
    for (const CPalmRecord& record : database.GetRecords()) {
        // The attribute bytes 0x00, 0x80 and 0x13 given in the file do not survive; each record
        // comes out with 0x40.
        EXPECT_EQ(record.GetAttributes(), 0x40u);
    }
    EXPECT_EQ(database.GetNextUniqueId(), 1004u);

    // A last record whose offset is the file's length has no bytes.
    Put32(bytes, OffsetField(2), uint32_t(bytes.size()));
    CPalmDatabase atEnd;
    ASSERT_TRUE(Parse(atEnd, bytes));
    // The second record started where the third did. With the third moved to the end of the file,
    // the second now runs over the bytes "third!".
    EXPECT_EQ(RecordBytes(atEnd.GetRecords()[1]), QByteArray("third!"));
    EXPECT_EQ(atEnd.GetRecords()[2].GetLength(), 0u);
}

// The next id stays one above the highest seen: after 1001 and 1002 it is 1003, which the record
// with id zero takes, leaving 1004. The later id 7 is lower and does not pull it back.
TEST(CPalmDatabaseTest, ARecordWithIdZeroTakesTheNextUniqueId)
{
    CPalmDatabase database;
    ASSERT_TRUE(
        Parse(database, PalmFileWriter::Database("Tips", {Record(1001, "a"), Record(1002, "b"),
                                                          Record(0, "c"), Record(7, "d")})));
    ASSERT_EQ(database.GetRecords().size(), 4u);
    EXPECT_EQ(database.GetRecords()[2].GetUniqueId(), 1003u);
    EXPECT_EQ(database.GetRecords()[3].GetUniqueId(), 7u);
    EXPECT_EQ(database.GetNextUniqueId(), 1004u);
}

// Ids may repeat in a file; both records are kept, and the search gives the earlier one.
TEST(CPalmDatabaseTest, FindRecordGivesTheFirstWithTheId)
{
    CPalmDatabase database;
    ASSERT_TRUE(
        Parse(database, PalmFileWriter::Database(
                            "Tips", {Record(5, "one"), Record(9, "two"), Record(5, "three")})));
    ASSERT_NE(database.FindRecord(5), nullptr);
    EXPECT_EQ(RecordBytes(*database.FindRecord(5)), QByteArray("one"));
    EXPECT_EQ(RecordBytes(*database.FindRecord(9)), QByteArray("two"));
    EXPECT_EQ(database.FindRecord(6), nullptr);
}

TEST(CPalmDatabaseTest, ABrokenFileIsRefusedWithoutReadingOutsideItsBytes)
{
    const QByteArray good = PalmFileWriter::Database(
        "Tips", {Record(1001, "first"), Record(1002, "second"), Record(1003, "third")});
    struct Case
    {
        const char* what;
        std::function<QByteArray()> bytes;
        bool accepted;
    };
    // The smallest accepted image is 80 bytes, a header without records. Offsets must not decrease
    // or pass the end, but a shortened last record or a first record that overlaps the header is
    // still taken.
    const std::vector<Case> cases = {
        {"79 bytes", [] { return PalmFileWriter::Database("Tips", {}).left(79); }, false},
        {"80 bytes, no records", [] { return PalmFileWriter::Database("Tips", {}); }, true},
        {"nothing", [] { return QByteArray(); }, false},
        {"entry table past the end",
         [good] {
             QByteArray bytes = good;
             // The record count is at 76. 65535 entries of 8 bytes would need 524280 bytes of
             // table, far more than the image has.
             Put16(bytes, 76, 0xFFFF);
             return bytes;
         },
         false},
        {"table cut in its last entry", [good] { return good.left(OffsetField(2) + 7); }, false},
        {"first offset past the end",
         [good] {
             QByteArray bytes = good;
             Put32(bytes, OffsetField(0), 0xFFFFFFF0);
             return bytes;
         },
         false},
        {"a later offset past the end",
         [good] {
             QByteArray bytes = good;
             // One past the length is the nearest refused value; an offset equal to the length is
             // an empty last record.
             Put32(bytes, OffsetField(2), uint32_t(bytes.size() + 1));
             return bytes;
         },
         false},
        {"decreasing offsets",
         [good] {
             QByteArray bytes = good;
             // The second record would start before the first, which would give the first a
             // negative length.
             Put32(bytes, OffsetField(1), 0);
             return bytes;
         },
         false},
        {"records cut at the end", [good] { return good.left(good.size() - 3); }, true},
        {"a record over the header",
         [good] {
             QByteArray bytes = good;
             // Zero is below the other offsets, so the order still holds and the first record
             // simply begins with the header's bytes.
             Put32(bytes, OffsetField(0), 0);
             return bytes;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPalmDatabase database;
        EXPECT_EQ(Parse(database, c.bytes()), c.accepted);
    }
    CPalmDatabase empty;
    // A null pointer is refused even though the length given with it is large enough for a header.
    EXPECT_FALSE(empty.ParseRecordDatabase(nullptr, 100));
}

TEST(CPalmDatabaseTest, ReadFileReadsARegularFileOfAtMostTheLargestSize)
{
    const QString path = TempFile(QStringLiteral("tips.pdb"));
    {
        // The block closes the file, which flushes its bytes to disk before ReadFile opens the
        // same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PalmFileWriter::Database("Tips", {Record(1001, QByteArray(10000, 'x'))}));
    }
    CPalmDatabase database;
    ASSERT_TRUE(database.ReadFile(path));
    ASSERT_NE(database.FindRecord(1001), nullptr);
    EXPECT_EQ(database.FindRecord(1001)->GetLength(), 10000u);

    // Grown past the largest size (sparse, so nothing is written).
    ASSERT_TRUE(QFile::resize(path, qint64(CPalmDatabase::kLargestFile) + 1));
    CPalmDatabase large;
    EXPECT_FALSE(large.ReadFile(path));

    // A missing path, a folder and a device are all refused. The device matters most, since
    // reading it to its end would never finish.
    for (const QString& other :
         {TempFile(QStringLiteral("missing.pdb")), TestHome::Path(), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(other.toStdString());
        CPalmDatabase none;
        EXPECT_FALSE(none.ReadFile(other));
    }
}
