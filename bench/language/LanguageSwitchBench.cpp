// What the Language command does after a flag is tapped: the other language's
// bundle loaded, the command bar made from it (the old one deleted) and the
// whole page rendered, against one render of the page alone, in one run.
// Run a RelWithDebInfo build: bench_language_switch
#include "../ui/BenchData.h"

#include "platform/RegistryStore.h"
#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kListItems = 2000;

// Built on the first call, so main must have set up the temporary home, the storage file and the
// QApplication by then. Later calls share the one object, so both page sizes run in the same
// window; after main deletes it the static pointer dangles and App() must not be called again.
CPelmoraApp& App()
{
    static CPelmoraApp* app = [] {
        auto* made = new CPelmoraApp;
        made->InitInstance();
        QApplication::processEvents();
        return made;
    }();
    return *app;
}

void BM_LanguageSwitchAgainstRender(benchmark::State& state)
{
    CPelmoraApp& app = App();
    CMainFrame& frame = *app.MainFrame();
    frame.resize(int(state.range(0)), int(state.range(1)));
    QApplication::processEvents();
    CShopListWnd& list = frame.ListWindow();
    using Clock = std::chrono::steady_clock;
    // Sums over all rounds; the counters divide them by the iteration count.
    Clock::duration switchTime{};
    Clock::duration renderTime{};
    for (auto _ : state) {
        const Clock::time_point renderStart = Clock::now();
        list.Render();
        renderTime += Clock::now() - renderStart;

        const Clock::time_point switchStart = Clock::now();
        // Flips between 9 and 12, so no round switches to the language already set.
        app.SwitchLanguage(app.LanguageNumber() == 12 ? 9 : 12);
        frame.BuildCommandBar();
        list.Refresh();
        // No event loop runs between rounds, so pending deferred deletions are carried out here
        // and their cost falls inside the switch time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const Clock::duration once = Clock::now() - switchStart;
        switchTime += once;
        // With UseManualTime only this span is reported, which leaves out the render above.
        state.SetIterationTime(std::chrono::duration<double>(once).count());
    }
    const auto milliseconds = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() /
               double(state.iterations());
    };
    state.counters["switch_ms"] = milliseconds(switchTime);
    state.counters["render_ms"] = milliseconds(renderTime);
    // The iteration count cancels out: totals of 300 ms and 100 ms give 3.
    state.counters["ratio"] = milliseconds(switchTime) / milliseconds(renderTime);
}
BENCHMARK(BM_LanguageSwitchAgainstRender)
    ->Args({240, 320})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    const TestHome::Scoped home;
    WriteBenchStorageFile(kListItems, 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // If a filter ran no benchmark, this call first creates the app.
    App().ExitInstance();
    delete &App();
    RegistryStore::Shutdown();
    return 0;
}
