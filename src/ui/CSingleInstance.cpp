#include "CSingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

namespace {

// How long a later start waits for a sign of life from the program that
// holds the lock before it starts anyway.
constexpr int kAnswerMs = 3000;
// Between two knocks while the running program starts or ends.
constexpr int kKnockAgainMs = 50;
constexpr int kConnectMs = 100;

const QByteArray kRaised = QByteArrayLiteral("raised\n");
const QByteArray kWait = QByteArrayLiteral("wait\n");

QString RuntimeDir()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString ServerNameFor(const QString& folder)
{
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(folder).toUtf8(), QCryptographicHash::Sha1);
    return RuntimeDir() + QStringLiteral("/pelmora-") + QString::fromLatin1(hash.toHex().left(16));
}

// The file beside the lock that names the socket of the program holding it.
QString AddressFile(const QString& folder)
{
    return folder + QStringLiteral("/instance.address");
}

} // namespace

CSingleInstance::CSingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), m_folder(dataFolder), m_serverName(ServerNameFor(dataFolder)),
      m_lock(dataFolder + QStringLiteral("/instance.lock"))
{
    QDir().mkpath(dataFolder);
}

CSingleInstance::~CSingleInstance() = default;

CSingleInstance::Outcome CSingleInstance::Start(std::function<bool()> raise)
{
    QDeadlineTimer silence(kAnswerMs);
    while (!m_lock.tryLock(0)) {
        // A folder where no lock can be made leaves nothing to share.
        if (m_lock.error() != QLockFile::LockFailedError) {
            break;
        }
        switch (Knock(int(silence.remainingTime()))) {
        case Answer::Raised:
            return Outcome::Raised;
        case Answer::Wait:
            silence.setRemainingTime(kAnswerMs);
            break;
        case Answer::Nobody:
            break;
        case Answer::Silent:
            return Outcome::NotAnswering;
        }
        if (silence.hasExpired()) {
            return Outcome::NotAnswering;
        }
        QThread::msleep(kKnockAgainMs);
    }
    Listen(std::move(raise));
    return Outcome::First;
}

qint64 CSingleInstance::HolderPid() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    return m_lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

CSingleInstance::Answer CSingleInstance::Knock(int timeoutMs) const
{
    QFile address(AddressFile(m_folder));
    if (!address.open(QIODevice::ReadOnly)) {
        return Answer::Nobody;
    }
    QLocalSocket socket;
    socket.connectToServer(QString::fromUtf8(address.readAll()));
    if (!socket.waitForConnected(kConnectMs)) {
        return Answer::Nobody;
    }
    // The socket of a stopped or hung program still takes the connection:
    // only an answer shows that it lives.
    const QDeadlineTimer deadline(timeoutMs);
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) {
            return socket.state() == QLocalSocket::ConnectedState ? Answer::Silent : Answer::Nobody;
        }
    }
    return socket.readLine() == kRaised ? Answer::Raised : Answer::Wait;
}

void CSingleInstance::Listen(std::function<bool()> raise)
{
    m_raise = std::move(raise);
    // A socket left by a program that crashed is in the way of listening.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnKnock);
    if (!m_server->listen(m_serverName)) {
        return;
    }
    QSaveFile address(AddressFile(m_folder));
    if (address.open(QIODevice::WriteOnly)) {
        address.write(m_server->fullServerName().toUtf8());
        address.commit();
    }
}

void CSingleInstance::OnKnock()
{
    const QByteArray& answer = m_raise && m_raise() ? kRaised : kWait;
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(answer);
        socket->disconnectFromServer();
    }
}
