// The list commands on a list of 2,000 items with 20,000 memorized items,
// each beside one rendering of the same window in the same run:
//   enter   Choose Items entered: the catalogue joins the list, the list is
//           sorted and the page drawn (the first entry also stores the
//           values that the memorized items lacked);
//   leave   Choose Items left: the unpicked items go, sort, draw;
//   checkout  Checkout of 1,000 bought items (each memorized at a new price)
//           with the registry store's commit that follows it, and the draw.
// Each figure is the median of several runs (the first entry apart).
// Run a RelWithDebInfo build: bench_ui_commands
#include "BenchData.h"

#include "platform/RegistryStore.h"
#include "ui/CShopListWnd.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kListItems = 2000;
constexpr int kMemorized = 20000;
constexpr int kRuns = 7;

double Ms(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Every other item of the list bought, at a price of this run.
void BuyHalf(CShopListWnd& window, int run)
{
    int i = 0;
    for (CShopItem& item : window.Data().ItemList()) {
        const bool bought = i++ % 2 == 0;
        item.SetPurchased(bought);
        if (bought) {
            item.SetPrice(1.0f + float(run) * 0.01f);
        }
    }
}

void Row(const char* what, double ms, double baseline, double goal)
{
    std::printf("%-34s %9.1f %12.1f %7.1f %7.0f\n", what, ms, baseline, ms / baseline, goal);
}

} // namespace

int main(int argc, char* argv[])
{
    const TestHome::Scoped home;
    WriteBenchStorageFile(kListItems, kMemorized);
    QApplication application(argc, argv);

    CShopListWnd window;
    window.resize(240, 294);
    window.show();
    QApplication::processEvents();
    RegistryStore::Instance().Commit();

    std::vector<double> renders;
    std::vector<double> enters;
    std::vector<double> leaves;
    std::vector<double> checkouts;
    const double firstEnter = Ms([&] { window.ChooseItems(); });
    RegistryStore::Instance().Commit();
    window.ChooseItems();
    for (int run = 0; run < kRuns; ++run) {
        renders.push_back(Ms([&] { window.Render(); }));
        enters.push_back(Ms([&] { window.ChooseItems(); }));
        leaves.push_back(Ms([&] { window.ChooseItems(); }));
    }
    for (int run = 0; run < kRuns; ++run) {
        window.Data().ItemList().RemoveAll();
        window.Data().ReadListFile();
        BuyHalf(window, run);
        RegistryStore::Instance().Commit();
        checkouts.push_back(Ms([&] {
            window.Checkout();
            RegistryStore::Instance().Commit();
        }));
    }

    const double render = Median(renders);
    std::printf("%d items on the list, %d memorized; page 240 x 294; medians of %d runs\n",
                kListItems, kMemorized, kRuns);
    std::printf("%-34s %9s %12s %7s %7s\n", "operation", "ms", "render ms", "ratio", "goal ms");
    Row("enter Choose Items (first)", firstEnter, render, 100);
    Row("enter Choose Items", Median(enters), render, 100);
    Row("leave Choose Items", Median(leaves), render, 100);
    Row("checkout 1,000 bought, with commit", Median(checkouts), render, 500);
    return 0;
}
