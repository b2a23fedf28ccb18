#include "FileTime.h"

#include <QFile>

#include <limits>

#include <sys/stat.h>

namespace FileTime {

namespace {

// Seconds from 1 January 1601 to 1 January 1970.
constexpr int64_t kEpochDifference = 11644473600;
constexpr uint64_t kTicksPerSecond = 10000000;

} // namespace

uint64_t FromUnix(int64_t seconds, int64_t nanoseconds)
{
    // Times before 1601 or beyond the count's range stop at its ends.
    if (seconds < -kEpochDifference) {
        return 0;
    }
    const auto sinceEpoch = static_cast<uint64_t>(seconds) + kEpochDifference;
    if (sinceEpoch >= std::numeric_limits<uint64_t>::max() / kTicksPerSecond) {
        return std::numeric_limits<uint64_t>::max();
    }
    return sinceEpoch * kTicksPerSecond + static_cast<uint64_t>(nanoseconds) / 100;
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
