#pragma once

#include <cstdint>

class QFont;

// A font's character cell as the handheld measures it: the ascent and descent
// the font gives for Windows (its "OS/2" table), each rounded to pixels. Qt's
// own metrics may come from the typographic fields instead, which for Tahoma
// give a shorter cell that clips accents. Every height, ascent and descent
// that the list page and the dialogs take from a font comes from here.
struct CFontCell
{
    int32_t ascent = 0;
    int32_t descent = 0;

    int32_t Height() const { return ascent + descent; }

    // Falls back to Qt's metrics for a font without an "OS/2" table.
    static CFontCell Of(const QFont& font);
};
