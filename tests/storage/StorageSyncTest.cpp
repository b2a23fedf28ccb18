/*
 * Tests how the delayed save, the reload and the check for a replaced file share one storage file
 * with another program, such as a sync tool. A stamp holds the time of the file last seen, and a
 * file with another time counts as replaced. A typical test writes a file with a chosen time,
 * changes the list, then runs the save timer, the check or the reload by hand. Changes still
 * waiting when a replacement is read must turn up in a conflict copy. Add alone marks nothing as
 * unsaved; ScheduleSave does, so tests that need waiting changes call both.
 */
#include "StorageFixture.h"

#include "core/ListFileFormat.h"
#include "platform/FileTime.h"
#include "storage/CStorageWatch.h"
#include "storage/StorageFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Plays the other program beside the storage under test. The fixture's SetUp has removed the
// storage file, so a test starts with none until Replace or a save makes one.
class StorageSync : public StorageFixture
{
protected:
    static void SetModified(const QString& path, int64_t seconds)
    {
        // Access and modification time both get whole seconds with no nanoseconds, so a test can
        // work out the exact stamp from the number it passed.
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    // Another program's list file.
    static void Replace(const QStringList& names, int64_t seconds)
    {
        QString text = "Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n";
        for (const QString& name : names) {
            // One row has quantity 1 and price 1, neither coupon nor purchased, in the category
            // Deli. Tests that compare bytes or categories rely on this exact row.
            text += '"' + name + "\",\"\",1.000000,1.000000,0,0,\"+*(  )+Deli+\"\r\n";
        }
        WriteBytes(StorageLocalPath(), ListFileFormat::Encode(text));
        // The time is set last, because writing the file has just given it the current time.
        SetModified(StorageLocalPath(), seconds);
    }
    // The delayed save of a change to a list loaded from "Tea", while another
    // program holds the storage file, so that the save fails.
    void SaveChangeWhileLocked(const std::function<void()>& meanwhile = {})
    {
        // The catalogue gets one item that is not on the list. A save writes it with quantity 0,
        // and reading the file back does not list it, so the expected names leave Cheese out.
        Memorize("Cheese", 450, "lb", "");
        Replace({"Tea"}, 1700000000);
        // Stamps the Tea file as seen without reading it. The list therefore holds only Milk, and
        // the save does not take the file for an unseen replacement, which would lead to a reload
        // instead of a wait for the lock.
        StorageFile::CheckForChange();
        Add("Milk");
        data->ScheduleSave();
        // A flock lock belongs to the open file, not to the process, so this descriptor blocks the
        // save although both run in the same test program. Closing it releases the lock.
        const int holder = ::open(QFile::encodeName(StorageLocalPath()).constData(), O_RDONLY);
        ::flock(holder, LOCK_EX);
        // Runs with the lock already held and the save not yet begun, which is the moment to
        // install a message handler or a sleep hook.
        if (meanwhile) {
            meanwhile();
        }
        data->OnSaveTimer();
        ::close(holder);
    }
    // Milk added to a list loaded from "Tea" waits for its save when the
    // sync tool replaces the file with "Coffee", before the next check.
    void ReplaceWhileMilkWaits()
    {
        Memorize("Cheese", 450, "lb", "");
        Replace({"Tea"}, 1700000000);
        // Unlike in SaveChangeWhileLocked, the file is really read here, so the list becomes Tea
        // and Milk and the stamp becomes the time of the Tea file.
        data->LoadStorageFile();
        Add("Milk");
        data->ScheduleSave();
        // The time is 100 s later than the stamp and nothing checks for it here, so the next save
        // is the first to meet the replacement.
        Replace({"Coffee"}, 1700000100);
    }
    void Add(const QString& name)
    {
        // Goes straight to the list, past the bookkeeping for unsaved changes. The null pointer
        // leaves the item without a unit.
        data->ItemList().AddTail(CShopItem(name, 1.0f, 1.0f, nullptr, false, false, false, false));
    }
    static QStringList ConflictCopies()
    {
        return QDir(DataPaths::DocumentsDir()).entryList({"Pelmora.conflict-*"}, QDir::Files);
    }
};

} // namespace

// Scheduling twice must leave one pending timer, and nothing may reach the disk before that timer
// fires. The save then clears the timer and stamps the file it wrote; without the stamp the next
// check would take the program's own write for a replacement.
TEST_F(StorageSync, DelayedSaveWritesOnce)
{
    Add("Milk");
    EXPECT_EQ(data->SaveTimer(), 0u);
    data->ScheduleSave();
    data->ScheduleSave();
    EXPECT_EQ(data->SaveTimer(), CShopListData::kSaveTimerId);
    EXPECT_FALSE(QFileInfo::exists(StorageLocalPath()));
    data->OnSaveTimer();
    EXPECT_EQ(data->SaveTimer(), 0u);
    EXPECT_TRUE(QFileInfo::exists(StorageLocalPath()));
    EXPECT_EQ(StorageFile::ReadStamp(), *FileTime::LastWriteTime(StorageLocalPath()));
    EXPECT_FALSE(StorageFile::CheckForChange()) << "the program's own write is no change";
}

TEST_F(StorageSync, ChangeCheckComparesWithTheStamp)
{
    EXPECT_FALSE(StorageFile::CheckForChange()) << "no file: nothing to do";
    EXPECT_EQ(StorageFile::ReadStamp(), 0u);

    Replace({"Tea"}, 1700000000);
    EXPECT_TRUE(StorageFile::CheckForChange()) << "a missing stamp counts as 0";
    // The check that reports a change also moves the stamp to the file's time, so the same
    // replacement is reported once and the next call returns false.
    EXPECT_EQ(StorageFile::ReadStamp(), FileTime::FromUnix(1700000000, 0));
    EXPECT_FALSE(StorageFile::CheckForChange());

    // A sync tool may give the replaced file an older time.
    Replace({"Coffee"}, 1600000000);
    // The stamp is 1700000000 and the file says 1600000000. Any difference counts, not just a
    // newer time; a test for "newer" would miss this replacement.
    EXPECT_TRUE(StorageFile::CheckForChange());
    EXPECT_FALSE(StorageFile::CheckForChange());
    Replace({"Coffee"}, 1800000000);
    EXPECT_TRUE(StorageFile::CheckForChange());

    StorageFile::WriteStamp(0);
    EXPECT_TRUE(StorageFile::CheckForChange()) << "a stamp edited to 0 reloads";
}

// File times count steps of 100 ns from the year 1601, and Unix time starts 11644473600 s after
// that. The result is held at 0 for earlier times and at the largest 64-bit value for later ones,
// so it does not wrap round.
TEST_F(StorageSync, FileTimesCountFrom1601)
{
    EXPECT_EQ(FileTime::FromUnix(0, 0), 116444736000000000ull);
    // One second adds 10000000 steps, and 999 ns add 9 because the division by 100 drops the rest.
    EXPECT_EQ(FileTime::FromUnix(1, 999), 116444736010000009ull);
    EXPECT_EQ(FileTime::FromUnix(-11644473600, 5), 0u);
    EXPECT_EQ(FileTime::FromUnix(-11644473601, 0), 0u);
    EXPECT_EQ(FileTime::FromUnix(std::numeric_limits<int64_t>::max(), 0),
              std::numeric_limits<uint64_t>::max());
    Replace({}, 1700000000);
    // 1700000000 + 11644473600 = 13344473600 s, times 10000000 steps.
    EXPECT_EQ(*FileTime::LastWriteTime(StorageLocalPath()), 133444736000000000ull);
    EXPECT_FALSE(FileTime::LastWriteTime(DocumentsFile("none")).has_value());
}

TEST_F(StorageSync, WatchPostsTheReloadOnlyForChanges)
{
    int posted = 0;
    CStorageWatch watch([&] { ++posted; });
    watch.Start();
    EXPECT_TRUE(watch.IsRunning());
    // Called by hand, so the test need not wait for time to pass. With no storage file there is
    // nothing to post.
    watch.Tick();
    EXPECT_EQ(posted, 0);
    Replace({"Tea"}, 1700000000);
    watch.Tick();
    // The first tick has moved the stamp, so this one finds the file already seen and posts
    // nothing.
    watch.Tick();
    EXPECT_EQ(posted, 1);
}

TEST_F(StorageSync, ACancelledSaveKeepsTheChangesUntilTheyAreWritten)
{
    // No answers are queued, so the fixture's recorder answers the Retry / Cancel box with Cancel.
    SaveChangeWhileLocked();
    EXPECT_EQ(MessagesOf(65059, MsgButtons::RetryCancel), 1);
    EXPECT_TRUE(data->HasUnsavedChanges());
    EXPECT_FALSE(StorageFile::CheckForChange()) << "the file on disk is still the one loaded";

    // The next delayed save writes them.
    data->ScheduleSave();
    // The helper has closed its lock and the file still matches its stamp, so this save can write
    // at once.
    data->OnSaveTimer();
    EXPECT_FALSE(data->HasUnsavedChanges());
    // Emptied first, so the names checked below can come only from the file.
    data->ItemList().RemoveAll();
    data->ReadListFile();
    EXPECT_EQ(ListNames(), QStringList{"Milk"});
}

TEST_F(StorageSync, UnsavedChangesSurviveAReplaceAfterACancelledSaveOrAnExport)
{
    Memorize("Cheese", 450, "lb", "");
    // Two events after which a change has still not reached the storage file: a delayed save that
    // was cancelled, and an export, which writes elsewhere. Neither may clear the mark for unsaved
    // changes, or the later reload would drop Milk without a copy.
    const std::function<void()> failures[] = {
        [&] {
            const int holder = ::open(QFile::encodeName(StorageLocalPath()).constData(), O_RDONLY);
            ::flock(holder, LOCK_EX);
            data->OnSaveTimer();
            ::close(holder);
        },
        [&] { data->Export(DocumentsFile("export.csv")); },
    };
    int64_t seconds = 1700000000;
    // The first pass uses the times 1700000010 and 1700000020, the second ...30 and ...40, so
    // every Replace differs from the stamp before it.
    for (const auto& lose : failures) {
        data->ItemList().RemoveAll();
        host.conflictNotices.clear();
        Replace({"Tea"}, seconds += 10);
        StorageFile::CheckForChange();
        Add("Milk");
        data->ScheduleSave();
        lose();
        Replace({"Coffee"}, seconds += 10);
        // This check has already moved the stamp to the Coffee file, so the reload cannot learn
        // from the stamp that changes are at risk. It has to go by the changes still marked as
        // unsaved.
        ASSERT_TRUE(StorageFile::CheckForChange());
        data->ReloadList();
        EXPECT_EQ(ListNames(), QStringList{"Coffee"});
        EXPECT_FALSE(data->HasUnsavedChanges());
        ASSERT_EQ(host.conflictNotices.size(), 1);
        const QString copy = host.conflictNotices.front();
        data->ItemList().RemoveAll();
        ASSERT_TRUE(data->ReadListFile(&copy));
        EXPECT_EQ(ListNames(), QStringList{"Milk"});
    }
}

// A reload that arrives while a save is running must not swap the list under it. It is put off,
// and runs from the event loop after the save has returned.
TEST_F(StorageSync, AReloadWaitsForTheSaveInProgress)
{
    QStringList listDuringBox;
    int waitsWhileBusy = 0;
    SaveChangeWhileLocked([&] {
        // The reload message arrives while the save asks what to do.
        SetMessageHandler([&](const QString&, MsgButtons) {
            // The lock is only advisory, so this plain write goes through while the descriptor
            // still holds it, as a sync tool's write would.
            Replace({"Coffee"}, 1700000100);
            data->ReloadList();
            listDuringBox = ListNames();
            return MsgAnswer::Cancel;
        });
        // The storage must count as busy through the whole wait: 50 sleeps of 100 ms make the 5 s
        // before the box opens.
        onSleep = [&] { waitsWhileBusy += data->IsBusy() ? 1 : 0; };
    });
    EXPECT_EQ(waitsWhileBusy, 50);
    EXPECT_EQ(listDuringBox, QStringList{"Milk"}) << "no reload under the box";
    EXPECT_EQ(ListNames(), QStringList{"Milk"});

    // The delayed reload needs the event loop, which a test does not run by itself. Until here the
    // list has to stay as it was.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ListNames(), QStringList{"Coffee"}) << "the reload ran once the save had returned";
    EXPECT_EQ(host.conflictNotices.size(), 1) << "and kept the changes the save could not write";
}

// Loading and reloading fill the list from the file, so they must leave nothing marked as unsaved.
// Otherwise a later replacement would produce a conflict copy of a list nobody had changed.
TEST_F(StorageSync, OnlyTheUsersChangesAreUnsaved)
{
    Memorize("Cheese", 450, "lb", "");
    Replace({"Tea"}, 1700000000);
    data->LoadStorageFile();
    EXPECT_FALSE(data->HasUnsavedChanges()) << "loading at start";
    data->ReloadList();
    data->ReloadCategories();
    EXPECT_FALSE(data->HasUnsavedChanges()) << "reloading";

    // An import is a change: it is saved 10 s later.
    const QString import = DocumentsFile("import.csv");
    // Import takes 8-bit text without a header line, with a bare line feed and short numbers,
    // although the program's own files have a header and two bytes to a character.
    WriteBytes(import, "\"Bread\",\"\",1,1,0,0,\"\"\n");
    data->Import(import);
    EXPECT_TRUE(data->HasUnsavedChanges());
    EXPECT_EQ(data->SaveTimer(), CShopListData::kSaveTimerId);
    data->OnSaveTimer();
    data->ItemList().RemoveAll();
    data->ReadListFile();
    EXPECT_EQ(ListNames(), (QStringList{"Tea", "Bread"}));
}

// The temporary file's name carries the storage file's name and the writer's process id. Loading
// removes a file only if both fit: it belongs to this storage file, and its writer no longer runs.
TEST_F(StorageSync, TemporaryFilesOfKilledWritersAreRemovedAtStart)
{
    const QString folder = DataPaths::DocumentsDir();
    // A process id that no process has: the writer was killed.
    const QString stale = folder + "/.Pelmora.PLMA.saving-2147483646-0";
    // The parent process is alive while the test runs, so its id stands for a writer that is still
    // at work.
    const QString running = folder + QString("/.Pelmora.PLMA.saving-%1-0").arg(getppid());
    const QString other = folder + "/.Other.PLMA.saving-2147483646-0";
    for (const QString& path : {stale, running, other}) {
        WriteBytes(path, "half");
    }
    data->LoadStorageFile();
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(running)) << "another running program may still finish it";
    EXPECT_TRUE(QFileInfo::exists(other));
}

TEST_F(StorageSync, ReloadReadsTheReplacedFile)
{
    Memorize("Cheese", 450, "lb", "");
    Add("Milk");
    // The rows written by Replace name Deli, so the chosen category still exists after the reload
    // and stays chosen.
    data->SetCurrentCategory(QStringLiteral("Deli"));
    Replace({"Tea", "Coffee"}, 1700000000);
    // Milk was added without ScheduleSave, so it does not count as unsaved. The reload may drop it
    // without a copy or a notice.
    data->ReloadList();
    EXPECT_EQ(ListNames(), (QStringList{"Tea", "Coffee"}));
    EXPECT_EQ(data->CurrentCategory(), "Deli") << "the categories were reloaded";
    EXPECT_EQ(host.redraws, 1);
    EXPECT_TRUE(host.conflictNotices.isEmpty());
    EXPECT_TRUE(ConflictCopies().isEmpty()) << "nothing was pending";
}

TEST_F(StorageSync, UnsavedChangesAreKeptInAConflictCopy)
{
    Memorize("Cheese", 450, "lb", "");
    Add("Milk");
    // The first letter lies outside Latin-1, so the copy must keep full 16-bit characters for the
    // name to come back.
    Add(QString::fromUtf8("Żurek"));
    data->ScheduleSave();
    Replace({"Tea"}, 1700000000);
    // The copy's name comes from the wall clock, not from the fixture's fake clock, so the bounds
    // are taken from the wall clock too.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    data->ReloadList();
    EXPECT_EQ(ListNames(), QStringList{"Tea"});
    EXPECT_EQ(data->SaveTimer(), 0u);
    ASSERT_EQ(host.conflictNotices.size(), 1);
    const QFileInfo copy(host.conflictNotices.front());
    EXPECT_EQ(copy.absolutePath(), QFileInfo(StorageLocalPath()).absolutePath());
    const QRegularExpression name("^Pelmora\\.conflict-(\\d{8}-\\d{6})\\.PLMA$");
    const auto match = name.match(copy.fileName());
    ASSERT_TRUE(match.hasMatch()) << copy.fileName().toStdString();
    const QDateTime stamped = QDateTime::fromString(match.captured(1), "yyyyMMdd-HHmmss");
    // The name holds whole seconds: a copy made at 12:00:01.750 reads back as 12:00:01. The lower
    // bound is therefore a second early and loses its milliseconds.
    EXPECT_GE(stamped, before.addMSecs(-before.time().msec()));
    EXPECT_LE(stamped, QDateTime::currentDateTime());
    EXPECT_EQ(ReadBytes(StorageLocalPath()),
              ListFileFormat::Encode("Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n"
                                     "\"Tea\",\"\",1.000000,1.000000,0,0,\"+*(  )+Deli+\"\r\n"))
        << "the replaced file stays as it was";

    // The copy holds the unsaved list (and the catalogue) and imports back.
    const QString path = copy.filePath();
    data->ItemList().RemoveAll();
    ASSERT_TRUE(data->ReadListFile(&path));
    EXPECT_EQ(ListNames(), (QStringList{"Milk", QString::fromUtf8("Żurek")}));

    // A conflict copy is never read as the storage file, nor seen by the watch.
    QFile::remove(StorageLocalPath());
    EXPECT_FALSE(StorageFile::CheckForChange());
    // With no storage file the reload leaves an empty list. The two items read from the copy were
    // not marked as unsaved, so no second copy or notice follows.
    data->ReloadList();
    EXPECT_EQ(data->ItemList().GetCount(), 0);
    EXPECT_EQ(host.conflictNotices.size(), 1);
}

TEST_F(StorageSync, AConflictCopyWithoutACatalogueStillKeepsTheList)
{
    // A one-time item and nothing memorized, so the catalogue is empty. Writing the copy must
    // neither fail because of that nor ask the host to open its Add Item dialog.
    data->ItemList().AddTail(CShopItem("Cake", 9.0f, 1.0f, nullptr, false, false, false, true));
    data->ScheduleSave();
    Replace({"Tea"}, 1700000000);
    data->ReloadList();
    EXPECT_EQ(host.addItemRuns, 0);
    ASSERT_EQ(host.conflictNotices.size(), 1);
    data->ItemList().RemoveAll();
    const QString path = host.conflictNotices.front();
    ASSERT_TRUE(data->ReadListFile(&path));
    EXPECT_EQ(ListNames(), QStringList{"Cake"});
}

TEST_F(StorageSync, ConflictCopyNames)
{
    const QDateTime time(QDate(2024, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(StorageFile::CopyName(StorageFile::kConflictCopy, time),
              "Pelmora.conflict-20240305-070809.PLMA");
    EXPECT_EQ(StorageFile::CopyName(StorageFile::kRescueCopy, time),
              "Pelmora.rescue-20240305-070809.PLMA");
    const QString folder = DataPaths::DocumentsDir();
    EXPECT_EQ(StorageFile::NewCopyPath(folder, StorageFile::kConflictCopy, time),
              folder + "/Pelmora.conflict-20240305-070809.PLMA");
    WriteBytes(folder + "/Pelmora.conflict-20240305-070809.PLMA", "taken");
    WriteBytes(folder + "/Pelmora.conflict-20240305-070810.PLMA", "taken");
    // The seconds 09 and 10 are taken, so the time in the name moves on a second at a time until
    // 11 is free.
    EXPECT_EQ(StorageFile::NewCopyPath(folder, StorageFile::kConflictCopy, time),
              folder + "/Pelmora.conflict-20240305-070811.PLMA")
        << "an earlier copy is never overwritten";
}

TEST_F(StorageSync, CloseWritesAndEmptiesTheList)
{
    Memorize("Cheese", 450, "lb", "");
    Add("Milk");
    data->SaveForClose();
    EXPECT_EQ(data->ItemList().GetCount(), 0);
    // SaveForClose has emptied the list in memory, so Milk can come only from the file it wrote
    // before that.
    data->ReadListFile();
    EXPECT_EQ(ListNames(), QStringList{"Milk"});
}

// SaveOrRescue returns an empty text when the list was saved. When it could not be, it puts the
// list in the user data folder and returns a message with the path, the reason and the place of
// the rescue copy.
TEST_F(StorageSync, AListThatCannotBeSavedIsRescuedAtTheEnd)
{
    Memorize("Cheese", 450, "lb", "");
    Add("Milk");
    EXPECT_EQ(data->SaveOrRescue(), "") << "saved: nothing to tell";

    // A regular file where the documents folder should be.
    const QString documents = DataPaths::DocumentsDir();
    ASSERT_TRUE(QDir(documents).removeRecursively());
    // With a file in the folder's place every path below it fails to open, whatever rights the
    // test runs with. A conflict copy beside the storage file could not be written either, which
    // is why the rescue goes elsewhere.
    WriteBytes(documents, "not a folder");
    data->ScheduleSave();
    const QString told = data->SaveOrRescue();
    EXPECT_EQ(MessagesOf(65059, MsgButtons::RetryCancel), 1);
    EXPECT_TRUE(boxes.messages.front().endsWith(
        "Pelmora.PLMA\nA part of the path is a file, not a folder."));

    const QStringList rescued =
        QDir(DataPaths::UserDataDir()).entryList({"Pelmora.rescue-*.PLMA"}, QDir::Files);
    ASSERT_EQ(rescued.size(), 1);
    const QString rescue = DataPaths::UserDataDir() + '/' + rescued.front();
    EXPECT_EQ(told, "Pelmora could not save the list to " + StorageLocalPath() +
                        ": A part of the path is a file, not a folder. The list was kept in " +
                        rescue + ".");
    data->ItemList().RemoveAll();
    ASSERT_TRUE(data->ReadListFile(&rescue));
    EXPECT_EQ(ListNames(), (QStringList{"Milk"}));
}

TEST_F(StorageSync, WithNowhereToKeepUnsavedChangesTheReloadWaits)
{
    Memorize("Cheese", 450, "lb", "");
    Add("Milk");
    data->ScheduleSave();
    Replace({"Tea"}, 1700000000);
    // Every file write fails: the disk takes no byte more.
    struct rlimit before;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // A write beyond the size limit raises this signal, which would end the process. Ignored, it
    // lets the write fail with an error the program can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit none = before;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    // Replace had to run before this, because it writes a file itself.
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    data->ReloadList();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, SIG_DFL);

    // With no copy on disk the reload must not go on: Milk exists only in memory. The list and its
    // unsaved mark stay, and a box with just Ok reports the failure.
    EXPECT_EQ(ListNames(), QStringList{"Milk"});
    EXPECT_TRUE(data->HasUnsavedChanges());
    EXPECT_TRUE(host.conflictNotices.isEmpty());
    EXPECT_EQ(MessagesOf(65059, MsgButtons::Ok), 1);
}

TEST_F(StorageSync, TheFileAsReadIsTheFileSeenSoOnlyALaterReplacementIsAChange)
{
    Memorize("Cheese", 450, "lb", "");
    // Copied in or restored: no stamp, or one of another file.
    for (const uint64_t stamp : {uint64_t{0}, FileTime::FromUnix(1600000000, 0)}) {
        SCOPED_TRACE(stamp);
        data->ItemList().RemoveAll();
        // Removes the stamp that the pass before left behind, so the case of 0 really starts
        // without one.
        StorageFile::DeleteStamp();
        if (stamp != 0) {
            StorageFile::WriteStamp(stamp);
        }
        Replace({"Tea"}, 1700000000);
        // Loading must stamp the file it reads, whatever stamp it finds. With the stamp left at 0
        // or 1600000000, the save below would take the Tea file for a replacement and move Milk
        // into a conflict copy.
        data->LoadStorageFile();
        // A tap within the first 5 s.
        Add("Milk");
        data->ScheduleSave();
        EXPECT_FALSE(StorageFile::CheckForChange());
        data->OnSaveTimer();
        EXPECT_TRUE(ConflictCopies().isEmpty());
        EXPECT_TRUE(host.conflictNotices.isEmpty());
        EXPECT_FALSE(data->HasUnsavedChanges());
    }

    // A reload sees the file it read, too.
    Replace({"Coffee"}, 1700000100);
    data->ReloadList();
    EXPECT_FALSE(StorageFile::CheckForChange());

    // No file at start: nothing was seen, so the file a sync tool brings later is a change.
    QFile::remove(StorageLocalPath());
    data->ItemList().RemoveAll();
    data->LoadStorageFile();
    EXPECT_EQ(StorageFile::ReadStamp(), 0u);
    // This is the same time as that of the Coffee file read above. Had the start without a file
    // kept the old stamp, this new file would look as if it had been seen already.
    Replace({"Tea"}, 1700000100);
    EXPECT_TRUE(StorageFile::CheckForChange());
}

// The save itself checks the stamp before writing. On a mismatch it puts the waiting list in a
// conflict copy and reads the new file, so neither side's items are lost.
TEST_F(StorageSync, ASaveReadsAReplacementNotYetSeenBeforeItWrites)
{
    ReplaceWhileMilkWaits();
    data->OnSaveTimer();

    EXPECT_EQ(ListNames(), QStringList{"Coffee"});
    EXPECT_FALSE(data->HasUnsavedChanges());
    // Two bytes make one character, so the length is half the byte count.
    const QString written = QString::fromUtf16(
        reinterpret_cast<const char16_t*>(ReadBytes(StorageLocalPath()).constData()),
        ReadBytes(StorageLocalPath()).size() / 2);
    EXPECT_TRUE(written.contains("\"Coffee\",\"\",1.000000")) << "the other side's list was kept";
    EXPECT_FALSE(StorageFile::CheckForChange());
    ASSERT_EQ(host.conflictNotices.size(), 1);
    const QString copy = host.conflictNotices.front();
    data->ItemList().RemoveAll();
    ASSERT_TRUE(data->ReadListFile(&copy));
    EXPECT_EQ(ListNames(), (QStringList{"Tea", "Milk"})) << "this side's changes";
}

TEST_F(StorageSync, AReplacementFoundByASaveUnderAnEditWaitsForTheEdit)
{
    ReplaceWhileMilkWaits();
    const QByteArray replaced = ReadBytes(StorageLocalPath());
    {
        // Stands for an edit in progress. The save may neither write over the replacement nor
        // reload while this scope is open, so it returns false and leaves the reload to the event
        // loop.
        const CShopListData::BusyScope edit(*data);
        EXPECT_FALSE(data->WriteListFile());
        EXPECT_EQ(ReadBytes(StorageLocalPath()), replaced) << "nothing written over it";
        EXPECT_EQ(ListNames(), (QStringList{"Tea", "Milk"})) << "nor reloaded beneath the edit";
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ListNames(), QStringList{"Coffee"});
    EXPECT_EQ(host.conflictNotices.size(), 1);
}
