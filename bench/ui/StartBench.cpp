// Start to the first painted frame of the list, with a storage file of 2,000
// items and 20,000 memorized items, against a bare Qt main window on the same
// machine. Each start runs in a fresh process from main(); the first Pelmora
// start also fills the registry from the file, later ones find it filled.
// Run a RelWithDebInfo build: bench_ui_start
#include "BenchData.h"

#include "ui/CPelmoraApp.h"
#include "ui/CShopListWnd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kListItems = 2000;
constexpr int kMemorized = 20000;
constexpr int kRuns = 5;

// Notes the time of the first paint of a widget of type T.
template <typename T> class FirstPaint final : public QObject
{
public:
    explicit FirstPaint(const QElapsedTimer& clock) : m_clock(clock) {}
    double ms = -1.0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (ms < 0 && event->type() == QEvent::Paint && dynamic_cast<T*>(watched)) {
            ms = double(m_clock.nsecsElapsed()) / 1e6;
        }
        return false;
    }

private:
    const QElapsedTimer& m_clock;
};

template <typename T> int Child(int argc, char* argv[], const QElapsedTimer& clock, bool pelmora)
{
    QApplication application(argc, argv);
    FirstPaint<T> firstPaint(clock);
    application.installEventFilter(&firstPaint);
    CPelmoraApp app;
    QMainWindow bare;
    if (pelmora) {
        app.InitInstance();
    } else {
        bare.resize(240, 320);
        bare.show();
        bare.repaint();
    }
    while (firstPaint.ms < 0) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    std::printf("%.1f\n", firstPaint.ms);
    std::fflush(stdout);
    app.ExitInstance();
    return 0;
}

double RunChild(const char* self, const char* mode, const QString& home)
{
    UseHome(home);
    QProcess process;
    process.start(
        QString::fromLocal8Bit(self),
        {QString::fromLatin1(mode), QStringLiteral("-platform"), QStringLiteral("offscreen")});
    process.waitForFinished(-1);
    return process.readAllStandardOutput().trimmed().toDouble();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    if (argc > 1 && std::strcmp(argv[1], "pelmora") == 0) {
        return Child<CShopListWnd>(argc, argv, clock, true);
    }
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        return Child<QMainWindow>(argc, argv, clock, false);
    }

    // One home with the large list, one with a list of a single item.
    QTemporaryDir large;
    QTemporaryDir small;
    UseHome(small.path());
    WriteBenchStorageFile(1, 0);
    UseHome(large.path());
    WriteBenchStorageFile(kListItems, kMemorized);

    const double cold = RunChild(argv[0], "pelmora", large.path());
    RunChild(argv[0], "pelmora", small.path());
    std::vector<double> pelmora;
    std::vector<double> single;
    std::vector<double> bare;
    for (int i = 0; i < kRuns; ++i) {
        pelmora.push_back(RunChild(argv[0], "pelmora", large.path()));
        single.push_back(RunChild(argv[0], "pelmora", small.path()));
        bare.push_back(RunChild(argv[0], "bare", small.path()));
    }
    const double p = Median(pelmora);
    const double one = Median(single);
    const double b = Median(bare);
    std::printf("start to the first painted frame, median of %d starts from main():\n", kRuns);
    std::printf("  %d items, %d memorized, registry filled: %8.1f ms\n", kListItems, kMemorized, p);
    std::printf("  the same, first start (registry empty):      %8.1f ms\n", cold);
    std::printf("  a list of one item:                          %8.1f ms\n", one);
    std::printf("  bare Qt main window:                         %8.1f ms\n", b);
    std::printf(
        "ratio to the bare window: %.2f with the large list, %.2f with one item (goal < 1.5)\n",
        p / b, one / b);
    return 0;
}
