// One rendering of a full 1920 x 1080 page, and a click on a name to the
// repainted cell, on a list of 2,000 items.
// Run a RelWithDebInfo build: bench_ui_render
#include "BenchData.h"

#include "ui/CListRenderer.h"
#include "ui/CShopListWnd.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
    const CShopItem* first =
        ItemAtIndex(window.Data().ItemList(), window.Layout().GetRows().front().index);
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
