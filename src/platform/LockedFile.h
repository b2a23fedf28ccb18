#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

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
    // Not a regular file, opening it was refused (no permission, for one),
    // or it could not be read.
    Failed,
};

struct Contents
{
    Status status = Status::Failed;
    // The system's error number when the status is not Ok: EISDIR for a
    // folder, ENODEV for a pipe, device or socket.
    int error = 0;
    QByteArray bytes;
    // The last-write time (FileTime) of the file that was read, when Ok.
    uint64_t lastWriteTime = 0;
};

struct Outcome
{
    Status status = Status::Failed;
    int error = 0;
    bool Ok() const { return status == Status::Ok; }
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
Outcome Replace(const QString& path, QByteArrayView bytes);

// Removes the temporary files that writers of `path` left behind when they
// were killed in the middle of a replace; those of other running processes
// stay. Called before this process first writes the file.
void RemoveStaleTemporaries(const QString& path);

} // namespace LockedFile
