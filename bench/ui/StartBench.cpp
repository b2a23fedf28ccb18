// Start to the first painted frame, measured the same way for Pelmora and for
// a bare Qt main window: each is a whole process, timed from just before it is
// spawned to the end of the first paint of its main window's central widget
// (a stamp library loaded with LD_PRELOAD writes the time; neither program is
// changed for it). Pelmora starts with a storage file of 2,000 items and
// 20,000 memorized items; its first start also fills the registry from the
// file, later ones find it filled. Each figure is the median of several
// starts, their fastest in brackets.
// Run a RelWithDebInfo build: bench_ui_start
#include "BenchData.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kListItems = 2000;
constexpr int kMemorized = 20000;
constexpr int kRuns = 11;

qint64 NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// Milliseconds from the spawn of `program` in `home` to its first painted
// frame. What the program says on standard error is shown only when it fails.
double StartMs(const char* program, const QString& home, const QTemporaryDir& work)
{
    TestHome::Use(home);
    const QString stampFile = work.filePath(QStringLiteral("stamp"));
    const QByteArray errorFile = work.filePath(QStringLiteral("stderr")).toLocal8Bit();
    QFile::remove(stampFile);
    setenv("FIRST_PAINT_STAMP", stampFile.toLocal8Bit().constData(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char* argv[] = {const_cast<char*>(program), nullptr};
    const qint64 start = NowNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        Fail("could not start a program");
    }
    int status = 0;
    waitpid(pid, &status, 0);
    QFile stamp(stampFile);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !stamp.open(QIODevice::ReadOnly)) {
        QFile errors(QString::fromLocal8Bit(errorFile));
        errors.open(QIODevice::ReadOnly);
        std::fprintf(stderr, "%s", errors.readAll().constData());
        Fail("a program ended without painting");
    }
    return double(stamp.readAll().toLongLong() - start) / 1e6;
}

struct Figure
{
    std::vector<double> ms;

    double Median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double Fastest() const { return *std::min_element(ms.begin(), ms.end()); }
};

void Print(const char* what, const Figure& figure)
{
    std::printf("  %-46s %7.1f ms  (%.1f)\n", what, figure.Median(), figure.Fastest());
}

} // namespace

int main()
{
    setenv("LD_PRELOAD", FIRST_PAINT_STAMP_LIBRARY, 1);
    if (!getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const QTemporaryDir work;

    // One home with the large list, one with a list of a single item.
    QTemporaryDir large;
    QTemporaryDir small;
    TestHome::Use(small.path());
    WriteBenchStorageFile(1, 0);
    TestHome::Use(large.path());
    WriteBenchStorageFile(kListItems, kMemorized);

    Figure cold;
    cold.ms.push_back(StartMs(PELMORA_PROGRAM, large.path(), work));
    StartMs(PELMORA_PROGRAM, small.path(), work);
    StartMs(BARE_PROGRAM, small.path(), work);
    Figure pelmora;
    Figure single;
    Figure bare;
    for (int i = 0; i < kRuns; ++i) {
        pelmora.ms.push_back(StartMs(PELMORA_PROGRAM, large.path(), work));
        single.ms.push_back(StartMs(PELMORA_PROGRAM, small.path(), work));
        bare.ms.push_back(StartMs(BARE_PROGRAM, small.path(), work));
    }
    std::printf("spawn to the first painted frame, median of %d starts (fastest):\n", kRuns);
    Print("Pelmora, 2000 items, 20000 memorized:", pelmora);
    Print("the same, first start (registry empty, 1 run):", cold);
    Print("Pelmora, a list of one item:", single);
    Print("bare Qt main window:", bare);
    std::printf("ratio to the bare window: %.2f with the large list, %.2f with one item (goal < "
                "1.5)\n",
                pelmora.Median() / bare.Median(), single.Median() / bare.Median());
    return 0;
}
