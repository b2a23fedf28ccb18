/*
 * Picks the one running program for a storage file by a lock file, and lets a later start signal
 * it over a local socket. The socket name and the lock path both derive from the storage file's
 * path, so two processes arrive at the same names without exchanging anything. Claim comes first;
 * NotifyRunning is for a process whose Claim returned false. The connection itself is the signal:
 * OnKnock runs the stored callback without reading what was sent.
 */
#include "CSingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

QString RuntimeDir()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString KeyOf(const QString& storageFile)
{
    // The path is cleaned first, so that spellings such as a//b and a/./b give one key. Sixteen
    // hex digits keep 8 of the hash's 20 bytes.
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(storageFile).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("pelmora-") + QString::fromLatin1(hash.toHex().left(16));
}

// How long a later start waits for the running program to listen and answer.
constexpr int kConnectTries = 20;
constexpr int kWaitMs = 100;

} // namespace

CSingleInstance::CSingleInstance(const QString& storageFile, QObject* parent)
    : QObject(parent), m_serverName(RuntimeDir() + QLatin1Char('/') + KeyOf(storageFile)),
      m_lock(m_serverName + QStringLiteral(".lock"))
{
}

CSingleInstance::~CSingleInstance() = default;

bool CSingleInstance::Claim(std::function<void()> activate)
{
    // Zero means no waiting: without the lock, Claim returns before it keeps the callback or
    // creates a server.
    if (!m_lock.tryLock(0)) {
        return false;
    }
    m_activate = std::move(activate);
    // A socket left by a program that crashed is in the way of listening.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnKnock);
    m_server->listen(m_serverName);
    return true;
}

bool CSingleInstance::NotifyRunning()
{
    // The retries cover the gap between the first process taking the lock and listening. A failed
    // try costs up to 100 ms of connecting and 100 ms of sleep, so 20 tries last about 4 seconds
    // at most.
    for (int i = 0; i < kConnectTries; ++i) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(kWaitMs)) {
            socket.write("raise\n");
            socket.waitForBytesWritten(kWaitMs * 10);
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(kWaitMs);
    }
    return false;
}

void CSingleInstance::OnKnock()
{
    // Several connections may be pending at one signal; the loop takes them all and the callback
    // then runs once.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
    if (m_activate) {
        m_activate();
    }
}
