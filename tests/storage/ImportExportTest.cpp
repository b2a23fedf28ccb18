#include "StorageFixture.h"

#include "storage/FileDialogs.h"
#include "storage/FileMessages.h"
#include "storage/StringIds.h"

#include "TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace {

// Answers the file dialogs with a prepared file and filter entry, or Cancel,
// and keeps what they were asked to show.
class FakeDialogs final : public IFileDialogs
{
public:
    // The request is recorded even when the answer is Cancel, so title, filter and folder can be
    // checked without a file being read.
    std::optional<FileChoice> GetOpenFileName(const FileDialogRequest& request) override
    {
        opened << request;
        return Answer();
    }
    std::optional<FileChoice> GetSaveFileName(const FileDialogRequest& request) override
    {
        saved << request;
        return Answer();
    }

    // Empty means Cancel. A path set here answers open and save dialogs alike, again and again,
    // until it is replaced or reset.
    std::optional<QString> answer;
    // Counts from 0 in the order of the request's filter list and is returned with the path, for
    // an open dialog as well.
    int filterIndex = 0;
    QList<FileDialogRequest> opened;
    QList<FileDialogRequest> saved;

private:
    std::optional<FileChoice> Answer() const
    {
        if (!answer) {
            return std::nullopt;
        }
        return FileChoice{*answer, filterIndex};
    }
};

// A file that cannot be opened as root does: the rights of "nobody" while
// the scope lasts (no-op for any other user, who is refused anyway).
class UnprivilegedScope final
{
public:
    // Whether the process was root has to be noted before the switch: afterwards geteuid() gives
    // 65534 and the destructor could not tell that there is something to restore.
    UnprivilegedScope() : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot && seteuid(65534) != 0) {
            ADD_FAILURE() << "seteuid failed";
        }
    }
    // Going back to 0 works because seteuid changes only the effective user; the real or saved
    // user of a process started as root is still 0.
    ~UnprivilegedScope()
    {
        if (m_wasRoot && seteuid(0) != 0) {
            ADD_FAILURE() << "seteuid back failed";
        }
    }
    // A copy would restore root's rights when it is destroyed, while the first scope still counts
    // on being without them.
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

private:
    bool m_wasRoot;
};

// Adds the dialogs, a ready list and the Python reader to the storage fixture. The tests call
// Import and Export on the fixture's data object and pass the dialogs in.
class ImportExport : public StorageFixture
{
protected:
    // A list with a taxable couponed item, a purchased accented one, and a
    // memorized item that is not on the list.
    void FillList()
    {
        // Catalogue prices are whole cents, list prices are floats: 229 here and 2.29f below are
        // the same price.
        Memorize("Crème fraîche", 229, "pot", "+*(02)+Dairy+");
        Memorize("Jalapeños", 99, "jar", "");
        const QString gallon = QStringLiteral("gal");
        const QString pot = QStringLiteral("pot");
        // The four flags are coupon, from Pocket Cook, taxable and one-time, in this order; Milk
        // is a coupon item and taxable.
        data->ItemList().AddTail(CShopItem("Milk", 3.19f, 2.0f, &gallon, true, false, true, false));
        CShopItem cream("Crème fraîche", 2.29f, 1.0f, &pot, false, false, false, false);
        cream.SetPurchased(true);
        data->ItemList().AddTail(cream);
    }

    // The file as Python's csv module reads it, one array per line.
    static QJsonArray RowsReadByPython(const QString& path, const char* encoding)
    {
        QProcess python;
        // newline='' leaves the line ends to the csv module, which needs them untouched.
        // json.dumps writes plain ASCII with escapes, so accented names get through whatever
        // encoding Python's output has.
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, json, sys\n"
                                     "with open(sys.argv[1], newline='', encoding=sys.argv[2]) "
                                     "as f:\n"
                                     "    print(json.dumps(list(csv.reader(f))))\n"),
                      path, QString::fromLatin1(encoding)});
        // A script that fails or takes longer than 30 seconds is reported here. Its output then
        // parses to an empty array, so the caller's comparison fails too instead of crashing.
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    }

    // GoogleTest builds a new fixture for each test, so a test begins with Cancel, filter entry 0
    // and no recorded requests.
    FakeDialogs dialogs;
};

} // namespace

TEST_F(ImportExport, DialogsAreTitledAndFilteredInTheUsersLanguage)
{
    struct Case
    {
        uint32_t language;
        const char* importTitle;
        const char* exportTitle;
        const char* importFilter;
        const char* exportFilter;
    };
    // Each filter is a chain of name|pattern pairs closed by "||". Language 0 loads no module and
    // so checks the built-in texts. The export list has one entry more than the import list: the
    // UTF-8 one, in second place.
    const Case cases[] = {
        {0, "Import", "Export",
         ".CSV Files|*.CSV|Text Files|*.TXT|Pelmora Files|*.PLMA|All Files|*.*||",
         ".CSV Files (UTF-16 text)|*.CSV|CSV, UTF-8 for spreadsheets|*.CSV|Text Files|*.TXT|"
         "Pelmora Files|*.PLMA|All Files|*.*||"},
        {12, "Importer", "Exporter",
         "Fichiers .CSV|*.CSV|Fichiers texte|*.TXT|Fichiers Pelmora|*.PLMA|Tous les fichiers|*.*||",
         "Fichiers .CSV (texte UTF-16)|*.CSV|CSV, UTF-8 pour tableurs|*.CSV|Fichiers texte|*.TXT|"
         "Fichiers Pelmora|*.PLMA|Tous les fichiers|*.*||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        if (c.language != 0) {
            ASSERT_TRUE(Resources::LoadLanguageModule(c.language));
        }
        // The counts of 1 below hold for one language at a time, so the requests of the previous
        // case have to go first.
        dialogs.opened.clear();
        dialogs.saved.clear();
        data->Import(dialogs);
        data->Export(dialogs);
        // The module is released before the next assertions that can leave the test; otherwise a
        // failure would pass the French texts on to later tests.
        Resources::FreeLanguageModule();
        ASSERT_EQ(dialogs.opened.size(), 1);
        ASSERT_EQ(dialogs.saved.size(), 1);
        const FileDialogRequest& open = dialogs.opened[0];
        const FileDialogRequest& save = dialogs.saved[0];
        EXPECT_EQ(open.title, QString::fromUtf8(c.importTitle));
        EXPECT_EQ(save.title, QString::fromUtf8(c.exportTitle));
        EXPECT_EQ(open.filter, QString::fromUtf8(c.importFilter));
        EXPECT_EQ(save.filter, QString::fromUtf8(c.exportFilter));
        EXPECT_EQ(open.fileName, QString()) << "Import offers no name";
        EXPECT_EQ(save.fileName, QStringLiteral("Pelmora.csv"));
        EXPECT_EQ(open.defaultSuffix, QStringLiteral("csv"));
        EXPECT_EQ(save.defaultSuffix, QStringLiteral("csv"));
        // Ties kSpreadsheetFilter to the position of the UTF-8 entry in both languages. If an
        // entry moved in one language only, the user's choice would select another format there.
        EXPECT_EQ(FileDialogs::QtNameFilters(save.filter).value(FileDialogs::kSpreadsheetFilter),
                  QString::fromUtf8(c.language == 0 ? "CSV, UTF-8 for spreadsheets (*.csv *.CSV)"
                                                    : "CSV, UTF-8 pour tableurs (*.csv *.CSV)"));
    }
    EXPECT_EQ(host.redraws, 0) << "Cancel does nothing";
    EXPECT_EQ(host.tipLoads, 0);
}

TEST_F(ImportExport, EveryFilterMatchesBothLetterCases)
{
    struct Case
    {
        const char* filter;
        QStringList qt;
    };
    // A pattern is listed in lower case, in upper case and, if it is neither, as written: "*.Plma"
    // gives three spellings, "*.csv" two. "*.*" has no letters and appears once. A filter without
    // the closing "||" is still read, and an empty one gives an empty list.
    const Case cases[] = {
        {"Lists|*.CSV||", {"Lists (*.csv *.CSV)"}},
        {"A|*.csv;*.TXT||", {"A (*.csv *.CSV *.txt *.TXT)"}},
        {"Mixed|*.Plma||", {"Mixed (*.plma *.PLMA *.Plma)"}},
        {"All|*.*||", {"All (*.*)"}},
        {"A|*.a", {"A (*.a *.A)"}},
        {"", {}},
        {".CSV Files|*.CSV|Text Files|*.TXT|Pelmora Files|*.PLMA|All Files|*.*||",
         {".CSV Files (*.csv *.CSV)", "Text Files (*.txt *.TXT)", "Pelmora Files (*.plma *.PLMA)",
          "All Files (*.*)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(FileDialogs::QtNameFilters(QString::fromLatin1(c.filter)), c.qt);
    }

    // A dialog that tells letter cases apart shows both spellings of a type.
    QDir folder(TestHome::Path());
    for (const char* name : {"a.csv", "b.CSV", "c.txt", "d.TXT", "e.plma", "f.PLMA"}) {
        WriteBytes(folder.filePath(QString::fromLatin1(name)), "x");
    }
    const QStringList exportFilters =
        FileDialogs::QtNameFilters(Resources::LoadString(StringIds::kExportFilter));
    // The first two rows are equal because both CSV entries share one pattern. The fifth entry,
    // all files, is left out of the loop: it would also show whatever else lies in the folder.
    const QStringList shown[] = {
        {"a.csv", "b.CSV"}, {"a.csv", "b.CSV"}, {"c.txt", "d.TXT"}, {"e.plma", "f.PLMA"}};
    ASSERT_EQ(exportFilters.size(), 5);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(exportFilters[i].toStdString());
        // The last parenthesis is the one that counts, since a label can have its own: ".CSV Files
        // (UTF-16 text) (*.csv *.CSV)" becomes "*.csv *.CSV" once the closing one is cut off.
        const QString patterns = exportFilters[i].section(u'(', -1).chopped(1);
        // Without QDir::CaseSensitive one spelling would match both files, and a pattern with a
        // missing spelling would go unnoticed.
        EXPECT_EQ(
            folder.entryList(patterns.split(u' '), QDir::Files | QDir::CaseSensitive, QDir::Name),
            shown[i]);
    }
}

TEST_F(ImportExport, DialogsStartInTheDocumentsFolderThenInTheLastFolderUsed)
{
    const QString documents = DataPaths::DocumentsDir();
    ASSERT_TRUE(QFileInfo(documents).isDir());
    data->Import(dialogs);
    EXPECT_EQ(dialogs.opened.last().folder, documents);

    const QString elsewhere = TestHome::Path() + "/Lists";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    Memorize("Tea", 250, "box", "");
    dialogs.answer = elsewhere + "/backup.csv";
    data->Export(dialogs);
    // Back to Cancel: the import only has to record the folder it would start in, not read the
    // backup.
    dialogs.answer.reset();
    data->Import(dialogs);
    EXPECT_EQ(dialogs.opened.last().folder, elsewhere);

    // Remembered for the next run too.
    data = std::make_unique<CShopListData>(host);
    data->Export(dialogs);
    EXPECT_EQ(dialogs.saved.last().folder, elsewhere);

    // A folder that is gone, then a missing documents folder.
    ASSERT_TRUE(QDir(elsewhere).removeRecursively());
    data->Import(dialogs);
    EXPECT_EQ(dialogs.opened.last().folder, documents);
    ASSERT_TRUE(QDir(documents).removeRecursively());
    data->Import(dialogs);
    // The order of choice is the last folder used, the documents folder, then the home directory;
    // a folder that no longer exists is passed over.
    EXPECT_EQ(dialogs.opened.last().folder, QDir::homePath());
}

TEST_F(ImportExport, TheSpreadsheetExportIsUtf8WithAMarkAndTheSameLines)
{
    FillList();
    const QString ordinary = DocumentsFile("list.csv");
    const QString spreadsheet = DocumentsFile("sheet.csv");
    dialogs.answer = ordinary;
    data->Export(dialogs);
    dialogs.answer = spreadsheet;
    dialogs.filterIndex = FileDialogs::kSpreadsheetFilter;
    data->Export(dialogs);

    const QByteArray bytes = ReadBytes(spreadsheet);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte-order mark";
    // The literal is split because a hex escape takes in as many hex digits as follow: "\xAEche"
    // would swallow the c of "che".
    EXPECT_TRUE(bytes.contains("\"Cr\xC3\xA8me fra\xC3\xAE"
                               "che\""))
        << "UTF-8";
    EXPECT_FALSE(ReadBytes(ordinary).startsWith("\xFF\xFE")) << "the list file has no mark";

    // Read with the mark taken as text, so that it would show in the first field.
    const QJsonArray rows = RowsReadByPython(spreadsheet, "utf-8");
    // Listed items come first, then what is only memorized, with quantity 0; the cream is both and
    // appears once. No column says taxable: Milk, the only taxable item, has a minus before its
    // price instead.
    const QJsonArray expected = QJsonDocument::fromJson(R"([
        ["\ufeffName", " Unit", " Qty", " Price", " Coupon", " Purchased", " Categories"],
        ["Milk", "gal", "2.000000", "-3.190000", "1", "0", "+*(  )+"],
        ["Crème fraîche", "pot", "1.000000", "2.290000", "0", "1", "+*(02)+Dairy+"],
        ["Jalapeños", "jar", "0.000000", "0.990000", "0", "0", ""]
    ])")
                                    .array();
    EXPECT_EQ(rows, expected) << QJsonDocument(rows).toJson().toStdString();
    // "utf-8-sig" drops the mark and "utf-16-le" expects none, so what is left to differ is the
    // content.
    EXPECT_EQ(RowsReadByPython(spreadsheet, "utf-8-sig"), RowsReadByPython(ordinary, "utf-16-le"))
        << "the same columns and lines as the list file";
}

TEST_F(ImportExport, ImportReadsWhatEitherExportWrote)
{
    FillList();
    for (const int filter : {0, FileDialogs::kSpreadsheetFilter}) {
        SCOPED_TRACE(filter);
        const QString path = DocumentsFile(QStringLiteral("export%1.csv").arg(filter));
        dialogs.answer = path;
        dialogs.filterIndex = filter;
        data->Export(dialogs);
        // With the list emptied, the entries checked below can come only from the file.
        data->ItemList().RemoveAll();
        // The same filter number is returned to the import dialog, whose list has no UTF-8 entry,
        // so the encoding cannot be taken from the user's choice.
        data->Import(dialogs);
        // The jalapeños are in the file too, but with quantity 0, and so do not become an entry.
        EXPECT_EQ(ListNames(), (QStringList{"Milk", "Crème fraîche"}));
        ASSERT_NE(Item("Milk"), nullptr);
        EXPECT_TRUE(Item("Milk")->IsTaxable());
        EXPECT_TRUE(Item("Milk")->IsCoupon());
        ASSERT_NE(Item("Crème fraîche"), nullptr);
        EXPECT_TRUE(Item("Crème fraîche")->IsPurchased());
        EXPECT_EQ(Item("Crème fraîche")->GetCategories(true), QStringLiteral("+*(02)+Dairy+"));
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(ImportExport, TheStorageFileKeepsItsFormatWhenExportedOver)
{
    FillList();
    // The path decides here, not the chosen filter: a UTF-8 export over the program's own list
    // file must not change that file's encoding.
    dialogs.answer = StorageLocalPath();
    dialogs.filterIndex = FileDialogs::kSpreadsheetFilter;
    data->Export(dialogs);
    const QByteArray bytes = ReadBytes(StorageLocalPath());
    // The length 8 is needed because the expected bytes contain zeros; without it the array would
    // end after "N".
    EXPECT_TRUE(bytes.startsWith(QByteArray("N\0a\0m\0e\0", 8))) << "UTF-16 without a mark";
}

TEST_F(ImportExport, ExportThenImport)
{
    Memorize("Cheese", 450, "lb", "+*(07)+Dairy+");
    data->ItemList().AddTail(CShopItem("Milk", 1.0f, 2.0f, nullptr, false, false, false, false));
    const QString path = DocumentsFile("backup.csv");
    dialogs.answer = path;
    data->Export(dialogs);
    EXPECT_TRUE(QFileInfo::exists(path));
    // Exporting to another path must not create the program's own list file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(StorageLocalPath()));

    data->ItemList().RemoveAll();
    data->Import(dialogs);
    EXPECT_EQ(ListNames(), QStringList{"Milk"});
    // One redraw for the whole round trip: the import asks for it, the export changes nothing on
    // screen.
    EXPECT_EQ(host.redraws, 1);
    EXPECT_EQ(host.pocketCookImports, 1);
}

TEST_F(ImportExport, AFileThatCannotBeReadIsNamedWithTheReasonAtOnce)
{
    const QString folder = DocumentsFile("folder.csv");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString locked = DocumentsFile("locked.csv");
    WriteBytes(locked, "Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n"
                       "Tea,box,1,2.50,0,0,\r\n");
    // With no rights at all even the owner is refused; only root would still get in, hence the
    // unprivileged flag of this case.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    struct Case
    {
        QString path;
        int error;
        const char* reason;
        bool unprivileged;
    };
    const Case cases[] = {
        {DocumentsFile("gone.csv"), ENOENT, "The file or its folder does not exist.", false},
        {folder, EISDIR, "It is a folder, not a file.", false},
        {locked, EACCES, "Permission denied.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        boxes.Clear();
        sleeps.clear();
        {
            // The inner block gives root's rights back right after the import, before the checks.
            // emplace builds the scope in place, as it cannot be copied.
            std::optional<UnprivilegedScope> unprivileged;
            if (c.unprivileged) {
                unprivileged.emplace();
            }
            data->Import(c.path);
        }
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0],
                  "Unable to read the file.\n\n" + c.path + '\n' + QString::fromUtf8(c.reason));
        // The literal above fixes the wording the user sees; this comparison ties it to the errno
        // value the reason was chosen from.
        EXPECT_EQ(boxes.messages[0],
                  FileMessages::Describe(StringIds::kErrorReadingFile, c.path, c.error));
        EXPECT_EQ(boxes.buttons[0], MsgButtons::Ok);
        EXPECT_TRUE(sleeps.empty()) << "no wait for a file that will not become readable";
        EXPECT_EQ(data->ItemList().GetCount(), 0);
    }
}
