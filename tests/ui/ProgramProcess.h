#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <sys/syscall.h>

// Looks at a running Pelmora from outside (Linux /proc).
namespace ProgramProcess {

// Looks again every 20 ms until the condition holds; false after 20 s.
inline bool WaitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 20000) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

// Whether the process has its own handler for the signal yet.
inline bool Catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            const quint64 caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
            return caught & (quint64(1) << (signal - 1));
        }
    }
    return false;
}

// Whether the main thread waits in poll(), as an event loop with nothing to
// do does: the program has started and waits, in its main loop or a box's.
inline bool WaitsForEvents(qint64 pid)
{
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!syscall.open(QIODevice::ReadOnly)) {
        return false;
    }
    const long number = syscall.readAll().split(' ').constFirst().toLong();
#ifdef SYS_poll
    if (number == SYS_poll) {
        return true;
    }
#endif
    return number == SYS_ppoll;
}

// Whether SQLite finds the store file whole.
inline bool StoreIsIntact(const QString& path)
{
    sqlite3* db = nullptr;
    bool intact = false;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        intact = sqlite3_step(stmt) == SQLITE_ROW &&
                 QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return intact;
}

} // namespace ProgramProcess
