/*
 * Feeds hand-made files to CShopListData::ReadListFile and checks what it leaves in the list, the
 * registry catalogue and the message boxes. Import passes a path and so gets the text reader;
 * ReadStorage replaces the storage file and passes none, which lets the same call take the bytes
 * as a binary record list too. The list, boxes, host counters and sleeps belong to the fixture and
 * go on filling through a test, so a test that reads several times empties what it counts next or
 * allows for the earlier reads.
 */
#include "StorageFixture.h"

#include "core/ListFileFormat.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "RecordListBytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kItems = "Software\\Kestrune\\Pelmora\\Items";

class ReadList : public StorageFixture
{
protected:
    // Reads `bytes` as an imported file (the text form).
    bool Import(const QByteArray& bytes)
    {
        const QString path = DocumentsFile("import.csv");
        WriteBytes(path, bytes);
        return data->ReadListFile(&path);
    }
    bool ReadStorage(const QByteArray& bytes)
    {
        // Goes to the local file behind the storage path. Records are read from it only by a call
        // without a path or with the storage path itself, whatever its letter case.
        WriteBytes(StorageLocalPath(), bytes);
        return data->ReadListFile();
    }
    // Counts the boxes with text 65052 and a lone OK button. The record reader shows one even at
    // the normal end of its data, so 1 is no sign of failure there.
    int UnableToLoadMessages() const { return MessagesOf(65052, MsgButtons::Ok); }
    // Boxes that said the import stopped at `line` of import.csv.
    int ImportStoppedAt(int line) const
    {
        // QString::arg fills the lowest numbered marker first, so the path has the lower number
        // and the line the higher, although the line comes first in the sentence.
        const QString text =
            Resources::LoadString(64033).arg(DocumentsFile("import.csv")).arg(line);
        return int(boxes.messages.count(text));
    }
    // Opens the catalogue key of an item. For a name without one the result reports IsOpen() as
    // false, which shows that the item was not remembered.
    static CQvRegistry ItemKey(const QString& name)
    {
        CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        return CQvRegistry::Child(items.GetKey(), name, false);
    }
    void Add(const QString& name, float quantity = 1.0f)
    {
        data->ItemList().AddTail(
            CShopItem(name, 1.0f, quantity, nullptr, false, false, false, false));
    }
};

} // namespace

TEST_F(ReadList, TextFormFillsListAndCatalogue)
{
    Add("Eggs");
    // "(Once)" in either letter case is cut from the name and makes a one-time item, a minus
    // before the price means taxable, and quantity 0 sends the item to the catalogue instead of
    // the list. The second Name line has to be skipped as a header. "eggs" and "MILK" are
    // duplicates of items that are on the list by then.
    const QByteArray file =
        "Name, Unit, Qty, Price, Coupon, Purchased, Categories\n"
        "\"Milk\",\"gal\",2.000000,-3.190000,1,0,\"+*(03)+Dairy+Produce(12)+\"\n"
        "\"eggs\",\"doz\",1.000000,2.000000,0,0,\"+Farm+\"\n"
        "\"Bread(Once)\",\"loaf\",1,1.5,0,1,\"\"\n"
        "Name,,,,,,Categories\n"
        "\"Caviar (once)\",\"jar\",0.000000,99.000000,0,0,\"+Deli+\"\n"
        "\"Cheese\",\"lb\",0.000000,-4.5,0,0,\"+*(07)+Dairy+\"\n"
        "\"MILK\",\"pint\",5,1,0,0,\"+Other+\"\n";
    EXPECT_TRUE(Import(file));
    EXPECT_EQ(host.tipLoads, 1);
    EXPECT_EQ(host.pocketCookImports, 1);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(ListNames(), (QStringList{"Eggs", "Milk", "Bread"}));

    const CShopItem* milk = Item("Milk");
    EXPECT_EQ(milk->GetUnit(), "gal");
    EXPECT_EQ(milk->GetQuantity(), 2.0f);
    EXPECT_EQ(milk->GetPrice(), 3.19f);
    EXPECT_TRUE(milk->IsTaxable());
    EXPECT_TRUE(milk->IsCoupon());
    EXPECT_FALSE(milk->IsPurchased());
    EXPECT_EQ(milk->GetCategories(true), "+*(03)+Dairy+Produce(12)+");
    const CShopItem* bread = Item("Bread");
    EXPECT_TRUE(bread->IsOneTime());
    EXPECT_TRUE(bread->IsPurchased());
    EXPECT_FALSE(ItemKey("Bread").IsOpen()) << "one-time items get no catalogue key";

    // Quantity 0: the catalogue only, one-time items included.
    CQvRegistry cheese = ItemKey("Cheese");
    // Prices are stored in cents and without the sign: -4.5 gives 450, and the minus goes to
    // Taxable.
    EXPECT_EQ(cheese.ReadDword("Price", 0xDEF0), 450u);
    EXPECT_EQ(cheese.ReadDword("Taxable", 0xDEF0), 1u);
    EXPECT_EQ(cheese.ReadString("Unit", nullptr).ToQString(), "lb");
    EXPECT_EQ(cheese.ReadString("Categories", nullptr).ToQString(), "+*(07)+Dairy+");
    // Caviar is a one-time item like Bread, yet it has a key: with quantity 0 the catalogue is the
    // only place that keeps it.
    EXPECT_EQ(ItemKey("Caviar").ReadDword("One Time", 0xDEF0), 1u);

    // Lines of items already on the list add nothing, not even their categories.
    EXPECT_EQ(SubKeys("Software\\Kestrune\\Pelmora\\Categories"),
              (QStringList{"Dairy", "Deli", "Produce"}));
    // doz and pint are missing because their lines were duplicates. loaf is stored although Bread,
    // a one-time item, has no key of its own.
    EXPECT_EQ(SubKeys("Software\\Kestrune\\Pelmora\\Units"),
              (QStringList{"gal", "jar", "lb", "loaf"}));
}

TEST_F(ReadList, ValuesOutOfBoundsStopTheRead)
{
    // The limits themselves pass: a price of 100000 and a quantity of 1000 are read, while
    // 100000.01 with either sign, 1001 and -1 are not. A name must not be empty, nor become so
    // when "(Once)" is cut off. 1e9999 is too large for a float and stops the read as well.
    const struct
    {
        const char* bad;
        bool stops;
    } cases[] = {
        {"\"A\",\"\",1,100000,0,0,\"\"\n", false},   {"\"A\",\"\",1000,1,0,0,\"\"\n", false},
        {"\"A\",\"\",1,100000.01,0,0,\"\"\n", true}, {"\"A\",\"\",1,-100000.01,0,0,\"\"\n", true},
        {"\"A\",\"\",1001,1,0,0,\"\"\n", true},      {"\"A\",\"\",-1,1,0,0,\"\"\n", true},
        {"\"\",\"\",1,1,0,0,\"\"\n", true},          {"\"(Once)\",\"\",1,1,0,0,\"\"\n", true},
        {"\"A\",\"\",1e9999,1,0,0,\"\"\n", true},
    };
    for (const auto& c : cases) {
        // The cases reuse the names First, A and Last. Left on the list, they would be dropped as
        // duplicates and the count of 3 could not be reached.
        data->ItemList().RemoveAll();
        boxes.Clear();
        host.pocketCookImports = 0;
        EXPECT_TRUE(Import(QByteArray("\"First\",\"\",1,1,0,0,\"\"\n") + c.bad +
                           "\"Last\",\"\",1,1,0,0,\"\"\n"))
            << c.bad;
        EXPECT_EQ(ImportStoppedAt(2), c.stops ? 1 : 0) << c.bad;
        EXPECT_EQ(boxes.messages.size(), c.stops ? 1 : 0) << c.bad;
        EXPECT_EQ(data->ItemList().GetCount(), c.stops ? 1 : 3) << c.bad;
        EXPECT_EQ(host.pocketCookImports, 1) << c.bad;
    }
}

TEST_F(ReadList, LineEnds)
{
    // LF: an empty line is skipped, and a last line without its line break is lost.
    EXPECT_TRUE(
        Import("\"A\",\"\",1,1,0,0,\"\"\n\n\"B\",\"\",1,1,0,0,\"\"\n\"C\",\"\",1,1,0,0,\"\""));
    EXPECT_EQ(ListNames(), (QStringList{"A", "B"}));
    EXPECT_TRUE(boxes.messages.empty());
    // CR LF: an empty line still holds its CR and stops the read.
    EXPECT_TRUE(Import("\"D\",\"\",1,1,0,0,\"\"\r\n\r\n\"E\",\"\",1,1,0,0,\"\"\r\n"));
    // A and B are left from the first import, as the list was not emptied. D came before the line
    // that stopped the read, E after it.
    EXPECT_EQ(ListNames(), (QStringList{"A", "B", "D"}));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages.front(),
              "Line 2 of " + DocumentsFile("import.csv") +
                  " could not be read, so it and the lines after it were not imported.");
}

TEST_F(ReadList, MissingFieldsRepeatTheLast)
{
    // The line ends after its third field, so price, coupon, purchased and categories all take the
    // text 2. That gives the price 2.0 and the category "+2+", but neither flag, since 2 does not
    // set one as 1 does.
    EXPECT_TRUE(Import("Milk, gal, 2\n"));
    const CShopItem* milk = Item("Milk");
    ASSERT_NE(milk, nullptr);
    EXPECT_EQ(milk->GetUnit(), "gal");
    EXPECT_EQ(milk->GetQuantity(), 2.0f);
    EXPECT_EQ(milk->GetPrice(), 2.0f);
    EXPECT_FALSE(milk->IsCoupon());
    EXPECT_FALSE(milk->IsPurchased());
    EXPECT_EQ(milk->GetCategories(false), "+2+");
}

TEST_F(ReadList, EncodingsOfOtherPrograms)
{
    const QString zurek = QString::fromUtf8("Żurek");
    const QString line = QString::fromUtf8("\"Żurek\",\"słoik\",1,2.5,0,0,\"+Zupy+\"\r\n");
    // Byte E8 announces a UTF-8 character of three bytes, but an m follows. The line is therefore
    // no valid UTF-8 and has to be taken as ISO 8859-1.
    const QString latin = QString::fromLatin1("\"Cr\xE8me\",\"pot\",1,1,0,0,\"\"\r\n");
    const struct
    {
        const char* what;
        QByteArray bytes;
        QString name;
    } cases[] = {
        {"UTF-16, as written", ListFileFormat::Encode(u"Name\r\n"_qs + line), zurek},
        {"UTF-16 with mark", "\xFF\xFE" + ListFileFormat::Encode(line), zurek},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + line.toUtf8(), zurek},
        {"UTF-8 without mark", line.toUtf8(), zurek},
        {"ISO 8859-1", latin.toLatin1(), QString::fromLatin1("Cr\xE8me")},
    };
    for (const auto& c : cases) {
        data->ItemList().RemoveAll();
        EXPECT_TRUE(Import(c.bytes)) << c.what;
        EXPECT_EQ(ListNames(), QStringList{c.name}) << c.what;
        EXPECT_TRUE(ItemKey(c.name).IsOpen()) << c.what;
        if (c.name == zurek) {
            EXPECT_EQ(Item(zurek)->GetUnit(), QString::fromUtf8("słoik")) << c.what;
        }
    }
}

TEST_F(ReadList, DuplicatesIgnoreCaseAsFindItemDoes)
{
    const QStringList onList{"Apples", QString::fromUtf8("ÉCLAIR"), QString::fromUtf8("Straße"),
                             QString::fromUtf8("ΣΟΦΙΑ")};
    for (const QString& name : onList) {
        Add(name);
    }
    const QStringList incoming{"APPLES", QString::fromUtf8("éclair"), "STRASSE",
                               QString::fromUtf8("σοφια"), QString::fromUtf8("σοφιας")};
    QString file;
    for (const QString& name : incoming) {
        file += '"' + name + "\",\"\",1,1,0,0,\"\"\r\n";
    }
    QStringList expected = onList;
    // FindItem is asked before the import, so the expected list follows its own idea of equal
    // names instead of a fixed answer for cases such as ß against SS. Asked afterwards, it would
    // find every incoming name.
    for (const QString& name : incoming) {
        if (!data->ItemList().FindItem(name)) {
            expected << name;
        }
    }
    EXPECT_TRUE(Import(file.toUtf8()));
    EXPECT_EQ(ListNames(), expected);
}

TEST_F(ReadList, MissingFileFailsAtOnce)
{
    const QString missing = DocumentsFile("nothing.csv");
    EXPECT_FALSE(data->ReadListFile(&missing));
    EXPECT_EQ(host.pocketCookImports, 0);
    EXPECT_FALSE(data->ReadListFile());
    EXPECT_TRUE(sleeps.empty()) << "a missing file is not waited for";
    EXPECT_EQ(host.tipLoads, 2);
    EXPECT_EQ(host.pocketCookImports, 1) << "a first start still takes Pocket Cook's list over";
}

TEST_F(ReadList, LockedFileIsRetriedForFiveSeconds)
{
    const QString path = DocumentsFile("locked.csv");
    WriteBytes(path, "\"A\",\"\",1,1,0,0,\"\"\n");
    // A flock belongs to the open file description, so this handle keeps the reader out although
    // both are in the same process. Opening for reading is enough to take LOCK_EX.
    const int holder = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    EXPECT_FALSE(data->ReadListFile(&path));
    // 50 pauses of 100 ms make up the five seconds, after which the reader gives up.
    EXPECT_EQ(sleeps.size(), 50u);
    EXPECT_TRUE(std::all_of(sleeps.begin(), sleeps.end(), [](uint32_t ms) { return ms == 100; }));
    EXPECT_EQ(data->ItemList().GetCount(), 0);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages.front(),
              "Unable to read the file.\n\n" + path + "\nAnother program is using the file.");

    // The other writer lets go after three tries.
    sleeps.clear();
    // The hook runs after the pause has been counted. At the third pause it closes the handle,
    // which frees the lock, and the next try succeeds without a fourth pause. The count has to
    // start from zero for this.
    onSleep = [&] {
        if (sleeps.size() == 3) {
            ::close(holder);
        }
    };
    EXPECT_TRUE(data->ReadListFile(&path));
    EXPECT_EQ(sleeps.size(), 3u);
    EXPECT_EQ(ListNames(), QStringList{"A"});
}

TEST_F(ReadList, ShortFilesAreNoListFiles)
{
    // None of these has the four characters of Name. The UTF-16 one is given with its length 6,
    // because its first NUL would otherwise end it. The last literal is split because a, b and c
    // are hex digits and would be drawn into the escape \xBF.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("N"), QByteArray("Nam"), QByteArray("N\0a\0m\0", 6),
          QByteArray("\xEF\xBB\xBF"
                     "abc")}) {
        EXPECT_FALSE(Import(bytes)) << bytes.toHex().constData();
    }
    EXPECT_EQ(host.pocketCookImports, 0);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(ReadList, RecordListStorageFile)
{
    // The first argument is the value a record begins with: 300 and 1000 are accepted, 2000
    // further down is not. Name, quantity, unit, price, coupon and purchased follow.
    const QByteArray two = RecordListBytes(300, "Milk", 2.0f, "gal", 3.19f, 1, 0) +
                           RecordListBytes(1000, "Milk", 0.0f, "", 1.0f, 0, 1);
    EXPECT_TRUE(ReadStorage(two));
    EXPECT_EQ(ListNames(), (QStringList{"Milk", "Milk"})) << "no check of duplicates";
    const CShopItem& first = data->ItemList().begin().operator*();
    EXPECT_EQ(first.GetQuantity(), 2.0f);
    EXPECT_EQ(first.GetUnit(), "gal");
    EXPECT_TRUE(first.IsCoupon());
    EXPECT_FALSE(first.IsTaxable());
    // This record has quantity 0 and is on the list all the same, where a text line would go to
    // the catalogue only.
    EXPECT_TRUE(std::next(data->ItemList().begin())->IsPurchased());
    // Even the normal end of the data shows the message.
    EXPECT_EQ(UnableToLoadMessages(), 1);
    EXPECT_EQ(host.pocketCookImports, 1);
    // Reading records fills the list but does not store their units, so gal is not found here.
    EXPECT_TRUE(SubKeys("Software\\Kestrune\\Pelmora\\Units").isEmpty());

    // A bad record ends the read without take-over; the file is kept as it
    // was before anything can write over it.
    data->ItemList().RemoveAll();
    boxes.Clear();
    const QByteArray bad = RecordListBytes(300, "Tea", 1, "box", 1, 0, 0) +
                           RecordListBytes(2000, "Bad", 1, "", 1, 0, 0);
    // The result is false although Tea was added: what came before the bad record stays on the
    // list.
    EXPECT_FALSE(ReadStorage(bad));
    EXPECT_EQ(ListNames(), QStringList{"Tea"});
    EXPECT_EQ(host.pocketCookImports, 1);
    const QStringList copies =
        QDir(DataPaths::DocumentsDir()).entryList({"Pelmora.unread-*.PLMA"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(ReadBytes(DocumentsFile(copies.front())), bad);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages.front(), "Only part of " + StorageLocalPath() +
                                          " could be read: line 2 and the lines after it are not "
                                          "on the list. The file as it was is kept in " +
                                          DocumentsFile(copies.front()) + ".");

    // A first record value below 256 makes the file look like UTF-16: narrowed, it is unreadable.
    data->ItemList().RemoveAll();
    // In little-endian order 3 begins with the bytes 03 00, as a UTF-16 character can, while 300
    // begins with 2C 01. This is why the other records start at 300 or more.
    EXPECT_FALSE(ReadStorage(RecordListBytes(3, "Milk", 2.0f, "gal", 3.19f, 1, 0)));
    EXPECT_EQ(data->ItemList().GetCount(), 0);
}

TEST_F(ReadList, OnlyTheStorageFilePathReadsRecords)
{
    // The same bytes serve the next three reads. Only the text of the path changes, and that text,
    // not the file it leads to, decides whether records may be read.
    WriteBytes(StorageLocalPath(), RecordListBytes(300, "Milk", 2.0f, "gal", 3.19f, 1, 0));
    // The same file under its local name is another path text: read as text.
    const QString local = StorageLocalPath();
    data->ReadListFile(&local);
    EXPECT_NE(ListNames(), QStringList{"Milk"});
    data->ItemList().RemoveAll();
    // So is the handheld name with backslashes.
    const QString backslashed = "\\My Documents\\Pelmora.PLMA";
    data->ReadListFile(&backslashed);
    EXPECT_NE(ListNames(), QStringList{"Milk"});
    // The storage path in other letter case is the storage path.
    const QString lower = "/my documents/Pelmora.PLMA";
    EXPECT_TRUE(data->ReadListFile(&lower));
    EXPECT_EQ(ListNames(), QStringList{"Milk"});
    // A storage file that begins with Name is read as text.
    data->ItemList().RemoveAll();
    EXPECT_TRUE(ReadStorage(ListFileFormat::Encode(
        u"Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n\"Tea\",\"\",1,1,0,0,\"\"\r\n"_qs)));
    EXPECT_EQ(ListNames(), QStringList{"Tea"});
}

TEST_F(ReadList, BadFilesNeverCrashOrHang)
{
    QRandomGenerator random(7);
    QByteArray binary(64 * 1024, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(binary.data()), binary.size() / 4);
    const QByteArray text = ListFileFormat::Encode(
        u"Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n\"Tea\",\"box\",1,1,0,0,\"+*(03)+A+\"\r\n"_qs);
    QByteArray quotes(200000, '"');
    quotes += "\n";
    QByteArray manyFields;
    // Puts 100000 quotes of each kind, mixed with commas, on one line of 400000 characters.
    // Splitting that searched the rest of the line again for each quote would take very long.
    for (int i = 0; i < 100000; ++i) {
        manyFields += "'x,\"";
    }
    manyFields += "\n";
    // Cutting three bytes leaves an odd count and so half a UTF-16 unit at the end. 21 bytes are
    // the ten units of "Name, Unit" and one byte of the next.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"random bytes", binary},
        {"zeros", QByteArray(100000, '\0')},
        {"UTF-16 cut in a unit", text.left(text.size() - 3)},
        {"UTF-16 cut in the header", text.left(21)},
        {"huge line without a break", QByteArray(8 * 1024 * 1024, 'x')},
        {"huge line with a break", QByteArray(8 * 1024 * 1024, 'x') + '\n'},
        {"only quotes", quotes},
        {"unbalanced quotes everywhere", manyFields},
        {"record list with wrong lengths",
         RecordListBytes(300, "Tea", 1, "box", 1, 0, 0).left(20) + QByteArray(8, '\xFF')},
        {"UTF-8 mark only", "\xEF\xBB\xBF"},
        {"invalid UTF-8 after the mark", "\xEF\xBB\xBF\xFF\xFE\xC3\n\xC3(\n"},
    };
    for (const auto& c : cases) {
        data->ItemList().RemoveAll();
        Import(c.bytes);
        // An item needs a finished line, so there cannot be more items than line feeds. This holds
        // for UTF-16 too, where each line feed contains one 0A byte.
        EXPECT_LE(data->ItemList().GetCount(), c.bytes.count('\n')) << c.what;
        // As a storage file it may be taken for a record list: 100000 zeros are 1785 empty records.
        ReadStorage(c.bytes);
    }
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(ReadList, ThingsThatAreNoFilesFailAtOnce)
{
    const QString folder = DocumentsFile("folder.csv");
    QDir().mkpath(folder);
    const QString pipe = DocumentsFile("pipe.csv");
    // Opening a pipe for reading normally waits for a writer. There is none here, so a reader that
    // did not look at the file type first would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString notAFolder = DocumentsFile("file");
    WriteBytes(notAFolder, "x");
    const struct
    {
        QString path;
        const char* reason;
    } cases[] = {
        {folder, "It is a folder, not a file."},
        {pipe, "It is not a regular file."},
        {"/dev/zero", "It is not a regular file."},
        {notAFolder + "/list.csv", "A part of the path is a file, not a folder."},
        {DocumentsFile("missing.csv"), "The file or its folder does not exist."},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        EXPECT_FALSE(data->ReadListFile(&c.path)) << c.path.toStdString();
        ASSERT_EQ(boxes.messages.size(), 1) << c.path.toStdString();
        EXPECT_EQ(boxes.messages.front(),
                  "Unable to read the file.\n\n" + c.path + '\n' + c.reason);
    }
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(ReadList, AStorageFileReadInPartIsKeptBeforeAnythingWritesOverIt)
{
    Memorize("Cheese", 450, "lb", "");
    const QByteArray file = "Name, Unit, Qty, Price, Coupon, Purchased, Categories\n"
                            "\"Milk\",\"gal\",2,3.19,0,0,\"\"\n"
                            "\n"
                            "\"Eggs\",\"doz\",-1,2,0,0,\"\"\n"
                            "\"Bread\",\"\",1,1,0,0,\"\"\n";
    const auto unreadCopies = [] {
        return QDir(DataPaths::DocumentsDir()).entryList({"Pelmora.unread-*"}, QDir::Files);
    };
    // A text file read in part still returns true, while a record list with a bad record returns
    // false.
    EXPECT_TRUE(ReadStorage(file));
    EXPECT_EQ(ListNames(), QStringList{"Milk"});
    ASSERT_EQ(unreadCopies().size(), 1);
    const QString copy = DocumentsFile(unreadCopies().front());
    EXPECT_EQ(ReadBytes(copy), file);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages.front(),
              "Only part of " + StorageLocalPath() +
                  " could be read: line 4 and the lines after it are not on the list. The file "
                  "as it was is kept in " +
                  copy + ".");

    // Reading the same file again keeps no second copy.
    data->ItemList().RemoveAll();
    data->ReadListFile();
    EXPECT_EQ(unreadCopies().size(), 1);
    EXPECT_EQ(boxes.messages.size(), 2);

    // What a write leaves is whole again.
    ASSERT_TRUE(data->WriteListFile());
    boxes.Clear();
    data->ItemList().RemoveAll();
    data->ReadListFile();
    EXPECT_TRUE(boxes.messages.empty());

    // Too short to be a list file: kept too, unless it is empty.
    for (const QByteArray& bytes : {QByteArray("Na\n"), QByteArray()}) {
        QFile::remove(copy);
        // The copies have to go before each pass. The one kept for the first bytes would otherwise
        // be counted when the empty file is expected to leave none.
        for (const QString& name : unreadCopies()) {
            QFile::remove(DocumentsFile(name));
        }
        EXPECT_FALSE(ReadStorage(bytes));
        EXPECT_EQ(unreadCopies().size(), bytes.isEmpty() ? 0 : 1) << bytes.constData();
    }
}

TEST_F(ReadList, ThousandsOfNewCategoriesAreStoredOnce)
{
    // Each new category used to rebuild the whole Categories key.
    QByteArray file;
    for (int i = 0; i < 5000; ++i) {
        // arg replaces both places of %1, so item 7 gets "Cat 7+cat 7". The two differ only in
        // letter case and must count as one category, which gives 5000 and not 10000.
        file += QStringLiteral("\"Item %1\",\"\",1,1,0,0,\"+*(03)+Cat %1+cat %1+\"\n")
                    .arg(i)
                    .toLatin1();
    }
    EXPECT_TRUE(Import(file));
    EXPECT_EQ(data->ItemList().GetCount(), 5000);
    EXPECT_EQ(data->CategoryList().GetCount(), 5000);
    EXPECT_EQ(data->CategoryList().begin()->GetName(), "Cat 0");
    const QStringList keys = SubKeys("Software\\Kestrune\\Pelmora\\Categories");
    EXPECT_EQ(keys.size(), 5000);
    EXPECT_TRUE(keys.contains("Cat 4999"));
}
