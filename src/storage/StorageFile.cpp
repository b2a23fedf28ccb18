/*
 * Detects a storage file replaced from outside by comparing its last-write time with a stamp in
 * the registry, and writes dated copies of list contents. IsReplaced leaves the stamp alone, while
 * CheckForChange moves it on, so the same change is reported once. After a write of its own the
 * program has to call StampFileTime, or that write would look like another program's. KeepCopy
 * gets a free name from NewCopyPath and falls back to a second folder.
 */
#include "StorageFile.h"

#include "CatalogueKeys.h"

#include "core/CQvRegistry.h"
#include "platform/DataPaths.h"
#include "platform/FileTime.h"
#include "platform/LockedFile.h"

#include <QDir>

#include <QFileInfo>
#include <QtEndian>

namespace StorageFile {

namespace {

CQvRegistry RootKey()
{
    return CQvRegistry(HKEY_LOCAL_MACHINE, CatalogueKeys::kRoot);
}

bool IsDevicePath(const QString& path)
{
    QString slashed = path;
    // With one kind of slash a single prefix covers both spellings. The prefix ends in a slash, so
    // the bare folder does not match.
    slashed.replace(u'\\', u'/');
    return slashed.startsWith(QLatin1String("/My Documents/"), Qt::CaseInsensitive);
}

} // namespace

QString LocalPath(const QString& path)
{
    return IsDevicePath(path) ? DataPaths::MapDevicePath(path) : path;
}

uint64_t ReadStamp()
{
    uchar bytes[8] = {};
    uint32_t size = sizeof bytes;
    if (!RootKey().ReadBinary(CatalogueKeys::kLastUpdated, bytes, &size)) {
        return 0;
    }
    return qFromLittleEndian<uint64_t>(bytes);
}

void WriteStamp(uint64_t fileTime)
{
    uchar bytes[8];
    // A fixed byte order, which ReadStamp reverses.
    qToLittleEndian(fileTime, bytes);
    RootKey().WriteBinary(CatalogueKeys::kLastUpdated, bytes, sizeof bytes);
}

void DeleteStamp()
{
    RootKey().DeleteValue(CatalogueKeys::kLastUpdated);
}

void StampFileTime()
{
    if (const auto time = FileTime::LastWriteTime(LocalPath(kStampPath))) {
        WriteStamp(*time);
    }
}

bool IsReplaced()
{
    const auto time = FileTime::LastWriteTime(LocalPath(kStampPath));
    // A missing stamp reads as 0, so an existing file without a stamp counts as replaced.
    return time && ReadStamp() != *time;
}

bool CheckForChange()
{
    const auto time = FileTime::LastWriteTime(LocalPath(kStampPath));
    if (!time) {
        return false;
    }
    // Compared before the stamp is written, which makes the two equal.
    const bool changed = ReadStamp() != *time;
    WriteStamp(*time);
    return changed;
}

QString CopyName(const QString& kind, const QDateTime& time)
{
    return QLatin1String("Pelmora.") + kind + u'-' +
           time.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1String(".PLMA");
}

QString NewCopyPath(const QString& folder, const QString& kind, const QDateTime& time)
{
    QDateTime when = time;
    QString path = folder + u'/' + CopyName(kind, when);
    // If the names for 12:00:00 and 12:00:01 are taken, the copy is named for 12:00:02.
    while (QFileInfo::exists(path)) {
        when = when.addSecs(1);
        path = folder + u'/' + CopyName(kind, when);
    }
    return path;
}

void NoteRescueCopy(const QString& path)
{
    CQvRegistry(HKEY_CURRENT_USER, CatalogueKeys::kRoot)
        .WriteString(CatalogueKeys::kRescueCopy, path);
}

QString TakeRescueCopy()
{
    CQvRegistry root(HKEY_CURRENT_USER, CatalogueKeys::kRoot);
    const QString path = root.ReadString(CatalogueKeys::kRescueCopy, nullptr).ToQString();
    if (path.isEmpty()) {
        return QString();
    }
    // Forgotten before the file is looked for, so a note whose copy has gone is not tried again at
    // the next start.
    root.DeleteValue(CatalogueKeys::kRescueCopy);
    return QFileInfo(path).isFile() ? path : QString();
}

QString KeepCopy(const QString& storageFile, const QString& kind, const QDateTime& time,
                 QByteArrayView bytes, int* error)
{
    // A failure in the first folder leaves its error number set even if the second succeeds, so
    // callers must judge by the returned path. When both fail, the number is the second folder's.
    for (const QString& folder :
         {QFileInfo(storageFile).absolutePath(), DataPaths::UserDataDir()}) {
        QDir().mkpath(folder);
        const QString path = NewCopyPath(folder, kind, time);
        const LockedFile::Outcome outcome = LockedFile::Replace(path, bytes);
        if (outcome.Ok()) {
            return path;
        }
        *error = outcome.error;
    }
    return QString();
}

} // namespace StorageFile
