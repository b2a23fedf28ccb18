/*
 * Opens the dialogs behind the list window's commands and checks what OK and Cancel leave behind.
 * A test writes a storage file, starts the application, routes a command id and works the dialog's
 * controls while it is open. The results are then read from the list in memory, the registry keys
 * and the text of the storage file. These can differ while a save is pending, so it matters
 * whether a test runs the save timer itself or expects the command to have saved already.
 */
#include "AppFixture.h"
#include "ModalDriver.h"

#include "dialogs/DialogBuilder.h"
#include "storage/SubKeyNames.h"
#include "ui/ListTexts.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace {

using DialogBuilder::Control;
using DialogBuilder::ControlAs;

class ListDialogCommandsTest : public AppFixture
{
protected:
    // Routes the command and, once the dialog it opens is up, lets
    // `whileOpen` act on it; a dialog left open is cancelled.
    void RunCommand(uint32_t id, const std::function<void(QDialog&)>& whileOpen)
    {
        // The driver has to exist before the command is routed: the dialog is opened and answered
        // inside RouteCommand, so afterwards it would be too late to act on it.
        const ModalDriver modal({whileOpen});
        Frame().RouteCommand(id);
        EXPECT_EQ(modal.Answered(), 1) << "command " << id << " opened no dialog";
    }

    static void Click(const QDialog& dialog, int id)
    {
        QTest::mouseClick(Control(dialog, id), Qt::LeftButton);
    }

    // Selects the tree entry or list entry with that label by tapping it.
    template <class View> static void Tap(View* view, const QString& label)
    {
        // Without Qt::MatchRecursive a tree is searched in its top-level entries only. The size
        // check ends just this helper, not the test that called it.
        const auto found = view->findItems(label, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        // visualItemRect is in viewport coordinates, hence the click on the viewport and not on
        // the view itself.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualItemRect(found.first()).center());
    }

    // Reads the registry anew on each call, so it shows what a dialog has stored, whatever the
    // list in memory holds.
    static QStringList KeyNames(const QString& list)
    {
        return SubKeyNames(CQvRegistry(HKEY_LOCAL_MACHINE,
                                       QStringLiteral("Software\\Kestrune\\Pelmora\\") + list));
    }

    // The names in the order of the list in memory, so comparisons check the sorting too.
    QStringList CategoryNames()
    {
        QStringList names;
        for (const CCategoryName& entry : List().Data().CategoryList()) {
            names << entry.GetName();
        }
        return names;
    }
};

} // namespace

TEST_F(ListDialogCommandsTest, TheDialogCommandsAreEnabled)
{
    // An empty list must not disable these commands.
    WriteStorageFile({});
    Start();
    for (uint32_t id : {32788u, 32798u, 32799u, 32802u, 32803u, 32805u}) {
        SCOPED_TRACE(id);
        // Has to be an ASSERT, since the next line dereferences the action.
        ASSERT_NE(Frame().Action(id), nullptr);
        EXPECT_TRUE(Frame().Action(id)->isEnabled());
    }
}

TEST_F(ListDialogCommandsTest, ACategoryDeletedInTheEditorLeavesTheListItsItemsAndTheHeader)
{
    WriteStorageFile(SampleLines());
    Start();
    ASSERT_EQ(CategoryNames(), (QStringList{"Bakery", "Dairy", "Household", "Produce"}));
    // Dairy is made the current category so that its deletion forces the list to fall back to
    // another one, checked below as "*".
    List().Data().SetCurrentCategory(QStringLiteral("Dairy"));
    List().Refresh();

    RunCommand(32799, [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Categories"));
        Tap(ControlAs<QTreeWidget>(dialog, 1030), QStringLiteral("Dairy"));
        Click(dialog, 1025);
        Click(dialog, DialogBuilder::kOkId);
    });
    EXPECT_EQ(KeyNames(QStringLiteral("Categories")),
              (QStringList{"Bakery", "Household", "Produce"}));
    EXPECT_EQ(CategoryNames(), (QStringList{"Bakery", "Household", "Produce"}));
    // Milk stays on the list and loses just the category. GetCategories(false) leaves out the "*"
    // entry that carries the item's general location, so nothing remains here.
    EXPECT_TRUE(
        List().Data().ItemList().FindItem(QStringLiteral("Milk"))->GetCategories(false).isEmpty());
    EXPECT_EQ(List().Data().CurrentCategory(), QStringLiteral("*"));
    EXPECT_EQ(List().Layout().GetCaption(), ListTexts::CategoryCaption(QStringLiteral("*")));

    // The items changed: the storage file must not bring the category back.
    EXPECT_EQ(List().Data().SaveTimer(), CShopListData::kSaveTimerId);
    // Runs the pending save at once instead of waiting for the timer; until then the file still
    // has the old categories.
    List().Data().OnSaveTimer();
    EXPECT_FALSE(StorageText().contains(QStringLiteral("Dairy"))) << StorageText().toStdString();
}

TEST_F(ListDialogCommandsTest, UnitTypesAndLocationsOpenTheEditorOfTheirOwnList)
{
    WriteStorageFile({});
    Start();
    struct Case
    {
        uint32_t command;
        QString list;
        QString caption;
    };
    // Both editors get the same name, so a list written under the wrong key shows up either in its
    // own comparison or in the check of Categories at the end.
    for (const Case& c : {Case{32798, QStringLiteral("Units"), QStringLiteral("Unit Types")},
                          Case{32802, QStringLiteral("Locations"), QStringLiteral("Locations")}}) {
        SCOPED_TRACE(c.command);
        RunCommand(c.command, [&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), c.caption);
            // The name is typed and then OK is clicked directly: text still standing in the field
            // must be added without any other button.
            QTest::keyClicks(ControlAs<QLineEdit>(dialog, 1041), QStringLiteral("Deli"));
            Click(dialog, DialogBuilder::kOkId);
        });
        EXPECT_EQ(KeyNames(c.list), QStringList{"Deli"});
    }
    EXPECT_TRUE(KeyNames(QStringLiteral("Categories")).isEmpty());
}

TEST_F(ListDialogCommandsTest, InFrenchEachListsEditorIsCaptionedAsItsMenuEntry)
{
    WriteStorageFile({});
    // The language is set before Start, so that the menus and dialogs come up in it.
    SetLanguageId(12);
    Start();
    for (const auto& [command, caption] :
         {std::pair{32799u, "Catégories"}, std::pair{32798u, "Unités"},
          std::pair{32802u, "Emplacements"}}) {
        SCOPED_TRACE(command);
        // The menu entry, without its mnemonic and its dots.
        const QString entry = Frame().Action(command)->text().remove(QLatin1Char('&'));
        // With the ampersand removed the entry reads "Catégories...", that is the dialog's caption
        // plus three dots.
        EXPECT_EQ(entry, QString::fromUtf8(caption) + QStringLiteral("..."));
        // A structured binding cannot be captured by name in C++17, so its value is copied into a
        // capture of its own.
        RunCommand(command, [caption = caption](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(caption));
        });
    }
}

TEST_F(ListDialogCommandsTest, DeleteMemorizedItemsSavesTheListBeforeAndTheCatalogueAfter)
{
    QStringList lines = SampleLines();
    // The third field is the quantity. At 0 these two are memorized without being on the shopping
    // list, unlike Milk, which has quantity 1.
    lines << QStringLiteral("\"Flour\",\"\",0,2.50,0,0,\"+*(05)+\"")
          << QStringLiteral("\"Sugar\",\"\",0,1.50,0,0,\"+*(05)+\"");
    WriteStorageFile(lines);
    Start();
    boxes.byDefault = MessageRecorder::Always(MsgAnswer::Yes);
    // Changes the list and leaves the save pending, so that the checks inside the dialog can tell
    // whether the command saved before opening it.
    List().Data().ItemList().FindItem(QStringLiteral("Bread"))->SetPurchased(false);
    List().Data().ScheduleSave();

    RunCommand(32788, [this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Delete Items"));
        EXPECT_FALSE(List().Data().HasUnsavedChanges());
        EXPECT_TRUE(
            StorageText().contains(QStringLiteral("\"Bread\",\"\",2.000000,2.490000,0,0,")));
        auto* names = ControlAs<QListWidget>(dialog, 1032);
        // The 12 sample items and the two added above.
        EXPECT_EQ(names->count(), 14);
        Tap(names, QStringLiteral("Flour"));
        // The second tap adds to the selection instead of replacing it, which is why the question
        // speaks of 2 items.
        Tap(names, QStringLiteral("Milk"));
        Click(dialog, 1025);
        Click(dialog, DialogBuilder::kOkId);
    });
    EXPECT_EQ(boxes.messages, QStringList{"2 items will be deleted.  Are you sure?\n"});
    // Read without running the save timer: the command itself must have written the file by the
    // time it returns.
    const QString text = StorageText();
    EXPECT_FALSE(text.contains(QStringLiteral("Flour")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"Sugar\"")));
    // A deleted name stays on the shopping list.
    EXPECT_NE(List().Data().ItemList().FindItem(QStringLiteral("Milk")), nullptr);
    EXPECT_TRUE(text.contains(QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,")));
    EXPECT_FALSE(KeyNames(QStringLiteral("Items")).contains(QStringLiteral("Milk")));
}

TEST_F(ListDialogCommandsTest, DeletingEveryMemorizedItemReachesTheStorageFile)
{
    // Both items have quantity 0, so nothing but the catalogue keeps them in the file, and
    // deleting them leaves no item line to write.
    WriteStorageFile({QStringLiteral("\"Flour\",\"\",0,2.50,0,0,\"+*(05)+\""),
                      QStringLiteral("\"Sugar\",\"\",0,1.50,0,0,\"+*(05)+\"")});
    Start();
    boxes.byDefault = MessageRecorder::Always(MsgAnswer::Yes);
    RunCommand(32788, [](QDialog& dialog) {
        auto* names = ControlAs<QListWidget>(dialog, 1032);
        Tap(names, QStringLiteral("Flour"));
        Tap(names, QStringLiteral("Sugar"));
        Click(dialog, 1025);
        Click(dialog, DialogBuilder::kOkId);
    });
    EXPECT_TRUE(KeyNames(QStringLiteral("Items")).isEmpty());
    // The next start reads the catalogue back from the file: it must be gone there too.
    const QString text = StorageText();
    EXPECT_FALSE(text.contains(QStringLiteral("Flour"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Sugar")));
    // The heading line shows that the file was written anew as an empty list.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Name, Unit, Qty")));
}

TEST_F(ListDialogCommandsTest, DisplayAppliesTheColumnsOnOkOnlyAndRedraws)
{
    WriteStorageFile(SampleLines());
    Start();
    ASSERT_GT(List().Layout().GetColumns().loc.Width(), 0);
    // Cancel has to come first. Both passes press the same key, which turns Loc off: after Cancel
    // it must still be on for the OK pass to turn it off again.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        RunCommand(32803, [ok](QDialog& dialog) {
            auto* tree = ControlAs<QTreeWidget>(dialog, 1044);
            tree->setCurrentItem(tree->findItems(QStringLiteral("Loc"), Qt::MatchExactly).first());
            // Space toggles the check box of the current entry.
            QTest::keyClick(tree, Qt::Key_Space);
            Click(dialog, ok ? DialogBuilder::kOkId : DialogBuilder::kCancelId);
        });
        EXPECT_EQ(List().Data().Preferences().DisplayLoc(), !ok);
        EXPECT_EQ(List().Layout().GetColumns().loc.Width() > 0, !ok);
    }
    EXPECT_TRUE(List().Data().Preferences().DisplayQty());
    EXPECT_FALSE(List().Data().Preferences().HidePurchased());
}

TEST_F(ListDialogCommandsTest, DisplayOpensWithHiddenWhenPurchasedItemsAreHidden)
{
    WriteStorageFile(SampleLines());
    Start();
    // Set directly on the preferences, without the dialog, so the radio buttons must be filled
    // from there when it opens.
    List().Data().Preferences().SetHidePurchased(true);
    RunCommand(32803, [](QDialog& dialog) {
        EXPECT_TRUE(ControlAs<QRadioButton>(dialog, 1046)->isChecked());
        EXPECT_FALSE(ControlAs<QRadioButton>(dialog, 1045)->isChecked());
    });
    EXPECT_TRUE(List().Data().Preferences().HidePurchased());
}

TEST_F(ListDialogCommandsTest, TaxRateSetsThePreferenceOnOkAndTheTotalFollows)
{
    // One taxable item (a negative price marks it) of 10.00.
    WriteStorageFile({QStringLiteral("\"Soap\",\"\",1,-10.00,0,0,\"+*(12)+\"")});
    Start();
    // At the starting rate of 10 percent the estimate is 10.00 * 1.10 = 11.00.
    ASSERT_FLOAT_EQ(List().Layout().GetTotals().estimated, 11.0f);
    // Also checks the starting text, so its second use proves that the cancelled step was thrown
    // away. Up adds 0.25.
    const auto stepUp = [](QDialog& dialog) {
        auto* field = ControlAs<QLineEdit>(dialog, 1045);
        EXPECT_EQ(field->text(), QStringLiteral("10.00"));
        QTest::keyClick(field, Qt::Key_Up);
    };
    RunCommand(32805, [&](QDialog& dialog) {
        stepUp(dialog);
        Click(dialog, DialogBuilder::kCancelId);
    });
    EXPECT_FLOAT_EQ(List().Data().Preferences().TaxRate(), 10.0f);
    RunCommand(32805, [&](QDialog& dialog) {
        stepUp(dialog);
        Click(dialog, DialogBuilder::kOkId);
    });
    EXPECT_FLOAT_EQ(List().Data().Preferences().TaxRate(), 10.25f);
    // 10.00 * 1.1025 = 11.025, so the total was worked out again with the new rate.
    EXPECT_FLOAT_EQ(List().Layout().GetTotals().estimated, 11.025f);
}
