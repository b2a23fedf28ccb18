/*
 * Loads pictures by id, type name and module for a given surface, then reads their pixels and
 * draws them at their own size, stretched, or with one colour left out. Expected pixels come from
 * decoding the same resource bytes with QImageReader. The depth of the surface passed to the load
 * affects the colours held, so several tests repeat the work on a 16-bit surface. The fixture
 * frees the language module after each test, which keeps the tests independent of their order.
 */
#include "graphics/CPicture.h"

#include "platform/ResourceModule.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Resources::Module kOwnModule = 0;
constexpr uint32_t kFrench = 12;
// Shown exactly by RGB32 only. Tests on RGB16 surfaces compare with a pixel of a filled surface of
// that format instead, since the fill is rounded there.
constexpr QRgb kUnderneath = 0xFF20A040;
const QString kImage = QStringLiteral("Image");

class CPictureTest : public ::testing::Test
{
protected:
    // Runs even when a failed ASSERT ends a test early. The test of missing pictures needs the
    // French module not to be loaded, so a module left over from another test would break it.
    void TearDown() override { Resources::FreeLanguageModule(); }
};

QImage Surface(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage surface(width, height, format);
    surface.fill(kUnderneath);
    return surface;
}

// Red goes in the low byte, the reverse of QRgb: (0, 85, 164) becomes 0x00A45500. Going from one
// to the other therefore takes the components one by one.
COLORREF ColorRef(int red, int green, int blue)
{
    return COLORREF(red) | COLORREF(green) << 8 | COLORREF(blue) << 16;
}

// The picture as the decoder gives it, before the program touches it.
QImage Decoded(uint32_t id)
{
    // The buffer refers to these bytes without copying them, so they must stay in place until the
    // read is done. The reader works out the format from the contents, and alpha is kept, which
    // tells later checks which pixels are transparent.
    QByteArray bytes = Resources::LoadResource(QStringLiteral("IMAGE"), id, kOwnModule);
    QBuffer buffer(&bytes);
    return QImageReader(&buffer).read();
}

TEST_F(CPictureTest, EveryPictureOfTheProgramDecodesAtItsSize)
{
    struct Case
    {
        uint32_t id;
        int width, height;
    };
    // One pixel is enough to load pictures of up to 240 by 280, so the size of the surface sets no
    // limit on them.
    const QImage surface = Surface(1, 1);
    for (const Case& c :
         {Case{138, 46, 40}, Case{162, 128, 82}, Case{163, 128, 82}, Case{164, 128, 82},
          Case{165, 128, 82}, Case{166, 16, 11}, Case{168, 240, 280}, Case{169, 9, 10}}) {
        CPicture picture;
        ASSERT_TRUE(picture.LoadFromResource(surface, c.id, kImage, kOwnModule)) << c.id;
        EXPECT_EQ(picture.GetWidth(), c.width) << c.id;
        EXPECT_EQ(picture.GetHeight(), c.height) << c.id;
    }
}

TEST_F(CPictureTest, PixelsAreColourValuesWithRedInTheLowByte)
{
    const QImage surface = Surface(1, 1);
    CPicture france;
    ASSERT_TRUE(france.LoadFromResource(surface, 163, kImage, kOwnModule));
    EXPECT_EQ(france.GetPixel(20, 40), ColorRef(0, 85, 164));
    EXPECT_EQ(france.GetPixel(64, 40), ColorRef(255, 255, 255));
    EXPECT_EQ(france.GetPixel(110, 40), ColorRef(239, 65, 53));
    // The picture is 128 wide, so x = 128 is the first column outside it and 127 the last one
    // inside.
    EXPECT_EQ(france.GetPixel(128, 0), CPicture::kInvalidColour);
    EXPECT_EQ(france.GetPixel(-1, 5), CPicture::kInvalidColour);

    // The colour hexagon: white in the middle, red at its right corner.
    CPicture hexagon;
    ASSERT_TRUE(hexagon.LoadFromResource(surface, 138, kImage, kOwnModule));
    const COLORREF middle = hexagon.GetPixel(22, 19);
    // Limits instead of exact values accept any shade close to white here, and close to red below.
    EXPECT_GT(middle & 0xFF, 235u);
    EXPECT_GT((middle >> 8) & 0xFF, 235u);
    EXPECT_GT((middle >> 16) & 0xFF, 235u);
    const COLORREF right = hexagon.GetPixel(43, 19);
    EXPECT_GT(right & 0xFF, 220u);
    EXPECT_LT((right >> 8) & 0xFF, 60u);
    EXPECT_LT((right >> 16) & 0xFF, 60u);
}

TEST_F(CPictureTest, TypeNameMatchesWithoutRegardToCase)
{
    const QImage surface = Surface(1, 1);
    for (const char* type : {"Image", "IMAGE", "image", "iMaGe"}) {
        CPicture picture;
        EXPECT_TRUE(picture.LoadFromResource(surface, 166, QString::fromLatin1(type), kOwnModule))
            << type;
    }
}

TEST_F(CPictureTest, DrawCopiesAtItsOwnSizeOrStretches)
{
    QImage surface = Surface(40, 40);
    CPicture hat;
    ASSERT_TRUE(hat.LoadFromResource(surface, 166, kImage, kOwnModule));
    const QImage decoded = Decoded(166);
    {
        // A width and height of -1 ask for the picture's own size.
        QPainter painter(&surface);
        EXPECT_TRUE(hat.Draw(painter, 3, 4, -1, -1));
    }
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The alpha byte is set on the expected side because an RGB32 surface reports every
            // pixel as opaque.
            ASSERT_EQ(surface.pixel(3 + x, 4 + y), decoded.pixel(x, y) | 0xFF000000)
                << x << ", " << y;
        }
    }
    EXPECT_EQ(surface.pixel(3 + 16, 4), kUnderneath);
    EXPECT_EQ(surface.pixel(3, 4 + 11), kUnderneath);

    QImage stretched = Surface(40, 40);
    {
        QPainter painter(&stretched);
        // 32 by 22 is exactly twice 16 by 11, so each source pixel must fill a 2 by 2 block: (31,
        // 21) shows (15, 10).
        EXPECT_TRUE(hat.Draw(painter, 0, 0, 32, 22));
    }
    for (int y = 0; y < 22; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(stretched.pixel(x, y), decoded.pixel(x / 2, y / 2) | 0xFF000000)
                << x << ", " << y;
        }
    }
    EXPECT_EQ(stretched.pixel(32, 0), kUnderneath);
}

// Checks that drawing picture 169 transparently at (1, 1) left out exactly the
// pixels that are transparent in the GIF, at `scale` times its size.
void ExpectCornersLeftOut(const QImage& surface, const CPicture& picture, int scale)
{
    const QImage decoded = Decoded(169);
    int leftOut = 0;
    for (int y = 0; y < 10 * scale; ++y) {
        for (int x = 0; x < 9 * scale; ++x) {
            // Transparency is read from the GIF's alpha, since GetPixel gives only a colour for
            // such a pixel.
            const bool transparent = qAlpha(decoded.pixel(x / scale, y / scale)) == 0;
            const QRgb drawn = surface.pixel(1 + x, 1 + y);
            if (transparent) {
                ++leftOut;
                // Pixel (0, 0) lies outside the picture drawn at (1, 1), so it holds the fill as
                // this surface's format shows it. That lets the same check serve 32-bit and 16-bit
                // surfaces.
                ASSERT_EQ(drawn, surface.copy(0, 0, 1, 1).pixel(0, 0)) << x << ", " << y;
            } else {
                // The picture's own pixel is expected, not the decoded one, because loading for a
                // 16-bit surface may have changed the colour.
                const COLORREF own = picture.GetPixel(x / scale, y / scale);
                ASSERT_EQ(drawn & 0xFFFFFF,
                          qRgb(own & 0xFF, (own >> 8) & 0xFF, (own >> 16) & 0xFF) & 0xFFFFFF)
                    << x << ", " << y;
            }
        }
    }
    // The count is 20 at single size and 80 at double. It keeps the test from passing when no
    // pixel was found transparent.
    EXPECT_EQ(leftOut, 20 * scale * scale);
}

TEST_F(CPictureTest, TipMarkCornersAreLeftOutWhenDrawnTransparently)
{
    QImage surface = Surface(30, 30);
    CPicture tip;
    ASSERT_TRUE(tip.LoadFromResource(surface, 169, kImage, kOwnModule));
    // All transparent pixels come out in the GIF's transparent colour.
    EXPECT_EQ(tip.GetPixel(0, 0), ColorRef(192, 192, 192));
    EXPECT_EQ(tip.GetPixel(8, 9), ColorRef(192, 192, 192));
    {
        QPainter painter(&surface);
        // kTopLeftColour has the colour to leave out taken from the picture's own pixel (0, 0)
        // instead of being named by the caller.
        EXPECT_TRUE(tip.DrawTransparent(painter, 1, 1, -1, -1, CPicture::kTopLeftColour));
    }
    ExpectCornersLeftOut(surface, tip, 1);
    EXPECT_EQ(surface.pixel(1 + 9, 1), kUnderneath);

    QImage twice = Surface(30, 30);
    {
        QPainter painter(&twice);
        // 18 by 20 doubles the 9 by 10 picture. Blending while stretching would leave mixed
        // colours along the corners that no longer match the one left out.
        EXPECT_TRUE(tip.DrawTransparent(painter, 1, 1, 18, 20, CPicture::kTopLeftColour));
    }
    ExpectCornersLeftOut(twice, tip, 2);
}

TEST_F(CPictureTest, CornersAreLeftOutWhenTheSurfaceDepthChangesTheirColour)
{
    // A 16-bit surface cannot show 192 exactly: the corners come out as the
    // nearest colour it has, and that is what pixel (0, 0) gives.
    QImage surface = Surface(30, 30, QImage::Format_RGB16);
    CPicture tip;
    ASSERT_TRUE(tip.LoadFromResource(surface, 169, kImage, kOwnModule));
    // In RGB16, 192 keeps its top 5 or 6 bits and reads back as 198 for red and blue and 195 for
    // green. Naming the GIF's colour unconverted would match no corner pixel.
    EXPECT_NE(tip.GetPixel(0, 0), ColorRef(192, 192, 192));
    {
        QPainter painter(&surface);
        EXPECT_TRUE(tip.DrawTransparent(painter, 1, 1, -1, -1, CPicture::kTopLeftColour));
    }
    ExpectCornersLeftOut(surface, tip, 1);
}

TEST_F(CPictureTest, AnyOtherColourIsLeftOutAsTheSurfaceShowsIt)
{
    QImage surface = Surface(12, 12, QImage::Format_RGB16);
    CPicture tip;
    ASSERT_TRUE(tip.LoadFromResource(surface, 169, kImage, kOwnModule));
    const QImage decoded = Decoded(169);
    // The blue of the letter, given as the GIF holds it, not as 16 bits show it.
    const QRgb blue = decoded.pixel(4, 2);
    {
        QPainter painter(&surface);
        // The colour is passed with 8 bits per component although the picture holds 16-bit
        // colours, so it has to be brought to the surface's depth before it is compared.
        EXPECT_TRUE(tip.DrawTransparent(painter, 0, 0, -1, -1,
                                        ColorRef(qRed(blue), qGreen(blue), qBlue(blue))));
    }
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) {
            const bool letter = (decoded.pixel(x, y) & 0xFFFFFF) == (blue & 0xFFFFFF);
            // Checks both directions: pixels of the letter keep the fill, and all others, the
            // transparent corners included, must have been painted over.
            EXPECT_EQ(surface.pixel(x, y) == Surface(1, 1, QImage::Format_RGB16).pixel(0, 0),
                      letter)
                << x << ", " << y;
        }
    }
}

TEST_F(CPictureTest, TheSamePictureFromTheSameModuleIsDecodedOnce)
{
    const QImage wide = Surface(1, 1);
    const QImage narrow = Surface(1, 1, QImage::Format_RGB16);
    CPicture tip;
    ASSERT_TRUE(tip.LoadFromResource(wide, 169, kImage, kOwnModule));
    // Decoded again for the 16-bit surface, the corner would change colour.
    EXPECT_TRUE(tip.LoadFromResource(narrow, 169, kImage, kOwnModule));
    // Exactly 192 shows that the picture decoded for the 32-bit surface was kept, although the
    // second load named a 16-bit one.
    EXPECT_EQ(tip.GetPixel(0, 0), ColorRef(192, 192, 192));

    // Another id is decoded anew.
    ASSERT_TRUE(tip.LoadFromResource(narrow, 166, kImage, kOwnModule));
    EXPECT_EQ(tip.GetWidth(), 16);
    // Loading 166 in between replaced picture 169, so it is decoded anew, this time for the 16-bit
    // surface. Only the last picture is remembered.
    ASSERT_TRUE(tip.LoadFromResource(narrow, 169, kImage, kOwnModule));
    EXPECT_NE(tip.GetPixel(0, 0), ColorRef(192, 192, 192));

    // So is the same id from another module.
    ASSERT_TRUE(Resources::LoadLanguageModule(kFrench));
    // The picture held now has 16-bit colours, so getting 192 back proves a new decode. The module
    // must be loaded first, or this load would fail.
    ASSERT_TRUE(tip.LoadFromResource(wide, 169, kImage, kFrench));
    EXPECT_EQ(tip.GetPixel(0, 0), ColorRef(192, 192, 192));
}

TEST_F(CPictureTest, AMissingPictureGivesFalseAndLeavesNoPicture)
{
    QImage surface = Surface(20, 20);
    CPicture picture;
    EXPECT_FALSE(picture.LoadFromResource(surface, 167, kImage, kOwnModule));
    EXPECT_EQ(picture.GetWidth(), 0);
    EXPECT_EQ(picture.GetPixel(0, 0), 0u);

    // Picture 169 exists in this module under the type "Image", so only the type name makes this
    // fail.
    EXPECT_FALSE(picture.LoadFromResource(surface, 169, QStringLiteral("BITMAP"), kOwnModule));
    // A language module that is not loaded supplies nothing.
    EXPECT_FALSE(picture.LoadFromResource(surface, 169, kImage, kFrench));

    // A failed load lets go of the picture held before.
    ASSERT_TRUE(picture.LoadFromResource(surface, 169, kImage, kOwnModule));
    EXPECT_FALSE(picture.LoadFromResource(surface, 167, kImage, kOwnModule));
    EXPECT_EQ(picture.GetWidth(), 0);

    QPainter painter(&surface);
    // The painter is active, so both calls fail for want of a picture, and the fill must survive
    // them.
    EXPECT_FALSE(picture.Draw(painter, 0, 0, -1, -1));
    EXPECT_FALSE(picture.DrawTransparent(painter, 0, 0, -1, -1, CPicture::kTopLeftColour));
    painter.end();
    EXPECT_EQ(surface.pixel(0, 0), kUnderneath);
}

} // namespace
