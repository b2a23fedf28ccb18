// Saving what was read is a fixed point: a storage file is read, written,
// read again into an empty list and written again; the second read shows no
// message and the two writes must be the same bytes.
#include "FuzzHome.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The first line where the two writes part, for the report of a failure.
void ReportDifference(const QByteArray& first, const QByteArray& second)
{
    const auto lines = [](const QByteArray& bytes) {
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                  bytes.size() / 2)
            .split(u'\n');
    };
    const QStringList a = lines(first);
    const QStringList b = lines(second);
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString left = a.value(i);
        const QString right = b.value(i);
        if (left != right) {
            std::fprintf(stderr, "writes part at line %lld:\n  first:  %s\n  second: %s\n",
                         static_cast<long long>(i + 1), qPrintable(left), qPrintable(right));
            return;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QString path = FuzzHome::FreshStorage::StoragePath();
    FuzzHome::FreshStorage storage;
    FuzzHome::FreshStorage::WriteFile(
        path, QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)));
    storage.Data().ReadListFile();
    // An empty catalogue writes nothing.
    if (!storage.Data().WriteListFile()) {
        return 0;
    }
    const QByteArray first = FuzzHome::FreshStorage::ReadFile(path);
    storage.Data().ItemList().RemoveAll();
    const int messages = FuzzHome::MessagesShown();
    storage.Data().ReadListFile();
    // A saved file is read whole, without "Unable to load values".
    if (FuzzHome::MessagesShown() != messages) {
        std::fprintf(stderr, "reading the saved file showed a message\n");
        std::abort();
    }
    if (!storage.Data().WriteListFile()) {
        std::fprintf(stderr, "the second write failed\n");
        std::abort();
    }
    const QByteArray second = FuzzHome::FreshStorage::ReadFile(path);
    if (first != second) {
        ReportDifference(first, second);
        std::abort();
    }
    return 0;
}
