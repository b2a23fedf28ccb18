#include "Clock.h"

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
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Wraps around like the handheld's tick count.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void Sleep(uint32_t milliseconds)
{
    if (const auto& sleep = TheOverride().sleep) {
        sleep(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetOverride(Override override)
{
    TheOverride() = std::move(override);
}

} // namespace Clock
