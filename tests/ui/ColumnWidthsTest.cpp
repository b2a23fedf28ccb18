/*
 * Compares the list's column widths with text widths measured separately through QFontMetrics,
 * under two language modules. Each test loads its language before Layout() and measures with fonts
 * built from the same preferences, so the expected numbers follow whatever font the machine
 * supplies.
 */
#include "ListFixture.h"

#include "platform/ResourceModule.h"
#include "ui/ListTexts.h"

#include <QFontMetrics>

namespace {

class ColumnWidthsTest : public ListFixture
{
protected:
    // The default locale is process-wide, so the French one must not stay set for later tests.
    void TearDown() override
    {
        Resources::FreeLanguageModule();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    int32_t Advance(const QFont& font, const QString& text)
    {
        return QFontMetrics(font, &m_surface).horizontalAdvance(text);
    }
};

TEST_F(ColumnWidthsTest, InFrenchLocAndPriceWidenToTheirTitleAndMoneyText)
{
    ASSERT_TRUE(Resources::LoadLanguageModule(12));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    Add(QStringLiteral("Lait"), 99.99f);
    Layout();
    const CListFonts fonts = CListFonts::FromPreferences(m_preferences);
    const int32_t title = Advance(fonts.description, QStringLiteral("Empl"));
    const int32_t money = Advance(fonts.description, ListTexts::MoneyText(99.99f));
    // Both French texts must be wider than the English samples, or the equalities below could hold
    // without any widening.
    ASSERT_GT(title, Advance(fonts.description, QStringLiteral("WW")));
    ASSERT_GT(money, Advance(fonts.description, QStringLiteral("999.99")));

    const CListLayout::Columns& c = m_layout.GetColumns();
    EXPECT_EQ(c.loc.Width(), title);
    EXPECT_EQ(c.price.Width(), money);
    EXPECT_EQ(c.price.right, kWidth);
    // Neighbouring columns are one unit apart: a loc column whose right is 40 puts the
    // description's left at 41.
    EXPECT_EQ(c.description.left, c.loc.right + 1);
    EXPECT_EQ(c.description.right, c.cpn.left - 1);
    EXPECT_EQ(m_layout.GetLocTitle().Width(), title);
    // The title as drawn, in the Header font, keeps room on either side.
    EXPECT_LT(Advance(fonts.header, QStringLiteral("Empl")), title);
}

TEST_F(ColumnWidthsTest, InEnglishTheColumnsKeepTheWidthsOfTwoLettersAndOf999Point99)
{
    ASSERT_TRUE(Resources::LoadLanguageModule(9));
    Layout();
    const CListFonts fonts = CListFonts::FromPreferences(m_preferences);
    const CListLayout::Columns& c = m_layout.GetColumns();
    EXPECT_EQ(c.loc.Width(), Advance(fonts.description, QStringLiteral("WW")));
    EXPECT_EQ(c.price.Width(), Advance(fonts.description, QStringLiteral("999.99")));
    EXPECT_LT(Advance(fonts.description, QStringLiteral("Loc")), c.loc.Width());
    // Equality holds only where the font makes the dollar sign as wide as a digit.
    EXPECT_EQ(Advance(fonts.description, QStringLiteral("$99.99")), c.price.Width());
}

} // namespace
