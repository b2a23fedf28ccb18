/*
 * Maps the handheld's folders to desktop ones and finds the program's own data. MapDevicePath
 * first makes all slashes alike, then tries the documents folder and the program files folder in
 * turn through RestAfter, whose null result means "not in this folder". Files below the latter are
 * searched for through several data folders, in order of preference.
 */
#include "DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kMyDocuments = QStringLiteral("/My Documents");
const QString kProgramFiles = QStringLiteral("/Program Files");

// The rest of `path` after the folder `prefix` ("" for the folder itself);
// null when the path is not in that folder. Handheld paths ignore letter case.
QString RestAfter(const QString& path, const QString& prefix)
{
    if (!path.startsWith(prefix, Qt::CaseInsensitive)) {
        return {};
    }
    if (path.size() == prefix.size()) {
        // Empty but not null: callers use isNull to tell the folder itself from a path outside it.
        return QStringLiteral("");
    }
    // Without this test "/My Documents2/X" would pass as lying in "/My Documents".
    if (path.at(prefix.size()) != QLatin1Char('/')) {
        return {};
    }
    return path.mid(prefix.size() + 1);
}

QString Join(const QString& dir, const QString& rest)
{
    return rest.isEmpty() ? dir : dir + QLatin1Char('/') + rest;
}

} // namespace

namespace DataPaths {

QString DocumentsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString MapDevicePath(const QString& devicePath)
{
    QString path = devicePath;
    // Must come before RestAfter, whose prefixes are written with forward slashes.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString documents = RestAfter(path, kMyDocuments);
    if (!documents.isNull()) {
        return Join(DocumentsDir(), documents);
    }
    const QString programFiles = RestAfter(path, kProgramFiles);
    if (programFiles.isNull()) {
        return path;
    }
    const QStringList dirs = ProgramFilesDirs();
    for (const QString& dir : dirs) {
        QString candidate = Join(dir, programFiles);
        // The first folder that has the file wins, so a copy in an earlier folder hides those in
        // later ones.
        if (QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
    // When no folder has it, the path in the first one is returned, so a result does not prove
    // that the file exists.
    return dirs.isEmpty() ? programFiles : Join(dirs.first(), programFiles);
}

QStringList ProgramFilesDirs()
{
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

QStringList ProgramDataDirs()
{
    QStringList dirs;
    // applicationDirPath needs an application object; without one only the built-in folder is
    // listed.
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        dirs << appDir << QDir::cleanPath(appDir + QStringLiteral("/../share/pelmora"));
    }
    dirs << QStringLiteral(PELMORA_DATA_DIR);
    // Keeps the first of equal entries, so the search order stays.
    dirs.removeDuplicates();
    return dirs;
}

QString FindProgramData(const QString& name)
{
    for (const QString& dir : ProgramDataDirs()) {
        QString candidate = Join(dir, name);
        // A folder of that name does not count; the search goes on.
        if (QFileInfo(candidate).isFile()) {
            return candidate;
        }
    }
    return {};
}

QString UserDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1String("/Pelmora");
}

} // namespace DataPaths
