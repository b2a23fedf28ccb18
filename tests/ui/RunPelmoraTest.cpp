#include "AnsweredFileDialogs.h"
#include "FreshStore.h"
#include "QtPrinters.h"
#include "SampleList.h"
#include "TestHome.h"
#include "UnwritableStorage.h"

#include "platform/ValueBlob.h"
#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"
#include "ui/RunPelmora.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <tuple>

namespace {

constexpr int kTickMs = 5;
// Far beyond any end; only a program that does not end reaches it.
constexpr qint64 kHangMs = 15000;

// The box, dialog or menu waiting for an answer, if any.
QWidget* OpenWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    return QApplication::activeModalWidget();
}

CMainFrame* Frame()
{
    CPelmoraApp* app = CPelmoraApp::Instance();
    return app ? app->MainFrame() : nullptr;
}

// Started, in the main event loop, nothing open.
bool Idle()
{
    return Frame() && QThread::currentThread()->loopLevel() == 1 && !OpenWindow();
}

// The whole program in this process, with `tick` called every few
// milliseconds from whatever event loop runs: the main one, or that of a box,
// dialog, menu or wait. A program that does not end is ended by force and
// reported through `hung`.
int RunDriven(const std::function<void()>& tick, bool* hung)
{
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setInterval(kTickMs);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (clock.elapsed() < kHangMs) {
            tick();
            return;
        }
        *hung = true;
        if (auto* dialog = qobject_cast<QDialog*>(OpenWindow())) {
            dialog->reject();
        } else if (QWidget* open = OpenWindow()) {
            open->close();
        } else if (Frame()) {
            Frame()->close();
        }
    });
    timer.start();
    return RunPelmora();
}

class RunPelmoraTest : public FreshStore
{
protected:
    void SetUp() override
    {
        FreshStore::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QDir(DataPaths::UserDataDir()).removeRecursively();
        RestoreDocumentsFolder();
    }
};

// ---- Quitting from outside with a box open ----

enum class Box
{
    None,
    StartUpMessage,
    ImportMessage,
    ImportFileDialog,
    Menu,
    DelayedSaveRetry,
    CloseSaveRetry,
};

struct BoxCase
{
    Box box;
    const char* name;
    // What opens the box once the program is idle; nothing when it opens by
    // itself or there is none.
    std::function<void(CMainFrame&)> open;
    // The class of the window the signal comes upon.
    const char* windowClass;
    // Whether the list can only go to a rescue copy.
    bool rescued;
    // What the saved list holds.
    QString saved;
};

const QString kMilk = QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,0,");
const QString kMilkPurchased = QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,1,");

QString ImportFile()
{
    return QDir(TestHome::Path()).filePath(QStringLiteral("import.csv"));
}

AnsweredFileDialogs& ImportDialogs()
{
    static AnsweredFileDialogs dialogs;
    dialogs.answer = ImportFile();
    return dialogs;
}

// A change that is not saved yet, in a list whose storage file cannot be written.
void UnsavedChangeThatCannotBeWritten(CMainFrame& frame)
{
    frame.ListWindow().Data().ItemList().FindItem(QStringLiteral("Milk"))->SetPurchased(true);
    frame.ListWindow().Data().ScheduleSave();
    BlockDocumentsFolder();
}

const std::vector<BoxCase>& BoxCases()
{
    static const std::vector<BoxCase> cases = {
        {Box::None, "NoBox", nullptr, nullptr, false, kMilk},
        {Box::StartUpMessage, "StartUpMessage", nullptr, "QMessageBox", false, kMilk},
        {Box::ImportMessage, "ImportMessage",
         [](CMainFrame& frame) {
             frame.ListWindow().SetFileDialogs(ImportDialogs());
             frame.RouteCommand(32800);
         },
         "QMessageBox", false, QStringLiteral("\"Tea\",\"box\",1.000000,2.500000,0,0,")},
        {Box::ImportFileDialog, "ImportFileDialog",
         [](CMainFrame& frame) { frame.RouteCommand(32800); }, "QFileDialog", false, kMilk},
        {Box::Menu, "Menu",
         [](CMainFrame& frame) {
             QMenuBar* menus = frame.CommandMenus();
             menus->setActiveAction(menus->actions().constFirst());
         },
         "QMenu", false, kMilk},
        {Box::DelayedSaveRetry, "DelayedSaveRetry",
         [](CMainFrame& frame) {
             UnsavedChangeThatCannotBeWritten(frame);
             frame.ListWindow().Data().OnSaveTimer();
         },
         "QMessageBox", true, kMilkPurchased},
        {Box::CloseSaveRetry, "CloseSaveRetry",
         [](CMainFrame& frame) {
             UnsavedChangeThatCannotBeWritten(frame);
             frame.close();
         },
         "QMessageBox", true, kMilkPurchased},
    };
    return cases;
}

// Whether the main window closed beneath an open box or a read or write of
// the list, which would then save the list in the middle of a command.
class CloseWitness final : public QObject
{
public:
    bool closedBeneath = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            closedBeneath |= OpenWindow() || Frame()->ListWindow().Data().IsBusy();
        }
        return QObject::eventFilter(watched, event);
    }
};

class QuitWithBoxTest : public RunPelmoraTest,
                        public ::testing::WithParamInterface<std::tuple<int, Box>>
{
};

TEST_P(QuitWithBoxTest, EndsAtOnceWithTheListSaved)
{
    const auto [signal, box] = GetParam();
    const BoxCase& c = BoxCases()[size_t(box)];
    QStringList lines = SampleLines();
    if (box == Box::StartUpMessage) {
        // A quantity of -1 stops the read with a box.
        lines << QStringLiteral("\"Broken\",\"\",-1,1.00,0,0,\"\"");
    }
    WriteStorageFile(lines);
    QFile import(ImportFile());
    ASSERT_TRUE(import.open(QIODevice::WriteOnly));
    import.write("Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n"
                 "Tea,box,1,2.50,0,0,\r\n"
                 "Broken,,-1,1.00,0,0,\r\n");
    import.close();
    const InstantWaits instant;

    bool opened = false;
    bool signalled = false;
    bool hung = false;
    CloseWitness witness;
    bool witnessing = false;
    testing::internal::CaptureStderr();
    const int result = RunDriven(
        [&] {
            if (Frame() && !witnessing) {
                witnessing = true;
                Frame()->installEventFilter(&witness);
            }
            if (signalled) {
                return;
            }
            if (c.open && !opened) {
                if (Idle()) {
                    opened = true;
                    QTimer::singleShot(0, [&c] { c.open(*Frame()); });
                }
                return;
            }
            QWidget* open = OpenWindow();
            const bool arrived = c.windowClass ? open && open->inherits(c.windowClass) : Idle();
            if (arrived) {
                signalled = true;
                ::raise(signal);
            }
        },
        &hung);
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());

    EXPECT_TRUE(signalled);
    EXPECT_FALSE(hung);
    EXPECT_FALSE(witness.closedBeneath);
    EXPECT_EQ(result, 0);
    if (c.rescued) {
        const QStringList copies = RescueCopies();
        ASSERT_EQ(copies.size(), 1);
        EXPECT_TRUE(WrittenListText(copies[0]).contains(c.saved));
        // Nobody is there to answer a box: the user reads it on standard error.
        EXPECT_TRUE(err.contains(QDir::toNativeSeparators(copies[0]))) << err.toStdString();
    } else {
        EXPECT_TRUE(WrittenListText(SampleStoragePath()).contains(c.saved));
        EXPECT_TRUE(RescueCopies().isEmpty());
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, Box>>& info)
{
    const int signal = std::get<0>(info.param);
    const char* name = signal == SIGTERM ? "Sigterm" : signal == SIGINT ? "Sigint" : "Sighup";
    return std::string(name) + BoxCases()[size_t(std::get<1>(info.param))].name;
}

INSTANTIATE_TEST_SUITE_P(
    EachSignalWithEachBox, QuitWithBoxTest,
    ::testing::Combine(::testing::Values(SIGTERM, SIGINT, SIGHUP),
                       ::testing::Values(Box::None, Box::StartUpMessage, Box::ImportMessage,
                                         Box::ImportFileDialog, Box::Menu, Box::DelayedSaveRetry,
                                         Box::CloseSaveRetry)),
    CaseName);

// ---- The end in order ----

// Reads one value of a key straight from the store file, as the next start would.
QByteArray StoredValue(const char* foldedKey, const QString& name)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(FreshStore::StorePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT vals FROM keys WHERE folded = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, foldedKey, -1, SQLITE_STATIC);
    QByteArray value;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        const QByteArray block(static_cast<const char*>(sqlite3_column_blob(stmt, 0)),
                               sqlite3_column_bytes(stmt, 0));
        ValueBlob::Entry entry;
        if (ValueBlob::Find(block, name, &entry)) {
            value = entry.data.toByteArray();
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

TEST_F(RunPelmoraTest, ThePreferencesAreInTheStoreFileWhenTheProgramReturns)
{
    WriteStorageFile(SampleLines());
    bool hung = false;
    const int result = RunDriven(
        [] {
            if (Idle()) {
                Frame()->ListWindow().Data().Preferences().SetPaperColor(Rgb(250, 240, 200));
                Frame()->close();
            }
        },
        &hung);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(hung);
    const COLORREF paper = Rgb(250, 240, 200);
    EXPECT_EQ(StoredValue("colors", QStringLiteral("Paper")),
              QByteArray(reinterpret_cast<const char*>(&paper), sizeof paper));
}

// ---- Quitting from the keyboard ----

TEST_F(RunPelmoraTest, CtrlQQuitsAsExitDoesWithTheListAndTheOptionsSaved)
{
    struct Case
    {
        const char* how;
        std::function<void(CMainFrame&)> end;
    };
    const std::vector<Case> cases = {
        {"the Exit command", [](CMainFrame& frame) { frame.RouteCommand(32775); }},
        {"Ctrl+Q",
         [](CMainFrame& frame) {
             QTest::keyClick(frame.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
         }},
        {"F10, then Exit's mnemonic",
         [](CMainFrame& frame) {
             QTest::keyClick(frame.windowHandle(), Qt::Key_F10);
             if (QWidget* menu = QApplication::activePopupWidget()) {
                 QTest::keyClick(menu, 'x');
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        RemoveStoreFiles();
        WriteStorageFile(SampleLines());
        bool ended = false;
        bool hung = false;
        const int result = RunDriven(
            [&] {
                if (ended || !Idle()) {
                    return;
                }
                if (!Frame()->isActiveWindow()) {
                    Frame()->activateWindow();
                    return;
                }
                ended = true;
                // A change whose save waits for its ten seconds, and an option.
                CShopListData& data = Frame()->ListWindow().Data();
                data.ItemList().FindItem(QStringLiteral("Milk"))->SetPurchased(true);
                data.ScheduleSave();
                data.Preferences().SetHidePurchased(true);
                QTimer::singleShot(0, [&c] { c.end(*Frame()); });
            },
            &hung);
        EXPECT_TRUE(ended);
        EXPECT_FALSE(hung);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(WrittenListText(SampleStoragePath()).contains(kMilkPurchased));
        const uint32_t on = 1;
        EXPECT_EQ(StoredValue("options", QStringLiteral("HidePurchased")),
                  QByteArray(reinterpret_cast<const char*>(&on), sizeof on));
    }
}

// No file may grow past `limit` bytes while it lives; writes beyond fail
// instead of ending the process.
class FileSizeLimit final
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{limit, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(RunPelmoraTest, ALastCommitThatFailsIsToldWhileTheApplicationStillRuns)
{
    WriteStorageFile(SampleLines());
    std::unique_ptr<FileSizeLimit> limit;
    QStringList told;
    bool closed = false;
    bool hung = false;
    const int result = RunDriven(
        [&] {
            if (auto* box = qobject_cast<QMessageBox*>(OpenWindow())) {
                told << box->text();
                box->accept();
                return;
            }
            if (closed || !Idle()) {
                return;
            }
            closed = true;
            // Written only by the preferences as the window goes: far more
            // than the store's files may grow by from now on.
            Frame()->ListWindow().Data().Preferences().SetQtyFont(QString(300000, u'T'), 100);
            const qint64 wal = QFileInfo(FreshStore::StorePath() + QStringLiteral("-wal")).size();
            const qint64 db = QFileInfo(FreshStore::StorePath()).size();
            limit = std::make_unique<FileSizeLimit>(rlim_t(std::max(wal, db) + 256 * 1024));
            Frame()->close();
        },
        &hung);
    limit.reset();
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(hung);
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("could not save its registry")))
        << told[0].toStdString();
}

} // namespace
