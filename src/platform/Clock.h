#pragma once

#include <cstdint>
#include <functional>

// Millisecond tick count and sleeping, replaceable so that tests drive the
// retry loops without waiting.
namespace Clock {

uint32_t TickCount();
void Sleep(uint32_t milliseconds);

struct Override
{
    std::function<uint32_t()> tickCount;
    std::function<void(uint32_t)> sleep;
};
// Replaces both (empty functions restore the real clock).
void SetOverride(Override override);

} // namespace Clock
