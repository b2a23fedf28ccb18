/*
 * Drives the fonts dialog as a user would and checks that a choice or a typed size reaches the
 * preferences at once, with no OK step. A test may prepare the preferences first; Open then builds
 * the dialog on the fixture's own CPreferences object, and the shown fields are compared with the
 * stored values. Sizes are stored in tenths, so a shown 10 stands for a stored 100. The control
 * helpers look into the open dialog and therefore need Open to have run.
 */
#include "DialogTestSupport.h"

#include "dialogs/CFontsDlg.h"
#include "dialogs/FontSettings.h"
#include "storage/CPreferences.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <limits>
#include <vector>

using DialogBuilder::ControlAs;

namespace {

class CFontsDlgTest : public DialogTest
{
protected:
    QListWidget& Settings() { return *ControlAs<QListWidget>(*dialog, 1022); }
    QComboBox& Faces() { return *ControlAs<QComboBox>(*dialog, 1021); }
    QComboBox& Sizes() { return *ControlAs<QComboBox>(*dialog, 1019); }

    void Open()
    {
        dialog = std::make_unique<CFontsDlg>(preferences, nullptr);
        dialog->show();
        // A failed assertion leaves Open alone; the calling test would still go on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void Select(const QString& setting)
    {
        // Exactly one row must match, so a renamed or doubled setting fails here and not later on
        // another font's values.
        const QList<QListWidgetItem*> found = Settings().findItems(setting, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        Settings().setCurrentItem(found.front());
    }

    // A choice from a list as the user makes it: a click on its entry in the
    // opened list.
    static void Choose(QComboBox& list, const QString& entry)
    {
        const int row = list.findText(entry);
        ASSERT_GE(row, 0) << entry.toStdString();
        list.showPopup();
        QAbstractItemView* view = list.view();
        const QModelIndex index = list.model()->index(row, 0);
        // visualRect gives a place in the viewport, so an entry further down has to be scrolled
        // into view before its centre can be clicked.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        ASSERT_EQ(list.currentIndex(), row);
    }

    // Declared before the dialog that is built on it, so that it is destroyed after the dialog.
    CPreferences preferences;
    std::unique_ptr<CFontsDlg> dialog;
};

QStringList EntriesOf(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) {
        entries << list.itemText(i);
    }
    return entries;
}

TEST_F(CFontsDlgTest, OpensOnTheDescriptionWithItsFaceAndSizeAmongTheDesktopsFaces)
{
    Open();
    QStringList settings;
    for (int i = 0; i < Settings().count(); ++i) {
        settings << Settings().item(i)->text();
    }
    EXPECT_EQ(settings, (QStringList{"Description", "Header", "Qty"}));
    EXPECT_EQ(Settings().selectedItems().front()->text(), QStringLiteral("Description"));
    EXPECT_TRUE(Settings().hasFocus());

    // Every family once, sorted without regard to case.
    const QStringList faces = EntriesOf(Faces());
    EXPECT_EQ(faces, FontSettings::FaceList(QFontDatabase::families()));
    EXPECT_TRUE(faces.contains(QStringLiteral("Tahoma")));
    EXPECT_EQ(Faces().currentText(), QStringLiteral("Tahoma"));
    EXPECT_EQ(EntriesOf(Sizes()), (QStringList{"6", "7", "8", "9", "10", "11", "12", "13", "14"}));
    EXPECT_EQ(Sizes().currentText(), QStringLiteral("10"));
    EXPECT_EQ(Sizes().currentIndex(), 4);
}

TEST_F(CFontsDlgTest, EachSettingShowsItsOwnFontAndAChoiceAppliesAtOnce)
{
    preferences.SetHeaderFont(QStringLiteral("tahoma"), 125);
    Open();
    Choose(Faces(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(preferences.DescriptionFont(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(preferences.DescriptionSize(), 100);
    Choose(Sizes(), QStringLiteral("8"));
    EXPECT_EQ(preferences.DescriptionSize(), 80);

    // The Header shows its own face, found ignoring case, and 125 as 12.
    Select(QStringLiteral("Header"));
    EXPECT_EQ(Faces().currentText(), QStringLiteral("Tahoma"));
    EXPECT_EQ(Sizes().currentText(), QStringLiteral("12"));
    // Showing 125 as 12 must not write 120 back: selecting a setting fills the fields but leaves
    // the stored size and the spelling of the face alone.
    EXPECT_EQ(preferences.HeaderSize(), 125);
    EXPECT_EQ(preferences.HeaderFont(), QStringLiteral("tahoma"));
    EXPECT_EQ(preferences.DescriptionFont(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(CFontsDlgTest, TypedSizesAreStoredInTenthsAsTypedWithoutAWord)
{
    Open();
    QLineEdit& field = *Sizes().lineEdit();
    TypeOver(field, QStringLiteral("16"));
    EXPECT_EQ(preferences.DescriptionSize(), 160);
    EXPECT_EQ(preferences.DescriptionFont(), QStringLiteral("Tahoma"));
    EXPECT_EQ(Sizes().count(), 9);

    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case
    {
        const char* pasted;
        int32_t stored;
    };
    // The number at the start of the text counts, times ten: "9 pt" gives 90 and "-3" gives -30.
    // Text without a number gives 0, and a value too large for int32_t ends at its maximum instead
    // of wrapping round.
    const std::vector<Case> cases{
        {"", 0}, {"abc", 0}, {"-3", -30}, {"9 pt", 90}, {"99999999999999999999", kMax}, {"12", 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        PasteOver(field, QString::fromLatin1(c.pasted));
        EXPECT_EQ(preferences.DescriptionSize(), c.stored);
        EXPECT_EQ(field.text(), QString::fromLatin1(c.pasted));
    }
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A size the list lacks is shown in the field.
    preferences.SetQtyFont(QStringLiteral("Tahoma"), 160);
    Select(QStringLiteral("Qty"));
    EXPECT_EQ(Sizes().currentText(), QStringLiteral("16"));
}

TEST_F(CFontsDlgTest, DefaultsRestoresTheThreeFontsAndTheDialogStaysOpen)
{
    preferences.SetPaperColor(Rgb(250, 240, 200));
    Open();
    Choose(Faces(), QStringLiteral("DejaVu Sans"));
    TypeOver(*Sizes().lineEdit(), QStringLiteral("14"));
    // Changed directly while the Description is selected, to show that Defaults also resets a
    // setting that is not on display.
    preferences.SetQtyFont(QStringLiteral("DejaVu Sans"), 60);

    QTest::mouseClick(ControlAs<QPushButton>(*dialog, 1008), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(preferences.DescriptionFont(), QStringLiteral("Tahoma"));
    EXPECT_EQ(preferences.DescriptionSize(), 120);
    EXPECT_EQ(preferences.QtySize(), 100);
    EXPECT_EQ(preferences.HeaderSize(), 80);
    EXPECT_EQ(preferences.PaperColor(), Rgb(250, 240, 200));
    // The fields show the restored font.
    EXPECT_EQ(Faces().currentText(), QStringLiteral("Tahoma"));
    EXPECT_EQ(Sizes().currentText(), QStringLiteral("12"));
}

TEST_F(CFontsDlgTest, CancelKeepsWhatWasApplied)
{
    Open();
    Choose(Sizes(), QStringLiteral("13"));
    dialog->reject();
    // The 13 was stored as 130 when it was chosen; reject does not take it back.
    EXPECT_EQ(preferences.DescriptionSize(), 130);
}

} // namespace
