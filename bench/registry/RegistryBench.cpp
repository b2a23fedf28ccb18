// Figures for the registry store with a catalogue of memorized items under
// HKEY_LOCAL_MACHINE "Software\Kestrune\Pelmora\Items", five values each:
//   (a) creating all items in one user action, commit included;
//   (b) enumerating Items and reading every item's values as a list save does;
//   (c) opening the store file at start, in a fresh process, with the growth
//       of its resident memory.
// Every store lives in a temporary data folder. Run a RelWithDebInfo build.
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kItems = QStringLiteral("Software\\Kestrune\\Pelmora\\Items");

QString ItemName(int i)
{
    return QStringLiteral("Memorized item %1").arg(i, 6, 10, QLatin1Char('0'));
}

double Ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

// One user action: every item with its five values, then the idle commit.
double CreateItems(int count)
{
    QElapsedTimer timer;
    timer.start();
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    for (int i = 0; i < count; ++i) {
        CQvRegistry item = CQvRegistry::Child(items.GetKey(), ItemName(i));
        item.WriteDword(QStringLiteral("Price"), static_cast<uint32_t>(i % 1000) * 10 + 99);
        item.WriteString(QStringLiteral("Unit"),
                         i % 3 ? QStringLiteral("each") : QStringLiteral("lb"));
        item.WriteString(QStringLiteral("Categories"), QStringLiteral("+*(03)+Dairy+Produce(12)+"));
        item.WriteDword(QStringLiteral("Taxable"), static_cast<uint32_t>(i % 2));
        item.WriteDword(QStringLiteral("One Time"), 0);
    }
    RegistryStore::Instance().Commit();
    return Ms(timer);
}

// The walk of a list save: every memorized item and its values.
double ReadItems(int expected)
{
    QElapsedTimer timer;
    timer.start();
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    CQvString name;
    int seen = 0;
    uint64_t checksum = 0;
    const QString empty;
    for (bool more = items.EnumFirstSubKey(name); more; more = items.EnumNextSubKey(name)) {
        CQvRegistry item = CQvRegistry::Child(items.GetKey(), name.ToQString());
        checksum += item.ReadDword(QStringLiteral("Price"), 0);
        checksum += item.ReadString(QStringLiteral("Unit"), empty).GetLength();
        checksum += item.ReadString(QStringLiteral("Categories"), empty).GetLength();
        checksum += item.ReadDword(QStringLiteral("Taxable"), 0);
        checksum += item.ReadDword(QStringLiteral("One Time"), 0);
        ++seen;
    }
    const double ms = Ms(timer);
    if (seen != expected || checksum == 0) {
        std::fprintf(stderr, "read %d items of %d\n", seen, expected);
        std::exit(1);
    }
    return ms;
}

// In a fresh process: opening the store that the data folder holds.
int OpenOnly()
{
    const long before = ResidentKb();
    QElapsedTimer timer;
    timer.start();
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems, false);
    const double ms = Ms(timer);
    const long after = ResidentKb();
    std::printf("%.1f %ld %u\n", ms, after - before,
                RegistryStore::Instance().SubKeyCount(items.GetKey()));
    return items.IsOpen() ? 0 : 1;
}

struct OpenFigures
{
    double ms = 0;
    long rssKb = 0;
};

// The child inherits the environment, and with it the current home.
OpenFigures OpenInFreshProcess()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open")});
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    OpenFigures figures;
    if (fields.size() == 3) {
        figures.ms = fields[0].toDouble();
        figures.rssKb = fields[1].toLong();
    }
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--open") {
        return OpenOnly();
    }
    std::printf("Best of several runs; open and its memory in a fresh process.\n");
    std::printf("%8s %8s %10s %10s %13s %10s %10s\n", "items", "keys", "create ms", "read ms",
                "read us/item", "open ms", "open MB");
    for (const int count : {10000, 20000, 40000, 100000}) {
        double createMs = 1e9;
        double readMs = 1e9;
        OpenFigures open{1e9, 0};
        for (int run = 0; run < 3; ++run) {
            const TestHome::Scoped home;
            RegistryStore::Shutdown();
            createMs = std::min(createMs, CreateItems(count));
            ReadItems(count); // the first walk sorts the Items key once
            for (int walk = 0; walk < 3; ++walk) {
                readMs = std::min(readMs, ReadItems(count));
            }
            RegistryStore::Shutdown();
            for (int opening = 0; opening < 3; ++opening) {
                const OpenFigures figures = OpenInFreshProcess();
                if (figures.ms < open.ms) {
                    open = figures;
                }
            }
        }
        // Software, Kestrune, Pelmora and Items are keys too.
        std::printf("%8d %8d %10.1f %10.2f %13.2f %10.1f %10.1f\n", count, count + 4, createMs,
                    readMs, readMs * 1000.0 / count, open.ms,
                    static_cast<double>(open.rssKb) / 1024.0);
    }
    return 0;
}
