/*
 * Opens the colour, font, language and about dialogs by routed command number and checks the main
 * window afterwards. A test writes the storage file, calls Start, then builds a ModalDriver; the
 * driver must exist before RouteCommand, because the dialog is answered while that call runs.
 * Results are read back from the preferences, the user key and the drawn page image, with helpers
 * in the fixture for the command bar texts and for comparing the page with a fresh drawing.
 */
#include "AppFixture.h"
#include "ModalDriver.h"

#include "dialogs/CAboutDlg.h"
#include "dialogs/CColorsDlg.h"
#include "dialogs/CFontsDlg.h"
#include "dialogs/CLanguageDlg.h"
#include "dialogs/DialogBuilder.h"
#include "platform/ResourceModule.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <limits>

using DialogBuilder::ControlAs;

namespace {

class LookDialogCommandsTest : public AppFixture
{
protected:
    // The menu buttons, the menu entries and the tool tips of the command bar.
    QStringList CommandBarTexts()
    {
        // Empty and repeated texts are kept, and menus come before buttons, so two results can be
        // compared as whole lists.
        QStringList texts;
        for (const QAction* title : Frame().CommandMenus()->actions()) {
            texts << title->text() << title->toolTip();
            AddEntries(*title->menu(), texts);
        }
        for (QToolButton* button : Frame().CommandBar()->findChildren<QToolButton*>()) {
            texts << button->text() << button->toolTip();
        }
        return texts;
    }

    // Goes depth first: the title of a submenu is followed directly by its own entries, then by
    // the next entry of the outer menu.
    static void AddEntries(const QMenu& menu, QStringList& texts)
    {
        for (const QAction* action : menu.actions()) {
            texts << action->text();
            if (action->menu()) {
                AddEntries(*action->menu(), texts);
            }
        }
    }

    // The page as drawn last matches a drawing of it now.
    bool PageIsUpToDate()
    {
        // The copy must be taken before Render, which redraws the image. Since this call also
        // leaves the page fresh, checks on drawn pixels such as FooterColour belong before it.
        const QImage drawn = List().Image().copy();
        List().Render();
        return drawn == List().Image();
    }

    QColor FooterColour()
    {
        const CRect& footer = List().Layout().GetFooter();
        return List().Image().pixelColor(1, footer.bottom - 1);
    }
};

TEST_F(LookDialogCommandsTest, ColorsRedrawsThePageWhateverTheDialogReturns)
{
    WriteStorageFile(SampleLines());
    Start();
    ASSERT_EQ(FooterColour(), QColor(192, 192, 192));
    // The dialog is rejected after typing, yet the new red is expected in the preferences and on
    // the page: edits count as they are typed, and Cancel does not take them back.
    const ModalDriver modal({ModalStep::For<CColorsDlg>([](CColorsDlg& dialog) {
        QLineEdit* red = ControlAs<QLineEdit>(dialog, 1002);
        red->selectAll();
        QTest::keyClicks(red, QStringLiteral("40"));
        dialog.reject();
    })});
    Frame().RouteCommand(32776);
    EXPECT_EQ(modal.Answered(), 1);
    EXPECT_EQ(List().Data().Preferences().BackgroundColor(), Rgb(40, 192, 192));
    EXPECT_EQ(FooterColour(), QColor(40, 192, 192));
    EXPECT_TRUE(PageIsUpToDate());
}

TEST_F(LookDialogCommandsTest, FontsRedrawsThePageWhateverTheDialogReturns)
{
    WriteStorageFile(SampleLines());
    Start();
    const int32_t rowHeight = List().Layout().GetMetrics().rowHeight;
    const ModalDriver modal({ModalStep::For<CFontsDlg>([](CFontsDlg& dialog) {
        QLineEdit* size = ControlAs<QComboBox>(dialog, 1019)->lineEdit();
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("16"));
        dialog.reject();
    })});
    Frame().RouteCommand(32787);
    EXPECT_EQ(modal.Answered(), 1);
    // The preference holds ten times the typed size, so 16 is stored as 160.
    EXPECT_EQ(List().Data().Preferences().DescriptionSize(), 160);
    EXPECT_GT(List().Layout().GetMetrics().rowHeight, rowHeight);
    EXPECT_TRUE(PageIsUpToDate());
}

TEST_F(LookDialogCommandsTest, TheFlagsSwitchTheLanguageOfEveryTextOnScreenAtOnce)
{
    WriteStorageFile(SampleLines());
    SetLanguageId(9);
    Start();
    const QStringList english = CommandBarTexts();
    ASSERT_TRUE(english.contains(QStringLiteral("&Tools")));
    // Opens Language and taps `flag`; how many Language dialogs it drove.
    const auto tap = [this](int flag) {
        // The driver is local to one tap, so the count returned starts afresh each time and 1
        // means this tap met its dialog.
        const ModalDriver modal({ModalStep::For<CLanguageDlg>([flag](CLanguageDlg& dialog) {
            QTest::mouseClick(ControlAs<QPushButton>(dialog, flag), Qt::LeftButton);
        })});
        Frame().RouteCommand(32795);
        return modal.Answered();
    };

    // USA while English is current: no switch, the same command bar.
    QToolBar* bar = Frame().CommandBar();
    EXPECT_EQ(tap(1042), 1);
    EXPECT_EQ(m_app->LanguageNumber(), 9u);
    EXPECT_EQ(Frame().CommandBar(), bar);
    EXPECT_TRUE(PageIsUpToDate());

    EXPECT_EQ(tap(1040), 1);
    EXPECT_EQ(m_app->LanguageNumber(), 12u);
    EXPECT_EQ(UserKey().ReadDword(QStringLiteral("Language ID"), 0), 12u);
    // A switch replaces the command bar, so pointers to it or its buttons must be fetched again
    // afterwards, as CommandBarTexts does.
    EXPECT_NE(Frame().CommandBar(), bar);
    const QStringList french = CommandBarTexts();
    EXPECT_TRUE(french.contains(QStringLiteral("&Outils")));
    EXPECT_TRUE(french.contains(QStringLiteral("Page suivante")));
    // Of the English texts only what French spells alike is left.
    QStringList left;
    for (const QString& text : english) {
        // Skips empty texts and takes a shared text once, however often it occurs. "&Tools" has no
        // French match and drops out, while "&Options" is in both lists and stays.
        if (!text.isEmpty() && french.contains(text) && !left.contains(text)) {
            left << text;
        }
    }
    EXPECT_EQ(left, QStringList{QStringLiteral("&Options")});
    EXPECT_EQ(List().Layout().GetCaption(), QStringLiteral("Tous les articles "));
    EXPECT_TRUE(PageIsUpToDate());
    // The commands of the new bar are routed and enabled as before.
    ASSERT_NE(Frame().Action(32795), nullptr);
    EXPECT_TRUE(Frame().Action(32795)->isEnabled());

    // Another flag than 1042 above, but it leads to the same language number 9.
    EXPECT_EQ(tap(1039), 1);
    EXPECT_EQ(m_app->LanguageNumber(), 9u);
    EXPECT_EQ(CommandBarTexts(), english);
    EXPECT_EQ(List().Layout().GetCaption(), QStringLiteral("All Items "));
    EXPECT_TRUE(PageIsUpToDate());
}

TEST_F(LookDialogCommandsTest, AboutShowsTheNameAndVersionCentredOverTheFrame)
{
    WriteStorageFile({});
    Start();
    Frame().move(300, 200);
    QRect about;
    QRect frame = Frame().frameGeometry();
    QStringList texts;
    bool hasIcon = false;
    const ModalDriver modal({ModalStep::For<CAboutDlg>([&](CAboutDlg& dialog) {
        // Geometry and texts are copied out here, while the dialog is open, for the checks after
        // the command has returned.
        about = dialog.frameGeometry();
        texts << dialog.windowTitle();
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            texts << label->text();
            hasIcon = hasIcon || !label->pixmap().isNull();
        }
        QTest::mouseClick(ControlAs<QPushButton>(dialog, DialogBuilder::kOkId), Qt::LeftButton);
        // Checked right after the click, so it is the OK button itself that must have closed the
        // dialog.
        EXPECT_FALSE(dialog.isVisible());
    })});
    Frame().RouteCommand(57664);
    EXPECT_EQ(modal.Answered(), 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("About Pelmora")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Pelmora v3.7")));
    EXPECT_TRUE(hasIcon);
    // QRect::center rounds to whole pixels: from 0, a width of 100 gives 49 and a width of 101
    // gives 50. Hence the tolerance of one.
    EXPECT_LE(std::abs(about.center().x() - frame.center().x()), 1);
    EXPECT_LE(std::abs(about.center().y() - frame.center().y()), 1);
}

TEST_F(LookDialogCommandsTest, FontSizesOfAnyNumberStillDrawThePage)
{
    WriteStorageFile(SampleLines());
    Start();
    struct Case
    {
        const char* typed;
        int32_t stored;
    };
    // The long numbers exceed even 64 bits and must end at the int32_t limits instead of wrapping
    // round. The cases share one running application, so each starts from the size the one before
    // it left.
    for (const Case& c :
         {Case{"99999999999999999999", std::numeric_limits<int32_t>::max()},
          Case{"-99999999999999999999", std::numeric_limits<int32_t>::min()}, Case{"0", 0}}) {
        SCOPED_TRACE(c.typed);
        const ModalDriver modal({ModalStep::For<CFontsDlg>([&c](CFontsDlg& dialog) {
            QLineEdit* size = ControlAs<QComboBox>(dialog, 1019)->lineEdit();
            size->selectAll();
            // Replaces the selected text in a single change, where keyClicks would pass through
            // each shorter number first.
            size->insert(QString::fromLatin1(c.typed));
            dialog.accept();
        })});
        Frame().RouteCommand(32787);
        EXPECT_EQ(modal.Answered(), 1);
        EXPECT_EQ(List().Data().Preferences().DescriptionSize(), c.stored);
        EXPECT_TRUE(PageIsUpToDate());
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
