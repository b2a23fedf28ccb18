#pragma once

#include "BitmapInfo.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <optional>

class QPainter;

// One bitmap resource held as a device-independent section: its pixels,
// converted once when loaded, the bitmap information header with its colour
// table, and a logical palette made from that table.
class CDibSection
{
public:
    // The pixel format of the off-screen surfaces the program draws on (the
    // list window's image): the section's pixels are held in it whatever
    // depth the bitmap has, so that a copy onto such a surface converts nothing.
    static constexpr QImage::Format kSurfaceFormat = QImage::Format_RGB32;

    CDibSection() = default;
    virtual ~CDibSection();
    CDibSection(const CDibSection&) = delete;
    CDibSection& operator=(const CDibSection&) = delete;

    // Loads bitmap `id` of the current resource module; false, and empty,
    // when there is none or it cannot be converted.
    bool LoadResourceBitmap(uint32_t id);
    // The same from the bytes of a Windows bitmap file.
    bool LoadFromBmpBytes(const QByteArray& bytes);
    // Converts a bitmap as the platform decoded it, `bitsPerPixel` being the
    // depth it was stored with; its colours are read from its colour table.
    bool LoadFromBitmap(const QImage& bitmap, int32_t bitsPerPixel);

    int32_t GetWidth() const { return m_info.header.width; }
    int32_t GetHeight() const { return m_info.header.height; }

    // Copies the whole section at its own size with its top-left corner at
    // (x, y); false when empty or when the target cannot be drawn on.
    bool Draw(QPainter& target, int32_t x, int32_t y, bool forceBackground) const;
    // Copies the whole section stretched into (x, y, width, height).
    bool Stretch(QPainter& target, int32_t x, int32_t y, int32_t width, int32_t height,
                 bool forceBackground) const;

    void Reset();

    const BitmapInfo& Info() const { return m_info; }
    uint32_t ColourTableSize() const { return m_colourTableSize; }
    const std::optional<LogPalette>& Palette() const { return m_palette; }
    // The pixels in kSurfaceFormat; null while empty.
    const QImage& Section() const { return m_section; }

private:
    // From the pixels as the section's depth holds them.
    bool MakePalette(const QImage& stored);

    QImage m_section;
    BitmapInfo m_info{};
    uint32_t m_colourTableSize = 0;
    std::optional<LogPalette> m_palette;
};
