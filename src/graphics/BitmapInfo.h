#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A colour with red in the low byte, green in the second and blue in the third.
using COLORREF = uint32_t;

// One colour-table entry of a device-independent bitmap, in its stored order.
struct RgbQuad
{
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;

    bool operator==(const RgbQuad&) const = default;
};

// The 40-byte bitmap information header.
struct BitmapInfoHeader
{
    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t clrUsed = 0;
    uint32_t clrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

// The header followed at once by room for a colour table of 256 entries.
struct BitmapInfo
{
    BitmapInfoHeader header;
    std::array<RgbQuad, 256> colours;
};
static_assert(sizeof(BitmapInfo) == 1064);

// Compression values of the header.
constexpr uint32_t kCompressionRgb = 0;
constexpr uint32_t kCompressionBitFields = 3;

// Rows are padded to a multiple of 4 bytes.
constexpr int32_t RowStride(int32_t width, int32_t bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The number of colour-table entries a bitmap of that depth and compression uses.
constexpr uint32_t ColourTableSize(uint32_t bitsPerPixel, uint32_t compression)
{
    switch (bitsPerPixel) {
    case 1:
        return 2;
    case 2:
        return 4;
    case 4:
        return 16;
    case 8:
        return 256;
    case 16:
    case 24:
    case 32:
        return compression == kCompressionBitFields ? 3 : 0;
    default:
        return 0;
    }
}

struct PaletteEntry
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;

    bool operator==(const PaletteEntry&) const = default;
};

// A logical palette.
struct LogPalette
{
    static constexpr uint16_t kVersion = 0x300;

    uint16_t version = kVersion;
    std::vector<PaletteEntry> entries;
};
