#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// One running program per data folder, where the registry store lives. The
// first start holds a lock in that folder and listens on a local socket whose
// name it leaves beside the lock, so that a start with another runtime folder
// finds it too. A later start asks it to come to the front and ends, waits
// while it starts or ends, and starts anyway when it does not answer at all.
class CSingleInstance final : public QObject
{
public:
    enum class Outcome
    {
        // This process holds the lock and answers later starts.
        First,
        // The running program came to the front: this start ends.
        Raised,
        // The program that holds the lock does not answer (stopped, hung):
        // this one runs without the lock.
        NotAnswering,
    };

    explicit CSingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~CSingleInstance() override;
    Q_DISABLE_COPY_MOVE(CSingleInstance)

    // Blocks until the outcome is known. While this process is the first,
    // `raise` is called whenever a later start knocks: it brings the window
    // to the front, or returns false while there is none yet or the program
    // is ending, and the later start then waits.
    Outcome Start(std::function<bool()> raise);
    // The process that holds the lock; 0 when that cannot be read.
    qint64 HolderPid() const;

private:
    enum class Answer
    {
        Raised,
        Wait,
        // Nobody listens, or the program went away before it answered.
        Nobody,
        Silent,
    };
    Answer Knock(int timeoutMs) const;
    void Listen(std::function<bool()> raise);
    void OnKnock();

    QString m_folder;
    QString m_serverName;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
    std::function<bool()> m_raise;
};
