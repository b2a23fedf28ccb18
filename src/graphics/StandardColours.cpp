/*
 * Builds a fixed table of 256 colours and cuts palettes of 2, 16 or 256 entries from it. The table
 * is put together on the first request and shared from then on. Its order matters, because the
 * smaller palettes pick their entries by position from both ends.
 */
#include "StandardColours.h"

#include <cstddef>

namespace {

RgbQuad Entry(uint8_t first, uint8_t second, uint8_t third)
{
    return RgbQuad{first, second, third, 0};
}

std::array<RgbQuad, 256> BuildTable()
{
    std::array<RgbQuad, 256> table{};
    std::size_t next = 0;
    for (const RgbQuad& entry :
         {Entry(0, 0, 0), Entry(128, 0, 0), Entry(0, 128, 0), Entry(128, 128, 0), Entry(0, 0, 128),
          Entry(128, 0, 128), Entry(0, 128, 128), Entry(192, 192, 192), Entry(192, 220, 192),
          Entry(166, 202, 240)}) {
        table[next++] = entry;
    }
    // The cube leaves out the three colours that the fixed entries hold already.
    const uint8_t levels[] = {0, 44, 86, 135, 192, 255};
    // Of the 6 x 6 x 6 = 216 colours three are skipped, leaving 213. With 10 entries before, 23
    // greys and 10 entries after, that makes exactly 256, so a change to one group must be
    // balanced in another or `next` runs past the end.
    for (uint8_t third : levels) {
        for (uint8_t second : levels) {
            for (uint8_t first : levels) {
                const RgbQuad entry = Entry(first, second, third);
                if (entry != Entry(0, 0, 0) && entry != Entry(192, 192, 192) &&
                    entry != Entry(0, 255, 255)) {
                    table[next++] = entry;
                }
            }
        }
    }
    for (uint8_t grey : {17,  24,  30,  37,  44,  52,  60,  68,  77,  86,  95, 105,
                         114, 125, 146, 157, 168, 180, 204, 216, 229, 242, 255}) {
        table[next++] = Entry(grey, grey, grey);
    }
    for (const RgbQuad& entry :
         {Entry(255, 251, 240), Entry(160, 160, 164), Entry(128, 128, 128), Entry(255, 0, 0),
          Entry(0, 255, 0), Entry(255, 255, 0), Entry(0, 0, 255), Entry(255, 0, 255),
          Entry(0, 255, 255), Entry(255, 255, 255)}) {
        table[next++] = entry;
    }
    return table;
}

PaletteEntry ToPaletteEntry(const RgbQuad& entry)
{
    // Read by field name, so the result does not depend on the order in which RgbQuad declares its
    // colours.
    return PaletteEntry{entry.red, entry.green, entry.blue, 0};
}

} // namespace

const std::array<RgbQuad, 256>& StandardColourTable()
{
    static const std::array<RgbQuad, 256> table = BuildTable();
    return table;
}

LogPalette MakeStandardPalette(int32_t count)
{
    const std::array<RgbQuad, 256>& table = StandardColourTable();
    LogPalette palette;
    if (count > 0 && count <= 2) {
        palette.entries = {ToPaletteEntry(table[0]), ToPaletteEntry(table[255])};
    } else if (count > 0 && count <= 16) {
        for (std::size_t i = 0; i < 8; ++i) {
            palette.entries.push_back(ToPaletteEntry(table[i]));
        }
        // Starting at 248 leaves out the first two closing colours, at 246 and 247, just as
        // entries 8 and 9 are left out at the front.
        for (std::size_t i = 248; i < 256; ++i) {
            palette.entries.push_back(ToPaletteEntry(table[i]));
        }
    } else {
        for (const RgbQuad& entry : table) {
            palette.entries.push_back(ToPaletteEntry(entry));
        }
    }
    return palette;
}
