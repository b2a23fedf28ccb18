/*
 * Saves the list and the catalogue with WriteListFile, reads the file back with ReadListFile and
 * checks that nothing is lost, or that a damaged file settles after one save. Restart empties the
 * registry, the list and the disk, so what is found afterwards comes from the bytes read next;
 * saved bytes must be fetched before it, as it deletes the storage file. SaveAndReload empties
 * only the list and leaves the catalogue.
 */
#include "StorageFixture.h"

#include "core/ListFileFormat.h"

#include <QSet>

#include "RecordListBytes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const QString kItems = "Software\\Kestrune\\Pelmora\\Items";
const QString kHeader = "Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n";

class RoundTrip : public StorageFixture
{
protected:
    // A new start: an empty registry and list, no storage file.
    void Restart()
    {
        // The order matters: the data object goes before the registry store it works on is shut
        // down, and the new one is made last, when the old files are gone.
        data.reset();
        RegistryStore::Shutdown();
        RemoveStoreFiles();
        QFile::remove(StorageLocalPath());
        boxes.Clear();
        data = std::make_unique<CShopListData>(host);
    }
    void ReadStorage(const QByteArray& bytes)
    {
        WriteBytes(StorageLocalPath(), bytes);
        data->ReadListFile();
    }
    // Saves the list and reads the saved file into an empty list; the saved bytes.
    QByteArray SaveAndReload()
    {
        EXPECT_TRUE(data->WriteListFile());
        const QByteArray saved = ReadBytes(StorageLocalPath());
        // Items still on the list would turn their own lines into duplicates, and the reload would
        // prove nothing.
        data->ItemList().RemoveAll();
        data->ReadListFile();
        return saved;
    }
    // Reads a storage file, saves, reads the saved file and saves again: the
    // two saves must be the same.
    void ExpectFixedPoint(const QByteArray& file, const char* what)
    {
        ReadStorage(file);
        // A damaged file may change in the first save, so the input is not compared. From then on
        // nothing may move.
        const QString first = Text(SaveAndReload());
        ASSERT_TRUE(data->WriteListFile()) << what;
        EXPECT_EQ(Text(ReadBytes(StorageLocalPath())), first) << what;
    }
    static QString Text(const QByteArray& bytes)
    {
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                  bytes.size() / 2);
    }
    static QByteArray StorageFile(const QString& lines)
    {
        return ListFileFormat::Encode(kHeader + lines);
    }
    static CQvRegistry ItemKey(const QString& name)
    {
        CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        return CQvRegistry::Child(items.GetKey(), name, false);
    }
    int UnableToLoadMessages() const { return MessagesOf(65052, MsgButtons::Ok); }
};

// Names with each character from U+0020 to U+00FF inside, a sample above,
// and the characters the rules remove.
QStringList NamesWithEveryCharacter()
{
    QStringList names;
    for (char16_t c = 0x20; c <= 0xFF; ++c) {
        // The number keeps names apart that differ only in letter case, such as "Item 65 Az" and
        // "Item 97 az", or that lose their special character. The z keeps that character off the
        // end of the name.
        names << QStringLiteral("Item %1 ").arg(int(c)) + QChar(c) + u'z';
    }
    // U+0A0D and U+0D0A consist of the two bytes of a line break, so a search by bytes instead of
    // UTF-16 units would split the line there. The last sample takes two units.
    const QString above[] = {QString(QChar(0x100)),  QString(QChar(0x17B)),
                             QString(QChar(0xA0D)),  QString(QChar(0xD0A)),
                             QString(QChar(0x2028)), QString(QChar(0x20AC)),
                             QString(QChar(0x4E2D)), QString(QChar(0xFEFF)),
                             QString(QChar(0xFFFD)), QString::fromUtf8("\xF0\x9F\x8D\x8E")};
    for (const QString& sample : above) {
        names << QStringLiteral("Above %1 ").arg(sample.front().unicode(), 4, 16) + sample + u'z';
    }
    for (const char16_t removed : {u'\0', u'\t', u'\n', u'\r'}) {
        names << QStringLiteral("Removed %1 ").arg(int(removed)) + QChar(removed) + u'z';
    }
    names << "Apples, red"
          << "\"Jam\" 'n' Toast";
    return names;
}

} // namespace

TEST_F(RoundTrip, NamesComeBackAsTheyWereSaved)
{
    QStringList onList;
    QSet<QString> catalogue;
    for (const QString& name : NamesWithEveryCharacter()) {
        const QString unit = "u" + name;
        CShopItem listed("L " + name, 1.0f, 1.0f, &unit, false, false, false, false);
        // The expected name is taken from the item, because the constructor already cleans it and
        // removes the comma, for example.
        onList << listed.GetName();
        catalogue << listed.GetName();
        data->ItemList().AddTail(listed);
        CShopItem memorized("M " + name, 2.0f, 0.0f, &unit, false, false, false, false);
        data->MemorizeItem(memorized);
        catalogue << memorized.GetName();
    }
    EXPECT_TRUE(onList.contains("L Apples red")) << "a name loses its comma where it enters";
    ASSERT_TRUE(data->WriteListFile());
    // Only the file carries the names to the next start.
    const QByteArray saved = ReadBytes(StorageLocalPath());
    Restart();
    ReadStorage(saved);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(ListNames(), onList);
    const QStringList keys = SubKeys(kItems);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), catalogue);
    for (const CShopItem& item : data->ItemList()) {
        // mid(2) drops the prefix "L ": the item "L Item 65 Az" has the unit "uItem 65 Az". This
        // holds only if units are cleaned by the same rules as names.
        EXPECT_EQ(item.GetUnit(), "u" + item.GetName().mid(2)) << item.GetName().toStdString();
    }
}

TEST_F(RoundTrip, ATaxableItemPricedZeroStaysTaxable)
{
    const QString unit;
    data->ItemList().AddTail(CShopItem("Tea", 0.0f, 1.0f, &unit, false, false, true, false));
    Memorize("Salt", 0, "", "", true);
    ASSERT_TRUE(data->WriteListFile());
    const QByteArray saved = ReadBytes(StorageLocalPath());
    // The minus sign marks a taxable item, so zero has to be written as -0. A reader cannot find
    // it by testing price < 0, which is false for -0.0.
    EXPECT_TRUE(Text(saved).contains("\"Tea\",\"\",1.000000,-0.000000,"));
    Restart();
    ReadStorage(saved);
    ASSERT_NE(Item("Tea"), nullptr);
    EXPECT_TRUE(Item("Tea")->IsTaxable());
    EXPECT_EQ(ItemKey("Salt").ReadDword("Taxable", 0xDEF0), 1u);
}

TEST_F(RoundTrip, LinesThatReadingWouldRefuseAreNeverWritten)
{
    const QString unit = "kg";
    // The first four break a rule of the reader: quantity over 1000, price over 100000, and two
    // names of which nothing is left. If written, the first of them would stop the next read and
    // cost all lines after it.
    for (const auto& [name, price, quantity] :
         {std::tuple{"Heavy", 1.0f, 2000.0f}, std::tuple{"Dear", 200000.0f, 1.0f},
          std::tuple{"(Once)", 1.0f, 1.0f}, std::tuple{" \v ", 1.0f, 1.0f},
          std::tuple{"Tea", 1.0f, 1.0f}}) {
        data->ItemList().AddTail(
            CShopItem(name, price, quantity, &unit, false, false, false, false));
    }
    Memorize("Gold", 0xFFFFFFFFu, "oz", "");
    Memorize("Salt", 99, "box", "");
    const QString saved = Text(SaveAndReload());
    EXPECT_EQ(UnableToLoadMessages(), 0);
    EXPECT_EQ(ListNames(), QStringList{"Tea"});
    EXPECT_FALSE(saved.contains("2000.000000")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("200000.000000")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("Gold")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\"Salt\",\"box\",0.000000,0.990000,")) << saved.toStdString();
}

TEST_F(RoundTrip, ANameIsWrittenOnceAndAZeroQuantityAsTheCatalogueHasIt)
{
    // The old record file appends every record, whatever its quantity and name.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ReadStorage(RecordListBytes(300, "Milk", 2.0f, "gal", 3.19f, 1, 0) +
                RecordListBytes(300, "MILK", 1.0f, "pint", 1.0f, 0, 0) +
                RecordListBytes(300, "Tea", 0.0f, "box", 1.5f, 0, 0) +
                RecordListBytes(300, "Jam", nan, "jar", nan, 0, 0));
    EXPECT_EQ(ListNames(), (QStringList{"Milk", "MILK", "Tea", "Jam"}));
    const QString saved = Text(SaveAndReload());
    // MILK is dropped as the same name. Jam and Tea follow in the order of their names, without
    // box or 1.5, since reading records had put neither into the catalogue.
    EXPECT_EQ(saved, kHeader + "\"Milk\",\"gal\",2.000000,3.190000,1,0,\"+*(  )+\"\r\n"
                               "\"Jam\",\"\",0.000000,0.000000,0,0,\"+*(  )+\"\r\n"
                               "\"Tea\",\"\",0.000000,0.000000,0,0,\"+*(  )+\"\r\n");
    EXPECT_EQ(ListNames(), QStringList{"Milk"});
    ASSERT_TRUE(data->WriteListFile());
    EXPECT_EQ(Text(ReadBytes(StorageLocalPath())), saved);
}

TEST_F(RoundTrip, DamagedFilesSaveAsTheyWillBeReadBack)
{
    // The expected names are those after the reload. A quantity of 0.0000004 is above 0 when first
    // read, but six decimals write it as 0.000000, and the reload leaves Tea in the catalogue
    // only. The _qs literals carry their length and so keep the NULs inside.
    const struct
    {
        const char* what;
        QByteArray file;
        QStringList onList;
        QStringList catalogue;
    } cases[] = {
        {"NUL inside names",
         StorageFile(u"\"A\0B\",\"u\",1,1,0,0,\"\"\r\n"
                     "\"C\0D\",\"lb\",0,2.5,0,0,\"+Fi\0sh+\"\r\n"_qs),
         {"AB"},
         {"AB", "CD"}},
        {"a name that begins with NUL",
         StorageFile(u"\"\0Milk\",\"\",1,1,0,0,\"\"\r\n"_qs),
         {"Milk"},
         {"Milk"}},
        {"a quantity written as 0.000000",
         StorageFile("\"Tea\",\"\",0.0000004,1,1,0,\"\"\r\n\"Jam\",\"\",1,1,0,0,\"\"\r\n"),
         {"Jam"},
         {"Jam", "Tea"}},
        {"a price of 99999.99",
         StorageFile(
             "\"Big\",\"\",0.000000,99999.990000,0,0,\"\"\r\n\"Jam\",\"\",1,1,0,0,\"\"\r\n"),
         {"Jam"},
         {"Big", "Jam"}},
        {"a space after a broken quote",
         StorageFile("Milk ',gal,1,1,0,0,x\r\n"),
         {"Milk"},
         {"Milk"}},
        {"a header ending in NUL",
         ListFileFormat::Encode(kHeader.chopped(2) + u"\0\r\n\"Jam\",\"\",1,1,0,0,\"\"\r\n"_qs),
         {"Jam"},
         {"Jam"}},
    };
    for (const auto& c : cases) {
        Restart();
        ExpectFixedPoint(c.file, c.what);
        EXPECT_EQ(ListNames(), c.onList) << c.what;
        EXPECT_EQ(SubKeys(kItems), c.catalogue) << c.what;
        EXPECT_EQ(UnableToLoadMessages(), 0) << c.what;
    }
}

TEST_F(RoundTrip, ANulInsideANameIsRemovedAndCutsNothing)
{
    ReadStorage(StorageFile(u"\"C\0D\",\"l\0b\",0,2.5,0,0,\"+Fi\0sh+\"\r\n"_qs));
    EXPECT_EQ(SubKeys(kItems), QStringList{"CD"});
    CQvRegistry key = ItemKey("CD");
    EXPECT_EQ(key.ReadDword("Price", 0), 250u);
    EXPECT_EQ(key.ReadString("Unit", nullptr).ToQString(), "lb");
    // The file gave no part in brackets, so the blank one is put in front of Fish.
    EXPECT_EQ(key.ReadString("Categories", nullptr).ToQString(), "+*(  )+Fish+");
    EXPECT_EQ(SubKeys("Software\\Kestrune\\Pelmora\\Categories"), QStringList{"Fish"});
}

TEST_F(RoundTrip, AStoredPriceOf99999_99SurvivesEverySave)
{
    // A float cannot hold 99999.99; the nearest one is 99999.9921875. Turning it back into cents
    // has to give 9999999 each time, or the price would drift from save to save.
    Memorize("Big", 9999999, "", "");
    data->ItemList().AddTail(CShopItem("Jam", 1.0f, 1.0f, nullptr, false, false, false, false));
    for (int save = 0; save < 3; ++save) {
        SaveAndReload();
        EXPECT_EQ(ItemKey("Big").ReadDword("Price", 0), 9999999u) << save;
    }
}
