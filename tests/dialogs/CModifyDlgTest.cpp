/*
 * Drives the list editor through its real widgets and compares what it shows with what the
 * registry store holds afterwards. A test seeds keys with AddKeys, opens the editor through
 * RunEditor, acts and checks in the lambda while the dialog is open, then reads the store back
 * with KeyNames. The dialog is gone once RunEditor returns, so the checks after it rely on the
 * result, the store, the recorded messages and whatever the lambda copied out.
 */
#include "DialogFixture.h"

#include "dialogs/CModifyDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace {

// The numbers DialogBuilder finds the controls by, so they must match those the dialog is built
// with.
constexpr int kName = 1041;
constexpr int kAdd = 1042;
constexpr int kTree = 1030;
constexpr int kDelete = 1025;

class CModifyDlgTest : public DialogFixture
{
protected:
    // Runs the editor of `listName` with `whileOpen` acting on it.
    int RunEditor(const QString& listName, const std::function<void(CModifyDlg&)>& whileOpen)
    {
        // The name goes in before the dialog runs because the values are loaded on opening; an
        // empty name ends the dialog before `whileOpen` is called.
        CModifyDlg dialog;
        dialog.SetListName(listName);
        return RunOpen(dialog, [&] { whileOpen(dialog); });
    }
    static void Type(CModifyDlg& dialog, const QString& text)
    {
        // The keys go in at the cursor and nothing is cleared first, so callers start from an
        // empty field.
        QTest::keyClicks(Find<QLineEdit>(dialog, kName), text);
    }
    static void Select(CModifyDlg& dialog, const QString& label)
    {
        auto* tree = Find<QTreeWidget>(dialog, kTree);
        // MatchExactly respects case, so the label has to be spelled as the tree shows it.
        const QList<QTreeWidgetItem*> found = tree->findItems(label, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper; the calling test carries on without a
        // selection.
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        // The rectangle is in viewport coordinates, which is why the click goes to the viewport
        // and not to the tree. The item has to be in view for its centre to be hit.
        const QRect rect = tree->visualItemRect(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

} // namespace

TEST_F(CModifyDlgTest, ShowsTheListSortedAndAddEnabledOnlyWhileThereIsText)
{
    // Added out of order and in mixed case: a sort that respected case would put "Dairy" before
    // "bakery".
    AddKeys(QStringLiteral("Categories"), {"produce", "Dairy", "bakery"});
    RunEditor(QStringLiteral("Categories"), [](CModifyDlg& dialog) {
        EXPECT_EQ(Labels(*Find<QTreeWidget>(dialog, kTree)),
                  (QStringList{"bakery", "Dairy", "produce"}));
        QPushButton* add = Find<QPushButton>(dialog, kAdd);
        EXPECT_FALSE(add->isEnabled());
        Type(dialog, QStringLiteral("P"));
        EXPECT_TRUE(add->isEnabled());
        // Removes the only character, so the button has to follow the text back to empty and not
        // just react to the first key.
        QTest::keyClick(Find<QLineEdit>(dialog, kName), Qt::Key_Backspace);
        EXPECT_FALSE(add->isEnabled());
    });
}

TEST_F(CModifyDlgTest, AddStoresTheNameAsTypedAndEmptiesTheField)
{
    RunEditor(QStringLiteral("Units"), [](CModifyDlg& dialog) {
        // The spaces at both ends must reach the tree and the store, so trimming anywhere on the
        // way fails the test.
        Type(dialog, QStringLiteral(" jar "));
        Click(dialog, kAdd);
        EXPECT_EQ(Labels(*Find<QTreeWidget>(dialog, kTree)), QStringList{" jar "});
        EXPECT_TRUE(Find<QLineEdit>(dialog, kName)->text().isEmpty());
        EXPECT_FALSE(Find<QPushButton>(dialog, kAdd)->isEnabled());
        EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, kName));
    });
    EXPECT_EQ(KeyNames(QStringLiteral("Units")), QStringList{" jar "});
}

TEST_F(CModifyDlgTest, OkWithoutAddStoresTheTypedName)
{
    const int result = RunEditor(QStringLiteral("Categories"), [](CModifyDlg& dialog) {
        Type(dialog, QStringLiteral("Pets"));
        Click(dialog, DialogBuilder::kOkId);
        // Checked inside the lambda, so it is the click on OK that closed the dialog and not the
        // end of the run.
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(KeyNames(QStringLiteral("Categories")), QStringList{"Pets"});
}

TEST_F(CModifyDlgTest, ANameDifferingOnlyInCaseCreatesNothing)
{
    AddKeys(QStringLiteral("Categories"), {"Dairy"});
    RunEditor(QStringLiteral("Categories"), [](CModifyDlg& dialog) {
        Type(dialog, QStringLiteral("DAIRY"));
        Click(dialog, kAdd);
        EXPECT_EQ(Labels(*Find<QTreeWidget>(dialog, kTree)), QStringList{"Dairy"});
    });
    // The key keeps its first spelling, so the second one neither adds a key nor renames the old
    // one.
    EXPECT_EQ(KeyNames(QStringLiteral("Categories")), QStringList{"Dairy"});
}

TEST_F(CModifyDlgTest, DeleteRemovesTheSelectedNameWithoutAskingAndNothingWithoutASelection)
{
    AddKeys(QStringLiteral("Locations"), {"Bakery", "Deli"});
    // Gives "Deli" a key of its own below it, so the deletion has to take a whole branch and not
    // just an empty key.
    AddKeys(QStringLiteral("Locations\\Deli"), {"Below"});
    RunEditor(QStringLiteral("Locations"), [this](CModifyDlg& dialog) {
        // No row is selected yet, so this click must leave both names in place.
        Click(dialog, kDelete);
        EXPECT_EQ(Labels(*Find<QTreeWidget>(dialog, kTree)), (QStringList{"Bakery", "Deli"}));
        Select(dialog, QStringLiteral("Deli"));
        Click(dialog, kDelete);
        EXPECT_EQ(Labels(*Find<QTreeWidget>(dialog, kTree)), QStringList{"Bakery"});
        // Covers both clicks: no question before the deletion and no complaint about the missing
        // selection.
        EXPECT_TRUE(boxes.messages.isEmpty());
    });
    EXPECT_EQ(KeyNames(QStringLiteral("Locations")), QStringList{"Bakery"});
}

TEST_F(CModifyDlgTest, CancelKeepsTheAdditionsAndDeletionsMadeBefore)
{
    AddKeys(QStringLiteral("Units"), {"bag", "lb"});
    const int result = RunEditor(QStringLiteral("Units"), [](CModifyDlg& dialog) {
        Type(dialog, QStringLiteral("jar"));
        Click(dialog, kAdd);
        Select(dialog, QStringLiteral("bag"));
        Click(dialog, kDelete);
        Type(dialog, QStringLiteral("typed only"));
        Click(dialog, DialogBuilder::kCancelId);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // Add and Delete write to the store at once: bag and lb, plus jar, less bag, leaves jar and
    // lb. Only the text still in the field is dropped by Cancel.
    EXPECT_EQ(KeyNames(QStringLiteral("Units")), (QStringList{"jar", "lb"}));
}

TEST_F(CModifyDlgTest, WithoutAListNameTheValuesCannotBeLoadedAndTheDialogCloses)
{
    // Stays false only if the dialog gives up before it counts as open.
    bool opened = false;
    const int result = RunEditor(QString(), [&opened](CModifyDlg&) { opened = true; });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(opened);
    EXPECT_EQ(boxes.messages, QStringList{"Unable to load values"});
}

TEST_F(CModifyDlgTest, RefusedNamesAreToldAndStayInTheFieldWhileTheDialogStaysOpen)
{
    struct Case
    {
        QString list;
        QString name;
        // A fragment of the expected message, looked for with contains().
        QString told;
    };
    // Three names hold a character that Locations refuses; the fourth is refused for its length.
    // Its 10000 characters fit within QLineEdit's default limit of 32767, so the field does not
    // cut them before the dialog sees them.
    const std::vector<Case> cases{
        {QStringLiteral("Locations"), QStringLiteral("Deli(north)"), QStringLiteral("+, ( or )")},
        {QStringLiteral("Locations"), QStringLiteral("A+"), QStringLiteral("+, ( or )")},
        {QStringLiteral("Locations"), QStringLiteral(")"), QStringLiteral("+, ( or )")},
        {QStringLiteral("Categories"), QString(10000, u'n'), QStringLiteral("255")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.left(20).toStdString());
        // The recorder lasts for the whole test, so each case starts from an empty list.
        boxes.messages.clear();
        RunEditor(c.list, [&](CModifyDlg& dialog) {
            auto* field = Find<QLineEdit>(dialog, kName);
            // Pasted rather than typed, as a long name would be.
            field->setText(c.name);
            Click(dialog, kAdd);
            EXPECT_EQ(field->text(), c.name);
            Click(dialog, DialogBuilder::kOkId);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(field->text(), c.name);
            EXPECT_TRUE(Labels(*Find<QTreeWidget>(dialog, kTree)).isEmpty());
        });
        // One message for Add and one for OK, which tries to store the typed name as well. ASSERT
        // guards the indexing below.
        ASSERT_EQ(boxes.messages.size(), 2);
        EXPECT_TRUE(boxes.messages[0].contains(c.told)) << boxes.messages[0].toStdString();
        EXPECT_TRUE(KeyNames(c.list).isEmpty());
    }
}

TEST_F(CModifyDlgTest, AThousandNamesAreListedAndOneMoreIsAdded)
{
    QStringList names;
    for (int i = 0; i < 1000; ++i) {
        // Padding to four digits makes text order equal number order. Without it "Unit 10" would
        // sort before "Unit 2" and the comparison with `names` would fail.
        names << QStringLiteral("Unit %1").arg(i, 4, 10, QLatin1Char('0'));
    }
    AddKeys(QStringLiteral("Units"), names);
    RunEditor(QStringLiteral("Units"), [&names](CModifyDlg& dialog) {
        EXPECT_EQ(Labels(*Find<QTreeWidget>(dialog, kTree)), names);
        Type(dialog, QStringLiteral("A new unit"));
        Click(dialog, DialogBuilder::kOkId);
    });
    EXPECT_EQ(KeyNames(QStringLiteral("Units")).size(), 1001);
}

TEST_F(CModifyDlgTest, TheFrenchDialogComesFromTheFrenchBundle)
{
    // Loaded before RunEditor builds the dialog; TearDown frees it again.
    ASSERT_TRUE(Resources::LoadLanguageModule(12));
    RunEditor(QStringLiteral("Locations"), [](CModifyDlg& dialog) {
        Find<QLineEdit>(dialog, kName)->setText(QStringLiteral("(Nord"));
        Click(dialog, kAdd);
    });
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(
        boxes.messages[0].startsWith(QStringLiteral("Un emplacement ne peut pas contenir")));
}

TEST_F(CModifyDlgTest, EachListCaptionsItsEditorInEitherLanguage)
{
    struct Case
    {
        uint32_t language;
        const char* listName;
        const char* caption;
    };
    // Recipes is the case without a caption of its own: it gets the general title, Modify or
    // Modifier.
    const std::vector<Case> cases = {
        {9, "Categories", "Categories"},   {9, "Units", "Unit Types"},
        {9, "Locations", "Locations"},     {9, "Recipes", "Modify"},
        {12, "Categories", "Catégories"},  {12, "Units", "Unités"},
        {12, "Locations", "Emplacements"}, {12, "Recipes", "Modifier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.listName);
        // The fifth row loads 12 while 9 is still loaded, so one language must be able to replace
        // the other directly.
        ASSERT_TRUE(Resources::LoadLanguageModule(c.language));
        QString caption;
        RunEditor(QString::fromLatin1(c.listName),
                  [&caption](CModifyDlg& dialog) { caption = dialog.windowTitle(); });
        // toStdString() gives UTF-8, so the accented literals have to be compiled as UTF-8 too.
        EXPECT_EQ(caption.toStdString(), c.caption);
    }
}
