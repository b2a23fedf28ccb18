/*
 * Finds out whether a sound server can be reached. Answers takes a non-empty PULSE_SERVER as a yes
 * without connecting; otherwise it tries the local sockets in order, the user's before the
 * system's, and stops at the first that accepts. The calls block, for up to kConnectMs on each
 * socket.
 */
#include "SoundServer.h"

#include <QLocalSocket>

namespace SoundServer {
namespace {

// A local server accepts at once; one that is gone refuses at once.
constexpr int kConnectMs = 200;
const QString kSystemSocket = QStringLiteral("/run/pulse/native");

} // namespace

QStringList LocalSockets()
{
    QString userDir = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    if (userDir.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        userDir = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse");
    }
    QStringList sockets;
    if (!userDir.isEmpty()) {
        sockets << userDir + QStringLiteral("/native");
    }
    sockets << kSystemSocket;
    return sockets;
}

bool AnyAnswers(const QStringList& sockets)
{
    for (const QString& path : sockets) {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(kConnectMs)) {
            // The connection was only a test, so it is dropped at once.
            socket.abort();
            return true;
        }
    }
    return false;
}

bool Answers()
{
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER") || AnyAnswers(LocalSockets());
}

} // namespace SoundServer
