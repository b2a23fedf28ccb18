/*
 * Runs the real application object and main frame inside the test process and checks what a user
 * or the system would see of them. Apart from one plain test of locale conversion, the tests share
 * one path: write the storage file, call Start, act on the frame or list, then look at the list,
 * registry, message boxes, sounds or files. Settings that are read at start-up, such as the
 * language id, have to be in place before Start. Menu and toolbar commands are sent by number
 * through RouteCommand. Several tests start the program more than once; they call ExitInstance and
 * reset m_app in between, so that each run reads its settings anew.
 */
#include "AnsweredFileDialogs.h"
#include "AppFixture.h"
#include "UnwritableStorage.h"

#include "TestHome.h"
#include "platform/DataPaths.h"
#include "platform/FileTime.h"
#include "platform/ResourceModule.h"
#include "ui/HelpDocument.h"
#include "ui/SystemLanguage.h"
#include "ui/WindowPlacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Adds nothing to AppFixture; the derived name groups these tests into a suite of their own.
class CPelmoraAppTest : public AppFixture
{
};

} // namespace

// Receives the URLs the program opens with the desktop's browser.
class UrlRecorder final : public QObject
{
    Q_OBJECT
public:
    // In the order of opening; a test that starts the program several times clears it for each
    // run.
    QList<QUrl> urls;

public slots:
    // Has to be a slot, because QDesktopServices calls its handler by method name through Qt's
    // meta-object system.
    void Open(const QUrl& url) { urls << url; }
};

namespace {

TEST_F(CPelmoraAppTest, HelpOpensTheDocumentOfTheLoadedLanguageAtItsContents)
{
    WriteStorageFile({});
    UrlRecorder recorder;
    // Only URLs of the "file" scheme are diverted to the recorder, so no browser starts during the
    // test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
    struct Case
    {
        uint32_t languageId;
        const char* file;
    };
    // English (9) and French (12) have a page with their number in its name. German (7) has none,
    // so the page without a number is expected.
    for (const Case& c :
         {Case{9, "Pelmora9.htm"}, Case{12, "Pelmora12.htm"}, Case{7, "Pelmora.htm"}}) {
        SCOPED_TRACE(c.file);
        // Stored before Start, since the program picks its language from this value as it starts.
        SetLanguageId(c.languageId);
        Start();
        recorder.urls.clear();
        // The same command as the toolbar's Help button.
        Frame().RouteCommand(32790);
        ASSERT_EQ(recorder.urls.size(), 1);
        EXPECT_EQ(recorder.urls[0].fileName(), QString::fromLatin1(c.file));
        // The fragment makes the browser jump to the table of contents inside the page.
        EXPECT_EQ(recorder.urls[0].fragment(), QStringLiteral("Main_Contents"));
        m_app->ExitInstance();
        m_app.reset();
    }
    // The recorder is a local object, so it is taken out as handler before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

TEST_F(CPelmoraAppTest, HelpThatCannotBeShownSaysSoWithThePagesPath)
{
    WriteStorageFile({});
    QList<QUrl> opened;
    // Returning false plays a desktop that has no program for web pages. The URL is still
    // recorded, which shows that the page was found and the attempt was made.
    HelpDocument::SetOpener([&opened](const QUrl& url) {
        opened << url;
        return false;
    });
    // The help pages are expected beside the test's executable, and the message has to name that
    // full path.
    const QString here = QCoreApplication::applicationDirPath();
    struct Case
    {
        uint32_t languageId;
        QString message;
    };
    for (const Case& c : {
             Case{9,
                  QStringLiteral("Pelmora could not open the help %1/Pelmora9.htm: No program to "
                                 "show web pages is set up. Open the file in a web browser.")
                      .arg(here)},
             Case{12, QStringLiteral("Pelmora n'a pas pu ouvrir l'aide %1/Pelmora12.htm : Aucun "
                                     "programme n'est configur\u00e9 pour afficher les pages web. "
                                     "Ouvrez le fichier dans un navigateur web.")
                          .arg(here)},
         }) {
        SCOPED_TRACE(c.languageId);
        SetLanguageId(c.languageId);
        Start();
        opened.clear();
        // Cleared after Start, so that only boxes raised by the help command are compared.
        boxes.messages.clear();
        Frame().RouteCommand(32790);
        EXPECT_EQ(opened.size(), 1);
        EXPECT_EQ(boxes.messages, QStringList{c.message});
        m_app->ExitInstance();
        m_app.reset();
    }

    // A page that is not there is looked for where the installed program keeps it.
    SetLanguageId(9);
    Start();
    boxes.messages.clear();
    opened.clear();
    // No page has this number, so Open fails before it reaches the opener and the list of URLs
    // stays empty. The message then names the last of the program data folders, not the
    // executable's folder as in the cases above.
    EXPECT_FALSE(
        HelpDocument::Open(QStringLiteral("Pelmora99.htm"), QStringLiteral("Main_Contents")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(boxes.messages, QStringList{QStringLiteral("Pelmora could not open the help "
                                                         "%1/Pelmora99.htm: The file or its folder "
                                                         "does not exist.")
                                              .arg(DataPaths::ProgramDataDirs().constLast())});
    // The lambda holds a reference to the local list of URLs, so it is replaced before that list
    // is destroyed.
    HelpDocument::SetOpener({});
}

TEST_F(CPelmoraAppTest, StartUpLoadsTheStorageFileAndClosingWritesIt)
{
    WriteStorageFile(SampleLines());
    Start();
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Pelmora"));
    EXPECT_EQ(Frame().geometry(), FirstStartGeometry(Frame().screen()->availableGeometry()));
    ASSERT_EQ(List().Data().ItemList().GetCount(), 12);
    EXPECT_FALSE(List().Image().isNull());

    // The file is deleted after the change, so the text read below can only come from the save
    // made while closing.
    List().Data().ItemList().FindItem(QStringLiteral("Milk"))->SetPurchased(true);
    QFile::remove(SampleStoragePath());
    Frame().close();
    const QString text = StorageText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Name, Unit, Qty, Price")));
    // Follows the columns of the header: name, unit, quantity, price, coupon, purchased. Numbers
    // get six decimals, so 3.19 becomes 3.190000, and the 1 after the coupon's 0 is the purchased
    // mark set above.
    EXPECT_TRUE(text.contains(QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,1,")));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(CPelmoraAppTest, TheLayoutFollowsTheClientSize)
{
    WriteStorageFile(SampleLines());
    Start();
    Frame().resize(240, 320);
    // Lets pending resize and layout events reach the list before its measurements are read.
    QCoreApplication::processEvents();
    const int32_t rows = List().Layout().RowsPerPage();
    EXPECT_EQ(List().Layout().GetFooter().bottom, List().height());
    Frame().resize(480, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(List().width(), 480);
    EXPECT_EQ(List().Layout().GetFooter().bottom, List().height());
    EXPECT_EQ(List().Layout().GetPaper().right, 480);
    // Twice the height must give more rows, not just taller ones.
    EXPECT_GT(List().Layout().RowsPerPage(), rows);
    // The image is large enough for the window.
    EXPECT_GE(List().Image().width(), 480);
    EXPECT_GE(List().Image().height(), List().height());
}

TEST_F(CPelmoraAppTest, AFirstStartStoresTheSystemsLanguage)
{
    WriteStorageFile({});
    Start();
    const uint32_t system = SystemLanguageId();
    EXPECT_EQ(UserKey().ReadDword(QStringLiteral("Language ID"), 0), system);
    // The registry keeps the full identifier, while the program works with its low byte: 0x040C &
    // 0xFF is 0x0C, which is 12 for French.
    EXPECT_EQ(m_app->LanguageNumber(), system & 0xFF);
}

TEST(SystemLanguageTest, LocalesBecomeWindowsLanguageIdentifiers)
{
    struct Case
    {
        QLocale locale;
        uint16_t id;
    };
    // The low ten bits hold the language and the bits above them the regional variant: 0x0C0C is
    // variant 3 of language 0x0C, Canadian French. The C locale names no country and is taken as
    // American English.
    const std::vector<Case> cases = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 0x0409},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 0x0809},
        {QLocale(QLocale::French, QLocale::France), 0x040C},
        {QLocale(QLocale::French, QLocale::Canada), 0x0C0C},
        {QLocale(QLocale::German, QLocale::Germany), 0x0407},
        {QLocale::c(), 0x0409},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(LanguageIdOf(c.locale), c.id);
    }
}

TEST_F(CPelmoraAppTest, TheLanguageIdChoosesTheBundleAndASwitchRebuildsTheCommandBar)
{
    WriteStorageFile({});
    SetLanguageId(12);
    Start();
    EXPECT_EQ(m_app->LanguageNumber(), 12u);
    EXPECT_TRUE(Resources::HasLanguageModule());
    // Kept from before the switch, to prove that the French bundle was really in use at the start.
    const QString frenchImport = Frame().Action(32800)->text();
    EXPECT_NE(frenchImport, QStringLiteral("&Import..."));
    // Choosing the same language again changes nothing.
    EXPECT_FALSE(m_app->SwitchLanguage(12));

    // A full identifier never equals the number, so the switch runs.
    EXPECT_TRUE(m_app->SwitchLanguage(0x0409));
    // Both forms of the choice are checked: the number is cut down to 9, while the registry
    // receives the full 0x0409.
    EXPECT_EQ(m_app->LanguageNumber(), 9u);
    EXPECT_EQ(UserKey().ReadDword(QStringLiteral("Language ID"), 0), 0x0409u);
    // The command texts are loaded again by the rebuild, and the action is looked up afresh
    // afterwards instead of through a pointer kept from before it.
    Frame().BuildCommandBar();
    EXPECT_EQ(Frame().Action(32800)->text(), QStringLiteral("&Import..."));
    QStringList menus;
    for (const QAction* title : Frame().CommandMenus()->actions()) {
        menus << title->text();
    }
    EXPECT_EQ(menus, (QStringList{"&List", "&Tools"}));

    // A language without a bundle leaves the program's own resources in use.
    EXPECT_TRUE(m_app->SwitchLanguage(0x0407));
    EXPECT_FALSE(Resources::HasLanguageModule());
    EXPECT_EQ(Resources::LoadString(32773), QStringLiteral("&List"));
}

TEST_F(CPelmoraAppTest, QtsOwnTextsFollowTheProgramsLanguage)
{
    WriteStorageFile({});
    SetLanguageId(0x040C);
    Start();
    struct Case
    {
        // 0 for the language of the start.
        uint32_t switchTo;
        const char* yes;
        const char* no;
        const char* cancel;
        const char* selectAll;
    };
    // The rows run in order within one running program, so each one switches away from the
    // language of the row before. The first row checks the start itself.
    const Case cases[] = {
        {0, "&Oui", "&Non", "Annuler", "Tout sélectionner"},
        {0x0409, "&Yes", "&No", "Cancel", "Select All"},
        {0x0C0C, "&Oui", "&Non", "Annuler", "Tout sélectionner"},
        // Without a bundle the program's texts are English, and so are Qt's.
        {0x0407, "&Yes", "&No", "Cancel", "Select All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switchTo);
        if (c.switchTo != 0) {
            ASSERT_TRUE(m_app->SwitchLanguage(c.switchTo));
        }
        // Built anew after every switch and never shown; its standard buttons carry texts from
        // Qt's own translations, not from the program's resources.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
        QLineEdit edit;
        // Qt hands the ownership of this menu to the caller.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            // Drops the mnemonic mark and the shortcut after the tab, so that "Select All\tCtrl+A"
            // is compared as "Select All".
            entries << action->text().remove(u'&').section(u'\t', 0, 0);
        }
        EXPECT_TRUE(entries.contains(QString::fromUtf8(c.selectAll)))
            << entries.join(", ").toStdString();
    }
}

TEST_F(CPelmoraAppTest, PocketCookCountsAsInstalledUnlessItsKeySaysOtherwise)
{
    WriteStorageFile({});
    // Stored once for all cases, so only the state of the Pocket Cook key decides whether the
    // program returns it.
    UserKey().WriteString(QStringLiteral("Recipe Categories"), QStringLiteral("+Recipes+"));
    const QString apps = QStringLiteral("SOFTWARE\\Apps");
    const QString v5 = QStringLiteral("The Electronic Frontier Ltd Pocket Cook V5");
    const QString old = QStringLiteral("The Electronic Frontier Pocket Cook");

    struct Case
    {
        const char* what;
        const QString* key;
        int instl; // -1: no value
        bool installed;
    };
    // A key without the Instl value counts as installed; only a value of 0 turns that off. Either
    // key name is enough.
    const std::vector<Case> cases = {
        {"no key", nullptr, -1, false},
        {"V5 without Instl", &v5, -1, true},
        {"V5, Instl 0", &v5, 0, false},
        {"older key, Instl 1", &old, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The registry outlives a restart of the program, so both keys are removed before each
        // case builds its own.
        CQvRegistry(HKEY_LOCAL_MACHINE, apps).DeleteSubKey(v5);
        CQvRegistry(HKEY_LOCAL_MACHINE, apps).DeleteSubKey(old);
        if (c.key) {
            // Opening the key here also creates it, which is all that the case without Instl
            // needs.
            CQvRegistry key(HKEY_LOCAL_MACHINE, apps + QLatin1Char('\\') + *c.key);
            if (c.instl >= 0) {
                key.WriteDword(QStringLiteral("Instl"), uint32_t(c.instl));
            }
        }
        Start();
        EXPECT_EQ(m_app->IsPocketCookInstalled(), c.installed);
        // Depends on the key being there, not on Instl: with V5 and Instl 0 the program counts as
        // not installed, yet the categories are still returned.
        EXPECT_EQ(m_app->RecipeCategories(), c.key ? QStringLiteral("+Recipes+") : QString());
        m_app->ExitInstance();
        m_app.reset();
    }
    // The detection never creates Pocket Cook's key.
    EXPECT_FALSE(CQvRegistry(HKEY_LOCAL_MACHINE, apps).SubKeyExists(v5));

    Start();
    // The new value must show at once in the running program and also reach the registry, without
    // waiting for the program to end.
    m_app->SetRecipeCategories(QStringLiteral("+Dinner+"));
    EXPECT_EQ(m_app->RecipeCategories(), QStringLiteral("+Dinner+"));
    EXPECT_EQ(UserKey().ReadString(QStringLiteral("Recipe Categories"), nullptr).ToQString(),
              QStringLiteral("+Dinner+"));
}

TEST_F(CPelmoraAppTest, TheCommandBarHasTheTwoMenusAndTheSevenToolButtonSlots)
{
    WriteStorageFile({});
    SetLanguageId(9);
    Start();
    QToolBar* bar = Frame().CommandBar();
    std::vector<uint32_t> buttons;
    QStringList tips;
    // A separator is noted as 0, and entries without a command number, which are no tool buttons,
    // are left out. The seven slots are therefore six buttons and one gap, and there are only six
    // tips.
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) {
            buttons.push_back(0);
        } else if (action->data().isValid()) {
            buttons.push_back(action->data().toUInt());
            tips << action->toolTip();
        }
    }
    EXPECT_EQ(buttons, (std::vector<uint32_t>{32789, 32786, 32784, 32785, 32804, 0, 32790}));
    EXPECT_EQ(tips, (QStringList{"Choose Items", "Sort Items", "Previous Page", "Next Page",
                                 "Hide/Show items in cart", "Help"}));
}

TEST_F(CPelmoraAppTest, EachMenuTitleTipsTheNameOfItsMenuInEitherLanguage)
{
    WriteStorageFile({});
    // The expected strings join title and tip, so "&List=List" means that the title &List shows
    // the tip List.
    for (const auto& [language, expected] :
         {std::pair{9u, QStringList{"&List=List", "&Tools=Tools"}},
          std::pair{12u, QStringList{"&Liste=Liste", "&Outils=Outils"}}}) {
        SCOPED_TRACE(language);
        SetLanguageId(language);
        Start();
        // The tip a pause over each menu title shows.
        QStringList menuTips;
        QMenuBar* menus = Frame().CommandMenus();
        for (QAction* title : menus->actions()) {
            const QPoint over = menus->actionGeometry(title).center();
            // Stands in for the mouse resting on the title. The event needs the point both in the
            // menu bar's own coordinates and in screen coordinates.
            QHelpEvent pause(QEvent::ToolTip, over, menus->mapToGlobal(over));
            QCoreApplication::sendEvent(menus, &pause);
            menuTips << title->text() + QLatin1Char('=') + QToolTip::text();
        }
        // Takes the last tip away, so that it cannot be mistaken for one of the next language.
        QToolTip::hideText();
        EXPECT_EQ(menuTips, expected);
        m_app->ExitInstance();
        m_app.reset();
    }
}

TEST_F(CPelmoraAppTest, EveryCommandOfTheMenusIsEnabled)
{
    WriteStorageFile({});
    Start();
    for (uint32_t id : {32775u, 32776u, 32777u, 32778u, 32780u, 32783u, 32784u, 32785u,
                        32786u, 32787u, 32788u, 32789u, 32790u, 32795u, 32798u, 32799u,
                        32800u, 32801u, 32802u, 32803u, 32804u, 32805u, 57664u}) {
        SCOPED_TRACE(id);
        // Stops the test for an unknown command, since the next line uses the pointer.
        ASSERT_NE(Frame().Action(id), nullptr);
        EXPECT_TRUE(Frame().Action(id)->isEnabled());
    }
}

TEST_F(CPelmoraAppTest, NextAndPreviousTurnPagesWithTheirSound)
{
    QStringList lines;
    for (int i = 0; i < 30; ++i) {
        // The number is padded to two digits, as in "Item 07", so a row's index gives its name and
        // sorting by name keeps the numeric order.
        lines << QStringLiteral("\"Item %1\",\"\",1,1.00,0,0,\"\"").arg(i, 2, 10, QLatin1Char('0'));
    }
    WriteStorageFile(lines);
    Start();
    // The handheld's page, which thirty items fill more than twice.
    Frame().resize(240, 320);
    QCoreApplication::processEvents();
    const int32_t rows = List().Layout().RowsPerPage();
    ASSERT_GT(rows, 0);
    Frame().RouteCommand(32785);
    // One step moves by exactly one full page: if 12 rows fit, the first row shown next is Item
    // 12.
    EXPECT_EQ(List().Layout().TopIndex(), rows);
    EXPECT_EQ(RowName(0), QStringLiteral("Item %1").arg(rows, 2, 10, QLatin1Char('0')));
    Frame().RouteCommand(32784);
    EXPECT_EQ(List().Layout().TopIndex(), 0);
    // Already on the first page, so nothing turns and no third sound is played.
    Frame().RouteCommand(32784);
    EXPECT_EQ(sounds, (QStringList{"TurnPage", "TurnPage"}));
}

TEST_F(CPelmoraAppTest, ImportAndExportGoThroughTheFileDialogs)
{
    WriteStorageFile({QStringLiteral("\"Soup\",\"\",1,0.99,0,0,\"\"")});
    Start();
    AnsweredFileDialogs dialogs;
    List().SetFileDialogs(dialogs);

    const QString other = QDir(TestHome::Path()).filePath(QStringLiteral("other.csv"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n"
               "Tea,box,1,2.50,0,0,\r\n");
    file.close();

    Frame().RouteCommand(32800);
    // With no answer set, the dialog acts as if the user had closed it, and the list must stay as
    // it was.
    EXPECT_EQ(List().Data().ItemList().GetCount(), 1); // cancelled
    dialogs.answer = other;
    Frame().RouteCommand(32800);
    // An import adds to the list instead of replacing it, so Tea comes in after Soup.
    ASSERT_EQ(List().Data().ItemList().GetCount(), 2);
    EXPECT_EQ(RowName(1), QStringLiteral("Tea"));

    const QString exported = QDir(TestHome::Path()).filePath(QStringLiteral("export.csv"));
    dialogs.answer = exported;
    Frame().RouteCommand(32801);
    EXPECT_TRUE(QFile::exists(exported));
    // The cancelled import, the import that went through and the export.
    EXPECT_EQ(dialogs.requests.size(), 3);
    EXPECT_TRUE(
        dialogs.requests.last().filter.startsWith(QStringLiteral(".CSV Files (UTF-16 text)|")));
}

TEST_F(CPelmoraAppTest, SavePreferencesWritesTheColoursAndFonts)
{
    WriteStorageFile({});
    Start();
    List().Data().Preferences().SetPaperColor(Rgb(250, 240, 200));
    Frame().RouteCommand(32777);
    CQvRegistry colors(HKEY_CURRENT_USER,
                       QStringLiteral("Software\\Kestrune\\ShoppingList\\Colors"));
    // The default of 0 differs from the chosen colour, so a value that was not written makes the
    // check fail.
    EXPECT_EQ(colors.ReadDword(QStringLiteral("Paper"), 0), Rgb(250, 240, 200));
}

TEST_F(CPelmoraAppTest, ExitSavesTheListAndTheOptionPreferences)
{
    WriteStorageFile(SampleLines());
    Start();
    // Removed after loading, so a file found below must have been written by the Exit command.
    QFile::remove(SampleStoragePath());
    Frame().RouteCommand(32775);
    EXPECT_TRUE(StorageText().contains(QStringLiteral("\"Eggs\"")));
    CQvRegistry options(HKEY_CURRENT_USER,
                        QStringLiteral("Software\\Kestrune\\ShoppingList\\Options"));
    EXPECT_EQ(options.ReadString(QStringLiteral("StorageFile"), nullptr).ToQString(),
              QStringLiteral("/My Documents/Pelmora.PLMA"));
    // The window closing as the program ends does not save a second time.
    QFile::remove(SampleStoragePath());
    Frame().close();
    EXPECT_FALSE(QFile::exists(SampleStoragePath()));
}

TEST_F(CPelmoraAppTest, EndingWithNoMemorizedItemOpensNoDialog)
{
    const std::vector<std::pair<const char*, std::function<void(CMainFrame&)>>> ends = {
        {"close box", [](CMainFrame& frame) { frame.close(); }},
        {"Exit", [](CMainFrame& frame) { frame.RouteCommand(32775); }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        WriteStorageFile({});
        Start();
        boxes.messages.clear();
        QStringList opened;
        // Runs as soon as events are handled: inside the event loop of a modal dialog if ending
        // the program opens one, otherwise in the processEvents call below. Rejecting the dialog
        // keeps the test from hanging on it.
        QTimer::singleShot(0, [&opened] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                    opened << QString::fromLatin1(dialog->metaObject()->className());
                    dialog->reject();
                }
            }
        });
        end(Frame());
        // Makes the timer fire within this pass even when no dialog appeared; its lambda refers to
        // the local list, which ends with the pass.
        QApplication::processEvents();
        EXPECT_TRUE(opened.isEmpty()) << opened.join(u'|').toStdString();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(u'|').toStdString();
    }
}

TEST_F(CPelmoraAppTest, AnEndingSaveThatFailsKeepsTheListInARescueCopyAndSaysWhere)
{
    const InstantWaits instant;
    struct Case
    {
        const char* how;
        std::function<void(CMainFrame&)> end;
    };
    const std::vector<Case> cases = {
        {"close box", [](CMainFrame& frame) { frame.close(); }},
        {"Exit", [](CMainFrame& frame) { frame.RouteCommand(32775); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Exactly one rescue copy is expected below, so a copy left by the pass before has to go.
        QDir(DataPaths::UserDataDir()).removeRecursively();
        // The pass before left the folder blocked, and the sample list cannot be written until it
        // is opened again.
        RestoreDocumentsFolder();
        WriteStorageFile(SampleLines());
        Start();
        List().Data().ItemList().FindItem(QStringLiteral("Milk"))->SetPurchased(true);
        List().Data().ScheduleSave();
        // Blocked only after Start, which still has to load the list from this folder.
        BlockDocumentsFolder();
        boxes.messages.clear();

        c.end(Frame());
        // The save's own box (answered OK, which is no Retry), then where the list went.
        ASSERT_EQ(boxes.messages.size(), 2) << boxes.messages.join(u'|').toStdString();
        EXPECT_TRUE(boxes.messages[0].startsWith(QStringLiteral("Error saving file.")));
        const QStringList copies = RescueCopies();
        ASSERT_EQ(copies.size(), 1);
        EXPECT_TRUE(boxes.messages[1].contains(copies[0])) << boxes.messages[1].toStdString();
        // The purchased mark was never in the storage file, so finding it proves that the copy was
        // written from the list in memory.
        EXPECT_TRUE(WrittenListText(copies[0]).contains(
            QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,1,")));
        m_app->ExitInstance();
        m_app.reset();
    }
    // The last pass leaves the folder blocked.
    RestoreDocumentsFolder();
}

TEST_F(CPelmoraAppTest, AStorageFileReplacedByAnotherProgramIsReloaded)
{
    WriteStorageFile(SampleLines());
    Start();
    // The first check stamps the file as it is.
    Frame().Watch().Tick();
    // Delivers only what is posted to the frame, which is where the watch sends its request to
    // reload.
    QCoreApplication::sendPostedEvents(&Frame());
    ASSERT_EQ(List().Data().ItemList().GetCount(), 12);
    // The file has not changed since it was stamped, so this check must leave the list alone.
    Frame().Watch().Tick();
    QCoreApplication::sendPostedEvents(&Frame());
    EXPECT_EQ(List().Data().ItemList().GetCount(), 12);

    WriteStorageFile({QStringLiteral("\"Soup\",\"\",1,0.99,0,0,\"\"")});
    QFile file(SampleStoragePath());
    file.open(QIODevice::ReadWrite);
    // Moved a minute ahead, so the time differs from the stamp even if both writes fall within the
    // resolution of the file system's clock.
    file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60),
                     QFileDevice::FileModificationTime);
    file.close();
    Frame().Watch().Tick();
    EXPECT_EQ(List().Data().ItemList().GetCount(), 12); // the reload is posted, not done
    QCoreApplication::sendPostedEvents(&Frame());
    ASSERT_EQ(List().Data().ItemList().GetCount(), 1);
    EXPECT_EQ(RowName(0), QStringLiteral("Soup"));
}

TEST_F(CPelmoraAppTest, LeavingTheProgramMarksAPocketCookImportOnlyWhenItIsInstalled)
{
    WriteStorageFile({});
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        CQvRegistry key(HKEY_LOCAL_MACHINE,
                        QStringLiteral("SOFTWARE\\Apps\\The Electronic Frontier Pocket Cook"));
        // The same key serves both passes; only its value changes from 0 to 1.
        key.WriteDword(QStringLiteral("Instl"), installed ? 1 : 0);
        Start();
        // The frame has to be active first, or activating another window would not count as
        // leaving it.
        Frame().activateWindow();
        QCoreApplication::processEvents();
        // A window of its own, without a parent, so that showing it takes the activation away from
        // the frame. It is deleted by hand at the end of the pass.
        auto* other = new QWidget;
        other->show();
        other->activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(List().Data().IsImportPending(), installed);
        // Coming back paints the list, which takes the import first.
        Frame().activateWindow();
        // Paints at once instead of waiting for the event loop, so the pending mark can be checked
        // on the next line.
        List().repaint();
        EXPECT_FALSE(List().Data().IsImportPending());
        delete other;
        m_app->ExitInstance();
        m_app.reset();
    }
}

} // namespace

#include "CPelmoraAppTest.moc"
