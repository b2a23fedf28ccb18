#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>

// The storage file "\My Documents\Pelmora.PLMA" (~/Documents/Pelmora.PLMA here)
// and the time stamp by which the program tells its own writes from another
// program's: "Last Updated" in HKEY_LOCAL_MACHINE "Software\Kestrune\Pelmora",
// the file's last-write time as the program last saw it.
namespace StorageFile {

// The name the time stamp and the change check look at.
inline const QString kStampPath = QStringLiteral("\\My Documents\\Pelmora.PLMA");

// The file on this machine for a path of the handheld form ("/My Documents/X"
// or "\My Documents\X"); any other path is used exactly as given.
QString LocalPath(const QString& path);

// The stamp; 0 when missing.
uint64_t ReadStamp();
void WriteStamp(uint64_t fileTime);
void DeleteStamp();
// Stores the storage file's last-write time as the stamp when the file exists.
void StampFileTime();

// Whether the storage file exists and its last-write time differs from the
// stamp: another program replaced it since the program last read or wrote it.
bool IsReplaced();

// The change check: true when the storage file exists and its last-write
// time differs from the stamp, earlier or later (a sync tool may give a
// replaced file an older time). Whenever the file exists the stamp then
// holds its time.
bool CheckForChange();

// The kinds of copies kept beside the storage file.
inline const QString kConflictCopy = QStringLiteral("conflict");
inline const QString kRescueCopy = QStringLiteral("rescue");
inline const QString kUnreadCopy = QStringLiteral("unread");

// "Pelmora.<kind>-YYYYMMDD-HHMMSS.PLMA" for a local time.
QString CopyName(const QString& kind, const QDateTime& time);
// A copy in `folder` that does not exist yet: named after `time`, or the
// first later second that is free.
QString NewCopyPath(const QString& folder, const QString& kind, const QDateTime& time);
// Remembers the rescue copy of the last run for the next start.
void NoteRescueCopy(const QString& path);
// The rescue copy noted by the last run, when it is still there, and
// forgotten from now on; empty when there is none.
QString TakeRescueCopy();

// Writes `bytes` as a new copy of that kind beside the storage file at
// `storageFile`, or in the program's data folder when that fails. The copy's
// path, or empty with the system's error number in `error`.
QString KeepCopy(const QString& storageFile, const QString& kind, const QDateTime& time,
                 QByteArrayView bytes, int* error);

} // namespace StorageFile
