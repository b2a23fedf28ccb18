#pragma once

#include "SampleList.h"

#include "platform/Clock.h"
#include "platform/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>

// A regular file where the documents folder was: the storage file can then
// be neither written nor replaced, even by root.
inline void BlockDocumentsFolder()
{
    const QString folder = QFileInfo(SampleStoragePath()).absolutePath();
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    blocker.open(QIODevice::WriteOnly);
}

// The documents folder back as a folder, empty.
inline void RestoreDocumentsFolder()
{
    const QString folder = QFileInfo(SampleStoragePath()).absolutePath();
    QFile::remove(folder);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

// The rescue copies kept in the program's data folder.
inline QStringList RescueCopies()
{
    const QDir folder(DataPaths::UserDataDir());
    QStringList paths;
    for (const QString& name :
         folder.entryList({QStringLiteral("Pelmora.rescue-*.PLMA")}, QDir::Files)) {
        paths << folder.filePath(name);
    }
    return paths;
}

// The text of a list file that the program wrote (UTF-16).
inline QString WrittenListText(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                              bytes.size() / 2);
}

// Waits of the save's retries pass at once, while the clock moves on by them.
class InstantWaits final
{
public:
    InstantWaits()
    {
        Clock::SetOverride({[this] { return m_now; }, [this](uint32_t ms) { m_now += ms; }});
    }
    ~InstantWaits() { Clock::SetOverride({}); }
    InstantWaits(const InstantWaits&) = delete;
    InstantWaits& operator=(const InstantWaits&) = delete;

private:
    uint32_t m_now = 0;
};
