#pragma once

#include <QString>
#include <QStringList>

// Where the program's files live on this desktop.
namespace DataPaths {

// The user's documents folder (stands for "\My Documents\").
QString DocumentsDir();

// Turns a path of the handheld form ("\My Documents\X", "/My Documents/X",
// "\Program Files\X") into a path on this machine; other paths are returned
// with backslashes turned into slashes.
QString MapDevicePath(const QString& devicePath);

// The folders that stand for "\Program Files\": $XDG_DATA_HOME, then $XDG_DATA_DIRS.
QStringList ProgramFilesDirs();

// The program's folder in the user's data folder ($XDG_DATA_HOME/Pelmora),
// where the registry store lives.
QString UserDataDir();

// The program's own data (language bundles, help pages, sounds): next to the
// executable in the build tree, else <prefix>/share/pelmora.
QStringList ProgramDataDirs();
// The first existing file of that name among ProgramDataDirs(); empty when none.
QString FindProgramData(const QString& name);

} // namespace DataPaths
