/*
 * Keeps a stack of temporary homes, of which the environment points at the last one made. Setup
 * pushes a folder; Remove pops it, deletes it and goes back to the one below, so the two must pair
 * up. Use alone pushes nothing, so Path does not report its folder.
 */
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdlib>
#include <string>

namespace {

// The homes made and not yet removed, the current one last.
QStringList& Homes()
{
    static QStringList homes;
    return homes;
}

void SetEnv(const char* name, const QString& value)
{
    setenv(name, value.toLocal8Bit().constData(), 1);
}

void PointEnvironmentAt(const QString& home)
{
    SetEnv("HOME", home);
    SetEnv("XDG_DATA_HOME", home + "/.local/share");
    SetEnv("XDG_CONFIG_HOME", home + "/.config");
    SetEnv("XDG_DATA_DIRS", home + "/share");
    SetEnv("XDG_DOCUMENTS_DIR", home + "/Documents");
    SetEnv("XDG_RUNTIME_DIR", home + "/runtime");
}

} // namespace

namespace TestHome {

void Setup()
{
    // mkdtemp writes the final name over the six X, so it needs a writable buffer.
    std::string pattern = QDir::tempPath().toStdString() + "/pelmora-test-XXXXXX";
    char* made = mkdtemp(pattern.data());
    if (!made) {
        std::abort();
    }
    const QString path = QString::fromLocal8Bit(made);
    Homes().append(path);
    Use(path);
    // A platform already chosen in the environment is kept.
    if (!getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
}

QString Path()
{
    return Homes().isEmpty() ? QString() : Homes().constLast();
}

void Remove()
{
    if (Homes().isEmpty()) {
        return;
    }
    // Taken off the list before the check below, so that constLast is then the previous home.
    QDir(Homes().takeLast()).removeRecursively();
    if (!Homes().isEmpty()) {
        PointEnvironmentAt(Homes().constLast());
    }
}

void Use(const QString& root)
{
    QDir home(root);
    for (const char* sub : {".local/share", ".config", "Documents", "share", "runtime"}) {
        home.mkpath(QString::fromLatin1(sub));
    }
    // XDG wants the runtime folder open to its owner alone.
    QFile::setPermissions(root + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    PointEnvironmentAt(root);
}

} // namespace TestHome
