// Saves a picture of the List Item dialog completing a typed "b" from the
// catalogue: listitem_snapshot <file.png>.
#include "ModalDriver.h"
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "dialogs/CListItemDlg.h"
#include "platform/MessageBox.h"
#include "platform/RegistryStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <cstdio>

namespace {

// Each catalogue item is a registry key of its own, named after the item, with the price in whole
// cents: 129 stands for 1.29.
void Memorize(const QString& name, uint32_t cents, const QString& unit, const QString& categories)
{
    CQvRegistry items(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Kestrune\\Pelmora\\Items"));
    CQvRegistry key = CQvRegistry::Child(items.GetKey(), name);
    key.WriteDword(QStringLiteral("Price"), cents);
    key.WriteString(QStringLiteral("Unit"), unit);
    key.WriteString(QStringLiteral("Categories"), categories);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.png>\n", argv[0]);
        return 2;
    }
    // Must come before the first registry write, so that the items land in a temporary home.
    TestHome::Setup();
    QApplication application(argc, argv);
    // A fixed locale keeps number formats in the picture the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Answers any message at once; nobody is there to click it away.
    SetMessageHandler([](const QString&, MsgButtons) { return MsgAnswer::Ok; });
    Memorize(QStringLiteral("Apples"), 129, QStringLiteral("lb"),
             QStringLiteral("+*(01)+Produce+"));
    Memorize(QStringLiteral("Bananas"), 59, QStringLiteral("lb"),
             QStringLiteral("+*(01)+Produce+Breakfast+"));
    // With Bananas, a second name beginning with "b"; Apples and Milk don't match.
    Memorize(QStringLiteral("Bread"), 249, QString(), QStringLiteral("+*(07)+Bakery+"));
    Memorize(QStringLiteral("Milk"), 319, QStringLiteral("gal"), QStringLiteral("+*(03)+Dairy+"));

    bool saved = false;
    {
        // The enclosing block destroys the dialog before the store shuts down.
        CListItemDlg dialog;
        ListItemValues& values = dialog.Values();
        values.quantity = 1.0f;
        for (const char* category : {"Bakery", "Breakfast", "Dairy", "Produce"}) {
            values.categoryList.AddTail(CCategoryName(QString::fromLatin1(category)));
        }
        // Set up before Run, because the lambda has to act while the dialog is open.
        const ModalDriver modal({[&](QDialog&) {
            auto* name = dialog.findChild<QComboBox*>(QStringLiteral("ctl1010"));
            // Key events count as user edits, which setText would not.
            QTest::keyClicks(name->lineEdit(), QStringLiteral("b"));
            saved = dialog.grab().save(QString::fromLocal8Bit(argv[1]));
        }});
        dialog.Run();
    }
    RegistryStore::Shutdown();
    QDir(TestHome::Path()).removeRecursively();
    // Also 1 if the lambda never ran, as saved starts false.
    return saved ? 0 : 1;
}
