#pragma once

#include <cstdint>

// What a menu entry or tool button shows before it opens.
struct CCommandState
{
    static constexpr int32_t kUnchecked = 0;
    static constexpr int32_t kChecked = 1;
    static constexpr int32_t kIndeterminate = 2;

    bool enabled = true;
    // A menu entry that is not offered at the moment is hidden.
    bool visible = true;
    int32_t check = kUnchecked;
};

// One link of the command route: the list window, then the frame, then the
// application. A command that no link takes is disabled.
class CCommandTarget
{
public:
    virtual ~CCommandTarget() = default;

    // Carries out `id`; false when this link does not handle it.
    virtual bool OnCommand(uint32_t id) = 0;
    // Fills in the state of `id`; false when this link does not handle it.
    virtual bool OnUpdateCommand(uint32_t id, CCommandState& state) = 0;
};
