#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (the terminal went away) into a call on
// the event loop, so that quitting from the desktop or a terminal ends the
// program with its list saved. One object per process.
class CQuitSignals final : public QObject
{
public:
    explicit CQuitSignals(std::function<void()> onQuit, QObject* parent = nullptr);
    ~CQuitSignals() override;
    Q_DISABLE_COPY_MOVE(CQuitSignals)

private:
    void OnSignal();

    std::function<void()> m_onQuit;
    QSocketNotifier* m_notifier = nullptr;
};
