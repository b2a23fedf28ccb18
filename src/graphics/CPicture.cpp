/*
 * Decodes one picture from a resource into an image and copies it through a painter, whole,
 * stretched or with one colour left out. Loading does the costly work once: the pixels are made
 * opaque, then converted to the target surface's format, and the module and id are kept so that a
 * repeated request returns early. Drawing and pixel lookup only read that image, and each checks
 * first that one is held.
 */
#include "CPicture.h"

#include "CResourceReader.h"
#include "PlainCopy.h"

#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>

namespace {

// The pixel format of the surface a picture is drawn on: that of an image,
// else the one that the surface's depth gives.
QImage::Format SurfaceFormat(const QPaintDevice& target)
{
    // The cast is valid only because the device reports itself as an image. An indexed or invalid
    // format falls through to the depth rule, so an 8-bit indexed surface gets RGB32.
    if (target.devType() == QInternal::Image) {
        const QImage::Format format = static_cast<const QImage&>(target).format();
        if (QImage::toPixelFormat(format).colorModel() != QPixelFormat::Indexed &&
            format != QImage::Format_Invalid) {
            return format;
        }
    }
    return target.depth() == 16 ? QImage::Format_RGB16 : QImage::Format_RGB32;
}

// `rgb` as a pixel of `format` shows it, so that it compares equal to the
// pixels of that colour in a picture of that format.
QRgb AsShownIn(QRgb rgb, QImage::Format format)
{
    // Filling a pixel and reading it back applies the format's own rounding: in RGB16 a red of
    // 0xC1 loses its low three bits, and the unrounded value would miss.
    QImage pixel(1, 1, format);
    pixel.fill(QColor::fromRgb(rgb));
    return pixel.pixel(0, 0);
}

// The transparent pixels of a decoded GIF take the colour of pixel (0, 0),
// so that all of them come out in one colour.
QImage WithoutTransparency(const QImage& decoded)
{
    if (!decoded.hasAlphaChannel()) {
        return decoded;
    }
    QImage opaque = decoded.convertToFormat(QImage::Format_ARGB32);
    // Pixel (0, 0) may itself be transparent, so its alpha is forced to 255: 0x00FF00FF becomes
    // 0xFFFF00FF.
    const QRgb fill = opaque.pixel(0, 0) | 0xFF000000u;
    for (int y = 0; y < opaque.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            if (qAlpha(row[x]) == 0) {
                row[x] = fill;
            }
        }
    }
    return opaque;
}

COLORREF ToColorRef(QRgb rgb)
{
    // Red goes into the lowest byte, the reverse of QRgb: 0xFF112233 gives 0x00332211, without the
    // alpha.
    return COLORREF(qRed(rgb)) | COLORREF(qGreen(rgb)) << 8 | COLORREF(qBlue(rgb)) << 16;
}

QRgb FromColorRef(COLORREF colour)
{
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace

CPicture::~CPicture() = default;

bool CPicture::LoadFromResource(const QPaintDevice& target, uint32_t id, const QString& typeName,
                                Resources::Module module)
{
    if (!m_picture.isNull()) {
        if (module == m_module && id == m_resourceId) {
            return true;
        }
        // Dropped before the new load, so that a failure leaves the object empty instead of
        // holding the old picture under a new request.
        m_picture = QImage();
    }
    const QByteArray resource = Resources::LoadResource(typeName, id, module);
    if (resource.isEmpty()) {
        return false;
    }
    CResourceReader reader(resource);
    QImageReader decoder(&reader);
    const QImage decoded = decoder.read();
    if (decoded.isNull()) {
        return false;
    }
    m_picture = WithoutTransparency(decoded).convertToFormat(SurfaceFormat(target));
    m_module = module;
    m_resourceId = id;
    return true;
}

bool CPicture::Draw(QPainter& target, int32_t x, int32_t y, int32_t width, int32_t height) const
{
    if (m_picture.isNull() || !target.isActive()) {
        return false;
    }
    // Here a single -1 is not replaced by the picture's own size, unlike in DrawTransparent.
    if (width == -1 && height == -1) {
        PlainCopy(target, QRect(x, y, m_picture.width(), m_picture.height()), m_picture);
    } else {
        PlainCopy(target, QRect(x, y, width, height), m_picture);
    }
    return true;
}

bool CPicture::DrawTransparent(QPainter& target, int32_t x, int32_t y, int32_t width,
                               int32_t height, COLORREF transparent) const
{
    if (m_picture.isNull() || !target.isActive()) {
        return false;
    }
    const QRect to(x, y, width == -1 ? m_picture.width() : width,
                   height == -1 ? m_picture.height() : height);
    const QRgb key = transparent == kTopLeftColour
                         ? m_picture.pixel(0, 0)
                         : AsShownIn(FromColorRef(transparent), m_picture.format());
    QImage keyed = m_picture.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < keyed.height(); ++row) {
        QRgb* pixels = reinterpret_cast<QRgb*>(keyed.scanLine(row));
        for (int column = 0; column < keyed.width(); ++column) {
            // Compared in the picture's own format, in which the key was made, and not in the ARGB
            // copy.
            if (m_picture.pixel(column, row) == key) {
                pixels[column] = 0;
            }
        }
    }
    target.save();
    // Under this mode the zeroed pixels leave the target as it was; the Source mode of PlainCopy
    // would overwrite it with them.
    target.setCompositionMode(QPainter::CompositionMode_SourceOver);
    target.setRenderHint(QPainter::SmoothPixmapTransform, false);
    target.drawImage(to, keyed, keyed.rect());
    target.restore();
    return true;
}

COLORREF CPicture::GetPixel(int32_t x, int32_t y) const
{
    if (m_picture.isNull()) {
        return 0;
    }
    if (!m_picture.valid(x, y)) {
        return kInvalidColour;
    }
    return ToColorRef(m_picture.pixel(x, y));
}
