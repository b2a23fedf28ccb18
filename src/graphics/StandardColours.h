#pragma once

#include "BitmapInfo.h"

#include <array>

// The built-in colour table of 256 entries: the sixteen fixed colours and four
// more, a colour cube over six levels and a ramp of greys.
const std::array<RgbQuad, 256>& StandardColourTable();

// The standard palette for a colour table of `count` entries: 2 entries for
// up to 2 (standard entries 0 and 255), 16 for up to 16 (0 to 7 and 248 to
// 255), otherwise all 256; a count of 0 or less, or above 256, also gives 256.
LogPalette MakeStandardPalette(int32_t count);
