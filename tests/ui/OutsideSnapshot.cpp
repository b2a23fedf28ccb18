// Saves pictures of the outside data with the sample set-up's files:
//   outside_snapshot <folder>
// pelmora-pocketcook.png: the list page with Pocket Cook's ingredients taken
// over (chef's hats) and items with a shopping tip ("i" marks);
// shopping-tip.png: the tip of Milk; shopping-tips.png: the list of all tips.
#include "ModalDriver.h"
#include "PalmFileWriter.h"
#include "PocketCookFile.h"
#include "SampleList.h"
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"
#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <cstdio>
#include <functional>

namespace {

// Reads from the source tree whose path was fixed at build time. A file that cannot be opened
// yields an empty text, not an error.
QString SampleText(const char* name)
{
    QFile file(QStringLiteral(PELMORA_SOURCE_DIR "/tools/sample/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// The sample set-up of tools/pocket-cook-sample.sh in the temporary home.
void SetUpSamples()
{
    const QString dataHome = TestHome::Path() + QStringLiteral("/.local/share");
    const QString installDir = dataHome + QStringLiteral("/Pocket Cook");
    // Makes missing parent folders too; the folder has to exist before the database is created in
    // it.
    QDir().mkpath(installDir);
    PocketCookFile::Create(installDir + QStringLiteral("/ShopList.CDB"),
                           PocketCookFile::ReadRowsText(SampleText("pocket-cook-list.txt")));
    QDir().mkpath(dataHome + QStringLiteral("/Thriftwell"));
    QFile tips(dataHome + QStringLiteral("/Thriftwell/Ledgerly Shopping Tips.PDB"));
    tips.open(QIODevice::WriteOnly);
    tips.write(PalmFileWriter::TipsDatabase(
        PalmFileWriter::ReadTipsText(SampleText("shopping-tips.txt"))));
    tips.close();
    CQvRegistry key(HKEY_LOCAL_MACHINE,
                    QStringLiteral("SOFTWARE\\Apps\\The Electronic Frontier Ltd Pocket Cook V5"));
    // Must name the folder that received ShopList.CDB above, as this value is what links the
    // registry to the file.
    key.WriteString(QStringLiteral("InstallDir"), installDir);
    key.WriteDword(QStringLiteral("Instl"), 1);
}

// Saves the modal dialog that `open` opens, and closes it.
bool SaveDialogOpenedBy(const std::function<void()>& open, const QString& path)
{
    // Stays false when no dialog comes up or the picture cannot be written, so both cases count as
    // a failure in main.
    bool saved = false;
    const ModalDriver modal({[&](QDialog& dialog) { saved = dialog.grab().save(path); }});
    open();
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Comes before the application objects, so that paths they derive from the home folder lead to
    // the temporary one.
    TestHome::Setup();
    QApplication application(argc, argv);
    // Fixes the number and currency format, so the pictures do not depend on the locale of the
    // machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString folder = QString::fromLocal8Bit(argv[1]) + u'/';
    SetUpSamples();
    WriteStorageFile(SampleLines());

    bool page = false;
    bool tip = false;
    bool tips = false;
    {
        // The inner block ends the life of the application object before the registry store is
        // shut down and the temporary home removed.
        CPelmoraApp app;
        QCursor::setPos(1000, 1000);
        app.InitInstance();
        QApplication::processEvents();
        CShopListWnd& list = app.MainFrame()->ListWindow();
        for (const char* name : {"Bread", "Eggs"}) {
            // A name that is not in the list is passed over.
            if (CShopItem* item = list.Data().ItemList().FindItem(QString::fromLatin1(name))) {
                item->SetPurchased(true);
            }
        }
        // The items were changed directly in the data, so the page is refreshed and pending events
        // are handled before the picture is taken.
        list.Refresh();
        QApplication::processEvents();
        page = app.MainFrame()->grab().save(folder + QStringLiteral("pelmora-pocketcook.png"));
        tip = SaveDialogOpenedBy([&list] { list.ShowShoppingTip(QStringLiteral("Milk")); },
                                 folder + QStringLiteral("shopping-tip.png"));
        tips =
            SaveDialogOpenedBy([&app] { app.MainFrame()->RouteCommand(CommandIds::kShoppingTips); },
                               folder + QStringLiteral("shopping-tips.png"));
        app.ExitInstance();
    }
    RegistryStore::Shutdown();
    TestHome::Remove();
    // A picture that fails does not stop the later ones; the exit code is 0 when all three were
    // saved, 1 otherwise, and 2 is kept for wrong arguments.
    return page && tip && tips ? 0 : 1;
}
