/*
 * Compares FoldCase and FoldedForLookup with Qt's toCaseFolded, first on chosen texts, then on a
 * long one and on every 16-bit unit. A last test checks that a text needing no change is returned
 * without a copy.
 */
#include "platform/FoldCase.h"

#include <gtest/gtest.h>

namespace {

// Both ways of folding against Qt's.
void ExpectFoldedAsQtFolds(const QString& text)
{
    EXPECT_EQ(FoldCase(text), text.toCaseFolded()) << text.toStdString();
    EXPECT_EQ(FoldedForLookup(text).Text(), text.toCaseFolded()) << text.toStdString();
}

TEST(FoldCase, FoldsAsQtFoldsEveryText)
{
    // Among them are letters whose folding depends on more than ASCII: ß, the final sigma,
    // title-case digraphs, the Kelvin sign and a surrogate pair.
    const QString texts[] = {
        QString(),
        "",
        "memorized item 000123",
        "Memorized Item 000123",
        "SOFTWARE\\Kestrune",
        "@[`{~ 09",
        "Crème BRÛLÉE",
        "Straße ẞ",
        "ΣΊΣΥΦΟΣ",
        "ǅǈǋ",
        "\u212Aelvin",
        "\U00010400\U00010428x",
        "Ünïcödé and ASCII after it",
    };
    for (const QString& text : texts) {
        ExpectFoldedAsQtFolds(text);
    }
    // Longer than a look-up holds without the heap.
    ExpectFoldedAsQtFolds(QString(300, u'K'));
    // Every single unit, alone and after an upper-case ASCII letter.
    for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        // The counter is 32 bits wide because a 16-bit one would wrap at 0xFFFF and loop forever.
        // Lone surrogates are included.
        const QString alone{QChar(char16_t(unit))};
        ASSERT_EQ(FoldCase(alone), alone.toCaseFolded()) << unit;
        ASSERT_EQ(FoldCase(u'Q' + alone), (u'Q' + alone).toCaseFolded()) << unit;
        ASSERT_EQ(FoldedForLookup(u'Q' + alone).Text(), (u'Q' + alone).toCaseFolded()) << unit;
    }
}

TEST(FoldCase, ATextThatFoldingLeavesAloneIsShared)
{
    const QString folded = "already folded 42";
    // Equal data pointers mean that both strings share one buffer.
    EXPECT_EQ(FoldCase(folded).constData(), folded.constData());
    const QString upper = "Not Folded";
    EXPECT_NE(FoldCase(upper).constData(), upper.constData());
    EXPECT_EQ(upper, "Not Folded");
}

} // namespace
