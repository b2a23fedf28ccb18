/*
 * Builds dialogs from numbered templates and checks the Qt widgets that result: their places,
 * classes, styles, keys and language. All tests but the first two hand a plain QDialog and a
 * template number to Build, then look its controls up again by template id through Control or
 * ControlAs. Expected pixels are worked out from the base units of the dialog's own font. The
 * loaded language module is shared by the whole process, so the fixture frees it after each test
 * and the next one starts from the default texts.
 */
#include "dialogs/DialogBuilder.h"
#include "dialogs/COwnerDrawButton.h"
#include "dialogs/CUpDownArrows.h"

#include "platform/ResourceModule.h"
#include "platform/ResourceTemplates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

using DialogBuilder::BaseUnits;
using DialogBuilder::Control;
using DialogBuilder::ControlAs;

namespace {

class DialogBuilderTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT has left the test early, so French texts loaded by one test can't
    // reach the English comparisons in another.
    void TearDown() override { Resources::FreeLanguageModule(); }
};

// Call it after Build: the units follow the font the dialog has at that moment, so expected pixels
// stay right on a machine that lacks Tahoma.
BaseUnits UnitsOf(const QDialog& dialog)
{
    return DialogBuilder::BaseUnitsOf(dialog.font());
}

// The index of `widget` among its siblings: later ones are drawn over earlier ones.
qsizetype StackIndex(const QWidget* widget)
{
    // Qt keeps siblings in stacking order in the parent's child list, so a higher index means
    // nearer the user. The widget must have a parent.
    return widget->parentWidget()->children().indexOf(widget);
}

} // namespace

TEST_F(DialogBuilderTest, DialogUnitsBecomePixelsFromTheBaseUnits)
{
    // Horizontal values are scaled by 6/4 and vertical ones by 13/8, so 7 across gives 10.5, hence
    // 11, and 14 down gives 22.75, hence 23. Position and size are rounded separately: in the
    // third case the right edge, 135 units, would round to 203, yet the result is -2 + 204 = 202.
    const BaseUnits units{6, 13};
    struct Case
    {
        QRect dialogUnits;
        QRect pixels;
    };
    // Halves round away from zero, as the handheld's conversion does.
    const std::vector<Case> cases{
        {{0, 0, 4, 8}, {0, 0, 6, 13}},
        {{7, 4, 14, 14}, {11, 7, 21, 23}},
        {{-1, 0, 136, 153}, {-2, 0, 204, 249}},
        {{31, 46, 40, 14}, {47, 75, 60, 23}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(units.ToPixels(c.dialogUnits), c.pixels);
    }
}

TEST_F(DialogBuilderTest, DialogFontIsTahomaAtEightPoints)
{
    const QFont font = DialogBuilder::DialogFont(8);
    // Eight points at 96 dpi are 8 * 96 / 72 = 10.67 pixels, rounded to 11. The size is set in
    // pixels, so it doesn't depend on the screen the test runs on.
    EXPECT_EQ(font.pixelSize(), 11);
    // Without this font file Qt substitutes another family, so the name and the exact base units
    // are checked only where it is installed.
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Tahoma"));
        // Tahoma 8 on the handheld's 96-dpi screen gives base units of 6 by 13.
        const BaseUnits units = DialogBuilder::BaseUnitsOf(font);
        EXPECT_EQ(units.x, 6);
        EXPECT_EQ(units.y, 13);
    }
}

TEST_F(DialogBuilderTest, ControlsArePlacedWhereTheTemplateSaysAndFoundById)
{
    QDialog dialog;
    ASSERT_TRUE(DialogBuilder::Build(dialog, 138));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("List Item"));
    const BaseUnits units = UnitsOf(dialog);
    ASSERT_GT(units.x, 0);

    // The same template is read a second time, so the expected places come from the resource and
    // not from the widgets under test.
    const Resources::DialogTemplate listItem = *Resources::LoadDialogTemplate(138);
    QWidget* area = dialog.findChild<QWidget*>(QStringLiteral("templateArea"));
    ASSERT_NE(area, nullptr);
    // With base units of 6 by 13 this is 201 by 245 pixels, as 151 * 13 / 8 = 245.375 rounds down.
    EXPECT_EQ(area->size(), QSize(units.ToPixelsX(134), units.ToPixelsY(151)));
    for (const Resources::DialogControl& control : listItem.controls) {
        // Controls without an id can't be looked up, so they are checked through their label texts
        // further down.
        if (control.id == Resources::kNoControlId) {
            continue;
        }
        QWidget* widget = Control(dialog, control.id);
        ASSERT_NE(widget, nullptr) << control.id;
        QRect expected = units.ToPixels(control.rect);
        if (control.kind == Resources::ControlClass::ComboBox) {
            // A combo box's template height includes its drop-down list.
            expected.setHeight(units.ToPixelsY(14));
        }
        EXPECT_EQ(widget->geometry(), expected) << control.id;
        EXPECT_EQ(widget->parentWidget(), area);
    }

    // The labels have no id but sit where the template puts them too.
    const auto labels = area->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), 4);
    const auto name = std::find_if(labels.begin(), labels.end(),
                                   [](QLabel* label) { return label->text() == "&Name"; });
    ASSERT_NE(name, labels.end());
    EXPECT_EQ((*name)->geometry(), units.ToPixels(QRect(6, 9, 19, 8)));
    // The ampersand stays in the label's text as the mnemonic mark, and the buddy is the widget
    // that receives the focus when that shortcut is pressed.
    EXPECT_EQ((*name)->buddy(), Control(dialog, 1010));
    // An id that the template doesn't use gives null, not some other widget.
    EXPECT_EQ(Control(dialog, 4711), nullptr);
}

// A non-null result from ControlAs serves as the proof of the widget's class. Template styles
// without a direct Qt counterpart in these widgets are read back as dynamic properties such as
// "sorted" and "checkBoxes".
TEST_F(DialogBuilderTest, EachClassBecomesItsWidget)
{
    QDialog listItem;
    ASSERT_TRUE(DialogBuilder::Build(listItem, 138));
    QComboBox* name = ControlAs<QComboBox>(listItem, 1010);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isEditable());
    EXPECT_TRUE(name->property("sorted").toBool());
    QComboBox* price = ControlAs<QComboBox>(listItem, 1012);
    ASSERT_NE(price, nullptr);
    // A property that was never set reads as false too, so this holds whether the builder stores
    // false or stores nothing.
    EXPECT_FALSE(price->property("sorted").toBool());
    EXPECT_NE(ControlAs<QCheckBox>(listItem, 1013), nullptr);
    EXPECT_NE(ControlAs<QLineEdit>(listItem, 1009), nullptr);
    CUpDownArrows* arrows = ControlAs<CUpDownArrows>(listItem, 1015);
    ASSERT_NE(arrows, nullptr);
    // The arrows are tied to the edit field whose value they step, here control 1009.
    EXPECT_EQ(arrows->Buddy(), Control(listItem, 1009));
    QTreeWidget* categories = ControlAs<QTreeWidget>(listItem, 1034);
    ASSERT_NE(categories, nullptr);
    EXPECT_TRUE(categories->property("checkBoxes").toBool());
    EXPECT_TRUE(categories->property("editLabels").toBool());

    QDialog fonts;
    ASSERT_TRUE(DialogBuilder::Build(fonts, 139));
    ASSERT_NE(ControlAs<QComboBox>(fonts, 1021), nullptr);
    EXPECT_FALSE(ControlAs<QComboBox>(fonts, 1021)->isEditable());
    EXPECT_NE(ControlAs<QGroupBox>(fonts, 1018), nullptr);
    EXPECT_TRUE(ControlAs<QListWidget>(fonts, 1022)->property("sorted").toBool());

    QDialog deleteItems;
    ASSERT_TRUE(DialogBuilder::Build(deleteItems, 158));
    EXPECT_EQ(ControlAs<QListWidget>(deleteItems, 1032)->selectionMode(),
              QAbstractItemView::MultiSelection);

    QDialog modify;
    ASSERT_TRUE(DialogBuilder::Build(modify, 161));
    ASSERT_NE(ControlAs<QPushButton>(modify, 1042), nullptr);
    // The disabled state comes from the template; nothing in this test has touched the button.
    EXPECT_FALSE(Control(modify, 1042)->isEnabled());
    EXPECT_EQ(ControlAs<QTreeWidget>(modify, 1030)->editTriggers(),
              QAbstractItemView::NoEditTriggers);

    QDialog display;
    ASSERT_TRUE(DialogBuilder::Build(display, 162));
    EXPECT_NE(ControlAs<QRadioButton>(display, 1045), nullptr);
    EXPECT_NE(ControlAs<QRadioButton>(display, 1046), nullptr);
    // A one-line label is widened rather than cut when its text runs longer.
    const auto displayLabels = display.findChildren<QLabel*>();
    for (QLabel* label : displayLabels) {
        EXPECT_FALSE(label->wordWrap());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    }

    QDialog tip;
    ASSERT_TRUE(DialogBuilder::Build(tip, 164));
    EXPECT_NE(ControlAs<QPlainTextEdit>(tip, 1048), nullptr);
    ASSERT_NE(ControlAs<COwnerDrawButton>(tip, 1049), nullptr);
    EXPECT_FALSE(Control(tip, 1049)->isEnabled());
    // The background lies under the text, as earlier controls lie over later ones.
    EXPECT_GT(StackIndex(Control(tip, 1048)), StackIndex(Control(tip, 1049)));

    QDialog about;
    ASSERT_TRUE(DialogBuilder::Build(about, 100));
    // Only one label needs to carry a picture; the labels that show text have a null pixmap.
    const auto labels = about.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return !label->pixmap().isNull(); }));
}

TEST_F(DialogBuilderTest, GroupBoxesLetClicksThroughToTheControlsTheyFrame)
{
    QDialog colors;
    ASSERT_TRUE(DialogBuilder::Build(colors, 136));
    QWidget* list = Control(colors, 1000);
    ASSERT_NE(list, nullptr);
    QWidget* area = list->parentWidget();
    // childAt returns the topmost widget at the point that accepts the mouse, so a group box lying
    // over the list would be returned here if it caught clicks.
    QWidget* hit = area->childAt(list->geometry().center());
    ASSERT_NE(hit, nullptr);
    // A list widget is covered by its viewport, which is then the widget hit, so a descendant of
    // the list counts as well.
    EXPECT_TRUE(hit == list || list->isAncestorOf(hit));
}

TEST_F(DialogBuilderTest, StandardButtonsAcceptAndCancel)
{
    QDialog dialog;
    ASSERT_TRUE(DialogBuilder::Build(dialog, 163));
    QPushButton* ok = ControlAs<QPushButton>(dialog, DialogBuilder::kOkId);
    QPushButton* cancel = ControlAs<QPushButton>(dialog, DialogBuilder::kCancelId);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_TRUE(ok->isDefault());
    // The standard buttons sit below the template's controls.
    dialog.layout()->activate();
    // The dialog hasn't been shown yet, so the button's place is final only after the layout has
    // been activated. mapTo gives it in dialog coordinates, whatever container the button sits in.
    EXPECT_GE(ok->mapTo(&dialog, QPoint(0, 0)).y(),
              dialog.findChild<QWidget*>(QStringLiteral("templateArea"))->height());

    dialog.show();
    // The key goes to an ordinary control and must travel up to the dialog, which presses its
    // default button.
    Control(dialog, 1045)->setFocus();
    QTest::keyClick(Control(dialog, 1045), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Accepting has hidden the dialog, so it is shown again. Escape has to come second: Rejected
    // is also the result of a new dialog, and the check would pass then even if the key did
    // nothing.
    dialog.show();
    QTest::keyClick(Control(dialog, 1045), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    QDialog language;
    ASSERT_TRUE(DialogBuilder::Build(language, 160));
    // This template asks for Cancel alone, so no OK button may be added.
    EXPECT_EQ(Control(language, DialogBuilder::kOkId), nullptr);
    EXPECT_NE(Control(language, DialogBuilder::kCancelId), nullptr);
}

TEST_F(DialogBuilderTest, UpDownArrowsStepLikeTheHandheld)
{
    QDialog dialog;
    ASSERT_TRUE(DialogBuilder::Build(dialog, 163));
    dialog.show();
    CUpDownArrows* arrows = ControlAs<CUpDownArrows>(dialog, 1047);
    ASSERT_NE(arrows, nullptr);
    QSignalSpy steps(arrows, &CUpDownArrows::Stepped);

    // One pixel below the top edge lies the upper arrow, and near the bottom edge the lower one.
    // mouseClick delivers straight to the widget it is given, so the child has to be found first.
    QTest::mouseClick(arrows->childAt(arrows->width() / 2, 1), Qt::LeftButton);
    QTest::mouseClick(arrows->childAt(arrows->width() / 2, arrows->height() - 2), Qt::LeftButton);
    // The keys are sent to control 1045, not to the arrows, yet the arrows must report the steps.
    QTest::keyClick(Control(dialog, 1045), Qt::Key_Up);
    QTest::keyClick(Control(dialog, 1045), Qt::Key_Down);
    QTest::keyClick(Control(dialog, 1045), Qt::Key_Left);

    // Five inputs give four steps, because Left is not a step. Up counts as -1 and Down as +1, for
    // clicks and keys alike.
    ASSERT_EQ(steps.size(), 4);
    EXPECT_EQ(steps[0].front().toInt(), -1);
    EXPECT_EQ(steps[1].front().toInt(), 1);
    EXPECT_EQ(steps[2].front().toInt(), -1);
    EXPECT_EQ(steps[3].front().toInt(), 1);
}

TEST_F(DialogBuilderTest, OwnerDrawnButtonsArePaintedByTheDialog)
{
    QDialog dialog;
    ASSERT_TRUE(DialogBuilder::Build(dialog, 160));
    COwnerDrawButton* english = ControlAs<COwnerDrawButton>(dialog, 1039);
    ASSERT_NE(english, nullptr);
    english->SetPainter(
        [](QPainter& painter, const QRect& rect) { painter.fillRect(rect, QColor(200, 16, 46)); });
    // grab renders the button without showing the dialog. The corner is checked as well as the
    // centre, so a frame drawn around the painted area would fail.
    const QImage image = english->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(200, 16, 46));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(200, 16, 46));
}

TEST_F(DialogBuilderTest, BuildsFromTheCurrentModule)
{
    // The module must be loaded before Build, which takes the title and texts from it. Template
    // 138 has the title "List Item" without it.
    ASSERT_TRUE(Resources::LoadLanguageModule(12));
    QDialog dialog;
    ASSERT_TRUE(DialogBuilder::Build(dialog, 138));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Article"));
    EXPECT_EQ(ControlAs<QPushButton>(dialog, DialogBuilder::kCancelId)->text(), "Annuler");
    EXPECT_EQ(ControlAs<QCheckBox>(dialog, 1016)->text(), QStringLiteral("&Une fois"));
}

TEST_F(DialogBuilderTest, MissingTemplateLeavesTheDialogAlone)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("untouched"));
    // No template has this number. The title set beforehand, the missing layout and the empty
    // child list together show that Build fails before it changes anything.
    EXPECT_FALSE(DialogBuilder::Build(dialog, 137));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("untouched"));
    EXPECT_EQ(dialog.layout(), nullptr);
    EXPECT_TRUE(dialog.children().isEmpty());
}
