#include "outside/TipText.h"

#include <QMap>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The composed text with its line ends shown as "|".
QString Lines(const QString& title, const QString& text)
{
    return TipText::Compose(title, text).replace(QStringLiteral("\r\r\n"), QStringLiteral("|"));
}

} // namespace

TEST(TipTextTest, TheTipIsTheTitleAnEmptyLineAndTheTextInLinesOfTwentyEightCharacters)
{
    struct Case
    {
        const char* text;
        const char* lines;
    };
    const std::vector<Case> cases = {
        {"Buy ripe pears", "Milk||Buy ripe pears"},
        {"", "Milk||"},
        // The word that would pass 28 characters begins the next line; the
        // line so ended keeps its space.
        {"Take the carton from the back of the cooler.",
         "Milk||Take the carton from the |back of the cooler."},
        {"abcdefghijklmnopqrstuvwxyz12", "Milk||abcdefghijklmnopqrstuvwxyz12"},
        {"abcdefghijklmnopqrstuvwxyz1 x", "Milk||abcdefghijklmnopqrstuvwxyz1 |x"},
        {"Buy ripe pears and plums, or apples", "Milk||Buy ripe pears and plums, or |apples"},
        // A word longer than a line, on an empty line, is preceded by an empty line.
        {"Unbelievablyextraordinarilycheap milk", "Milk|||Unbelievablyextraordinarilycheap |milk"},
        {"Go unbelievablyextraordinarilyearly", "Milk||Go |unbelievablyextraordinarilyearly"},
        {"Look for %quot;fresh%quot; on the label.", "Milk||Look for \"fresh\" on the |label."},
        // A CR LF gives a line end and an empty line; a lone LF one line end.
        {"Keep cold.\r\nBuy last.", "Milk||Keep cold.||Buy last."},
        {"Keep cold.\nBuy last.", "Milk||Keep cold.|Buy last."},
        {"Keep cold.\r\n", "Milk||Keep cold.||"},
        // A text ending in a space still shows its last line.
        {"Keep cold. ", "Milk||Keep cold. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(QStringLiteral("Milk"), QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.lines));
    }
    EXPECT_EQ(TipText::Compose(QString(), QStringLiteral("Buy ripe pears")),
              QStringLiteral("Index"));
    EXPECT_EQ(TipText::ForDisplay(TipText::Compose(QStringLiteral("Milk"), QStringLiteral("a\nb"))),
              QStringLiteral("Milk\n\na\nb"));
}

TEST(TipTextTest, TheTipsListGroupsTheTitlesUnderTheirFirstCharacters)
{
    const QMap<QString, QString> tips = {
        {"MUSTARD", ""}, {"MILK", ""}, {"APPLES", ""}, {"7UP", ""}, {"ZUCCHINI", ""}};
    EXPECT_EQ(TipText::ListLines(tips),
              (QStringList{"7", "  7UP", "", "A", "  APPLES", "", "M", "  MILK", "  MUSTARD", "",
                           "Z", "  ZUCCHINI"}));
    EXPECT_TRUE(TipText::ListLines({}).isEmpty());

    EXPECT_EQ(TipText::TitleOfLine(QStringLiteral("  MILK")), QStringLiteral("MILK"));
    EXPECT_EQ(TipText::TitleOfLine(QStringLiteral("  OLIVE OIL ")), QStringLiteral("OLIVE OIL "));
    EXPECT_EQ(TipText::TitleOfLine(QStringLiteral("M")), QString());
    EXPECT_EQ(TipText::TitleOfLine(QString()), QString());
    EXPECT_EQ(TipText::TitleOfLine(QStringLiteral("   ")), QString());
}
