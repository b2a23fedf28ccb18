#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Files opened with exclusive sharing: an advisory lock (flock) that every
// reader and writer of the program takes, so that no file is read while it is
// written and no two writes overlap.
namespace LockedFile {

enum class Status
{
    Ok,
    // There is no file of that name.
    Missing,
    // The file exists but cannot be opened now, or another holds its lock.
    Busy,
    // Not a regular file, or it could not be read.
    Failed,
};

struct Contents
{
    Status status = Status::Failed;
    QByteArray bytes;
};

// Opens the file with exclusive sharing, reads it whole and closes it. Never
// waits: a busy file gives Busy at once.
Contents ReadAll(const QString& path);

// Replaces the file whole, so that it never holds a torn mix of old and new:
// the bytes go to a temporary file in the same folder, which is flushed to
// disk and renamed over the file, and the folder is flushed too. A symbolic
// link is followed and its target replaced; an existing file's permission
// bits are kept. Fails without waiting when the file is locked, and a failure
// leaves the old file as it was.
bool Replace(const QString& path, QByteArrayView bytes);

} // namespace LockedFile
