#pragma once

#include <cstdint>

// A rectangle in client coordinates whose four edges all belong to it.
struct CRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool Contains(int32_t x, int32_t y) const
    {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
    bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const CRect&) const = default;
};
