/*
 * Loads bitmaps into a CDibSection from a resource, from BMP bytes or from a QImage with a stated
 * depth, and checks the header, colour table, palette and pixels that result. Expected pixels of
 * resources come from Qt's own decoding of the same data, so the two paths are compared with each
 * other. The drawing tests paint into an image filled with one known colour, where a pixel that
 * keeps the fill was not touched. Failed loads and Reset must bring the object back to the state
 * of a new one.
 */
#include "graphics/CDibSection.h"
#include "graphics/StandardColours.h"

#include "platform/ResourceModule.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The alpha byte is 0xFF because QImage::pixel reports RGB32 pixels as opaque, so an untouched
// pixel equals this value without masking.
constexpr QRgb kUnderneath = 0xFF336699;

// A new QImage has undefined contents, so the fill is what makes untouched pixels recognisable.
QImage Surface(int width, int height)
{
    QImage surface(width, height, QImage::Format_RGB32);
    surface.fill(kUnderneath);
    return surface;
}

// Bitmap `id` of the program's own module as the platform decodes it.
QImage ResourceImage(uint32_t id)
{
    return QImage::fromData(Resources::LoadResource(QStringLiteral("BITMAP"), id, 0), "BMP");
}

// Saves the image as BMP in memory, so a test can feed the loader a file with exactly the depth
// and colour table it built.
QByteArray BmpBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Compares raw bytes, so the header and the whole colour array must be zero, not just the entries
// in use.
bool AllZero(const BitmapInfo& info)
{
    static const BitmapInfo zero{};
    return std::memcmp(&info, &zero, sizeof(BitmapInfo)) == 0;
}

// Compares only the area of `expected`, placed at (left, top) of `actual`; what lies around it
// needs checks of its own. The mask drops the alpha byte, which may differ between formats. A
// failed ASSERT leaves this function only, and the calling test goes on.
void ExpectSamePixels(const QImage& actual, const QImage& expected, int left, int top)
{
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            ASSERT_EQ(actual.pixel(left + x, top + y) & 0xFFFFFF, expected.pixel(x, y) & 0xFFFFFF)
                << "at " << x << ", " << y;
        }
    }
}

TEST(CDibSection, EmptyObjectHasAZeroHeaderAndDrawsNothing)
{
    CDibSection dib;
    EXPECT_TRUE(AllZero(dib.Info()));
    EXPECT_EQ(dib.ColourTableSize(), 0u);
    EXPECT_FALSE(dib.Palette().has_value());
    EXPECT_EQ(dib.GetWidth(), 0);

    QImage surface = Surface(4, 4);
    QPainter painter(&surface);
    // The painter is active here, so the refusal can only come from the missing bitmap.
    EXPECT_FALSE(dib.Draw(painter, 0, 0, true));
    EXPECT_FALSE(dib.Stretch(painter, 0, 0, 4, 4, false));
    painter.end();
    EXPECT_EQ(surface.pixel(1, 1), kUnderneath);
}

TEST(CDibSection, TwentyFourBitRingHasNoColourTableAndTheStandardPalette)
{
    CDibSection dib;
    ASSERT_TRUE(dib.LoadResourceBitmap(130));
    const BitmapInfoHeader& header = dib.Info().header;
    EXPECT_EQ(header.size, 40u);
    EXPECT_EQ(dib.GetWidth(), 14);
    EXPECT_EQ(dib.GetHeight(), 19);
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bitCount, 24);
    EXPECT_EQ(header.compression, 0u);
    // Rows are padded to a multiple of 4 bytes: 14 pixels of 3 bytes are 42, rounded up to 44, and
    // 19 rows make 836.
    EXPECT_EQ(header.sizeImage, 44u * 19u);
    EXPECT_EQ(header.xPelsPerMeter, 0);
    EXPECT_EQ(header.yPelsPerMeter, 0);
    EXPECT_EQ(header.clrUsed, 0u);
    EXPECT_EQ(dib.ColourTableSize(), 0u);
    for (const RgbQuad& entry : dib.Info().colours) {
        EXPECT_EQ(entry, RgbQuad{});
    }
    // A bitmap without a colour table still offers a palette, the standard one of 256 entries.
    ASSERT_TRUE(dib.Palette().has_value());
    EXPECT_EQ(dib.Palette()->entries, MakeStandardPalette(256).entries);
    ExpectSamePixels(dib.Section(), ResourceImage(130), 0, 0);
}

TEST(CDibSection, TheBitmapsOfTheListPageHaveTheirSizes)
{
    struct Case
    {
        uint32_t id;
        int width, height;
    };
    for (const Case& c :
         {Case{130, 14, 19}, Case{135, 14, 19}, Case{131, 20, 20}, Case{138, 46, 40}}) {
        CDibSection dib;
        ASSERT_TRUE(dib.LoadResourceBitmap(c.id)) << c.id;
        EXPECT_EQ(dib.GetWidth(), c.width) << c.id;
        EXPECT_EQ(dib.GetHeight(), c.height) << c.id;
        // In a BMP header a positive height means that rows are stored bottom-up, so the sign
        // matters as well as the size.
        EXPECT_GT(dib.Info().header.height, 0) << c.id;
    }
}

TEST(CDibSection, FourBitBitmapKeepsItsOwnSixteenColours)
{
    CDibSection dib;
    ASSERT_TRUE(dib.LoadResourceBitmap(128));
    const QImage file = ResourceImage(128);
    EXPECT_EQ(dib.Info().header.bitCount, 4);
    EXPECT_EQ(dib.Info().header.sizeImage, 48u * 16u);
    ASSERT_EQ(dib.ColourTableSize(), 16u);
    ASSERT_TRUE(dib.Palette().has_value());
    ASSERT_EQ(dib.Palette()->entries.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const QRgb colour = file.color(i);
        // The two entry types order their parts differently: RgbQuad starts with blue,
        // PaletteEntry with red. Copying one onto the other byte by byte would swap red and blue.
        EXPECT_EQ(dib.Info().colours[i], (RgbQuad{uint8_t(qBlue(colour)), uint8_t(qGreen(colour)),
                                                  uint8_t(qRed(colour)), 0}))
            << i;
        EXPECT_EQ(dib.Palette()->entries[i],
                  (PaletteEntry{uint8_t(qRed(colour)), uint8_t(qGreen(colour)),
                                uint8_t(qBlue(colour)), 0}))
            << i;
    }
    // The array has room beyond the sixteen colours in use, and the first entry past them must
    // stay zero.
    EXPECT_EQ(dib.Info().colours[16], RgbQuad{});
    ExpectSamePixels(dib.Section(), file, 0, 0);
}

TEST(CDibSection, FourBitBitmapWithUnreadableColoursGetsTheFirstSixteenStandardEntries)
{
    // A bitmap stored with 4 bits whose colours the platform cannot read back:
    // it is held as plain colours, without a colour table.
    QImage bitmap(4, 2, QImage::Format_RGB32);
    bitmap.fill(qRgb(192, 192, 192));
    bitmap.setPixel(0, 0, qRgb(0, 0, 0));
    bitmap.setPixel(1, 0, qRgb(0, 0, 128));
    bitmap.setPixel(2, 0, qRgb(250, 2, 1));

    CDibSection dib;
    // The second argument is the depth the bitmap counts as stored with. The QImage itself is
    // RGB32 and has no colour table to take over, so the standard entries fill in.
    ASSERT_TRUE(dib.LoadFromBitmap(bitmap, 4));
    ASSERT_EQ(dib.ColourTableSize(), 16u);
    const auto& standard = StandardColourTable();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(dib.Info().colours[i], standard[i]) << i;
        EXPECT_EQ(dib.Palette()->entries[i],
                  (PaletteEntry{standard[i].red, standard[i].green, standard[i].blue, 0}))
            << i;
    }
    // Pixels take the nearest colour of that table: black, the dark red of
    // entry 4, and for the bright blue-less red again entry 4.
    EXPECT_EQ(dib.Section().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(dib.Section().pixel(1, 0), qRgb(0, 0, 128));
    // The source pixel is (250, 2, 1). Its squared distance to (128, 0, 0) is 14889, while (255,
    // 0, 0) would be only 30 away, so this result also shows that bright red is not among the
    // sixteen entries.
    EXPECT_EQ(dib.Section().pixel(2, 0), qRgb(128, 0, 0));
    EXPECT_EQ(dib.Section().pixel(3, 1), qRgb(192, 192, 192));
}

TEST(CDibSection, OneAndEightBitBitmapsUseTheirTables)
{
    // Nine pixels need nine bits, so the last column falls into the second byte of its row. The
    // row of 2 bytes is padded to 4, which gives the 4 * 3 bytes expected below.
    QImage mono(9, 3, QImage::Format_Mono);
    mono.setColorTable({qRgb(10, 20, 30), qRgb(200, 210, 220)});
    mono.fill(0);
    mono.setPixel(8, 2, 1);
    const QByteArray monoFile = BmpBytes(mono);
    // The expected table is read back from the written file rather than taken from `mono`, because
    // the file is what the loader sees.
    const QList<QRgb> monoTable = QImage::fromData(monoFile, "BMP").colorTable();
    ASSERT_EQ(monoTable.size(), 2);
    CDibSection one;
    ASSERT_TRUE(one.LoadFromBmpBytes(monoFile));
    EXPECT_EQ(one.Info().header.bitCount, 1);
    EXPECT_EQ(one.Info().header.sizeImage, 4u * 3u);
    ASSERT_EQ(one.ColourTableSize(), 2u);
    ASSERT_EQ(one.Palette()->entries.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const QRgb colour = monoTable[i];
        EXPECT_EQ(one.Info().colours[i], (RgbQuad{uint8_t(qBlue(colour)), uint8_t(qGreen(colour)),
                                                  uint8_t(qRed(colour)), 0}));
        EXPECT_EQ(one.Palette()->entries[i],
                  (PaletteEntry{uint8_t(qRed(colour)), uint8_t(qGreen(colour)),
                                uint8_t(qBlue(colour)), 0}));
    }
    // Pixels (8, 2) and (7, 2) lie on either side of a byte boundary, so a wrong bit order or byte
    // step would show here.
    EXPECT_EQ(one.Section().pixel(8, 2), qRgb(200, 210, 220));
    EXPECT_EQ(one.Section().pixel(7, 2), qRgb(10, 20, 30));

    QImage indexed(5, 2, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) {
        // Each index gets a colour of its own: 200 gives (200, 55, 100) and 255 gives (255, 0,
        // 127), which reads 127, 0, 255 in the blue-first RgbQuad.
        table.append(qRgb(i, 255 - i, i / 2));
    }
    indexed.setColorTable(table);
    indexed.fill(7);
    indexed.setPixel(4, 1, 200);
    CDibSection eight;
    ASSERT_TRUE(eight.LoadFromBmpBytes(BmpBytes(indexed)));
    EXPECT_EQ(eight.Info().header.bitCount, 8);
    // One byte per pixel makes 5 bytes a row, padded to 8.
    EXPECT_EQ(eight.Info().header.sizeImage, 8u * 2u);
    ASSERT_EQ(eight.ColourTableSize(), 256u);
    ASSERT_EQ(eight.Palette()->entries.size(), 256u);
    EXPECT_EQ(eight.Palette()->entries[200], (PaletteEntry{200, 55, 100, 0}));
    EXPECT_EQ(eight.Info().colours[255], (RgbQuad{127, 0, 255, 0}));
    EXPECT_EQ(eight.Section().pixel(4, 1), qRgb(200, 55, 100));
}

TEST(CDibSection, PixelsAreHeldInTheSurfaceFormatAsTheirDepthStoresThem)
{
    for (const uint32_t id : {128u, 130u, 131u, 135u, 138u}) {
        CDibSection dib;
        ASSERT_TRUE(dib.LoadResourceBitmap(id)) << id;
        EXPECT_EQ(dib.Section().format(), CDibSection::kSurfaceFormat) << id;
        ExpectSamePixels(dib.Section(), ResourceImage(id), 0, 0);
    }

    // A colour that 16 bits cannot hold keeps the 5 bits per component it was stored with.
    QImage bitmap(3, 1, QImage::Format_RGB32);
    // None of the three components is a value that 5 bits can reproduce; 0x13, for one, is
    // 00010011 and its low three bits do not fit.
    bitmap.fill(qRgb(0x13, 0x57, 0x9B));
    const QImage sixteen = bitmap.convertToFormat(QImage::Format_RGB555);
    CDibSection dib;
    ASSERT_TRUE(dib.LoadFromBitmap(bitmap, 16));
    EXPECT_EQ(dib.Info().header.bitCount, 16);
    EXPECT_EQ(dib.Section().format(), CDibSection::kSurfaceFormat);
    EXPECT_EQ(dib.Section().pixel(2, 0), sixteen.pixel(2, 0));
    // Without this check the test would also pass if both images had kept the full colour.
    EXPECT_NE(dib.Section().pixel(2, 0), bitmap.pixel(2, 0));
    QImage surface = Surface(5, 3);
    QPainter painter(&surface);
    ASSERT_TRUE(dib.Draw(painter, 1, 1, false));
    painter.end();
    // Drawn at (1, 1), pixel (2, 0) of the bitmap lands on (3, 1), still with its reduced colour.
    EXPECT_EQ(surface.pixel(3, 1), sixteen.pixel(2, 0));
}

TEST(CDibSection, DrawCopiesAtItsOwnSizeWhateverTheBackgroundFlag)
{
    CDibSection dib;
    ASSERT_TRUE(dib.LoadResourceBitmap(130));
    for (const bool forceBackground : {true, false}) {
        QImage surface = Surface(30, 30);
        QPainter painter(&surface);
        EXPECT_TRUE(dib.Draw(painter, 5, 3, forceBackground));
        painter.end();
        ExpectSamePixels(surface, ResourceImage(130), 5, 3);
        // The pixels just left of, right of and below the 14 by 19 area keep the fill, so the copy
        // is neither shifted nor too large.
        EXPECT_EQ(surface.pixel(4, 3), kUnderneath);
        EXPECT_EQ(surface.pixel(5 + 14, 3), kUnderneath);
        EXPECT_EQ(surface.pixel(5, 3 + 19), kUnderneath);
    }
}

TEST(CDibSection, StretchToItsOwnSizeMatchesDrawAndLargerRepeatsPixels)
{
    CDibSection dib;
    ASSERT_TRUE(dib.LoadResourceBitmap(131));
    QImage drawn = Surface(24, 24);
    QImage stretched = Surface(24, 24);
    {
        // The block ends the painter before the image is compared.
        QPainter painter(&drawn);
        ASSERT_TRUE(dib.Draw(painter, 2, 2, false));
    }
    {
        QPainter painter(&stretched);
        ASSERT_TRUE(dib.Stretch(painter, 2, 2, 20, 20, false));
    }
    // Compares the whole surfaces, so the untouched border must match too.
    EXPECT_EQ(drawn, stretched);

    QImage doubled = Surface(40, 40);
    {
        QPainter painter(&doubled);
        ASSERT_TRUE(dib.Stretch(painter, 0, 0, 40, 40, false));
    }
    const QImage& section = dib.Section();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // At twice the size each source pixel covers a 2 by 2 block: (5, 7) shows source pixel
            // (2, 3). Smoothing would mix neighbouring colours and fail here.
            ASSERT_EQ(doubled.pixel(x, y) & 0xFFFFFF, section.pixel(x / 2, y / 2) & 0xFFFFFF)
                << x << ", " << y;
        }
    }
}

TEST(CDibSection, MissingOrBrokenBitmapLeavesItEmpty)
{
    CDibSection dib;
    // Starts from a loaded object, so the checks after the failed load show that the old bitmap
    // was dropped and not merely that nothing was added.
    ASSERT_TRUE(dib.LoadResourceBitmap(135));
    EXPECT_FALSE(dib.LoadResourceBitmap(999));
    EXPECT_TRUE(AllZero(dib.Info()));
    EXPECT_FALSE(dib.Palette().has_value());
    QImage surface = Surface(20, 20);
    QPainter painter(&surface);
    EXPECT_FALSE(dib.Draw(painter, 0, 0, true));

    // The bytes carry the "BM" signature but no usable header after it, so the signature alone
    // must not be enough.
    EXPECT_FALSE(dib.LoadFromBmpBytes(QByteArray("BM not a bitmap at all, but long enough")));
    EXPECT_FALSE(dib.LoadFromBmpBytes(QByteArray()));
    EXPECT_TRUE(AllZero(dib.Info()));
}

// Unlike a failed load, this empties the object on request; the pixels must go together with the
// header, colour table and palette.
TEST(CDibSection, ResetEmptiesALoadedObject)
{
    CDibSection dib;
    ASSERT_TRUE(dib.LoadResourceBitmap(128));
    dib.Reset();
    EXPECT_TRUE(AllZero(dib.Info()));
    EXPECT_EQ(dib.ColourTableSize(), 0u);
    EXPECT_FALSE(dib.Palette().has_value());
    EXPECT_TRUE(dib.Section().isNull());
}

TEST(CDibSection, DrawingOnAPainterThatIsNotActiveFails)
{
    CDibSection dib;
    ASSERT_TRUE(dib.LoadResourceBitmap(131));
    // A QPainter made without a device is not active. The bitmap is loaded, so only the painter
    // can cause the failure.
    QPainter idle;
    EXPECT_FALSE(dib.Draw(idle, 0, 0, false));
    EXPECT_FALSE(dib.Stretch(idle, 0, 0, 5, 5, false));
}

} // namespace
