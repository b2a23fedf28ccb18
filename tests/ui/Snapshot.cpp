// Saves a picture of the window with the sample list:
//   snapshot <file.png> <language number> [choose]
// With "choose" the picture shows the Choose Items mode, with a few more
// memorized items to pick from.
#include "SampleList.h"
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"
#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QCursor>
#include <QLocale>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool choose = argc == 4 && std::strcmp(argv[3], "choose") == 0;
    if (argc != 3 && !choose) {
        std::fprintf(stderr, "usage: %s <file.png> <language number> [choose]\n", argv[0]);
        return 2;
    }
    TestHome::Setup();
    QApplication application(argc, argv);
    const uint32_t language = QString::fromLocal8Bit(argv[2]).toUInt();
    QLocale::setDefault(language == 12 ? QLocale(QLocale::French, QLocale::France)
                                       : QLocale(QLocale::English, QLocale::UnitedStates));
    CQvRegistry(HKEY_CURRENT_USER, QStringLiteral("Software\\Kestrune\\Pelmora"))
        .WriteDword(QStringLiteral("Language ID"), language);
    QStringList lines = language == 12 ? FrenchSampleLines() : SampleLines();
    if (choose) {
        lines << MemorizedSampleLines();
    }
    WriteStorageFile(lines);

    bool saved = false;
    {
        CPelmoraApp app;
        // Away from the window, so that no button shows as hovered.
        QCursor::setPos(1000, 1000);
        app.InitInstance();
        QApplication::processEvents();
        if (choose) {
            app.MainFrame()->RouteCommand(CommandIds::kChooseItems);
            // Two items picked, so that the picture shows both looks.
            CShopListWnd& list = app.MainFrame()->ListWindow();
            for (const char* name : {"Bananas", "Butter"}) {
                if (CShopItem* item = list.Data().ItemList().FindItem(QString::fromLatin1(name))) {
                    item->SetQuantity(1.0f);
                }
            }
            list.Refresh();
            QApplication::processEvents();
        }
        saved = app.MainFrame()->grab().save(QString::fromLocal8Bit(argv[1]));
        app.ExitInstance();
    }
    RegistryStore::Shutdown();
    TestHome::Remove();
    return saved ? 0 : 1;
}
