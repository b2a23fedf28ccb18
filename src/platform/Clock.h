#pragma once

#include <cstdint>
#include <functional>

// Millisecond tick count and waiting, replaceable so that tests drive the
// retry loops without waiting.
namespace Clock {

uint32_t TickCount();
// Waits while the event loop goes on: timers, posted events and repaints are
// handled meanwhile, so the window never freezes during a retry.
void Wait(uint32_t milliseconds);

struct Override
{
    std::function<uint32_t()> tickCount;
    std::function<void(uint32_t)> wait;
};
// Replaces both (empty functions restore the real clock).
void SetOverride(Override override);

} // namespace Clock
