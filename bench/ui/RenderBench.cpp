// One rendering of a full 1920 x 1080 page, a click on a name to the
// repainted cell, and a render with one huge name, on a list of 2,000 items.
// Run a RelWithDebInfo build: bench_ui_render
#include "BenchData.h"

#include "ui/CListRenderer.h"
#include "ui/CShopListWnd.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kListItems = 2000;

// The list window of the benchmark, loaded from its storage file once.
CShopListWnd& ListWindow()
{
    static CShopListWnd* window = [] {
        auto* w = new CShopListWnd;
        w->resize(1920, 1080);
        w->show();
        QApplication::processEvents();
        return w;
    }();
    return *window;
}

void BM_RenderFullPage(benchmark::State& state)
{
    CShopListWnd& window = ListWindow();
    QImage image(1920, 1080, QImage::Format_RGB32);
    CListLayout layout;
    const CListSource source = window.Source();
    for (auto _ : state) {
        CListRenderer::Render(image, layout, source, 1920, 1080, {});
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["rows"] = layout.RowsPerPage();
}
BENCHMARK(BM_RenderFullPage)->Unit(benchmark::kMillisecond);

// What a click on a name does before the cell shows the change: find the item
// whose row holds the point, toggle it, render, and repaint the name cell
// and the footer from the fresh image.
void BM_ClickNameToRepaintedCell(benchmark::State& state)
{
    CShopListWnd& window = ListWindow();
    window.resize(int(state.range(0)), int(state.range(1)));
    QApplication::processEvents();
    window.Render();
    const CShopItem* first = window.Layout().GetRows().front().item;
    const QPoint point(first->GetDescriptionRect().left + 3, first->GetDescriptionRect().top + 3);
    for (auto _ : state) {
        CShopItem* hit = nullptr;
        for (CShopItem& item : window.Data().ItemList()) {
            if (item.GetRowRect().Contains(point.x(), point.y())) {
                hit = &item;
                break;
            }
        }
        hit->SetPurchased(!hit->IsPurchased());
        window.Render();
        const CRect& cell = hit->GetDescriptionRect();
        const CRect& footer = window.Layout().GetFooter();
        window.repaint(QRegion(cell.left, cell.top, cell.Width() + 1, cell.Height() + 1) +
                       QRegion(footer.left, footer.top, footer.Width(), footer.Height()));
    }
}
BENCHMARK(BM_ClickNameToRepaintedCell)
    ->Args({240, 294})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);

// A render of the full page while its first item has a name of 25 million
// characters, against the same render with that item's own name, in one run;
// the ratio shows whether the cost of a render grows with a name's length.
void BM_HugeNameAgainstOrdinaryName(benchmark::State& state)
{
    CShopListWnd& window = ListWindow();
    window.resize(1920, 1080);
    QApplication::processEvents();
    CShopItem& first = *window.Data().ItemList().begin();
    const QString ordinary = first.GetName();
    const QString huge = QStringLiteral("Apples ").repeated(25'000'000 / 7);
    using Clock = std::chrono::steady_clock;
    Clock::duration ordinaryTime{};
    Clock::duration hugeTime{};
    for (auto _ : state) {
        first.SetName(ordinary);
        const Clock::time_point ordinaryStart = Clock::now();
        window.Render();
        ordinaryTime += Clock::now() - ordinaryStart;

        first.SetName(huge);
        const Clock::time_point hugeStart = Clock::now();
        window.Render();
        const Clock::duration once = Clock::now() - hugeStart;
        hugeTime += once;
        state.SetIterationTime(std::chrono::duration<double>(once).count());
    }
    first.SetName(ordinary);
    const auto milliseconds = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() /
               double(state.iterations());
    };
    state.counters["ordinary_ms"] = milliseconds(ordinaryTime);
    state.counters["huge_ms"] = milliseconds(hugeTime);
    state.counters["ratio"] = milliseconds(hugeTime) / milliseconds(ordinaryTime);
}
BENCHMARK(BM_HugeNameAgainstOrdinaryName)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    UseHome(home.path());
    WriteBenchStorageFile(kListItems, 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
