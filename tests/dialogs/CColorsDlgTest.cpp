/*
 * Drives the colour dialog through its real controls and compares three things after each action:
 * the components in the fields, the colours held in the preferences, and the pixels drawn. Typed
 * components reach the preferences at once, while a colour picked from the hexagon reaches them
 * only when the mouse is lifted. Each test sets up its preferences first where it needs to, then
 * calls Open, because the dialog works on the fixture's own preferences object.
 */
#include "DialogTestSupport.h"

#include "dialogs/CColorsDlg.h"
#include "graphics/CPicture.h"
#include "storage/CPreferences.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <vector>

using DialogBuilder::Control;
using DialogBuilder::ControlAs;

namespace {

constexpr int kRed = 1002;
constexpr int kGreen = 1003;
constexpr int kBlue = 1004;
const QString kWholeNumber = QStringLiteral("Please enter a whole number.");
const QString kBetween = QStringLiteral("Please enter a whole number between 0 and 255.");

// The dialog is declared after the preferences it was given, so it is destroyed before them.
class CColorsDlgTest : public DialogTest
{
protected:
    QLineEdit& Field(int id) { return *ControlAs<QLineEdit>(*dialog, id); }
    QListWidget& Settings() { return *ControlAs<QListWidget>(*dialog, 1000); }

    // In the order red, green, blue, which the expected lists in the tests follow.
    QStringList Shown() { return {Field(kRed).text(), Field(kGreen).text(), Field(kBlue).text()}; }

    // The pixel of the dialog as it is drawn.
    QColor DrawnAt(const QPoint& point) { return dialog->grab().toImage().pixelColor(point); }

    // A failed ASSERT in here ends only this function, not the test that called it. Changes to the
    // preferences that the dialog should open with come before the call.
    void Open()
    {
        dialog = std::make_unique<CColorsDlg>(preferences, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    CPreferences preferences;
    std::unique_ptr<CColorsDlg> dialog;
};

// A control's own geometry is relative to its parent, which need not be the dialog itself, so the
// position is mapped to the dialog to be comparable with PictureRect and SampleRect.
QRect RectOf(QWidget& dialog, int id)
{
    QWidget* control = Control(dialog, id);
    return QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size());
}

TEST_F(CColorsDlgTest, OpensOnTheBackgroundWithTheSampleAboveTheHexagon)
{
    Open();
    QStringList texts;
    for (int i = 0; i < Settings().count(); ++i) {
        texts << Settings().item(i)->text();
    }
    EXPECT_EQ(texts, (QStringList{"Background", "Description", "Header", "Horizontal Lines",
                                  "Paper", "Price", "Qty", "Vertical Lines"}));
    ASSERT_EQ(Settings().selectedItems().size(), 1);
    EXPECT_EQ(Settings().selectedItems().front()->text(), QStringLiteral("Background"));
    EXPECT_EQ(Shown(), (QStringList{"192", "192", "192"}));
    EXPECT_TRUE(Settings().hasFocus());

    // The 46 x 40 hexagon: its right edge on that of "Change to", its bottom
    // on that of "Setting"; the sample of its size ends 10 pixels above it.
    const QRect picture = dialog->PictureRect();
    const QRect sample = dialog->SampleRect();
    EXPECT_EQ(picture.size(), QSize(46, 40));
    EXPECT_EQ(sample.size(), QSize(46, 40));
    const QRect changeTo = RectOf(*dialog, 1017);
    const QRect setting = RectOf(*dialog, 1018);
    // Position plus size is compared because QRect::right() and bottom() lie one pixel short of
    // the true edge.
    EXPECT_EQ(picture.x() + picture.width(), changeTo.x() + changeTo.width());
    EXPECT_EQ(picture.y() + picture.height(), setting.y() + setting.height());
    EXPECT_EQ(sample.left(), picture.left());
    EXPECT_EQ(sample.y() + sample.height() + 10, picture.y());

    const QImage drawn = dialog->grab().toImage();
    // Two opposite corners show that the colour fills the whole sample; QRect::bottomRight() is
    // the last pixel inside it.
    EXPECT_EQ(drawn.pixelColor(sample.topLeft()), QColor(192, 192, 192));
    EXPECT_EQ(drawn.pixelColor(sample.bottomRight()), QColor(192, 192, 192));
    CPicture hexagon;
    ASSERT_TRUE(hexagon.LoadFromResource(drawn, 138, QStringLiteral("IMAGE"), 0));
    // Includes the first and last pixel of the 46 x 40 picture, (0, 0) and (45, 39), so a picture
    // drawn shifted or scaled shows up.
    for (const QPoint& at : {QPoint(0, 0), QPoint(23, 20), QPoint(45, 39), QPoint(10, 30)}) {
        const COLORREF c = hexagon.GetPixel(at.x(), at.y());
        EXPECT_EQ(drawn.pixelColor(picture.topLeft() + at), QColor(RedOf(c), GreenOf(c), BlueOf(c)))
            << at.x() << "," << at.y();
    }
}

TEST_F(CColorsDlgTest, EveryEntryOfTheSettingsFitsTheListInBothLanguages)
{
    // The primary language numbers of English and French.
    for (uint32_t language : {9u, 12u}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Resources::LoadLanguageModule(language));
        Open();
        QListWidget& list = Settings();
        const int viewport = list.viewport()->width();
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
        // The size hint counts the item's margins as well as its text; the loop below measures the
        // bare text, so a failure names the entry that is too wide.
        EXPECT_LE(list.sizeHintForColumn(0), viewport);
        for (int i = 0; i < list.count(); ++i) {
            const QString text = list.item(i)->text();
            EXPECT_LE(list.fontMetrics().horizontalAdvance(text), viewport) << text.toStdString();
        }
        // Closed before the next language is loaded, so that no dialog built from the previous one
        // is still open.
        dialog.reset();
    }
}

TEST_F(CColorsDlgTest, TypedComponentsApplyAtOnceAndBadOnesAreRefusedOrLimited)
{
    Open();
    // Only green changes; red and blue keep the 192 the dialog opened with.
    TypeOver(Field(kGreen), QStringLiteral("10"));
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(192, 10, 192));
    EXPECT_TRUE(boxes.messages.isEmpty());

    // 300 is taken, then limited to 255.
    TypeOver(Field(kRed), QStringLiteral("300"));
    EXPECT_EQ(boxes.messages, QStringList{kBetween});
    EXPECT_EQ(Shown(), (QStringList{"255", "10", "192"}));
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(255, 10, 192));
    // The expected shade is a grey at three quarters of the red, rounded down: 255 gives 191, just
    // as the default 192 gives 144.
    EXPECT_EQ(preferences.BackgroundShade(), Rgb(191, 191, 191));
    EXPECT_EQ(DrawnAt(dialog->SampleRect().center()), QColor(255, 10, 192));

    struct Case
    {
        const char* pasted;
        const QString* message; // nullptr: none
        const char* shown;
        COLORREF stored;
    };
    // The rows run in order on one dialog, and each starts from what the row before left. The 7 is
    // therefore what the refused texts after it must leave in place. A number below the range ends
    // at 255 like one above it, as the -5 row shows.
    const std::vector<Case> cases{
        {"-5", &kBetween, "255", Rgb(255, 10, 255)},
        {"  42 ", nullptr, "42", Rgb(255, 10, 42)},
        {"99999999999999999999", &kBetween, "255", Rgb(255, 10, 255)},
        {"7", nullptr, "7", Rgb(255, 10, 7)},
        // Text that is no whole number leaves the component as it was.
        {"abc", &kWholeNumber, "7", Rgb(255, 10, 7)},
        {"", &kWholeNumber, "7", Rgb(255, 10, 7)},
        {"1.5", &kWholeNumber, "7", Rgb(255, 10, 7)},
        {"12\n34", &kWholeNumber, "7", Rgb(255, 10, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        // The recorder keeps adding to its list, so it is emptied to leave only this row's
        // message.
        boxes.messages.clear();
        PasteOver(Field(kBlue), QString::fromLatin1(c.pasted));
        EXPECT_EQ(boxes.messages, c.message ? QStringList{*c.message} : QStringList());
        EXPECT_EQ(Field(kBlue).text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(preferences.BackgroundColor(), c.stored);
    }
}

TEST_F(CColorsDlgTest, TheKeyboardChoosesASettingAndTypesItsComponents)
{
    preferences.SetPaperColor(Rgb(250, 240, 200));
    Open();
    Settings().setFocus();
    // The list opens on Background, its first entry; four steps down reach Paper, the fifth.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&Settings(), Qt::Key_Down);
    }
    EXPECT_EQ(Settings().selectedItems().front()->text(), QStringLiteral("Paper"));
    EXPECT_EQ(Shown(), (QStringList{"250", "240", "200"}));
    // Past the Defaults button to the red field, in the order of the template.
    QTest::keyClick(&Settings(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(Field(kRed).hasFocus());
    // Selected first, so that the typed digits replace the 250 instead of joining it.
    Field(kRed).selectAll();
    QTest::keyClicks(&Field(kRed), QStringLiteral("128"));
    EXPECT_EQ(preferences.PaperColor(), Rgb(128, 240, 200));
    // Paper's shade is a grey at half the red: 128 gives 64, whatever the green and blue.
    EXPECT_EQ(preferences.PaperShade(), Rgb(64, 64, 64));

    // Choosing another setting shows its own colour and changes neither.
    QTest::keyClick(&Settings(), Qt::Key_Down);
    QTest::keyClick(&Settings(), Qt::Key_Down);
    EXPECT_EQ(Settings().selectedItems().front()->text(), QStringLiteral("Qty"));
    EXPECT_EQ(Shown(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(preferences.PaperColor(), Rgb(128, 240, 200));
    EXPECT_EQ(preferences.QtyColor(), Rgb(0, 0, 0));
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(192, 192, 192));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(CColorsDlgTest, ADragShowsTheColoursUnderItAndAppliesOnlyWhenTheMouseIsLifted)
{
    Open();
    const QRect picture = dialog->PictureRect();
    CPicture hexagon;
    // The test loads the picture itself, so the expected colours come from its pixels and not from
    // the dialog.
    ASSERT_TRUE(hexagon.LoadFromResource(*dialog, 138, QStringLiteral("IMAGE"), 0));
    const QPoint first(12, 20);
    const QPoint second(34, 20);
    const ColorSettings::Components a =
        ColorSettings::Split(hexagon.GetPixel(first.x(), first.y()));
    const ColorSettings::Components b =
        ColorSettings::Split(hexagon.GetPixel(second.x(), second.y()));
    // The two points must differ in colour, and the second must differ from the stored grey, or
    // the checks below could not tell a pick from no change.
    ASSERT_NE(ColorSettings::Join(a), ColorSettings::Join(b));
    ASSERT_NE(ColorSettings::Join(b), Rgb(192, 192, 192));
    const auto text = [](const ColorSettings::Components& c) {
        return QStringList{QString::number(c.red), QString::number(c.green),
                           QString::number(c.blue)};
    };

    Press(*dialog, picture.topLeft() + first);
    EXPECT_EQ(Shown(), text(a));
    DragTo(*dialog, picture.topLeft() + second);
    EXPECT_EQ(Shown(), text(b));
    EXPECT_EQ(DrawnAt(dialog->SampleRect().center()), QColor(b.red, b.green, b.blue));
    // The fields and the sample already show the new colour, but the preferences still hold the
    // old one.
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(192, 192, 192));
    // Past the hexagon nothing more is picked; lifting the mouse there applies.
    const QPoint outside = picture.topLeft() - QPoint(5, 5);
    DragTo(*dialog, outside);
    EXPECT_EQ(Shown(), text(b));
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(192, 192, 192));
    Release(*dialog, outside);
    EXPECT_EQ(preferences.BackgroundColor(), ColorSettings::Join(b));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(CColorsDlgTest, LiftingTheMouseOnTheDialogsSurfaceAppliesTheShownComponentsAgain)
{
    Open();
    const QPoint surface = dialog->SampleRect().topLeft() - QPoint(3, 3);
    // Makes sure the point lies on the bare surface that holds the controls and not on a control,
    // since the two cases behave differently.
    ASSERT_EQ(dialog->childAt(surface), Control(*dialog, 1000)->parentWidget());
    // Something else changed the colour meanwhile: the shown one wins.
    preferences.SetBackgroundColor(Rgb(1, 2, 3));
    Press(*dialog, surface);
    EXPECT_EQ(Shown(), (QStringList{"192", "192", "192"}));
    Release(*dialog, surface);
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(192, 192, 192));

    // Lifting it over a control belongs to that control.
    preferences.SetBackgroundColor(Rgb(1, 2, 3));
    const QPoint onList = RectOf(*dialog, 1000).center();
    Press(*dialog, onList);
    Release(*dialog, onList);
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(1, 2, 3));
}

TEST_F(CColorsDlgTest, DefaultsRestoresTheEightColoursAndClosesTheDialog)
{
    // One colour and one font are changed beforehand: the colour must go back to its default, the
    // font must stay.
    preferences.SetQtyColor(Rgb(9, 9, 9));
    preferences.SetHeaderFont(QStringLiteral("DejaVu Sans"), 140);
    Open();
    TypeOver(Field(kRed), QStringLiteral("5"));
    ASSERT_EQ(preferences.BackgroundColor(), Rgb(5, 192, 192));
    QTest::mouseClick(ControlAs<QPushButton>(*dialog, 1008), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The button closes the dialog as accepted, with no separate confirmation.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(192, 192, 192));
    // The shade goes back together with its colour.
    EXPECT_EQ(preferences.BackgroundShade(), Rgb(144, 144, 144));
    EXPECT_EQ(preferences.QtyColor(), Rgb(0, 0, 0));
    EXPECT_EQ(preferences.PriceColor(), Rgb(0, 128, 0));
    EXPECT_EQ(preferences.HeaderFont(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(preferences.HeaderSize(), 140);
}

TEST_F(CColorsDlgTest, CancelKeepsWhatWasApplied)
{
    Open();
    TypeOver(Field(kBlue), QStringLiteral("0"));
    dialog->reject();
    // Typing had already stored the blue 0, and rejecting the dialog does not bring back the 192.
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(192, 192, 0));
}

TEST_F(CColorsDlgTest, WithoutTheHexagonOnlyTypedComponentsChangeTheColours)
{
    // A bundle that has the dialog but no pictures.
    ASSERT_TRUE(Resources::LoadLanguageModule(7));
    Open();
    EXPECT_TRUE(dialog->PictureRect().isEmpty());
    EXPECT_TRUE(dialog->SampleRect().isEmpty());
    const QRect changeTo = RectOf(*dialog, 1017);
    // Five pixels inside the corner where the hexagon would end, at the right edge of one control
    // and the bottom of the other. With no picture the press must pick nothing.
    Press(*dialog, QPoint(changeTo.right() - 5, RectOf(*dialog, 1018).bottom() - 5));
    EXPECT_EQ(Shown(), (QStringList{"192", "192", "192"}));
    TypeOver(Field(kRed), QStringLiteral("20"));
    EXPECT_EQ(preferences.BackgroundColor(), Rgb(20, 192, 192));
}

} // namespace
