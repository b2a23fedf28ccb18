/*
 * Checks the tax rate dialog in both directions: a number given to SetRate appears as text, and
 * text in the field comes back through Rate after OK. The helpers work the real field and arrow
 * buttons while RunOpen keeps the dialog open, and `boxes` collects what the user is told. Two
 * refusals are kept apart throughout: text that is no number, and a number outside 0 to 100.
 */
#include "DialogFixture.h"

#include "dialogs/CTaxRateDlg.h"

#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include <utility>
#include <vector>

namespace {

constexpr int kField = 1045;
constexpr int kArrows = 1047;

// Compared whole, so the tests using these two texts need the English wording.
const QString kEnterNumber = QStringLiteral("Please enter a number.");
const QString kEnterNumberInRange = QStringLiteral("Please enter a number between 0 and 100.");

class CTaxRateDlgTest : public DialogFixture
{
protected:
    static QLineEdit* Field(const QDialog& dialog) { return Find<QLineEdit>(dialog, kField); }
    // Clicks the up or down arrow beside the field.
    static void Arrow(const QDialog& dialog, Qt::ArrowType which)
    {
        // The control numbered kArrows holds the two buttons as children; they are told apart by
        // the direction they draw.
        for (QToolButton* button :
             DialogBuilder::Control(dialog, kArrows)->findChildren<QToolButton*>()) {
            if (button->arrowType() == which) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        // Reached only when no button has the wanted direction. It records a failure but does not
        // stop the test.
        ADD_FAILURE() << "no arrow";
    }
    static void Retype(const QDialog& dialog, const QString& text)
    {
        // The first key replaces the selection. With an empty `text` no key is sent and the old
        // text stays, so the tests that need an empty field use setText.
        Field(dialog)->selectAll();
        QTest::keyClicks(Field(dialog), text);
    }
};

} // namespace

TEST_F(CTaxRateDlgTest, TheRateIsShownWithTwoDecimalsAndTheUpArrowAddsAQuarter)
{
    CTaxRateDlg dialog;
    dialog.SetRate(10.0f);
    const int result = RunOpen(dialog, [&dialog] {
        EXPECT_EQ(Field(dialog)->text(), QStringLiteral("10.00"));
        Arrow(dialog, Qt::UpArrow);
        EXPECT_EQ(Field(dialog)->text(), QStringLiteral("10.25"));
        // The arrow keys in the field step it as the arrows do.
        QTest::keyClick(Field(dialog), Qt::Key_Down);
        QTest::keyClick(Field(dialog), Qt::Key_Down);
        // Two steps of a quarter: 10.25 to 10.00 to 9.75.
        EXPECT_EQ(Field(dialog)->text(), QStringLiteral("9.75"));
        Click(dialog, DialogBuilder::kOkId);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FLOAT_EQ(dialog.Rate(), 9.75f);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(CTaxRateDlgTest, TheArrowsStopAtZeroAndAHundred)
{
    struct Case
    {
        const char* typed;
        Qt::ArrowType arrow;
        const char* shown;
    };
    // A step past a limit is cut to it: 99.90 + 0.25 would be 100.15 and shows 100.00, 0.10 - 0.25
    // would be -0.15 and shows 0.00. None of this brings up a message.
    const std::vector<Case> cases{
        {"0.00", Qt::DownArrow, "0.00"},
        {"99.90", Qt::UpArrow, "100.00"},
        {"100.00", Qt::UpArrow, "100.00"},
        {"0.10", Qt::DownArrow, "0.00"},
    };
    CTaxRateDlg dialog;
    RunOpen(dialog, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            Retype(dialog, QString::fromLatin1(c.typed));
            Arrow(dialog, c.arrow);
            EXPECT_EQ(Field(dialog)->text(), QString::fromLatin1(c.shown));
        }
        // The last case left 0.00 on show, and the next step must start from there. Had the dialog
        // kept -0.15 behind it, this would show 0.10.
        Arrow(dialog, Qt::UpArrow);
        EXPECT_EQ(Field(dialog)->text(), QStringLiteral("0.25"));
    });
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(CTaxRateDlgTest, OkWithANumberOutOfRangeAsksForOneInRangeAndStaysOpen)
{
    CTaxRateDlg dialog;
    dialog.SetRate(8.0f);
    RunOpen(dialog, [&dialog] {
        Retype(dialog, QStringLiteral("120"));
        Click(dialog, DialogBuilder::kOkId);
        EXPECT_TRUE(dialog.isVisible());
        // The refused text stays in the field for the user to correct.
        EXPECT_EQ(Field(dialog)->text(), QStringLiteral("120"));
        Retype(dialog, QStringLiteral("7.5"));
        Click(dialog, DialogBuilder::kOkId);
        EXPECT_FALSE(dialog.isVisible());
    });
    // A single message for two clicks on OK: the second, with 7.5, is accepted silently.
    EXPECT_EQ(boxes.messages, QStringList{kEnterNumberInRange});
    EXPECT_FLOAT_EQ(dialog.Rate(), 7.5f);
}

// A number out of range is stepped and then cut: 120 down gives 100.00, -3 up gives 0.00. Text
// that is no number is dropped and the step starts from the last number, so the 100.00 left by the
// third case goes to 99.75, 99.50, back to 99.75 and to 100.00. The order of the cases therefore
// matters.
TEST_F(CTaxRateDlgTest, AnArrowStepsFromANumberOutOfRangeAndKeepsTheLastNumberForOtherText)
{
    struct Case
    {
        QString typed;
        Qt::ArrowType arrow;
        const char* shown;
        QString told;
    };
    // The rate before each case is the one the case before it left: 8.00 at first.
    const std::vector<Case> cases{
        {QStringLiteral("120"), Qt::DownArrow, "100.00", kEnterNumberInRange},
        {QStringLiteral("-3"), Qt::UpArrow, "0.00", kEnterNumberInRange},
        {QStringLiteral("99999999999999999999"), Qt::DownArrow, "100.00", kEnterNumberInRange},
        {QString(), Qt::DownArrow, "99.75", kEnterNumber},
        {QStringLiteral("abc"), Qt::DownArrow, "99.50", kEnterNumber},
        {QStringLiteral("8;25"), Qt::UpArrow, "99.75", kEnterNumber},
        {QStringLiteral("12%"), Qt::UpArrow, "100.00", kEnterNumber},
    };
    // One dialog serves all the cases, since the later ones build on the rate it has kept.
    CTaxRateDlg dialog;
    dialog.SetRate(8.0f);
    RunOpen(dialog, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            boxes.messages.clear();
            Field(dialog)->setText(c.typed);
            Arrow(dialog, c.arrow);
            EXPECT_EQ(Field(dialog)->text(), QString::fromLatin1(c.shown));
            // Exactly one message for each step, even though the step is still carried out.
            EXPECT_EQ(boxes.messages, QStringList{c.told});
        }
    });
}

TEST_F(CTaxRateDlgTest, OkWithoutANumberAsksForOneAndKeepsTheRate)
{
    // The last text starts with twenty digits, far above 100, but its final letter makes it no
    // number at all, so it must get the first message and not the one about the range.
    for (const QString& typed :
         {QString(), QStringLiteral("ten"), QStringLiteral("1.2.3"), QString(20, u'9') + u'x'}) {
        SCOPED_TRACE(typed.toStdString());
        boxes.messages.clear();
        CTaxRateDlg dialog;
        dialog.SetRate(6.0f);
        const int result = RunOpen(dialog, [&] {
            Field(dialog)->setText(typed);
            Click(dialog, DialogBuilder::kOkId);
            EXPECT_TRUE(dialog.isVisible());
        });
        // OK never closed the dialog, so it ends as rejected when the run is over.
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(boxes.messages, QStringList{kEnterNumber});
        EXPECT_FLOAT_EQ(dialog.Rate(), 6.0f);
    }
}

TEST_F(CTaxRateDlgTest, TheRateIsReadWithAPointOrACommaInEitherLanguage)
{
    const std::vector<std::pair<QString, float>> typed{{QStringLiteral("8,25"), 8.25f},
                                                       {QStringLiteral("8.25"), 8.25f},
                                                       {QStringLiteral("1,5"), 1.5f}};
    // The language bundle and Qt's default locale change together. Under both, "8,25" has to mean
    // 8.25 and not 825, which is what a comma taken as an English group separator would give.
    for (const auto& [language, locale] :
         {std::pair{9u, QLocale(QLocale::English, QLocale::UnitedStates)},
          std::pair{12u, QLocale(QLocale::French, QLocale::France)}}) {
        ASSERT_TRUE(Resources::LoadLanguageModule(language));
        // Set before the dialog is built, so that whatever reads the default locale in it sees
        // this one.
        QLocale::setDefault(locale);
        for (const auto& [text, rate] : typed) {
            SCOPED_TRACE(QString::number(language).toStdString() + ' ' + text.toStdString());
            CTaxRateDlg dialog;
            const int result = RunOpen(dialog, [&] {
                Retype(dialog, text);
                Click(dialog, DialogBuilder::kOkId);
            });
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_FLOAT_EQ(dialog.Rate(), rate);
        }
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}
