// A click on a name to its repainted cell, beside one full rendering of the
// same page as the baseline, with 2,000 items on the list and 20,000
// memorized: the page of the handheld's size and a full 1920 x 1080 one.
// The click goes through the window system to the list window's tap
// handling, and the repaint of the name cell and the footer that follows it
// from the freshly rendered image is part of it. Each click toggles the
// item, so the clicks alternate between "Pop" and "Erase".
// A render with one huge name beside the same render with its own name shows
// whether the cost of a render grows with a name's length.
// Run a RelWithDebInfo build: bench_ui_render
#include "BenchData.h"

#include "ui/CShopListWnd.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>

namespace {

constexpr int kListItems = 2000;
constexpr int kMemorized = 20000;

// Counts the repaints of the list window.
class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A list window of the size asked, loaded from the storage file once per
// size. Its image covers the screen, as the program's does.
CShopListWnd& ListWindow(int width, int height)
{
    static std::map<std::pair<int, int>, CShopListWnd*> windows;
    CShopListWnd*& window = windows[{width, height}];
    if (!window) {
        window = new CShopListWnd;
        // The delayed save is no part of a click.
        window->Data().SetSaveDelay(std::numeric_limits<int>::max());
        window->resize(width, height);
        window->show();
        QApplication::processEvents();
    }
    return *window;
}

// The baseline: the whole page rendered into the window's image, as every
// command's refresh does.
void BM_RenderFullPage(benchmark::State& state)
{
    CShopListWnd& window = ListWindow(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        window.Render();
        benchmark::DoNotOptimize(window.Image().constBits());
    }
    state.counters["rows"] = window.Layout().RowsPerPage();
}
BENCHMARK(BM_RenderFullPage)->Args({240, 294})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_ClickNameToRepaintedCell(benchmark::State& state)
{
    CShopListWnd& window = ListWindow(int(state.range(0)), int(state.range(1)));
    window.Render();
    const int32_t first = window.Layout().GetRows().front().index;
    const CRect& cell = ItemAtIndex(window.Data().ItemList(), first)->GetDescriptionRect();
    const QPoint name((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    PaintCounter counter;
    window.installEventFilter(&counter);
    for (auto _ : state) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, name);
        QApplication::processEvents();
    }
    window.removeEventFilter(&counter);
    state.counters["paints per click"] =
        benchmark::Counter(double(counter.paints) / double(state.iterations()));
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
    CShopListWnd& window = ListWindow(1920, 1080);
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

// Prints, after the usual table, each click's time as a share of the full
// rendering of the same page.
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const auto slash = name.find('/');
            const std::string size = slash == std::string::npos ? "" : name.substr(slash);
            (name.rfind("BM_RenderFullPage", 0) == 0 ? m_render : m_click)[size] =
                run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [size, click] : m_click) {
            const auto render = m_render.find(size);
            if (render != m_render.end() && render->second > 0.0) {
                std::printf("click to repainted cell %s: %.3f ms, full render %.3f ms, "
                            "ratio %.2f (goal < 16 ms)\n",
                            size.c_str(), click, render->second, click / render->second);
            }
        }
    }

private:
    std::map<std::string, double> m_render;
    std::map<std::string, double> m_click;
};

} // namespace

int main(int argc, char* argv[])
{
    const TestHome::Scoped home;
    WriteBenchStorageFile(kListItems, kMemorized);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
