#include "StoreBusyWait.h"

#include "Clock.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <sys/stat.h>
#include <thread>

namespace {

// The pauses between tries, the last repeated: short at first, as most
// writes take a few milliseconds.
constexpr int kPausesMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

} // namespace

void StoreBusyWait::Watch(const QString& storePath)
{
    m_storePath = QFile::encodeName(storePath);
    m_logPath = QFile::encodeName(storePath + QStringLiteral("-wal"));
}

int StoreBusyWait::OnBusy(void* wait, int tries)
{
    return static_cast<StoreBusyWait*>(wait)->WaitAgain(tries) ? 1 : 0;
}

StoreBusyWait::FileState StoreBusyWait::ReadFileState(const QByteArray& path)
{
    struct stat status = {};
    if (stat(path.constData(), &status) != 0) {
        return {};
    }
    return {status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
}

StoreBusyWait::StoreState StoreBusyWait::ReadStoreState() const
{
    return {ReadFileState(m_storePath), ReadFileState(m_logPath)};
}

bool StoreBusyWait::WaitAgain(int tries)
{
    // Every commit, of whichever program, writes to the log; making the
    // store and turning its log on, as programs opening it at once do,
    // write to the store file itself.
    const StoreState state = ReadStoreState();
    const uint32_t now = Clock::TickCount();
    if (tries == 0 || state != m_lastState) {
        m_lastState = state;
        m_lastChange = now;
    } else if (now - m_lastChange >= kStandstillMs) {
        return false;
    }
    // No event loop may run here: the connection is in the middle of a call.
    const int pause = kPausesMs[std::min<size_t>(size_t(tries), std::size(kPausesMs) - 1)];
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    return true;
}
