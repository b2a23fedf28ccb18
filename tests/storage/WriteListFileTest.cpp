/*
 * Tests the writing of list files: their exact text, reading them back, and what happens when the
 * target is locked, linked, a folder or missing. The tests fill the list and the registry
 * catalogue, call WriteListFile or a method that leads to it, then compare bytes, boxes, sleeps
 * and the stamp. Without a path the storage file is written and stamped; with one, another file
 * is, and the stamp stays as it was. A test that places its own storage file before a save must
 * stamp it first, or the save takes it for a replacement.
 */
#include "StorageFixture.h"

#include "core/ListFileFormat.h"
#include "platform/FileTime.h"
#include "storage/StorageFile.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The same key that Memorize fills, so tests can add bare items beside the memorized ones.
const QString kItems = "Software\\Kestrune\\Pelmora\\Items";
const QString kHeader = "Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n";

class WriteList : public StorageFixture
{
protected:
    // Returns the item as it stands in the list, so a caller can still set what the parameters
    // leave out, as in Add(...).SetPurchased(true). The constructor takes the Pocket Cook flag
    // before the other two, unlike this method.
    CShopItem& Add(const QString& name, float price, float quantity, const QString& unit,
                   bool taxable = false, bool oneTime = false, bool fromPocketCook = false)
    {
        return *data->ItemList().AddTail(
            CShopItem(name, price, quantity, &unit, false, fromPocketCook, taxable, oneTime));
    }
    // Takes the bytes as 16-bit units in the machine's own order: 4D 00 becomes "M" on a
    // little-endian one. An odd last byte is dropped, so files filled with plain text such as
    // "old" are compared through ReadBytes instead.
    static QString Text(const QString& path)
    {
        const QByteArray bytes = ReadBytes(path);
        QString text(bytes.size() / 2, Qt::Uninitialized);
        std::memcpy(text.data(), bytes.constData(), size_t(text.size()) * 2);
        return text;
    }
    static bool HasStamp()
    {
        uint32_t size = 0;
        // A null buffer asks only whether the value exists. ReadStamp could not tell, because it
        // gives 0 for a missing stamp.
        return CQvRegistry(HKEY_LOCAL_MACHINE, "Software\\Kestrune\\Pelmora")
            .ReadBinary("Last Updated", nullptr, &size);
    }
    int ErrorSavingMessages() const { return MessagesOf(65059, MsgButtons::RetryCancel); }
    static QStringList FolderEntries(const QString& folder)
    {
        // Hidden files are included because the temporary files of a save begin with a dot, and a
        // leftover one must show up here.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Holds the file's lock as another writer would.
    static int HoldLock(const QString& path)
    {
        // The file must exist already, since nothing here creates it. The caller owns the
        // descriptor, and the lock lasts until it is closed.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        EXPECT_EQ(::flock(fd, LOCK_EX), 0);
        return fd;
    }
};

} // namespace

// List items come first in their own order, then the memorized items by name with quantity 0.
// Taxable items have a negative price, so 450 cents become -4.500000, and one-time items get
// "(Once)" after the name.
TEST_F(WriteList, ListThenCatalogueByteForByte)
{
    CShopItem& milk = Add("Milk", 3.19f, 2.0f, "gal", true);
    milk.SetCoupon(true);
    milk.SetCategories(QStringLiteral("+*(03)+Dairy+"));
    Add("Bread", 1.5f, 1.0f, "loaf", false, true).SetPurchased(true);
    // An item that comes only from Pocket Cook is left out of the file, unlike Beans below, which
    // is the user's own as well.
    Add("Tofu", 2.0f, 1.0f, "pkg", false, false, true);
    // Own and on Pocket Cook's list as well.
    Add("Beans", 0.99f, 3.0f, "can").SetFromPocketCook(true);
    Memorize("Cheese", 450, "lb", "+*(07)+Dairy+", true);
    Memorize("Caviar", 9900, "jar", "+*(  )+", false, true);
    {
        // A key that holds only some values, as a seeded one does.
        CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        CQvRegistry::Child(items.GetKey(), "eggs");
    }
    // Milk is on the list already, and names are compared without regard to case, so this entry
    // must not add a second line.
    Memorize("MILK", 100, "x", "+Other+");

    ASSERT_TRUE(data->WriteListFile());
    EXPECT_EQ(Text(StorageLocalPath()),
              kHeader + "\"Milk\",\"gal\",2.000000,-3.190000,1,0,\"+*(03)+Dairy+\"\r\n"
                        "\"Bread(Once)\",\"loaf\",1.000000,1.500000,0,1,\"+*(  )+\"\r\n"
                        "\"Beans\",\"can\",3.000000,0.990000,0,0,\"+*(  )+\"\r\n"
                        "\"Caviar(Once)\",\"jar\",0.000000,99.000000,0,0,\"+*(  )+\"\r\n"
                        "\"Cheese\",\"lb\",0.000000,-4.500000,0,0,\"+*(07)+Dairy+\"\r\n"
                        "\"eggs\",\"\",0.000000,0.000000,0,0,\"\"\r\n");
    // Reading the missing values stored their defaults.
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    CQvRegistry eggs = CQvRegistry::Child(items.GetKey(), "eggs", false);
    // The default differs from the expected 0, so a value still missing from the key would show up
    // as 0xDEF0.
    EXPECT_EQ(eggs.ReadDword("Price", 0xDEF0), 0u);
    EXPECT_EQ(eggs.ReadDword("Taxable", 0xDEF0), 0u);
    EXPECT_EQ(eggs.ReadDword("One Time", 0xDEF0), 0u);
    EXPECT_EQ(eggs.ReadString("Unit", QStringLiteral("<none>")).ToQString(), "");
    EXPECT_EQ(eggs.ReadString("Categories", QStringLiteral("<none>")).ToQString(), "");
    // The stamp is the file's new time.
    EXPECT_EQ(StorageFile::ReadStamp(), *FileTime::LastWriteTime(StorageLocalPath()));
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(host.addItemRuns, 0);
}

TEST_F(WriteList, WrittenFileReadsBack)
{
    const QString zurek = QString::fromUtf8("Żurek");
    CShopItem& soup = Add(zurek, 4.25f, 1.0f, QString::fromUtf8("słoik"), true);
    soup.SetCategories(QString::fromUtf8("+*(2 )+Zupy+Obiad(B1)+"));
    // A name of 2000 characters makes a line longer than a small fixed buffer would hold. The
    // coupon mark comes after the name, so finding it again shows that the end of the line
    // arrived.
    Add(QString(2000, u'n'), 1.0f, 1.0f, "lb").SetCoupon(true);
    Add("Apples", 0.5f, 6.0f, "").SetPurchased(true);
    Memorize("Cheese", 450, "lb", "+*(07)+Dairy+", true);
    ASSERT_TRUE(data->WriteListFile());
    // Characters above U+00FF keep their own code units.
    EXPECT_TRUE(ReadBytes(StorageLocalPath()).contains(QByteArray("\"\0\x7B\x01u\0", 6)));

    data->ItemList().RemoveAll();
    ASSERT_TRUE(data->ReadListFile());
    EXPECT_EQ(ListNames(), (QStringList{zurek, QString(2000, u'n'), "Apples"}));
    const CShopItem* back = Item(zurek);
    EXPECT_EQ(back->GetUnit(), QString::fromUtf8("słoik"));
    // The file holds -4.250000 for this taxable item; reading turns the sign into the flag. 4.25
    // has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(back->GetPrice(), 4.25f);
    EXPECT_TRUE(back->IsTaxable());
    EXPECT_EQ(back->GetCategories(true), QString::fromUtf8("+*(2 )+Zupy+Obiad(B1)+"));
    EXPECT_TRUE(Item(QString(2000, u'n'))->IsCoupon()) << "the long line was written in full";
    EXPECT_TRUE(Item("Apples")->IsPurchased());
    EXPECT_EQ(Item("Apples")->GetQuantity(), 6.0f);
}

TEST_F(WriteList, AnEmptyCatalogueStillWritesTheListAndOpensNoDialog)
{
    // One-time items only, as on a first start before Add Item seeded anything.
    Add("Cake", 9.0f, 1.0f, "", false, true).SetPurchased(true);
    CQvString name;
    ASSERT_FALSE(CQvRegistry(HKEY_LOCAL_MACHINE, kItems).EnumFirstSubKey(name));
    for (const auto& save : std::initializer_list<std::function<bool()>>{
             [&] { return data->WriteListFile(); },
             [&] { return data->SaveOrRescue().isEmpty(); }}) {
        // On the second pass the stamp of the first save is still there but its file is gone. A
        // missing file is no replacement, so the save has to go ahead.
        QFile::remove(StorageLocalPath());
        data->ScheduleSave();
        EXPECT_TRUE(save());
        EXPECT_EQ(host.addItemRuns, 0) << "a save never opens a dialog";
        EXPECT_TRUE(HasStamp());
        EXPECT_FALSE(data->HasUnsavedChanges());
        EXPECT_EQ(Text(StorageLocalPath()),
                  kHeader + "\"Cake(Once)\",\"\",1.000000,9.000000,0,1,\"+*(  )+\"\r\n");
    }
}

TEST_F(WriteList, LockedFileIsRetriedThenAsked)
{
    Memorize("Cheese", 450, "lb", "");
    WriteBytes(StorageLocalPath(), "old");
    const int holder = HoldLock(StorageLocalPath());
    // Marks "old" as the file last seen, so that the save reaches the lock instead of turning to a
    // reload.
    StorageFile::StampFileTime();
    const uint64_t stamp = StorageFile::ReadStamp();
    // The first attempt sleeps 50 times and asks; Retry leads to a second attempt that asks again
    // without sleeping; Cancel ends the save with false. That makes two boxes but still 50 sleeps.
    boxes.answers = {MsgAnswer::Retry, MsgAnswer::Cancel};
    EXPECT_FALSE(data->WriteListFile());
    EXPECT_EQ(sleeps.size(), 50u) << "100 ms apart for 5 s";
    EXPECT_EQ(ErrorSavingMessages(), 2) << "Retry tries again at once";
    EXPECT_EQ(boxes.messages.front(), "Error saving file.\n\n" + StorageLocalPath() +
                                          "\nAnother program is using the file.");
    EXPECT_EQ(ReadBytes(StorageLocalPath()), "old");
    EXPECT_EQ(StorageFile::ReadStamp(), stamp) << "the old file still matches its stamp";
    // The save must also clear away its temporary file when it gives up.
    EXPECT_EQ(FolderEntries(DataPaths::DocumentsDir()), QStringList{"Pelmora.PLMA"});

    // The other writer lets go while the question is shown: Retry succeeds.
    boxes.Clear();
    // Closing the descriptor while the box is open frees the lock just before the answer, so the
    // attempt after Retry finds the file free.
    boxes.whileShown = [holder] { ::close(holder); };
    boxes.byDefault = MessageRecorder::Always(MsgAnswer::Retry);
    EXPECT_TRUE(data->WriteListFile());
    EXPECT_EQ(ErrorSavingMessages(), 1);
    EXPECT_TRUE(Text(StorageLocalPath()).startsWith(kHeader));
    EXPECT_TRUE(HasStamp());
}

// Once the program is quitting, a held file makes the save fail at once, with no sleep and no box.
// Waiting or asking would hold up the end of the program.
TEST_F(WriteList, AProgramAskedToQuitDoesNotWaitForAHeldFile)
{
    Memorize("Cheese", 450, "lb", "");
    WriteBytes(StorageLocalPath(), "old");
    StorageFile::StampFileTime();
    const int holder = HoldLock(StorageLocalPath());
    SetQuitting(true);
    EXPECT_FALSE(data->WriteListFile());
    SetQuitting(false);
    ::close(holder);
    EXPECT_TRUE(sleeps.empty());
    EXPECT_TRUE(boxes.messages.empty()) << "nobody is there to answer";
    EXPECT_EQ(ReadBytes(StorageLocalPath()), "old");
}

TEST_F(WriteList, AWriteInsideAWaitingWriteProceeds)
{
    Memorize("Cheese", 450, "lb", "");
    const QString exportPath = DocumentsFile("export.csv");
    WriteBytes(exportPath, "old");
    const int holder = HoldLock(exportPath);
    bool innerWritten = false;
    SetMessageHandler([&](const QString&, MsgButtons) {
        // Runs while the export is still waiting for its answer. The outer write must not block
        // this one: it has another target, and the storage file would otherwise go unsaved as long
        // as the box stays open.
        innerWritten = data->WriteListFile();
        return MsgAnswer::Cancel;
    });
    EXPECT_FALSE(data->WriteListFile(&exportPath));
    EXPECT_TRUE(innerWritten);
    EXPECT_TRUE(Text(StorageLocalPath()).startsWith(kHeader));
    ::close(holder);
}

TEST_F(WriteList, SafeSaveKeepsPermissionsAndFollowsLinks)
{
    Memorize("Cheese", 450, "lb", "");
    // Permission bits of the old file stay.
    WriteBytes(StorageLocalPath(), "old");
    ::chmod(QFile::encodeName(StorageLocalPath()).constData(), 0640);
    StorageFile::StampFileTime();
    ASSERT_TRUE(data->WriteListFile());
    struct stat status;
    ::stat(QFile::encodeName(StorageLocalPath()).constData(), &status);
    // The mask keeps the permission bits and drops the file type, which st_mode holds as well.
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    // A reader that opened the old file still reads it whole.
    const int reader = ::open(QFile::encodeName(StorageLocalPath()).constData(), O_RDONLY);
    // The descriptor above stays with the old file, while the next save puts a new file under the
    // same name. A save that wrote into the old file would change what this reader gets.
    const QByteArray before = ReadBytes(StorageLocalPath());
    Memorize("Dates", 300, "box", "");
    ASSERT_TRUE(data->WriteListFile());
    // Ten bytes of room beyond the old length, so bytes added to the old file would show up as a
    // longer result.
    QByteArray seen(before.size() + 10, '\0');
    seen.resize(::read(reader, seen.data(), size_t(seen.size())));
    ::close(reader);
    EXPECT_EQ(seen, before);
    EXPECT_NE(ReadBytes(StorageLocalPath()), before);

    // A symbolic link stays a link; its target is replaced.
    const QString elsewhere = DataPaths::DocumentsDir() + "/../Sync";
    QDir().mkpath(elsewhere);
    const QString target = elsewhere + "/List.PLMA";
    WriteBytes(target, "old");
    QFile::remove(StorageLocalPath());
    // A relative target counts from the folder of the link, so the save must resolve it from the
    // documents folder and not from the working directory.
    ASSERT_TRUE(QFile::link("../Sync/List.PLMA", StorageLocalPath()));
    StorageFile::StampFileTime();
    ASSERT_TRUE(data->WriteListFile());
    EXPECT_TRUE(QFileInfo(StorageLocalPath()).isSymLink());
    EXPECT_TRUE(Text(target).startsWith(kHeader));
    // The stamp has to be the time of the target, since that is the file that changes when another
    // program writes.
    EXPECT_EQ(StorageFile::ReadStamp(), *FileTime::LastWriteTime(target));

    // A dangling link makes its target.
    QFile::remove(target);
    ASSERT_TRUE(data->WriteListFile());
    EXPECT_TRUE(Text(target).startsWith(kHeader));
    // Neither the target's folder nor the link's may keep a temporary file.
    EXPECT_EQ(FolderEntries(elsewhere), QStringList{"List.PLMA"});
    EXPECT_EQ(FolderEntries(DataPaths::DocumentsDir()), QStringList{"Pelmora.PLMA"});
}

TEST_F(WriteList, AFailedRenameLeavesNoTrace)
{
    Memorize("Cheese", 450, "lb", "");
    const QString folder = DocumentsFile("taken.csv");
    // A file cannot be renamed over a folder, so the write fails at its last step. The inner
    // folder shows afterwards that the target was not cleared away to make room.
    QDir().mkpath(folder + "/inside");
    EXPECT_FALSE(data->WriteListFile(&folder));
    EXPECT_EQ(ErrorSavingMessages(), 1);
    EXPECT_TRUE(sleeps.empty()) << "a file other than the storage file fails at once";
    EXPECT_TRUE(boxes.messages.front().endsWith(folder + "\nIt is a folder, not a file."));
    EXPECT_TRUE(QFileInfo(folder + "/inside").isDir());
    EXPECT_EQ(FolderEntries(DataPaths::DocumentsDir()), QStringList());
}

TEST_F(WriteList, ExportWritesEverythingAndLeavesTheStorageFileAlone)
{
    Add("Milk", 1.0f, 1.0f, "gal");
    {
        CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        CQvRegistry::Child(items.GetKey(), "Eggs");
    }
    // Neither a valid list nor stamped, so a save of the storage file would have to deal with it.
    // An export must not look at it or touch it.
    WriteBytes(StorageLocalPath(), "storage");
    data->ScheduleSave();
    const QString path = DataPaths::DocumentsDir() + "/new folder/export.csv";
    // The folder in the path does not exist yet, so Export has to make it before it can write.
    data->Export(path);
    EXPECT_EQ(data->SaveTimer(), CShopListData::kSaveTimerId) << "the storage file's save waits on";
    EXPECT_TRUE(data->HasUnsavedChanges());
    EXPECT_EQ(Text(path), kHeader + "\"Milk\",\"gal\",1.000000,1.000000,0,0,\"+*(  )+\"\r\n"
                                    "\"Eggs\",\"\",0.000000,0.000000,0,0,\"\"\r\n");
    EXPECT_FALSE(HasStamp()) << "an export is no write of the storage file";
    EXPECT_EQ(ReadBytes(StorageLocalPath()), "storage");
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    CQvRegistry eggs = CQvRegistry::Child(items.GetKey(), "Eggs", false);
    for (const char* value : {"Price", "Taxable", "One Time"}) {
        // Exporting reads the bare Eggs key as a save does, so the missing values have been stored
        // with their defaults here too.
        EXPECT_NE(eggs.ReadDword(value, 0xDEF0), 0xDEF0u) << value;
    }
}
