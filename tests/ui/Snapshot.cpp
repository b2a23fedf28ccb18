// Saves a picture of the window with the sample list: snapshot <file.png> <language number>.
#include "SampleList.h"
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"
#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"

#include <QApplication>
#include <QCursor>
#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <file.png> <language number>\n", argv[0]);
        return 2;
    }
    TestHome::Setup();
    QApplication application(argc, argv);
    const uint32_t language = QString::fromLocal8Bit(argv[2]).toUInt();
    QLocale::setDefault(language == 12 ? QLocale(QLocale::French, QLocale::France)
                                       : QLocale(QLocale::English, QLocale::UnitedStates));
    CQvRegistry(HKEY_CURRENT_USER, QStringLiteral("Software\\Kestrune\\Pelmora"))
        .WriteDword(QStringLiteral("Language ID"), language);
    WriteStorageFile(language == 12 ? FrenchSampleLines() : SampleLines());

    bool saved = false;
    {
        CPelmoraApp app;
        // Away from the window, so that no button shows as hovered.
        QCursor::setPos(1000, 1000);
        app.InitInstance();
        QApplication::processEvents();
        saved = app.MainFrame()->grab().save(QString::fromLocal8Bit(argv[1]));
        app.ExitInstance();
    }
    RegistryStore::Shutdown();
    TestHome::Remove();
    return saved ? 0 : 1;
}
