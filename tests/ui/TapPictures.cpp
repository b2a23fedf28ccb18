// Saves pictures of the list window for looking at it: a page with accented
// names, the page with its category menu and with an item's location menu
// open, and the List menu opened from the keyboard. tap_pictures <folder>
#include "SampleList.h"
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"
#include "storage/CatalogueKeys.h"
#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"
#include "ui/PopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <cstdio>

namespace {

// The window as it shows, with the menus given drawn at their places over
// it, on a desktop large enough to hold them all.
QImage WindowWith(CMainFrame& frame, const std::vector<QMenu*>& menus)
{
    QRect area = frame.geometry();
    for (const QMenu* menu : menus) {
        area |= menu->geometry();
    }
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(QColor(64, 64, 72));
    QPainter painter(&picture);
    painter.drawPixmap(frame.pos() - area.topLeft(), frame.grab());
    for (QMenu* menu : menus) {
        painter.drawPixmap(menu->pos() - area.topLeft(), menu->grab());
    }
    return picture;
}

// Opens the menu where the program asks, saves the window with it and
// closes it without a choice.
PopupMenu::Handler SaveMenu(CMainFrame& frame, const QString& path, const QString& openSubmenu)
{
    return [&frame, path, openSubmenu](QMenu& menu, const QPoint& at) {
        menu.popup(at);
        std::vector<QMenu*> shown{&menu};
        for (QAction* action : menu.actions()) {
            if (action->menu() && action->text() == openSubmenu) {
                const QRect entry = menu.actionGeometry(action);
                action->menu()->popup(menu.mapToGlobal(entry.topRight()));
                shown.push_back(action->menu());
            }
        }
        QApplication::processEvents();
        WindowWith(frame, shown).save(path);
        for (QMenu* open : shown) {
            open->hide();
        }
        return 0u;
    };
}

void Click(CMainFrame& frame, const CRect& r)
{
    QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {},
                      frame.ListWindow().mapTo(&frame, QPoint(r.left + 2, (r.top + r.bottom) / 2)));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    TestHome::Setup();
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CQvRegistry(HKEY_CURRENT_USER, QStringLiteral("Software\\Kestrune\\Pelmora"))
        .WriteDword(QStringLiteral("Language ID"), 9);
    for (const char* name : {"Deli", "bakery", "Pharmacy"}) {
        CQvRegistry(HKEY_LOCAL_MACHINE,
                    CatalogueKeys::kLocations + QLatin1Char('\\') + QLatin1String(name));
    }
    QStringList lines = SampleLines();
    lines.insert(1, QStringLiteral("\"\u00c9clairs\",\"\",6,0.89,0,0,\"+*(07)+Bakery+\""));
    lines.insert(2, QStringLiteral("\"\u00c5land cheese\",\"lb\",0.5,9.99,0,0,\"+*(03)+Dairy+\""));
    lines << QStringLiteral("\"Fish fingers\",\"\",1,4.49,0,0,\"+*(14)+Fish & Chips+\"");
    WriteStorageFile(lines);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool saved = false;
    {
        CPelmoraApp app;
        QCursor::setPos(1000, 1000);
        app.InitInstance();
        QApplication::processEvents();
        CMainFrame& frame = *app.MainFrame();
        saved = frame.grab().save(folder.filePath(QStringLiteral("pelmora-accents.png")));

        CShopListWnd& list = frame.ListWindow();
        PopupMenu::SetHandler(
            SaveMenu(frame, folder.filePath(QStringLiteral("pelmora-category-menu.png")), {}));
        Click(frame, list.Layout().GetCategoryTitle());
        PopupMenu::SetHandler(SaveMenu(frame,
                                       folder.filePath(QStringLiteral("pelmora-location-menu.png")),
                                       QStringLiteral("Name")));
        Click(frame, list.Data().ItemList().FindItem(QStringLiteral("Milk"))->GetLocationRect());
        PopupMenu::SetHandler({});

        // F10 selects Choose Items; C goes on to Categories, the next entry with its letter.
        frame.activateWindow();
        QApplication::processEvents();
        QTest::keyClick(frame.windowHandle(), Qt::Key_F10);
        if (auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QTest::keyClick(list, 'c');
            QApplication::processEvents();
            saved = WindowWith(frame, {list})
                        .save(folder.filePath(QStringLiteral("pelmora-list-menu.png"))) &&
                    saved;
            list->hide();
        } else {
            saved = false;
        }
        app.ExitInstance();
    }
    RegistryStore::Shutdown();
    QDir(TestHome::Path()).removeRecursively();
    return saved ? 0 : 1;
}
