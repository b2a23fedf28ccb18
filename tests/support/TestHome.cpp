#include "TestHome.h"

#include <QDir>

#include <cstdlib>
#include <string>

namespace {

QString g_home;

void SetEnv(const char* name, const QString& value)
{
    setenv(name, value.toLocal8Bit().constData(), 1);
}

} // namespace

namespace TestHome {

void Setup()
{
    std::string pattern = QDir::tempPath().toStdString() + "/pelmora-test-XXXXXX";
    char* made = mkdtemp(pattern.data());
    if (!made) {
        std::abort();
    }
    g_home = QString::fromLocal8Bit(made);
    QDir home(g_home);
    for (const char* sub : {".local/share", ".config", "Documents", "share", "runtime"}) {
        home.mkpath(QString::fromLatin1(sub));
    }
    SetEnv("HOME", g_home);
    SetEnv("XDG_DATA_HOME", g_home + "/.local/share");
    SetEnv("XDG_CONFIG_HOME", g_home + "/.config");
    SetEnv("XDG_DATA_DIRS", g_home + "/share");
    SetEnv("XDG_DOCUMENTS_DIR", g_home + "/Documents");
    SetEnv("XDG_RUNTIME_DIR", g_home + "/runtime");
    QFile::setPermissions(g_home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
}

QString Path()
{
    return g_home;
}

} // namespace TestHome
