#pragma once

#include "BitmapInfo.h"

#include "platform/ResourceModule.h"

#include <QImage>
#include <QString>

#include <cstdint>

class QPaintDevice;
class QPainter;

// One GIF or JPEG picture from an "IMAGE" resource, decoded once into the
// pixel format of the surface it is drawn on, ready to be copied.
class CPicture
{
public:
    // The colour that stands for the colour of the picture's pixel (0, 0)
    // when drawing transparently.
    static constexpr COLORREF kTopLeftColour = 0xC0C0C0;
    // What `GetPixel` gives for a point outside the picture.
    static constexpr COLORREF kInvalidColour = 0xFFFFFFFF;

    CPicture() = default;
    virtual ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // Decodes picture `id` of resource type `typeName` (letter case does not
    // matter) from `module` for drawing on `target`. When the object already
    // holds the picture of that id from that module, gives true at once.
    bool LoadFromResource(const QPaintDevice& target, uint32_t id, const QString& typeName,
                          Resources::Module module);

    int32_t GetWidth() const { return m_picture.width(); }
    int32_t GetHeight() const { return m_picture.height(); }

    // Copies the picture at its own size to (x, y) when width and height are
    // both -1, else stretched into (x, y, width, height). False, drawing
    // nothing, without a picture.
    bool Draw(QPainter& target, int32_t x, int32_t y, int32_t width, int32_t height) const;
    // Copies the picture stretched into (x, y, width, height), leaving out
    // every pixel of `transparent` (kTopLeftColour: the colour of pixel
    // (0, 0)); a width or height of -1 is the picture's own.
    bool DrawTransparent(QPainter& target, int32_t x, int32_t y, int32_t width, int32_t height,
                         COLORREF transparent) const;
    // The colour of a pixel of the picture; 0 without a picture.
    COLORREF GetPixel(int32_t x, int32_t y) const;

private:
    Resources::Module m_module = 0;
    uint32_t m_resourceId = 0;
    QImage m_picture;
};
