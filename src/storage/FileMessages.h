#pragma once

#include <QString>

#include <cstdint>

// The texts of failed reads and writes: what failed, which file, and why, in
// the user's language.
namespace FileMessages {

// The system's reason for error number `error`.
QString Reason(int error);
// The headline string, then the file and the reason on lines of their own.
QString Describe(uint32_t headlineId, const QString& path, int error);

} // namespace FileMessages
