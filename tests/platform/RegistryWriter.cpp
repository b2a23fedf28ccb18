// Writes keys into the registry store for the process tests:
//   registry_writer <prefix> <count> <commit every> [exit-without-commit | together]
// creates <prefix>\Key <i> with the value "n" = i and Common\Key <i> with the
// value <prefix> = i, for i from 0 to count - 1 (count 0: until killed), and
// after every commit prints the number of keys written so far. Exits 1 when
// a write fails. Together, it prints "ready" once the store is open and
// starts writing when a line comes on standard input; its store's writes then
// count time four times as fast, so that a wait of the store's standstill
// limit takes a quarter of it.
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/RegistryStore.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QByteArray Dword(uint32_t value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

bool WriteOne(RegistryStore& store, const QString& prefix, uint32_t i)
{
    const QString name = QStringLiteral("Key %1").arg(i);
    HKEY own;
    HKEY common;
    return store.CreateKey(HKEY_LOCAL_MACHINE, prefix + QLatin1Char('\\') + name, &own) &&
           store.SetValue(own, QStringLiteral("n"), RegType::Dword, Dword(i)) &&
           store.CreateKey(HKEY_LOCAL_MACHINE, QStringLiteral("Common\\") + name, &common) &&
           store.SetValue(common, prefix, RegType::Dword, Dword(i));
}

// Four times the real count of milliseconds.
uint32_t FastTicks()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 4);
}

// Says the store is open and waits for the word to start.
void WaitForTheStart()
{
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    [[maybe_unused]] const char* got = std::fgets(line, sizeof line, stdin);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: registry_writer prefix count every "
                             "[exit-without-commit | together]\n");
        return 2;
    }
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    const uint32_t count = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const uint32_t every = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
    const char* mode = argc > 4 ? argv[4] : "";
    const bool commitAtExitOnly = std::strcmp(mode, "exit-without-commit") == 0;
    const bool together = std::strcmp(mode, "together") == 0;
    RegistryStore& store = RegistryStore::Instance();
    if (together) {
        // The store is opened in real time, as every program opens it.
        Clock::SetOverride({FastTicks, {}});
        WaitForTheStart();
    }
    for (uint32_t i = 0; count == 0 || i < count; ++i) {
        if (!WriteOne(store, prefix, i)) {
            std::fprintf(stderr, "write %u failed\n", i);
            return 1;
        }
        if (!commitAtExitOnly && (i + 1) % every == 0) {
            store.Commit();
            std::printf("%u\n", i + 1);
            std::fflush(stdout);
        }
    }
    // What is still pending is committed at exit.
    return 0;
}
