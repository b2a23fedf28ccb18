#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// How a connection to the registry store waits while another program holds
// its lock. A program behind others that commit one write after another may
// lose every race for the lock for a long time, though the store never
// stands still; it waits on as long as they write, and gives up only once
// nothing has been written to the store or its log for a while.
class StoreBusyWait final
{
public:
    static constexpr uint32_t kStandstillMs = 5000;

    // Watches the store file at `storePath` and its log.
    void Watch(const QString& storePath);

    // For sqlite3_busy_handler: waits a little and returns nonzero to try
    // again, 0 to give up. `tries` counts the earlier calls for this lock.
    static int OnBusy(void* wait, int tries);

private:
    struct FileState
    {
        int64_t seconds = 0;
        int64_t nanoseconds = 0;
        int64_t size = -1;
        bool operator==(const FileState&) const = default;
    };
    struct StoreState
    {
        FileState store;
        FileState log;
        bool operator==(const StoreState&) const = default;
    };
    static FileState ReadFileState(const QByteArray& path);
    StoreState ReadStoreState() const;
    bool WaitAgain(int tries);

    QByteArray m_storePath;
    QByteArray m_logPath;
    StoreState m_lastState;
    uint32_t m_lastChange = 0;
};
