#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a call on the event loop, so that quitting from
// the desktop or a terminal closes the program as its close box does. One
// object per process.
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
