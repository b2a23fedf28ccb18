/*
 * Checks how a local sound server is looked for: which socket paths the environment leads to,
 * whether a path has a listener behind it, and the answer drawn from both. The tests use real Unix
 * sockets, and each listener lives as long as its test body. Changes to the environment are undone
 * when their scope ends, so one test does not affect the next. The last test needs XDG_RUNTIME_DIR
 * to be set already, because it puts its socket below that folder.
 */
#include "TestHome.h"

#include "ui/SoundServer.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket file with nobody listening, as a server that crashed leaves it.
void MakeStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The zeroed address supplies the null that ends the path, since only the name's own bytes are
    // copied. The path must therefore be shorter than sun_path.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // Binding creates the socket file, and closing the descriptor does not remove it. As listen()
    // is not called, a later connection finds the file but is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Sets an environment variable for one test, or removes it with a null value.
class ScopedEnv final
{
public:
    ScopedEnv(const char* name, const char* value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        // An empty string sets the variable to an empty value; only a null pointer removes it. The
        // socket path test needs both cases.
        value ? qputenv(name, value) : qunsetenv(name);
    }
    // m_had tells a variable that was set but empty from one that was not set, so each returns to
    // the state it had.
    ~ScopedEnv() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, and the destructor uses it again, so the name must outlive the
    // object. The tests pass literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(SoundServerTest, OnlyASocketWithAServerListeningAnswers)
{
    const QString dir = TestHome::Path() + QStringLiteral("/sockets");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString listening = dir + QStringLiteral("/listening");
    QLocalServer server;
    ASSERT_TRUE(server.listen(listening));
    const QString stale = dir + QStringLiteral("/stale");
    MakeStaleSocket(stale);
    const QString plain = dir + QStringLiteral("/plain");
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString missing = dir + QStringLiteral("/missing");

    struct Case
    {
        QStringList sockets;
        bool answers;
    };
    // The last case puts two dead paths before the live one: a failure must not end the search.
    for (const Case& c :
         {Case{{}, false}, Case{{missing}, false}, Case{{stale}, false}, Case{{plain}, false},
          Case{{listening}, true}, Case{{missing, stale, listening}, true}}) {
        SCOPED_TRACE(c.sockets.join(' ').toStdString());
        EXPECT_EQ(SoundServer::AnyAnswers(c.sockets), c.answers);
    }
}

TEST(SoundServerTest, SocketsAreLookedForWherePulseAudioClientsLook)
{
    const QString system = QStringLiteral("/run/pulse/native");
    struct Case
    {
        const char* runtimePath;
        const char* xdgRuntimeDir;
        QStringList sockets;
    };
    // PULSE_RUNTIME_PATH wins over XDG_RUNTIME_DIR and holds the socket directly, without a pulse
    // folder. An empty XDG_RUNTIME_DIR counts as not set, and the system socket comes last in
    // every case.
    for (const Case& c : {
             Case{"/p", "/x", {QStringLiteral("/p/native"), system}},
             Case{nullptr, "/x", {QStringLiteral("/x/pulse/native"), system}},
             Case{nullptr, "", {system}},
             Case{nullptr, nullptr, {system}},
         }) {
        SCOPED_TRACE(c.sockets.constFirst().toStdString());
        const ScopedEnv runtimePath("PULSE_RUNTIME_PATH", c.runtimePath);
        const ScopedEnv xdgRuntimeDir("XDG_RUNTIME_DIR", c.xdgRuntimeDir);
        EXPECT_EQ(SoundServer::LocalSockets(), c.sockets);
    }
}

TEST(SoundServerTest, AServerIsThereWhenTheUsersSocketAnswersOrOneIsNamed)
{
    // With this variable removed, the search goes on to the pulse folder below XDG_RUNTIME_DIR,
    // where the listener is made further down.
    const ScopedEnv runtimePath("PULSE_RUNTIME_PATH", nullptr);
    {
        // The host lies in a reserved domain, so the answer must be yes without a server being
        // reachable there.
        const ScopedEnv named("PULSE_SERVER", "tcp:sound.example:4713");
        EXPECT_TRUE(SoundServer::Answers());
    }
    // From here on no server is named, so the yes at the end has to come from a socket that
    // answers.
    const ScopedEnv named("PULSE_SERVER", nullptr);
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse");
    ASSERT_TRUE(QDir().mkpath(dir));
    QLocalServer server;
    ASSERT_TRUE(server.listen(dir + QStringLiteral("/native")));
    EXPECT_TRUE(SoundServer::Answers());
}

} // namespace
