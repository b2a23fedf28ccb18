#include "CDibSection.h"

#include "PlainCopy.h"
#include "StandardColours.h"

#include "platform/ResourceModule.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr uint16_t kPlanes = 1;

bool IsIndexed(const QImage& image)
{
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
           image.format() == QImage::Format_MonoLSB;
}

// Reads the colours that the indices of an indexed bitmap of at most 8 bits
// per pixel show: as many as the colours-used value says (every index of the
// depth when it is 0), at most `count`. Gives the number of entries read.
uint32_t ReadColourTable(const QImage& bitmap, uint32_t bitsPerPixel, uint32_t coloursUsed,
                         uint32_t count, RgbQuad* colours)
{
    if (!IsIndexed(bitmap) || bitsPerPixel > 8) {
        return 0;
    }
    const uint32_t exponent = bitsPerPixel * kPlanes;
    uint32_t n = coloursUsed != 0 ? coloursUsed : (exponent >= 32 ? 0 : 1u << exponent);
    n = std::min(n, count);
    for (uint32_t i = 0; i < n; ++i) {
        const QRgb shown = int(i) < bitmap.colorCount() ? bitmap.color(int(i)) : qRgb(0, 0, 0);
        colours[i] =
            RgbQuad{uint8_t(qBlue(shown)), uint8_t(qGreen(shown)), uint8_t(qRed(shown)), 0};
    }
    return n;
}

// The pixel format that holds a section of that depth; Invalid for a depth
// that no section can have.
QImage::Format SectionFormat(uint32_t bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
    case 2:
    case 4:
    case 8:
        return QImage::Format_Indexed8;
    case 16:
        return QImage::Format_RGB555;
    case 24:
        return QImage::Format_RGB888;
    case 32:
        return QImage::Format_RGB32;
    default:
        return QImage::Format_Invalid;
    }
}

// The depth a Windows bitmap file stores its pixels with; 0 when the bytes
// are not such a file.
int32_t StoredBitsPerPixel(const QByteArray& bytes)
{
    constexpr qsizetype kInfoHeaderAt = 14;
    constexpr qsizetype kBitCountAt = kInfoHeaderAt + 14;
    if (bytes.size() < kBitCountAt + 2 || !bytes.startsWith("BM") ||
        qFromLittleEndian<uint32_t>(bytes.constData() + kInfoHeaderAt) < sizeof(BitmapInfoHeader)) {
        return 0;
    }
    return qFromLittleEndian<uint16_t>(bytes.constData() + kBitCountAt);
}

} // namespace

CDibSection::~CDibSection()
{
    Reset();
}

bool CDibSection::LoadResourceBitmap(uint32_t id)
{
    return LoadFromBmpBytes(Resources::LoadResource(QStringLiteral("BITMAP"), id));
}

bool CDibSection::LoadFromBmpBytes(const QByteArray& bytes)
{
    Reset();
    const int32_t bitsPerPixel = StoredBitsPerPixel(bytes);
    if (bitsPerPixel == 0) {
        return false;
    }
    return LoadFromBitmap(QImage::fromData(bytes, "BMP"), bitsPerPixel);
}

bool CDibSection::LoadFromBitmap(const QImage& bitmap, int32_t bitsPerPixel)
{
    Reset();
    if (bitmap.isNull() || bitsPerPixel <= 0) {
        return false;
    }
    BitmapInfoHeader& header = m_info.header;
    header.size = sizeof(BitmapInfoHeader);
    header.width = bitmap.width();
    header.height = std::abs(bitmap.height());
    header.planes = kPlanes;
    header.bitCount = uint16_t(bitsPerPixel);
    header.compression = kCompressionRgb;
    header.sizeImage = uint32_t(RowStride(header.width, bitsPerPixel) * header.height);
    m_colourTableSize = ::ColourTableSize(header.bitCount, header.compression);

    if (m_colourTableSize != 0) {
        const uint32_t count = std::min<uint32_t>(m_colourTableSize, 256);
        if (ReadColourTable(bitmap, header.bitCount, uint32_t(bitmap.colorCount()), count,
                            m_info.colours.data()) == 0) {
            std::copy_n(StandardColourTable().begin(), count, m_info.colours.begin());
        }
    }

    const QImage::Format format = SectionFormat(header.bitCount);
    if (format == QImage::Format_Invalid) {
        Reset();
        return false;
    }
    // The pixels as a section of that depth holds them.
    QImage stored;
    if (format == QImage::Format_Indexed8) {
        QList<QRgb> table;
        for (uint32_t i = 0; i < m_colourTableSize; ++i) {
            const RgbQuad& entry = m_info.colours[i];
            table.append(qRgb(entry.red, entry.green, entry.blue));
        }
        // Each pixel takes the index of the nearest colour of the table, as a
        // copy into an indexed section does.
        stored = bitmap.convertToFormat(QImage::Format_RGB32)
                     .convertToFormat(QImage::Format_Indexed8, table);
    } else {
        stored = bitmap.convertToFormat(format);
    }
    if (stored.isNull() || !MakePalette(stored)) {
        Reset();
        return false;
    }
    // Held as the surfaces show them, so that drawing copies without converting.
    m_section = stored.convertToFormat(kSurfaceFormat);
    if (m_section.isNull()) {
        Reset();
        return false;
    }
    return true;
}

bool CDibSection::MakePalette(const QImage& stored)
{
    m_palette.reset();
    if (stored.isNull()) {
        return false;
    }
    if (m_colourTableSize == 0) {
        m_palette = MakeStandardPalette(256);
        return true;
    }
    std::array<RgbQuad, 256> read{};
    const uint32_t count = std::min<uint32_t>(m_colourTableSize, 256);
    const uint32_t n =
        ReadColourTable(stored, m_info.header.bitCount, m_info.header.clrUsed, count, read.data());
    if (n == 0) {
        m_palette = MakeStandardPalette(int32_t(m_colourTableSize));
        return true;
    }
    LogPalette palette;
    palette.entries.resize(m_colourTableSize);
    for (uint32_t i = 0; i < n; ++i) {
        palette.entries[i] = PaletteEntry{read[i].red, read[i].green, read[i].blue, 0};
    }
    m_palette = palette;
    return true;
}

// A desktop surface is never palette-based, so the palette is never selected
// into the target and the force-background flag changes nothing.
bool CDibSection::Draw(QPainter& target, int32_t x, int32_t y, bool /*forceBackground*/) const
{
    if (m_section.isNull() || !target.isActive()) {
        return false;
    }
    PlainCopy(target, QRect(x, y, m_section.width(), m_section.height()), m_section);
    return true;
}

bool CDibSection::Stretch(QPainter& target, int32_t x, int32_t y, int32_t width, int32_t height,
                          bool /*forceBackground*/) const
{
    if (m_section.isNull() || !target.isActive()) {
        return false;
    }
    PlainCopy(target, QRect(x, y, width, height), m_section);
    return true;
}

void CDibSection::Reset()
{
    m_section = QImage();
    m_info = BitmapInfo{};
    m_colourTableSize = 0;
    m_palette.reset();
}
