// Saves pictures of Export's file dialog and of the Clear List question as
// the program shows them in French (Qt's own dialog, offscreen):
//   file_dialog_snapshot <export.png> <question.png>
#include "ModalDriver.h"
#include "SampleList.h"
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"
#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"
#include "ui/CommandIds.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QTimeZone>
#include <QTimer>

#include <cstdio>

namespace {

// Runs the command and saves the modal window it opens, which is then closed.
bool SaveModalOf(CMainFrame& frame, uint32_t command, const QString& path)
{
    bool saved = false;
    const ModalDriver modal({[&](QDialog& dialog) {
        dialog.resize(dialog.sizeHint().expandedTo(QSize(640, 400)));
        // A file dialog lists its folder from another thread.
        if (auto* files = dialog.findChild<QFileSystemModel*>()) {
            QEventLoop loaded;
            QObject::connect(files, &QFileSystemModel::directoryLoaded, &loaded, &QEventLoop::quit);
            QTimer::singleShot(5000, &loaded, &QEventLoop::quit);
            loaded.exec();
        }
        QApplication::processEvents();
        saved = dialog.grab().save(path);
        dialog.close();
    }});
    frame.RouteCommand(command);
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <export.png> <question.png>\n", argv[0]);
        return 2;
    }
    TestHome::Setup();
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Pelmora"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    CQvRegistry(HKEY_CURRENT_USER, QStringLiteral("Software\\Kestrune\\Pelmora"))
        .WriteDword(QStringLiteral("Language ID"), 0x040C);
    WriteStorageFile(FrenchSampleLines());
    // Files of both letter cases, which the dialog's filter shows alike, all
    // of one time, so that the picture is the same in every run.
    const QDir documents(QFileInfo(SampleStoragePath()).absolutePath());
    const QDateTime fileTime(QDate(2026, 12, 22), QTime(9, 30), QTimeZone::utc());
    for (const char* name : {"Courses de la semaine.csv", "ANCIENNE LISTE.CSV", "Notes.txt"}) {
        QFile file(documents.filePath(QString::fromUtf8(name)));
        file.open(QIODevice::WriteOnly);
        file.setFileTime(fileTime, QFileDevice::FileModificationTime);
    }
    InstallMessageBoxes();

    bool saved = false;
    {
        CPelmoraApp app;
        app.InitInstance();
        QApplication::processEvents();
        CMainFrame& frame = *app.MainFrame();
        saved = SaveModalOf(frame, CommandIds::kExport, QString::fromLocal8Bit(argv[1])) &&
                SaveModalOf(frame, CommandIds::kClearList, QString::fromLocal8Bit(argv[2]));
        app.ExitInstance();
    }
    RegistryStore::Shutdown();
    TestHome::Remove();
    return saved ? 0 : 1;
}
