#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

// One running program per user and storage file. The first start holds a
// lock and listens; a later start asks it to come to the front and ends.
class CSingleInstance final : public QObject
{
public:
    // `storageFile` names what the running program keeps open.
    explicit CSingleInstance(const QString& storageFile, QObject* parent = nullptr);
    ~CSingleInstance() override;
    Q_DISABLE_COPY_MOVE(CSingleInstance)

    // True when this process is the first; it then calls `activate` whenever
    // a later start knocks.
    bool Claim(std::function<void()> activate);
    // Asks the running program to come to the front; false when none answered.
    bool NotifyRunning();

private:
    void OnKnock();

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
    std::function<void()> m_activate;
};
