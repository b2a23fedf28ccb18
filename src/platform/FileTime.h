#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A file's last-write time as the handheld reports it: a count of 100-nanosecond
// intervals since 1 January 1601 UTC.
namespace FileTime {

// None when the file does not exist. A symbolic link gives its target's time.
std::optional<uint64_t> LastWriteTime(const QString& path);

// The count for a time given as seconds and nanoseconds since 1970 (UTC).
uint64_t FromUnix(int64_t seconds, int64_t nanoseconds);

} // namespace FileTime
