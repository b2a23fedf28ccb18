// The List Item dialog with 20,000 memorized names: opening it until it has
// painted, beside a dialog holding a combo box filled with the same names;
// and one typed letter completed from them, beside a plain setText, each
// with the repaint of the dialog.
// Run a RelWithDebInfo build: bench_listitem
#include "BenchData.h"
#include "ModalDriver.h"

#include "core/CQvRegistry.h"
#include "dialogs/CListItemDlg.h"
#include "dialogs/DialogBuilder.h"
#include "platform/MessageBox.h"
#include "platform/RegistryStore.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kNames = 20000;

const QStringList& Names()
{
    static const QStringList names = [] {
        const char* words[] = {"Apple", "Bean", "Carrot", "Date", "Egg",  "Fig",   "Grape",
                               "Ham",   "Ice",  "Jam",    "Kale", "Leek", "Melon", "Nut",
                               "Oat",   "Pear", "Quince", "Rice", "Salt", "Tea",   "Udon",
                               "Veal",  "Wine", "Yam",    "Zest", "Bread"};
        QStringList list;
        for (int i = 0; i < kNames; ++i) {
            list << QStringLiteral("%1 %2").arg(QLatin1String(words[i % 26])).arg(i);
        }
        return list;
    }();
    return names;
}

void MemorizeNames()
{
    CQvRegistry items(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Kestrune\\Pelmora\\Items"));
    items.WriteDword(QStringLiteral("ExplainCategories"), 1);
    for (const QString& name : Names()) {
        CQvRegistry item = CQvRegistry::Child(items.GetKey(), name);
        item.WriteDword(QStringLiteral("Price"), 199);
        item.WriteString(QStringLiteral("Unit"), QStringLiteral("lb"));
        item.WriteString(QStringLiteral("Categories"), QStringLiteral("+*(03)+Dairy+"));
    }
    RegistryStore::Instance().Commit();
}

CCategoryNameList Categories()
{
    CCategoryNameList list;
    for (const char* name : {"Bakery", "Dairy", "Frozen", "Produce", "Household"}) {
        list.AddTail(CCategoryName(QString::fromLatin1(name)));
    }
    return list;
}

// Counts the paints of the widget it watches.
class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Runs `dialog` until it is on the screen and has painted, then closes it.
void RunUntilPainted(benchmark::State& state, QDialog& dialog, const std::function<int()>& run)
{
    PaintCounter counter;
    dialog.installEventFilter(&counter);
    const ModalDriver modal({[](QDialog& shown) {
        QCoreApplication::processEvents();
        shown.repaint();
    }});
    benchmark::DoNotOptimize(run());
    if (counter.paints == 0) {
        state.SkipWithError("the dialog was never painted");
    }
}

void BM_OpenListItemDialog(benchmark::State& state)
{
    for (auto _ : state) {
        CListItemDlg dialog;
        dialog.Values().quantity = 1.0f;
        dialog.Values().categoryList = Categories();
        RunUntilPainted(state, dialog, [&dialog] { return dialog.Run(); });
    }
}
BENCHMARK(BM_OpenListItemDialog)->Unit(benchmark::kMillisecond);

void BM_OpenDialogWithFilledComboBox(benchmark::State& state)
{
    for (auto _ : state) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* combo = new QComboBox(&dialog);
        combo->setEditable(true);
        combo->addItems(Names());
        layout->addWidget(combo);
        RunUntilPainted(state, dialog, [&dialog] { return dialog.exec(); });
    }
}
BENCHMARK(BM_OpenDialogWithFilledComboBox)->Unit(benchmark::kMillisecond);

// Inside the open dialog: each round types `letter` into the empty name field
// (completion, the memorized values filled in) or sets the quantity's text
// (nothing else happens), and repaints the dialog.
void TypeInOpenDialog(benchmark::State& state, bool complete)
{
    CListItemDlg dialog;
    dialog.Values().quantity = 1.0f;
    dialog.Values().categoryList = Categories();
    PaintCounter counter;
    dialog.installEventFilter(&counter);
    QTimer::singleShot(0, &dialog, [&] {
        // Once the dialog is on the screen, so that a repaint paints.
        QCoreApplication::processEvents();
        const int paintsBefore = counter.paints;
        QLineEdit* name = DialogBuilder::ControlAs<QComboBox>(dialog, 1010)->lineEdit();
        auto* quantity = DialogBuilder::ControlAs<QLineEdit>(dialog, 1009);
        int round = 0;
        for (auto _ : state) {
            if (complete) {
                QTest::keyClick(name, 'b');
            } else {
                quantity->setText(QString::number(++round));
            }
            dialog.repaint();
            state.PauseTiming();
            if (complete) {
                // Deleting the completed remainder and the letter ends the completion.
                QTest::keyClick(name, Qt::Key_Backspace);
                QTest::keyClick(name, Qt::Key_Backspace);
            }
            state.ResumeTiming();
        }
        if (complete && name->text() != QString()) {
            state.SkipWithError("the field was not emptied between rounds");
        }
        if (counter.paints == paintsBefore) {
            state.SkipWithError("the dialog was never painted");
        }
        dialog.reject();
    });
    dialog.Run();
}

void BM_TypedLetterWithCompletion(benchmark::State& state)
{
    TypeInOpenDialog(state, true);
}
BENCHMARK(BM_TypedLetterWithCompletion)->Unit(benchmark::kMillisecond);

void BM_PlainSetText(benchmark::State& state)
{
    TypeInOpenDialog(state, false);
}
BENCHMARK(BM_PlainSetText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    const TestHome::Scoped home;
    QApplication application(argc, argv);
    SetMessageHandler([](const QString&, MsgButtons) { return MsgAnswer::Ok; });
    MemorizeNames();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RegistryStore::Shutdown();
    return 0;
}
