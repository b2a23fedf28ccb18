// Figures for the storage file of a list of L items with a catalogue of M
// further memorized items (L = 2,000 and M = 20,000, then doubled twice):
//   write   WriteListFile of the storage file, the catalogue in the store;
//   read    ReadListFile of it into an empty list, the catalogue in the store;
//   import  ReadListFile of it into an empty list with an empty catalogue
//           (the first start with a restored file);
//   commit  the store's commit that follows each, as the idle loop makes it.
// Each figure is the best of five runs (import: one run per fresh store).
// Every file lives in a temporary home. Run a RelWithDebInfo build.
#include "NullHost.h"
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"
#include "storage/CShopListData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kItems = QStringLiteral("Software\\Kestrune\\Pelmora\\Items");
const QString kUnits[] = {"bag",   "bunch", "cup",  "doz", "gal", "lb",
                          "litre", "oz",    "pint", "pkg", "qrt"};

QString Category(int i)
{
    return QStringLiteral("Aisle %1").arg(i % 20, 2, 10, QLatin1Char('0'));
}

QString Categories(int i)
{
    return QStringLiteral("+*(%1)+%2+%3(%4)+")
        .arg(i % 90 + 10)
        .arg(Category(i), Category(i + 7))
        .arg(i % 50 + 10);
}

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

double Ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double CommitMs()
{
    QElapsedTimer timer;
    timer.start();
    RegistryStore::Instance().Commit();
    return Ms(timer);
}

void Fill(CShopListData& data, int listCount, int memorizedCount)
{
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    for (int i = 0; i < memorizedCount; ++i) {
        CQvRegistry item = CQvRegistry::Child(
            items.GetKey(), QStringLiteral("Memorized item %1").arg(i, 6, 10, QLatin1Char('0')));
        item.WriteDword(QStringLiteral("Price"), static_cast<uint32_t>(i % 1000) * 10 + 99);
        item.WriteString(QStringLiteral("Unit"), kUnits[i % 11]);
        item.WriteString(QStringLiteral("Categories"), Categories(i));
        item.WriteDword(QStringLiteral("Taxable"), static_cast<uint32_t>(i % 2));
        item.WriteDword(QStringLiteral("One Time"), i % 97 == 0 ? 1 : 0);
    }
    for (int i = 0; i < listCount; ++i) {
        CShopItem item(QStringLiteral("List item %1").arg(i, 5, 10, QLatin1Char('0')),
                       float(i % 500) * 0.25f, float(i % 5 + 1), &kUnits[i % 11], i % 3 == 0, false,
                       i % 2 == 0, i % 89 == 0);
        item.SetPurchased(i % 4 == 0);
        item.SetCategories(Categories(i));
        data.AddItemCategories(item.GetCategories(true));
        data.AddUnitKey(item.GetUnit());
        data.ItemList().AddTail(item);
    }
    RegistryStore::Instance().Commit();
}

struct Figures
{
    double writeMs = 1e9;
    double writeCommitMs = 0;
    double readMs = 1e9;
    double readCommitMs = 0;
    double importMs = 0;
    double importCommitMs = 0;
    qint64 fileBytes = 0;
};

Figures Measure(int listCount, int memorizedCount)
{
    Figures figures;
    const TestHome::Scoped home;
    // The store of the home before is closed; the next use opens this one's.
    RegistryStore::Shutdown();
    const QString homePath = TestHome::Path();
    NullHost host;
    {
        CShopListData data(host);
        Fill(data, listCount, memorizedCount);
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            if (!data.WriteListFile()) {
                Fail("write failed");
            }
            figures.writeMs = std::min(figures.writeMs, Ms(timer));
            figures.writeCommitMs = CommitMs();
        }
        for (int run = 0; run < 5; ++run) {
            data.ItemList().RemoveAll();
            QElapsedTimer timer;
            timer.start();
            data.ReadListFile();
            figures.readMs = std::min(figures.readMs, Ms(timer));
            figures.readCommitMs = CommitMs();
            if (data.ItemList().GetCount() != listCount) {
                Fail("read a list of the wrong length");
            }
        }
    }
    const QString storageFile = homePath + "/Documents/Pelmora.PLMA";
    figures.fileBytes = QFileInfo(storageFile).size();

    const TestHome::Scoped emptyHome;
    RegistryStore::Shutdown();
    QFile::copy(storageFile, TestHome::Path() + "/Documents/Pelmora.PLMA");
    CShopListData data(host);
    RegistryStore::Instance().Commit();
    QElapsedTimer timer;
    timer.start();
    data.ReadListFile();
    figures.importMs = Ms(timer);
    figures.importCommitMs = CommitMs();
    if (data.ItemList().GetCount() != listCount) {
        Fail("imported a list of the wrong length");
    }
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%6s %9s %8s %9s %10s %9s %10s %10s %10s\n", "list", "memorized", "file MB",
                "write ms", "+commit", "read ms", "+commit", "import ms", "+commit");
    for (const int scale : {1, 2, 4}) {
        const int listCount = 2000 * scale;
        const int memorizedCount = 20000 * scale;
        const Figures f = Measure(listCount, memorizedCount);
        std::printf("%6d %9d %8.2f %9.1f %10.1f %9.1f %10.1f %10.1f %10.1f\n", listCount,
                    memorizedCount, double(f.fileBytes) / 1e6, f.writeMs, f.writeCommitMs, f.readMs,
                    f.readCommitMs, f.importMs, f.importCommitMs);
    }
    return 0;
}
