/*
 * Builds small Palm databases, reads the tips out of them and compares the resulting map of titles
 * to texts. A tip is spread over two records: an index record, numbered from 1001 up, holds the
 * title and the ID of the record with the text. The first tests hand such records to ReadTips
 * through CPalmDatabase in memory; the last ones write files and go through FilePath and Load. A
 * map passed to Load is replaced when the file can be read and left untouched when it cannot.
 */
#include "PalmBytes.h"
#include "PocketCookFixture.h"

#include "outside/CPalmDatabase.h"
#include "outside/ShoppingTips.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace PalmBytes;

namespace {

// An index record: the title in 32 bytes, then the text record's ID.
QByteArray Index(const QByteArray& title, uint32_t textId)
{
    // Padded or cut to exactly 32 bytes, so the ID lies at offset 32 and the record has 36 bytes.
    // A title of 32 characters or more leaves no room for a NUL.
    QByteArray bytes = title.leftJustified(32, '\0', true);
    bytes.append(4, '\0');
    Put32(bytes, 32, textId);
    return bytes;
}

ShoppingTips::TipMap TipsOf(const std::vector<PalmFileWriter::Record>& records)
{
    // The parser gets a pointer and a size, so the buffer is kept in a local that outlives the
    // database.
    const std::vector<uint8_t> bytes = Exact(PalmFileWriter::Database("Tips", records));
    CPalmDatabase database;
    EXPECT_TRUE(database.ParseRecordDatabase(bytes.data(), uint32_t(bytes.size())));
    ShoppingTips::TipMap tips;
    ShoppingTips::ReadTips(database, tips);
    return tips;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // QFile does not create missing folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What a map holds before Load, so that a failed load can be told from one that empties the map.
const ShoppingTips::TipMap kOldTips = {{QStringLiteral("OLD"), QStringLiteral("kept")}};

} // namespace

TEST(ShoppingTipsTest, TheIndexRecordsFrom1001OnNameEachTitleAndItsText)
{
    // There is no record 1003, so the walk ends there and Bread at 1004 is not reached. The first
    // text is given 18 bytes, but it ends at its NUL after "cold.". The titles become upper-case
    // keys.
    const ShoppingTips::TipMap tips = TipsOf({
        Record(1001, Index("Milk", 2001)),
        Record(1002, Index("eggs", 2002)),
        Record(1004, Index("Bread", 2004)),
        Record(2001, QByteArray("Keep it cold.\0junk", 18)),
        Record(2002, "Check for cracks."),
        Record(2004, "Never read."),
    });
    EXPECT_EQ(tips,
              (ShoppingTips::TipMap{{"MILK", "Keep it cold."}, {"EGGS", "Check for cracks."}}));
}

TEST(ShoppingTipsTest, IndexRecordsThatNameNoTextAddNothingAndTheWalkGoesOn)
{
    // Record 1001 names a text that is not there, 1002 is one byte short of 36, and 1003 has no
    // title. The title in 1004 fills its 32 bytes without a NUL and is followed by the ID 0x07D2,
    // which is 2002. Some literals are split because a hex escape would otherwise swallow a
    // following letter or digit such as the c of "che".
    const ShoppingTips::TipMap tips = TipsOf({
        Record(1001, Index("Milk", 3000)),
        Record(1002, Index("Eggs", 2002).left(35)),
        Record(1003, Index("", 2002)),
        Record(1004, QByteArray(32, 'T') + QByteArray("\0\0\x07\xD2", 4)),
        Record(1005, Index("milk", 2005)),
        Record(1006, Index("Cr\xE8me fra\xEE"
                           "che",
                           2006)),
        Record(2002, "unused"),
        Record(2005, "A later title of the same key wins."),
        Record(2006, QByteArray("\x93"
                                "Cold\x94 \x80"
                                "5",
                                9)),
    });
    EXPECT_EQ(tips, (ShoppingTips::TipMap{
                        {QString(32, u'T'), "unused"},
                        {"MILK", "A later title of the same key wins."},
                        {QStringLiteral("CR\u00c8ME FRA\u00ceCHE"),
                         QStringLiteral("\u201cCold\u201d \u20ac5")},
                    }));
}

TEST(ShoppingTipsTest, FindIgnoresLetterCaseAndSkipsNamesLongerThanEveryTitle)
{
    const ShoppingTips::TipMap tips = {{QStringLiteral("MILK"), QStringLiteral("Keep it cold.")},
                                       {QStringLiteral("STRASSE"), QStringLiteral("Cross.")}};
    ASSERT_NE(ShoppingTips::Find(tips, QStringLiteral("mIlK")), nullptr);
    EXPECT_EQ(*ShoppingTips::Find(tips, QStringLiteral("mIlK")), QStringLiteral("Keep it cold."));
    // Upper-casing turns ß into SS, so the six characters of the name match the seven of STRASSE.
    EXPECT_NE(ShoppingTips::Find(tips, QStringLiteral("Stra\u00dfe")), nullptr);
    EXPECT_EQ(ShoppingTips::Find(tips, QStringLiteral("Milks")), nullptr);
    EXPECT_EQ(ShoppingTips::Find(tips, QString(1'000'000, u'M')), nullptr);
    EXPECT_EQ(ShoppingTips::Find({}, QStringLiteral("Milk")), nullptr);
}

TEST(ShoppingTipsTest, TheTipsFileIsFoundInTheFirstDataFolderThatHoldsIt)
{
    const QString home = TestHome::Path() + QStringLiteral("/.local/share/Thriftwell");
    const QString shared = TestHome::Path() + QStringLiteral("/share/Thriftwell");
    const QString name = QStringLiteral("/Ledgerly Shopping Tips.PDB");
    // A copy in the home folder would be found first and hide the shared one.
    QFile::remove(home + name);
    // One byte is enough, since FilePath looks for the file and does not read it.
    WriteFile(shared + name, "x");
    EXPECT_EQ(ShoppingTips::FilePath(), shared + name);
    WriteFile(home + name, "x");
    EXPECT_EQ(ShoppingTips::FilePath(), home + name);
}

TEST(ShoppingTipsTest, ATipsFileThatCannotBeReadLeavesTheTipsAsTheyWere)
{
    const QByteArray good = PalmFileWriter::TipsDatabase(
        {{QStringLiteral("Milk"), QStringLiteral("Keep it \"cold\".")},
         {QStringLiteral("Eggs"), QStringLiteral("Check for cracks.")}});
    const QString path = TestHome::Path() + QStringLiteral("/tips.pdb");
    struct Case
    {
        const char* what;
        // A function, so that the 100 MB case is built only when its turn comes and is released
        // after writing.
        std::function<QByteArray()> bytes;
        bool loaded;
        ShoppingTips::TipMap tips;
    };
    // A double quote in a text appears in the map as %quot;.
    const ShoppingTips::TipMap both = {{"MILK", "Keep it %quot;cold%quot;."},
                                       {"EGGS", "Check for cracks."}};
    // A Palm database has a 78-byte header and then 8 bytes for each record, so a cut at 60 falls
    // in the header and one at 90 in the second entry. Taking two bytes off the end removes the
    // last text's NUL and its period, and the file still loads.
    const std::vector<Case> cases = {
        {"whole", [good] { return good; }, true, both},
        {"cut in the header", [good] { return good.left(60); }, false, kOldTips},
        {"cut in the entry table", [good] { return good.left(90); }, false, kOldTips},
        {"cut in a record", [good] { return good.left(good.size() - 30); }, false, kOldTips},
        {"the last text cut, without its NUL",
         [good] { return good.left(good.size() - 2); },
         true,
         {{"MILK", "Keep it %quot;cold%quot;."}, {"EGGS", "Check for cracks"}}},
        {"entry table past the end",
         [good] {
             QByteArray bytes = good;
             // The record count is at offset 76; 4000 entries would need 32000 bytes.
             Put16(bytes, 76, 4000);
             return bytes;
         },
         false, kOldTips},
        {"decreasing offsets",
         [good] {
             QByteArray bytes = good;
             // The fourth record would now begin before the third.
             Put32(bytes, OffsetField(3), 100);
             return bytes;
         },
         false, kOldTips},
        {"no NUL in a title",
         [good] {
             QByteArray bytes = good;
             // The first entry tells where the first title lies. Replacing 32 bytes by 32 keeps
             // the other offsets right.
             const int title = int(qFromBigEndian<uint32_t>(bytes.constData() + OffsetField(0)));
             bytes.replace(title, 32, QByteArray(32, 'M'));
             return bytes;
         },
         true,
         {{QString(32, u'M'), "Keep it %quot;cold%quot;."}, {"EGGS", "Check for cracks."}}},
        {"a 100 MB record", [good] { return good + QByteArray(100 * 1024 * 1024, 'x'); }, false,
         kOldTips},
        {"empty", [] { return QByteArray(); }, false, kOldTips},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(path, c.bytes());
        // A fresh copy for each case, so that no result carries over into the next.
        ShoppingTips::TipMap tips = kOldTips;
        EXPECT_EQ(ShoppingTips::Load(path, tips), c.loaded);
        EXPECT_EQ(tips, c.tips);
    }
    // A missing file is treated like an unreadable one.
    QFile::remove(path);
    ShoppingTips::TipMap tips = kOldTips;
    EXPECT_FALSE(ShoppingTips::Load(path, tips));
    EXPECT_EQ(tips, kOldTips);
}
