// Saves pictures of the Modify, Delete Items, Display Settings and Tax Rate
// dialogs, open and filled as a user sees them:
// dialog_snapshot <folder> <language number>.
#include "ModalDriver.h"
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "dialogs/CDeleteItemsDlg.h"
#include "dialogs/CDisplaySettingsDlg.h"
#include "dialogs/CModifyDlg.h"
#include "dialogs/CTaxRateDlg.h"
#include "dialogs/DialogBuilder.h"
#include "platform/RegistryStore.h"
#include "platform/ResourceModule.h"
#include "storage/CNamedList.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <cstdio>
#include <functional>

namespace {

// `path` is the full path below HKEY_LOCAL_MACHINE; nothing is put in front of it.
void AddKeys(const QString& path, const QStringList& names)
{
    const CQvRegistry parent(HKEY_LOCAL_MACHINE, path);
    for (const QString& name : names) {
        CQvRegistry::Child(parent.GetKey(), name);
    }
}

// Runs the dialog, and once it is open lets `prepare` set its controls,
// saves its picture and closes it.
bool SaveWhileOpen(QDialog& dialog, const QString& path, const std::function<void()>& prepare)
{
    // Stays false if the dialog closes before it opens, so a picture never taken counts as a
    // failure.
    bool saved = false;
    ModalDriver::Exec(dialog, [&](QDialog&) {
        prepare();
        // Lets the changes made by `prepare` be laid out and painted before the picture is taken.
        QApplication::processEvents();
        // The format follows from the .png ending; save() returns false when the file cannot be
        // written.
        saved = dialog.grab().save(path);
    });
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <language number>\n", argv[0]);
        return 2;
    }
    TestHome::Setup();
    QApplication application(argc, argv);
    // Away from the dialogs, so that no button shows as hovered.
    QCursor::setPos(1000, 1000);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString language = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    Resources::LoadLanguageModule(language.toUInt());
    // For the folder "out" and language 12, "modify" gives "out/modify-12.png". All three parts go
    // into one arg() call, so a "%2" within the folder name is not replaced.
    const auto path = [&](const char* name) {
        return QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(name), language);
    };

    AddKeys(QStringLiteral("Software\\Kestrune\\Pelmora\\Categories"),
            {"Dairy", "bakery", "Produce", "Frozen", "Household", "Meat & Fish"});
    AddKeys(QStringLiteral("Software\\Kestrune\\Pelmora\\Items"),
            {"Apples", "Bagels", "bananas", "Butter", "Cheddar", "Coffee", "Eggs", "Flour", "Milk",
             "Olive oil", "Orange juice", "Pasta", "Rice", "Tomatoes", "Yogurt"});

    // `&=` still runs the call on its right after a failure, so one picture that cannot be saved
    // does not keep the others from being made.
    bool saved = true;
    {
        // Each dialog has a block of its own, so it is gone before the next is built and before
        // the store is shut down.
        CModifyDlg modify;
        modify.SetListName(CNamedList::kCategories);
        saved &= SaveWhileOpen(modify, path("modify"), [&] {
            DialogBuilder::ControlAs<QLineEdit>(modify, 1041)->setText(QStringLiteral("Pets"));
            auto* tree = DialogBuilder::ControlAs<QTreeWidget>(modify, 1030);
            // Rows count from 0. Sorted without regard to case the names begin bakery, Dairy,
            // Frozen, so Frozen is selected.
            tree->setCurrentItem(tree->topLevelItem(2));
        });
    }
    {
        CDeleteItemsDlg deleteItems;
        saved &= SaveWhileOpen(deleteItems, path("delete-items"), [&] {
            auto* list = DialogBuilder::ControlAs<QListWidget>(deleteItems, 1032);
            // In the order the items are given above, these rows are Bagels, Cheddar and Coffee.
            // The rows must exist, as item() returns null beyond the end.
            for (int row : {1, 4, 5}) {
                list->item(row)->setSelected(true);
            }
        });
    }
    {
        CDisplaySettingsDlg display;
        DisplayChoices choices;
        // One choice differs from the defaults, so the picture shows at least one changed setting.
        choices.showLoc = false;
        display.SetChoices(choices);
        saved &= SaveWhileOpen(display, path("display-settings"), [] {});
    }
    {
        CTaxRateDlg taxRate;
        taxRate.SetRate(8.25f);
        saved &= SaveWhileOpen(taxRate, path("tax-rate"), [] {});
    }
    // The store is shut down before the folder of the test home is removed.
    RegistryStore::Shutdown();
    QDir(TestHome::Path()).removeRecursively();
    // 0 means that all four pictures were saved, 1 that at least one was not; 2 is kept for wrong
    // arguments.
    return saved ? 0 : 1;
}
