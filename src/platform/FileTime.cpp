#include "FileTime.h"

#include <QFile>

#include <sys/stat.h>

namespace FileTime {

namespace {

// Seconds from 1 January 1601 to 1 January 1970.
constexpr int64_t kEpochDifference = 11644473600;
constexpr int64_t kTicksPerSecond = 10000000;

} // namespace

uint64_t FromUnix(int64_t seconds, int64_t nanoseconds)
{
    const int64_t ticks = (seconds + kEpochDifference) * kTicksPerSecond + nanoseconds / 100;
    return ticks < 0 ? 0 : static_cast<uint64_t>(ticks);
}

std::optional<uint64_t> LastWriteTime(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return FromUnix(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

} // namespace FileTime
