#pragma once

#include <QTimer>

#include <functional>

// The storage-file watch: every 5000 ms the change check runs, and when the
// storage file was replaced by another program `onChanged` is called. The
// caller posts the reload from there rather than reloading inside the tick.
class CStorageWatch final
{
public:
    static constexpr int kTimerId = 1;
    static constexpr int kPeriodMs = 5000;

    explicit CStorageWatch(std::function<void()> onChanged);
    CStorageWatch(const CStorageWatch&) = delete;
    CStorageWatch& operator=(const CStorageWatch&) = delete;

    // Checks more often (kPeriodMs unless set).
    void SetPeriod(int milliseconds) { m_timer.setInterval(milliseconds); }
    void Start();
    bool IsRunning() const { return m_timer.isActive(); }
    // One tick of the watch.
    void Tick();

private:
    std::function<void()> m_onChanged;
    QTimer m_timer;
};
