/*
 * Supplies the tick count and the wait, from the system or from functions set by SetOverride. Both
 * consult one shared override and test only their own half of it, so either can be replaced alone.
 */
#include "Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {

Clock::Override& TheOverride()
{
    static Clock::Override override;
    return override;
}

} // namespace

namespace Clock {

uint32_t TickCount()
{
    if (const auto& tickCount = TheOverride().tickCount) {
        return tickCount();
    }
    // A steady clock does not jump when the system time is set.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Wraps around like the handheld's tick count.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void Wait(uint32_t milliseconds)
{
    if (const auto& wait = TheOverride().wait) {
        wait(milliseconds);
        return;
    }
    // Without an application there is no event loop to keep going.
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), &loop, &QEventLoop::quit);
    // Event handlers run inside this call, so a caller's state may have changed when it returns.
    loop.exec();
}

void SetOverride(Override override)
{
    TheOverride() = std::move(override);
}

} // namespace Clock
