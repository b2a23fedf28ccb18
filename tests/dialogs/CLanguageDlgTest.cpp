/*
 * Tests a language dialog made of four flag buttons, comparing their pixels and following what a
 * press does. Open builds the dialog with a callback that records each language asked for and
 * answers whether it differs from current; that answer decides whether the dialog ends accepted or
 * rejected. FlagAsDrawn paints the expected picture independently of the button, and Drawn grabs
 * what the button really shows.
 */
#include "DialogTestSupport.h"

#include "dialogs/CLanguageDlg.h"
#include "dialogs/COwnerDrawButton.h"
#include "graphics/CPicture.h"

#include <QPainter>
#include <QPushButton>

#include <vector>

using DialogBuilder::ControlAs;

namespace {

// Ties a button's control id to the picture it shows and to a language id; two buttons share each
// language.
struct Flag
{
    int button;
    uint32_t picture;
    uint32_t language;
};
const std::vector<Flag> kFlags{{1039, 162, 9}, {1042, 164, 9}, {1040, 163, 12}, {1041, 165, 12}};

class CLanguageDlgTest : public DialogTest
{
protected:
    std::unique_ptr<CLanguageDlg> Open()
    {
        // The callback captures the fixture, so current can change between openings and asked sees
        // each press, even one that leads to no switch.
        auto dialog = std::make_unique<CLanguageDlg>(
            [this](uint32_t language) {
                asked.push_back(language);
                return language != current;
            },
            nullptr);
        dialog->show();
        // A function that returns a value cannot use the fatal ASSERT macros, so a failure here is
        // only recorded.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    std::vector<uint32_t> asked;
    uint32_t current = 9;
};

// The flag as the button should show it: the picture stretched over the whole
// button and nothing else.
QImage FlagAsDrawn(uint32_t picture, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    CPicture flag;
    EXPECT_TRUE(flag.LoadFromResource(image, picture, QStringLiteral("IMAGE"), 0));
    QPainter painter(&image);
    flag.Draw(painter, 0, 0, size.width(), size.height());
    return image;
}

QImage Drawn(QWidget& button)
{
    // Both images are brought to the same format, so the comparison is about pixels and not about
    // alpha or storage.
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(CLanguageDlgTest, EachButtonIsItsFlagAloneEvenWithTheFocus)
{
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Language"));
    for (const Flag& flag : kFlags) {
        SCOPED_TRACE(flag.button);
        auto* button = ControlAs<COwnerDrawButton>(*dialog, flag.button);
        ASSERT_NE(button, nullptr);
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
        EXPECT_EQ(Drawn(*button), FlagAsDrawn(flag.picture, button->size()));
        // A pressed button has to look the same as a released one, with no shifted or sunken
        // picture.
        button->setDown(true);
        EXPECT_EQ(Drawn(*button), FlagAsDrawn(flag.picture, button->size()));
        button->setDown(false);
    }
}

TEST_F(CLanguageDlgTest, AFlagSwitchesToItsLanguageAndTheCurrentOneClosesWithoutASwitch)
{
    struct Case
    {
        int button;
        uint32_t current;
        uint32_t asked;
        int result;
    };
    // Each language is asked for from both starting languages: with 9 current, button 1040 asks
    // for 12 and is accepted, while with 12 current, button 1041 asks for 12 and is rejected. The
    // dialog closes either way.
    for (const Case& c :
         {Case{1042, 9, 9, QDialog::Rejected}, Case{1039, 9, 9, QDialog::Rejected},
          Case{1040, 9, 12, QDialog::Accepted}, Case{1041, 9, 12, QDialog::Accepted},
          Case{1039, 12, 9, QDialog::Accepted}, Case{1041, 12, 12, QDialog::Rejected}}) {
        SCOPED_TRACE(c.button);
        current = c.current;
        asked.clear();
        auto dialog = Open();
        QTest::mouseClick(ControlAs<QPushButton>(*dialog, c.button), Qt::LeftButton);
        EXPECT_EQ(asked, std::vector<uint32_t>{c.asked});
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), c.result);
    }
    // The keyboard presses a flag as well.
    asked.clear();
    auto dialog = Open();
    QWidget* french = ControlAs<QPushButton>(*dialog, 1040);
    french->setFocus();
    QTest::keyClick(french, Qt::Key_Space);
    EXPECT_EQ(asked, std::vector<uint32_t>{12});
}

TEST_F(CLanguageDlgTest, TheFlagsAreDecodedOnceAndNotAgainAfterTheLanguageChanged)
{
    // The pictures have to be drawn once under a module that has them before the module is changed
    // below.
    ASSERT_TRUE(Resources::LoadLanguageModule(9));
    std::vector<QImage> first;
    {
        auto dialog = Open();
        for (const Flag& flag : kFlags) {
            first.push_back(Drawn(*ControlAs<QPushButton>(*dialog, flag.button)));
        }
    }
    // This bundle has the dialog but no pictures: a flag decoded again would
    // find none and leave its button blank.
    ASSERT_TRUE(Resources::LoadLanguageModule(7));
    auto dialog = Open();
    for (size_t i = 0; i < kFlags.size(); ++i) {
        SCOPED_TRACE(kFlags[i].button);
        auto* button = ControlAs<QPushButton>(*dialog, kFlags[i].button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Drawn(*button), first[i]);
        // Matching the earlier grab is not enough, since two blank buttons would match as well;
        // this shows that the first grab held the real flag.
        EXPECT_EQ(first[i], FlagAsDrawn(kFlags[i].picture, button->size()));
    }
}

} // namespace
