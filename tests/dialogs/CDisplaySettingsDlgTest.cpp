/*
 * Checks that the display settings dialog shows a DisplayChoices as ticks and a pair of radio
 * buttons, and that it reads them back only on OK. Each test hands over the choices with
 * SetChoices before RunOpen, works the controls inside the lambda, and looks at Choices once the
 * dialog has closed. Ticked and Toggle find the columns by their titles, so the tests do not
 * depend on row numbers.
 */
#include "DialogFixture.h"

#include "dialogs/CDisplaySettingsDlg.h"

#include <QRadioButton>

namespace {

constexpr int kColumns = 1044;
constexpr int kCrossedOut = 1045;
constexpr int kHidden = 1046;

class CDisplaySettingsDlgTest : public DialogFixture
{
protected:
    // Collects the titles of the ticked rows from top to bottom, so a comparison with its result
    // checks the order as well as the ticks.
    static QStringList Ticked(const QDialog& dialog)
    {
        auto* tree = Find<QTreeWidget>(dialog, kColumns);
        QStringList ticked;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->checkState(0) == Qt::Checked) {
                ticked << tree->topLevelItem(i)->text(0);
            }
        }
        return ticked;
    }
    // Moves to the column's entry and toggles its tick with the space bar.
    static void Toggle(const QDialog& dialog, const QString& column)
    {
        auto* tree = Find<QTreeWidget>(dialog, kColumns);
        const QList<QTreeWidgetItem*> found = tree->findItems(column, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // The space bar acts on the current item, so the row has to be made current before the key
        // is sent.
        tree->setCurrentItem(found.first());
        QTest::keyClick(tree, Qt::Key_Space);
    }
};

} // namespace

TEST_F(CDisplaySettingsDlgTest, ColumnsAreListedInTheTreesOrderTickedFromTheChoices)
{
    CDisplaySettingsDlg dialog;
    DisplayChoices choices;
    // showQty belongs to the row titled Qty and showCpn to the one titled Coupon, which leaves Loc
    // and Price ticked.
    choices.showQty = false;
    choices.showCpn = false;
    dialog.SetChoices(choices);
    RunOpen(dialog, [&dialog] {
        EXPECT_EQ(Labels(*Find<QTreeWidget>(dialog, kColumns)),
                  (QStringList{"Coupon", "Loc", "Price", "Qty"}));
        EXPECT_EQ(Ticked(dialog), (QStringList{"Loc", "Price"}));
        EXPECT_TRUE(Find<QRadioButton>(dialog, kCrossedOut)->isChecked());
        EXPECT_FALSE(Find<QRadioButton>(dialog, kHidden)->isChecked());
        EXPECT_EQ(dialog.focusWidget(), Find<QTreeWidget>(dialog, kColumns));
    });
}

TEST_F(CDisplaySettingsDlgTest, HiddenPurchasedItemsOpenWithTheHiddenRadio)
{
    CDisplaySettingsDlg dialog;
    DisplayChoices choices;
    choices.hidden = true;
    dialog.SetChoices(choices);
    RunOpen(dialog, [&dialog] {
        EXPECT_TRUE(Find<QRadioButton>(dialog, kHidden)->isChecked());
        EXPECT_FALSE(Find<QRadioButton>(dialog, kCrossedOut)->isChecked());
        // Clicking one radio has to clear the other, which is why hidden reads false after OK.
        Click(dialog, kCrossedOut);
        Click(dialog, DialogBuilder::kOkId);
    });
    EXPECT_FALSE(dialog.Choices().hidden);
}

TEST_F(CDisplaySettingsDlgTest, OkReadsTheTicksAndTheRadioAndCancelReadsNothing)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CDisplaySettingsDlg dialog;
        // Default choices show all four columns and do not hide, so each change read back comes
        // from the two steps below.
        dialog.SetChoices(DisplayChoices{});
        const int result = RunOpen(dialog, [&] {
            Toggle(dialog, QStringLiteral("Loc"));
            Click(dialog, kHidden);
            EXPECT_EQ(Ticked(dialog), (QStringList{"Coupon", "Price", "Qty"}));
            Click(dialog, ok ? DialogBuilder::kOkId : DialogBuilder::kCancelId);
        });
        EXPECT_EQ(result, ok ? QDialog::Accepted : QDialog::Rejected);
        const DisplayChoices& read = dialog.Choices();
        // After OK, Loc has lost its tick and showLoc is false; after Cancel it is still true,
        // although the tick was toggled on screen.
        EXPECT_EQ(read.showLoc, !ok);
        EXPECT_EQ(read.hidden, ok);
        EXPECT_TRUE(read.showQty && read.showCpn && read.showPrice);
    }
}

TEST_F(CDisplaySettingsDlgTest, TheFrenchTitlesAreSortedToo)
{
    // The language has to be loaded before the dialog opens, since the column titles are taken
    // from it and then sorted by their translated text.
    ASSERT_TRUE(Resources::LoadLanguageModule(12));
    CDisplaySettingsDlg dialog;
    RunOpen(dialog, [&dialog] {
        EXPECT_EQ(Labels(*Find<QTreeWidget>(dialog, kColumns)),
                  (QStringList{"Bon de réduction", "Empl", "Prix", "Qté"}));
    });
}
