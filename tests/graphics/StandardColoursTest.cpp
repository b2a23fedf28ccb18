/*
 * Pins down the 256-entry standard colour table, the palettes cut from it, and two size rules for
 * bitmaps. The expected colours are written in stored byte order, blue first, while palette
 * entries list red first, so the palette tests also check the reordering. The palettes are
 * compared with the table itself, which makes the first two tests the ones that fix the actual
 * colour values.
 */
#include "graphics/StandardColours.h"
#include "graphics/BitmapInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Takes the bytes in stored order, blue, green, red, with the reserved byte zero; Bytes(255, 0, 0)
// is therefore blue, not red.
RgbQuad Bytes(uint8_t first, uint8_t second, uint8_t third)
{
    return RgbQuad{first, second, third, 0};
}

TEST(StandardColours, TableHoldsTheFixedColoursTheCubeTheGreysAndTheLastTen)
{
    const auto& table = StandardColourTable();
    struct Case
    {
        int index;
        RgbQuad entry;
    };
    // With six levels to a byte, a cube entry sits at 9 + a + 6b + 36c as long as only black is
    // left out, where a, b and c are the levels of the first, second and third byte. So (0, 44, 0)
    // is 9 + 6 = 15 and (0, 0, 44) is 9 + 36 = 45.
    const std::vector<Case> cases{
        {0, Bytes(0, 0, 0)},
        {1, Bytes(128, 0, 0)},
        {7, Bytes(192, 192, 192)},
        {8, Bytes(192, 220, 192)},
        {9, Bytes(166, 202, 240)},
        // The cube starts after the left-out black, first byte fastest.
        {10, Bytes(44, 0, 0)},
        {14, Bytes(255, 0, 0)},
        {15, Bytes(0, 44, 0)},
        {45, Bytes(0, 0, 44)},
        {222, Bytes(255, 255, 255)},
        {223, Bytes(17, 17, 17)},
        {236, Bytes(125, 125, 125)},
        {237, Bytes(146, 146, 146)},
        {245, Bytes(255, 255, 255)},
        {246, Bytes(255, 251, 240)},
        {247, Bytes(160, 160, 164)},
        {248, Bytes(128, 128, 128)},
        {249, Bytes(255, 0, 0)},
        {254, Bytes(0, 255, 255)},
        {255, Bytes(255, 255, 255)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table[c.index], c.entry) << "entry " << c.index;
    }
}

TEST(StandardColours, CubeLeavesOutBlackSilverAndOneCyan)
{
    const auto& table = StandardColourTable();
    // Six levels in three bytes make 216 colours; less the three left out, 213 remain, which fill
    // 10 to 222.
    for (int i = 10; i <= 222; ++i) {
        EXPECT_NE(table[i], Bytes(0, 0, 0)) << i;
        EXPECT_NE(table[i], Bytes(192, 192, 192)) << i;
        EXPECT_NE(table[i], Bytes(0, 255, 255)) << i;
        EXPECT_EQ(table[i].reserved, 0) << i;
    }
    // Each left-out colour shifts the cube entries after it down by one.
    EXPECT_EQ(table[180], Bytes(135, 192, 192));
    // Silver, level 4 in each byte, would be 9 + 4 + 24 + 144 = 181, so its successor takes that
    // place. The cyan (0, 255, 255) would come at 218 and gives way to (44, 255, 255) in the same
    // manner.
    EXPECT_EQ(table[181], Bytes(255, 192, 192));
    EXPECT_EQ(table[217], Bytes(255, 192, 255));
    EXPECT_EQ(table[218], Bytes(44, 255, 255));
}

// The count is rounded up to 2, 16 or 256 entries. Zero, negative counts and counts above 256 also
// give the full 256.
TEST(StandardColours, PaletteSizeFollowsTheCount)
{
    struct Case
    {
        int32_t count;
        size_t size;
    };
    for (const Case& c : std::vector<Case>{{-5, 256},
                                           {0, 256},
                                           {1, 2},
                                           {2, 2},
                                           {3, 16},
                                           {5, 16},
                                           {16, 16},
                                           {17, 256},
                                           {256, 256},
                                           {257, 256}}) {
        const LogPalette palette = MakeStandardPalette(c.count);
        EXPECT_EQ(palette.entries.size(), c.size) << "count " << c.count;
        EXPECT_EQ(palette.version, 0x300);
    }
}

TEST(StandardColours, PaletteEntriesTakeRedFromTheThirdByte)
{
    const auto& table = StandardColourTable();
    // Goes by field name, not by position, because the two structures order their colours
    // differently.
    auto expected = [&](int index) {
        return PaletteEntry{table[index].red, table[index].green, table[index].blue, 0};
    };
    const LogPalette two = MakeStandardPalette(1);
    EXPECT_EQ(two.entries[0], expected(0));
    EXPECT_EQ(two.entries[1], expected(255));

    // Five colours round up to sixteen entries, taken from both ends of the table: 0 to 7, then
    // 248 to 255. The cube and the greys between are skipped.
    const LogPalette sixteen = MakeStandardPalette(5);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(sixteen.entries[i], expected(i)) << i;
        EXPECT_EQ(sixteen.entries[8 + i], expected(248 + i)) << i;
    }
    // Standard entry 1 is (128, 0, 0) in byte order blue, green, red: dark blue.
    EXPECT_EQ(sixteen.entries[1], (PaletteEntry{0, 0, 128, 0}));
    EXPECT_EQ(sixteen.entries[9], (PaletteEntry{0, 0, 255, 0}));

    const LogPalette all = MakeStandardPalette(0);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(all.entries[i], expected(i)) << i;
    }
}

// A row is rounded up to whole 32-bit units: 14 pixels of 24 bits are 336 bits or 42 bytes, stored
// as 44, and 33 pixels of 1 bit need two units, 8 bytes.
TEST(BitmapRules, RowStrideIsPaddedToFourBytes)
{
    struct Case
    {
        int32_t width, bits, stride;
    };
    for (const Case& c : std::vector<Case>{{14, 24, 44},
                                           {20, 24, 60},
                                           {46, 24, 140},
                                           {96, 4, 48},
                                           {1, 1, 4},
                                           {33, 1, 8},
                                           {5, 8, 8},
                                           {3, 32, 12},
                                           {7, 16, 16}}) {
        EXPECT_EQ(RowStride(c.width, c.bits), c.stride) << c.width << " x " << c.bits;
    }
}

// Depths 1, 2, 4 and 8 have two to the power of the depth entries, whatever the compression.
// Depths 16, 24 and 32 have three with compression 3 and none with 0; the unsupported depths 3 and
// 0 have none.
TEST(BitmapRules, ColourTableSizeFollowsTheDepth)
{
    struct Case
    {
        uint32_t bits, compression, size;
    };
    for (const Case& c : std::vector<Case>{{1, 0, 2},
                                           {2, 0, 4},
                                           {4, 0, 16},
                                           {8, 0, 256},
                                           {16, 0, 0},
                                           {16, 3, 3},
                                           {24, 0, 0},
                                           {24, 3, 3},
                                           {32, 0, 0},
                                           {32, 3, 3},
                                           {3, 0, 0},
                                           {0, 0, 0},
                                           {4, 3, 16}}) {
        EXPECT_EQ(ColourTableSize(c.bits, c.compression), c.size)
            << c.bits << " bits, compression " << c.compression;
    }
}

} // namespace
