// Delete Memorized Items with 20,000 memorized items, each figure beside a
// baseline taken in the same run:
//   (a) opening the dialog until its list is painted, against a bare dialog
//       with a list box filled with the same 20,000 names in one go;
//   (b) deleting 1,000 selected items with the button, the refilled list and
//       the store's commit included, against deleting the same 1,000 keys
//       directly and committing.
// Medians of several runs, in a temporary data folder. Run a RelWithDebInfo
// build offscreen: QT_QPA_PLATFORM=offscreen bench_dialogs_deleteitems
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "dialogs/CDeleteItemsDlg.h"
#include "dialogs/DialogBuilder.h"
#include "platform/MessageBox.h"
#include "platform/RegistryStore.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kMemorized = 20000;
constexpr int kDeleted = 1000;
constexpr int kRuns = 9;
const QString kItems = QStringLiteral("Software\\Kestrune\\Pelmora\\Items");

QString ItemName(int i)
{
    return QStringLiteral("Memorized item %1").arg(i, 6, 10, QLatin1Char('0'));
}

void Memorize(const CQvRegistry& items, int i)
{
    CQvRegistry item = CQvRegistry::Child(items.GetKey(), ItemName(i));
    item.WriteDword(QStringLiteral("Price"), static_cast<uint32_t>(i % 1000) * 10 + 99);
    item.WriteString(QStringLiteral("Unit"), QStringLiteral("lb"));
    item.WriteString(QStringLiteral("Categories"), QStringLiteral("+*(03)+Dairy+Produce(12)+"));
    item.WriteDword(QStringLiteral("Taxable"), 0);
    item.WriteDword(QStringLiteral("One Time"), 0);
}

// Every twentieth item.
std::vector<int> DeletedIndexes()
{
    std::vector<int> indexes;
    for (int i = 0; i < kDeleted; ++i) {
        indexes.push_back(i * (kMemorized / kDeleted));
    }
    return indexes;
}

void MemorizeAgain(const std::vector<int>& indexes)
{
    const CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    for (int i : indexes) {
        Memorize(items, i);
    }
    RegistryStore::Instance().Commit();
}

double Ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MedianOf(const std::function<double()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        times.push_back(run());
    }
    return Median(times);
}

// Shows the dialog and lets it paint.
void ShowPainted(QDialog& dialog)
{
    dialog.show();
    QApplication::processEvents();
}

double OpenDialog()
{
    QElapsedTimer timer;
    timer.start();
    CDeleteItemsDlg dialog;
    ShowPainted(dialog);
    return Ms(timer);
}

double OpenBareList(const QStringList& names, const QSize& listSize)
{
    QElapsedTimer timer;
    timer.start();
    QDialog dialog;
    auto* list = new QListWidget(&dialog);
    list->setFixedSize(listSize);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    // As the dialog's list: without it the list measures every name first.
    list->setUniformItemSizes(true);
    list->addItems(names);
    (new QVBoxLayout(&dialog))->addWidget(list);
    ShowPainted(dialog);
    return Ms(timer);
}

double DeleteWithTheButton(const std::vector<int>& indexes)
{
    CDeleteItemsDlg dialog;
    ShowPainted(dialog);
    auto* list = DialogBuilder::ControlAs<QListWidget>(dialog, 1032);
    for (int i : indexes) {
        list->item(i)->setSelected(true);
    }
    QElapsedTimer timer;
    timer.start();
    dialog.OnDeleteSelected();
    RegistryStore::Instance().Commit();
    const double ms = Ms(timer);
    if (list->count() != kMemorized - kDeleted) {
        std::fprintf(stderr, "the list holds %d names\n", int(list->count()));
        std::exit(1);
    }
    MemorizeAgain(indexes);
    return ms;
}

double DeleteKeysDirectly(const std::vector<int>& indexes)
{
    QStringList names;
    for (int i : indexes) {
        names << ItemName(i);
    }
    QElapsedTimer timer;
    timer.start();
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    for (const QString& name : names) {
        items.DeleteSubKey(name);
    }
    RegistryStore::Instance().Commit();
    const double ms = Ms(timer);
    MemorizeAgain(indexes);
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    const TestHome::Scoped home;
    QApplication app(argc, argv);
    SetMessageHandler([](const QString&, MsgButtons) { return MsgAnswer::Yes; });

    QStringList names;
    {
        const CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        for (int i = 0; i < kMemorized; ++i) {
            Memorize(items, i);
            names << ItemName(i);
        }
        RegistryStore::Instance().Commit();
    }
    QSize listSize;
    {
        CDeleteItemsDlg sizing;
        listSize = DialogBuilder::Control(sizing, 1032)->size();
    }
    // Once each first, so that fonts and styles are loaded before timing.
    OpenDialog();
    OpenBareList(names, listSize);

    const double open = MedianOf(OpenDialog);
    const double openBaseline = MedianOf([&] { return OpenBareList(names, listSize); });
    const std::vector<int> indexes = DeletedIndexes();
    const double remove = MedianOf([&] { return DeleteWithTheButton(indexes); });
    const double removeBaseline = MedianOf([&] { return DeleteKeysDirectly(indexes); });

    std::printf("%d memorized items, medians of %d runs\n", kMemorized, kRuns);
    std::printf("%-40s %10s %12s %7s %8s\n", "", "ms", "baseline ms", "ratio", "goal ms");
    std::printf("%-40s %10.1f %12.1f %7.2f %8d\n", "open Delete Items until painted", open,
                openBaseline, open / openBaseline, 100);
    std::printf("%-40s %10.1f %12.1f %7.2f %8d\n", "delete 1,000 selected, commit included", remove,
                removeBaseline, remove / removeBaseline, 500);
    RegistryStore::Shutdown();
    return 0;
}
