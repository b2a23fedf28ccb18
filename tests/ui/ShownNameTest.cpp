/*
 * Checks how much of an item name is kept for drawing in a given width: a name that is short
 * enough comes back whole, a longer one as a prefix that still runs past the edge. The tests
 * measure with one font on one image, so a reported width can be compared with a fresh measurement
 * of the returned text.
 */
#include "QtPrinters.h"

#include "graphics/Tahoma.h"
#include "ui/ShownName.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class ShownNameTest : public ::testing::Test
{
protected:
    static constexpr int32_t kRoom = 200;

    void SetUp() override
    {
        RegisterTahoma();
        // A size in pixels keeps the measured widths independent of the screen's resolution, which
        // a size in points would not.
        m_font.setPixelSize(13);
    }

    QFontMetrics Metrics() const { return QFontMetrics(m_font, &m_surface); }

    QImage m_surface{kRoom, 20, QImage::Format_RGB32};
    QFont m_font{QStringLiteral("Tahoma")};
};

TEST_F(ShownNameTest, NamesUpToWhatThePageCanShowAreShownWhole)
{
    const QString zeroWidth(2000, QChar(0x200B));
    // The name of 233 characters is exactly as long as the limit checked for a first cut in the
    // next test, kRoom + 1 + 32, so it must still come back whole.
    for (const QString& name :
         {QString(), QStringLiteral("Milk"), QString(kRoom + 33, u'i'),
          // Many zero-width characters take more characters to reach the edge.
          QStringLiteral("A") + zeroWidth + QStringLiteral("B"), zeroWidth}) {
        SCOPED_TRACE(name.size());
        const ShownName shown = ShowableName(name, Metrics(), kRoom);
        EXPECT_EQ(shown.text, name);
        EXPECT_EQ(shown.width, Metrics().horizontalAdvance(name));
    }
}

TEST_F(ShownNameTest, ALongNameIsCutALittlePastTheEdge)
{
    const QString repeated = QStringLiteral("Apples and pears ").repeated(100000);
    // Each apple takes two UTF-16 units, so a cut at an odd position would leave half a character.
    // The check of the last unit below catches that.
    const QString apples = QString::fromUcs4(U"\U0001F34E").repeated(10000);
    const QString late = QString(700, QChar(0x200B)) + QString(1000, u'W');
    for (const QString& name : {repeated, apples, late, QString(20000, u'W')}) {
        SCOPED_TRACE(name.left(20).toStdString());
        const ShownName shown = ShowableName(name, Metrics(), kRoom);
        EXPECT_LT(shown.text.size(), name.size());
        EXPECT_TRUE(name.startsWith(shown.text));
        EXPECT_GT(shown.width, kRoom);
        EXPECT_EQ(shown.width, Metrics().horizontalAdvance(shown.text));
        EXPECT_FALSE(shown.text.back().isHighSurrogate());
    }
    // At one pixel per character the first cut reaches the edge.
    EXPECT_LE(ShowableName(repeated, Metrics(), kRoom).text.size(), kRoom + 1 + 32);
    // The first 700 characters add no width, so 201 of them cannot reach the edge. Four times 201
    // is 804, which takes in 104 of the W's; with the 32 extra the limit is 836.
    EXPECT_LE(ShowableName(late, Metrics(), kRoom).text.size(), 4 * (kRoom + 1) + 32);
}

TEST_F(ShownNameTest, NoRoomStillShowsTheNamesStart)
{
    const QString name(5000, u'W');
    for (int32_t room : {0, -50}) {
        const ShownName shown = ShowableName(name, Metrics(), room);
        EXPECT_TRUE(name.startsWith(shown.text));
        // This is the same limit with a room of zero: 0 + 1 + 32. A negative room must not change
        // it.
        EXPECT_LE(shown.text.size(), 33);
    }
}

} // namespace
