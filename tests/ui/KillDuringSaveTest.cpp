// The real program killed (SIGKILL) at moments spread over a save, the one
// as it closes or the delayed one after a tap: the storage file is always
// whole, old or new, the registry store stays intact, and the next start
// leaves no temporary file behind. The number of kills, shared between the
// two saves, comes from PELMORA_SAVE_KILLS (make soak asks for many).
#include "FirstNameCentre.h"
#include "ProgramProcess.h"
#include "TestHome.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <ostream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

const char* const kProgram = PELMORA_EXECUTABLE;
constexpr int kDefaultKills = 200;
constexpr int kTriggers = 2;
constexpr int kSlots = 8;
constexpr int kItems = 3000;
constexpr int kCalibrationRuns = 3;
constexpr auto kStartTimeout = std::chrono::seconds(30);
// Qt keeps timers of 20 ms or less precise: the save starts on time.
constexpr int kTapSaveDelayMs = 20;

// How the save under the kills is set off, once the started program waits
// for events.
enum class Trigger
{
    // The quit signal: the program saves as it closes, then ends.
    Close,
    // The click injector has tapped the first item's name as the window
    // showed: the delayed save follows while the program runs on.
    Tap,
};

const char* TriggerName(Trigger trigger)
{
    return trigger == Trigger::Tap ? "AfterATap" : "AtClose";
}

void PrintTo(Trigger trigger, std::ostream* out)
{
    *out << TriggerName(trigger);
}

// The kills of one kind of save.
int KillCount()
{
    const char* wanted = std::getenv("PELMORA_SAVE_KILLS");
    return std::max(1, (wanted ? std::atoi(wanted) : kDefaultKills) / kTriggers);
}

// A list worth a save of some length, as another program would write it.
QByteArray OldStorageFile()
{
    QByteArray text = "Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n";
    for (int i = 0; i < kItems; ++i) {
        text += QStringLiteral("\"Item %1\",\"kg\",%2,%3.25,%4,%5,\"+Aisle %6+\"\r\n")
                    .arg(i)
                    .arg(i % 7 + 1)
                    .arg(i % 50)
                    .arg(i % 2)
                    .arg(i % 3 == 1)
                    .arg(i % 20)
                    .toLatin1();
    }
    return text;
}

// The items marked purchased in a storage file, in the old program's text or
// in the UTF-16 this program writes.
int PurchasedItems(const QByteArray& bytes, bool utf16)
{
    const QString text =
        utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                   bytes.size() / 2)
              : QString::fromLatin1(bytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    return int(std::count_if(lines.cbegin(), lines.cend(), [](const QString& line) {
        return line.section(u',', 5, 5) == QLatin1String("1");
    }));
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// One home of its own for one child at a time.
class Slot final
{
public:
    Slot(int index, Trigger trigger, QPoint tap)
        : m_trigger(trigger),
          m_home(QDir(TestHome::Path()).filePath(QStringLiteral("slot-%1").arg(index)))
    {
        QDir home(m_home);
        for (const char* sub : {".local/share", ".config", "Documents", "runtime"}) {
            home.mkpath(QString::fromLatin1(sub));
        }
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (char** variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "HOME" && name.rfind("XDG_", 0) != 0 && name != "QT_QPA_PLATFORM") {
                m_environment.push_back(entry);
            }
        }
        const std::string root = m_home.toStdString();
        m_environment.insert(m_environment.end(),
                             {"HOME=" + root, "XDG_DATA_HOME=" + root + "/.local/share",
                              "XDG_CONFIG_HOME=" + root + "/.config",
                              "XDG_DATA_DIRS=" + root + "/share",
                              "XDG_DOCUMENTS_DIR=" + root + "/Documents",
                              "XDG_RUNTIME_DIR=" + root + "/runtime", "QT_QPA_PLATFORM=offscreen"});
        if (trigger == Trigger::Tap) {
            m_environment.insert(
                m_environment.end(),
                {"PELMORA_SAVE_DELAY_MS=" + std::to_string(kTapSaveDelayMs),
                 std::string("LD_PRELOAD=") + CLICK_INJECTOR,
                 "PELMORA_TEST_CLICK=" + std::to_string(tap.x()) + "," + std::to_string(tap.y())});
        }
    }

    Trigger SaveTrigger() const { return m_trigger; }

    QString Documents() const { return m_home + QStringLiteral("/Documents"); }
    QString StorageFile() const { return Documents() + QStringLiteral("/Pelmora.PLMA"); }
    QString Store() const
    {
        return m_home + QStringLiteral("/.local/share/Pelmora/registry.sqlite3");
    }

    QStringList Temporaries() const
    {
        return QDir(Documents())
            .entryList({QStringLiteral(".Pelmora.PLMA.saving-*")}, QDir::Files | QDir::Hidden);
    }

    // Starts the program and waits until it idles in its event loop; -1 on failure.
    pid_t Start() const
    {
        std::vector<char*> envp;
        for (const std::string& entry : m_environment) {
            envp.push_back(const_cast<char*>(entry.c_str()));
        }
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(kProgram), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, kProgram, &quiet, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            return -1;
        }
        const auto deadline = Clock::now() + kStartTimeout;
        while (!ProgramProcess::Catches(pid, SIGTERM) || !ProgramProcess::WaitsForEvents(pid)) {
            if (Clock::now() > deadline || waitpid(pid, nullptr, WNOHANG) == pid) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return pid;
    }

    // Sets the save off in the started program.
    void StartSave(pid_t pid) const
    {
        if (m_trigger == Trigger::Close) {
            kill(pid, SIGTERM);
        }
    }

private:
    Trigger m_trigger;
    QString m_home;
    std::vector<std::string> m_environment;
};

// When, after the save was set off, the save's temporary file appeared, when
// it became the storage file, and when the save had ended: the program had
// ended, or after a tap waited for events again (the registry committed).
struct SaveTimes
{
    Micros created{0};
    Micros renamed{0};
    Micros ended{0};
};

// A whole save, watched through inotify.
bool TimeOneSave(const Slot& slot, SaveTimes* times)
{
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    inotify_add_watch(watch, slot.Documents().toLocal8Bit().constData(), IN_CREATE | IN_MOVED_TO);
    const pid_t pid = slot.Start();
    if (pid < 0) {
        close(watch);
        return false;
    }
    const Clock::time_point start = Clock::now();
    slot.StartSave(pid);
    const bool tap = slot.SaveTrigger() == Trigger::Tap;
    int status = 0;
    bool ended = false;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        const bool renamed = times->renamed.count() > 0;
        if (tap && renamed && ProgramProcess::WaitsForEvents(pid)) {
            ended = true;
            break;
        }
        pollfd ready{watch, POLLIN, 0};
        if (poll(&ready, 1, tap && renamed ? 0 : 1) <= 0) {
            continue;
        }
        const Micros at = std::chrono::duration_cast<Micros>(Clock::now() - start);
        alignas(inotify_event) char buffer[4096];
        const ssize_t got = read(watch, buffer, sizeof buffer);
        for (ssize_t offset = 0; offset < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            const QString name = QString::fromLocal8Bit(event->name);
            if ((event->mask & IN_CREATE) &&
                name.startsWith(QLatin1String(".Pelmora.PLMA.saving-"))) {
                times->created = at;
            } else if ((event->mask & IN_MOVED_TO) && name == QLatin1String("Pelmora.PLMA")) {
                times->renamed = at;
            }
            offset += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    times->ended = std::chrono::duration_cast<Micros>(Clock::now() - start);
    close(watch);
    if (ended) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return true;
    }
    return !tap && WIFEXITED(status) && WEXITSTATUS(status) == 0 && times->renamed.count() > 0;
}

struct Tally
{
    int kills = 0;
    int old = 0;
    int fresh = 0;
    int endedBeforeKill = 0;
    int temporaryLeft = 0;
    Micros earliest = Micros::max();
    Micros latest{0};
    QStringList failures;
};

// Kills of one slot at the given moments after the save was set off.
void KillAt(const Slot& slot, const std::vector<Micros>& moments, const QByteArray& old,
            const QByteArray& saved, Tally* tally, std::mutex* lock)
{
    const auto fail = [&](const QString& what) {
        const std::lock_guard guard(*lock);
        tally->failures << what;
    };
    for (const Micros moment : moments) {
        if (ReadAll(slot.StorageFile()) != old) {
            WriteAll(slot.StorageFile(), old);
        }
        const pid_t pid = slot.Start();
        if (pid < 0) {
            fail(QStringLiteral("a start did not come up"));
            return;
        }
        // The start removed what the kill before left.
        if (!slot.Temporaries().isEmpty()) {
            fail(QStringLiteral("a start left ") + slot.Temporaries().join(u' '));
        }
        timespec at;
        clock_gettime(CLOCK_MONOTONIC, &at);
        slot.StartSave(pid);
        const long long until = at.tv_nsec + moment.count() * 1000;
        at.tv_sec += time_t(until / 1000000000);
        at.tv_nsec = long(until % 1000000000);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        const QByteArray now = ReadAll(slot.StorageFile());
        const bool wasOld = now == old;
        const bool wasSaved = now == saved;
        const bool intact = ProgramProcess::StoreIsIntact(slot.Store());
        const bool temporary = !slot.Temporaries().isEmpty();
        const std::lock_guard guard(*lock);
        ++tally->kills;
        tally->old += wasOld;
        tally->fresh += wasSaved;
        tally->endedBeforeKill += WIFEXITED(status);
        tally->temporaryLeft += temporary;
        tally->earliest = std::min(tally->earliest, moment);
        tally->latest = std::max(tally->latest, moment);
        if (!wasOld && !wasSaved) {
            tally->failures << QStringLiteral("killed %1 us into the save: a storage file of "
                                              "%2 bytes that is neither the old nor the saved one")
                                   .arg(moment.count())
                                   .arg(now.size());
        }
        if (!intact) {
            tally->failures << QStringLiteral("killed %1 us into the save: the store is damaged")
                                   .arg(moment.count());
        }
    }
    // One more start, to see it remove what the last kill left.
    const pid_t pid = slot.Start();
    if (pid < 0 || !slot.Temporaries().isEmpty()) {
        fail(QStringLiteral("the last start did not come up clean"));
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

Micros Median(std::vector<Micros> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class KillDuringSaveTest : public testing::TestWithParam<Trigger>
{
};

TEST_P(KillDuringSaveTest, TheStorageFileIsAlwaysWholeAndTheStoreIntact)
{
    const Trigger trigger = GetParam();
    const Clock::time_point began = Clock::now();
    const QByteArray old = OldStorageFile();
    const QPoint tap = FirstNameCentre(QStringLiteral("Item 0"));
    std::vector<Slot> homes;
    for (int i = 0; i < kSlots; ++i) {
        homes.emplace_back(i, trigger, tap);
    }

    // The saved file and the length of the save's steps, from whole runs.
    std::vector<std::vector<QByteArray>> written(kSlots);
    std::vector<std::vector<SaveTimes>> timed(kSlots);
    std::vector<std::thread> children;
    for (int i = 0; i < kSlots; ++i) {
        children.emplace_back([&, i] {
            for (int run = 0; run < kCalibrationRuns; ++run) {
                WriteAll(homes[size_t(i)].StorageFile(), old);
                SaveTimes times;
                if (!TimeOneSave(homes[size_t(i)], &times)) {
                    return;
                }
                written[size_t(i)].push_back(ReadAll(homes[size_t(i)].StorageFile()));
                // The first run of a home fills its catalogue and is not typical.
                if (run > 0) {
                    timed[size_t(i)].push_back(times);
                }
            }
        });
    }
    for (std::thread& child : children) {
        child.join();
    }
    children.clear();
    const QByteArray saved = written[0].empty() ? QByteArray() : written[0][0];
    std::vector<Micros> created;
    std::vector<Micros> renamed;
    std::vector<Micros> ended;
    for (int i = 0; i < kSlots; ++i) {
        ASSERT_EQ(written[size_t(i)].size(), size_t(kCalibrationRuns)) << "home " << i;
        for (const QByteArray& bytes : written[size_t(i)]) {
            // Every save of the same list writes the same bytes.
            ASSERT_EQ(bytes, saved);
        }
        for (const SaveTimes& times : timed[size_t(i)]) {
            created.push_back(times.created);
            renamed.push_back(times.renamed);
            ended.push_back(times.ended);
        }
    }
    ASSERT_NE(saved, old);
    // The tap purchased the first item; nothing else changed the list.
    EXPECT_EQ(PurchasedItems(saved, true),
              PurchasedItems(old, false) + (trigger == Trigger::Tap ? 1 : 0));
    const SaveTimes median{Median(created), Median(renamed), Median(ended)};

    // A third of the kills spread evenly over each step: the list turned
    // into text, the temporary file written and renamed, then the stamp
    // (and at close the preferences) and the registry committed. The
    // delayed save starts when its timer is due.
    const int kills = KillCount();
    const Micros started =
        trigger == Trigger::Tap ? Micros(std::chrono::milliseconds(kTapSaveDelayMs)) : Micros(0);
    const Micros bounds[] = {started, median.created, median.renamed, median.ended};
    std::vector<std::vector<Micros>> moments(kSlots);
    for (int i = 0; i < kills; ++i) {
        const int step = i % 3;
        const int ofStep = i / 3;
        const int inStep = (kills - step + 2) / 3;
        const double fraction = (ofStep + 0.5) / inStep;
        const Micros from = bounds[step];
        const Micros to = bounds[step + 1];
        moments[size_t(i % kSlots)].push_back(
            from + Micros(qint64(fraction * double((to - from).count()))));
    }
    Tally tally;
    std::mutex lock;
    for (int i = 0; i < kSlots; ++i) {
        children.emplace_back(KillAt, std::cref(homes[size_t(i)]), std::cref(moments[size_t(i)]),
                              std::cref(old), std::cref(saved), &tally, &lock);
    }
    for (std::thread& child : children) {
        child.join();
    }
    const double wall = std::chrono::duration<double>(Clock::now() - began).count();

    std::printf("save %s of %d items (%lld bytes written), median of %zu runs after it was set "
                "off: temporary file made at %lld us, renamed at %lld us, save ended at %lld us\n"
                "%d kills from %lld us to %lld us after it was set off: %d left the old file, %d "
                "the saved one (%d of them after the program had ended), %d left a temporary file;"
                " %.1f s in all with %d children at a time\n",
                TriggerName(trigger), kItems, static_cast<long long>(saved.size()), renamed.size(),
                static_cast<long long>(median.created.count()),
                static_cast<long long>(median.renamed.count()),
                static_cast<long long>(median.ended.count()), tally.kills,
                static_cast<long long>(tally.earliest.count()),
                static_cast<long long>(tally.latest.count()), tally.old, tally.fresh,
                tally.endedBeforeKill, tally.temporaryLeft, wall, kSlots);
    EXPECT_EQ(tally.kills, kills);
    EXPECT_TRUE(tally.failures.isEmpty()) << tally.failures.join(u'\n').toStdString();
    // The kills reached both sides of the rename.
    EXPECT_GT(tally.old, 0);
    EXPECT_GT(tally.fresh, 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, KillDuringSaveTest, testing::Values(Trigger::Close, Trigger::Tap),
                         [](const testing::TestParamInfo<Trigger>& info) {
                             return std::string(TriggerName(info.param));
                         });

} // namespace
