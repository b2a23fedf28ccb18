/*
 * Tests adding and editing an item through the List Item dialog, up to the effects on the list,
 * the catalogue in the registry and the pending save. A test first hands WhenTheDialogOpens the
 * steps to take, then triggers the dialog by a command, by EditItem or by a click on a cell, and
 * finally asks Opened whether it came. That order is needed because the triggering call does not
 * return before the dialog is closed. Controls are reached by their numeric ids, and the steps run
 * while the dialog's objects still exist.
 */
#include "AppFixture.h"
#include "ModalDriver.h"

#include "dialogs/CListItemDlg.h"
#include "dialogs/DialogBuilder.h"
#include "platform/ResourceModule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace {

// Holds one sub-key per memorized item, named after the item.
const QString kItems = QStringLiteral("Software\\Kestrune\\Pelmora\\Items");

// Keeps the driver as a member so that it outlives the call that sets it up and is still there
// when the dialog opens later in the test.
class ListItemCommandsTest : public AppFixture
{
protected:
    // `drive` answers the next List Item dialog; one it leaves open is cancelled.
    void WhenTheDialogOpens(std::function<void(CListItemDlg&)> drive)
    {
        // Replaces an earlier driver, so the count that Opened reads starts again with each call.
        // The new driver has one step and so answers one dialog.
        m_modal.emplace(std::deque<ModalStep>{ModalStep::For(std::move(drive))});
    }
    // Whether the List Item dialog that WhenTheDialogOpens waits for came.
    bool Opened() const { return m_modal && m_modal->Answered() == 1; }

    // Null when the control is not a combo box; Set relies on that to tell the two kinds of field
    // apart.
    static QComboBox* Combo(CListItemDlg& dialog, int id)
    {
        return DialogBuilder::ControlAs<QComboBox>(dialog, id);
    }
    static void Set(CListItemDlg& dialog, int id, const QString& text)
    {
        if (QComboBox* combo = Combo(dialog, id)) {
            // setText does not emit textEdited, so whatever reacts to typing may stay idle. A test
            // about typing has to use QTest::keyClicks.
            combo->lineEdit()->setText(text);
        } else {
            DialogBuilder::ControlAs<QLineEdit>(dialog, id)->setText(text);
        }
    }
    // Looks among the top-level entries and gives null for an unknown label. Most callers
    // dereference the result at once, so the category has to be in the tree.
    static QTreeWidgetItem* Entry(CListItemDlg& dialog, const QString& label)
    {
        auto* tree = DialogBuilder::ControlAs<QTreeWidget>(dialog, 1034);
        const auto found = tree->findItems(label, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Renames the New Category entry, as a user does.
    static void NewCategory(CListItemDlg& dialog, const QString& name)
    {
        auto* tree = DialogBuilder::ControlAs<QTreeWidget>(dialog, 1034);
        // New Category is the first top-level entry. Editing it creates a line edit inside the
        // viewport, which is where the next line finds it.
        tree->editItem(tree->topLevelItem(0));
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        editor->setText(name);
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegate queues the commit on Return, so the new name reaches the entry only
        // when events are processed.
        QCoreApplication::processEvents();
    }
    static void Ok(CListItemDlg& dialog)
    {
        DialogBuilder::ControlAs<QPushButton>(dialog, 1)->click();
    }
    static void Cancel(CListItemDlg& dialog)
    {
        DialogBuilder::ControlAs<QPushButton>(dialog, 2)->click();
    }

    void AddItem() { Frame().RouteCommand(32783); }
    // A click at the centre of a cell of the page, through the window system.
    void Tap(const CRect& cell)
    {
        // The cell is in coordinates of the list page, while the click goes to the frame's window;
        // mapTo converts between them. Qt then finds the widget under the point, as for a real
        // click.
        const QPoint centre((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {},
                          List().mapTo(&Frame(), centre));
    }
    // The name must be on the list, as the result of the search is dereferenced unchecked. The
    // reference is good only until the list is reloaded or emptied.
    CShopItem& Item(const QString& name) { return *List().Data().ItemList().FindItem(name); }
    static CQvRegistry ItemKey(const QString& name)
    {
        return CQvRegistry::Child(CQvRegistry(HKEY_LOCAL_MACHINE, kItems).GetKey(), name, false);
    }

    // Empty until WhenTheDialogOpens is called, in which case Opened gives false.
    std::optional<ModalDriver> m_modal;
};

} // namespace

TEST_F(ListItemCommandsTest, AddItemAddsToTheItemOfTheSameName)
{
    WriteStorageFile(SampleLines());
    Start();
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        // Typed key by key because the completion is under test: the small "milk" must turn into
        // the spelling of the existing item.
        QTest::keyClicks(Combo(dialog, 1010)->lineEdit(), QStringLiteral("milk"));
        EXPECT_EQ(Combo(dialog, 1010)->currentText(), QStringLiteral("Milk"));
        Set(dialog, 1009, QStringLiteral("2"));
        Ok(dialog);
    });
    AddItem();
    ASSERT_TRUE(Opened());
    EXPECT_EQ(List().Data().ItemList().GetCount(), 12);
    // The entered quantity is added to the one on the list: 1 + 2 = 3. The count of 12 shows that
    // no second Milk was appended.
    EXPECT_EQ(Item("Milk").GetQuantity(), 3.0f);
    EXPECT_EQ(Item("Milk").GetUnit(), QStringLiteral("gal"));
    EXPECT_TRUE(List().Data().HasUnsavedChanges());
    EXPECT_NE(List().Data().SaveTimer(), 0u);
}

TEST_F(ListItemCommandsTest, AddItemTicksTheCategoryShownAndAppendsANewItem)
{
    WriteStorageFile(SampleLines());
    Start();
    // The dialog takes its first tick from the current category, which is therefore set before the
    // command.
    List().Data().SetCurrentCategory(QStringLiteral("Produce"));
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        ASSERT_NE(Entry(dialog, QStringLiteral("Produce")), nullptr);
        EXPECT_EQ(Entry(dialog, QStringLiteral("Produce"))->checkState(0), Qt::Checked);
        EXPECT_EQ(Entry(dialog, QStringLiteral("Dairy"))->checkState(0), Qt::Unchecked);
        Set(dialog, 1010, QStringLiteral("Kiwi"));
        // A price without a leading zero must be read as 0.35.
        Set(dialog, 1012, QStringLiteral(".35"));
        Ok(dialog);
    });
    AddItem();
    ASSERT_TRUE(Opened());
    ASSERT_EQ(List().Data().ItemList().GetCount(), 13);
    // A new item goes to the end of the list. The count checked just before guarantees that there
    // is a last element.
    const CShopItem& kiwi = *std::prev(List().Data().ItemList().end());
    EXPECT_EQ(kiwi.GetName(), QStringLiteral("Kiwi"));
    // No quantity was entered, so this is the dialog's default.
    EXPECT_EQ(kiwi.GetQuantity(), 1.0f);
    EXPECT_EQ(kiwi.GetPrice(), 0.35f);
    EXPECT_EQ(kiwi.GetCategories(false), QStringLiteral("+Produce+"));
    // The new item is memorized in the catalogue at once, while the list itself still waits for
    // its save.
    EXPECT_TRUE(ItemKey(QStringLiteral("Kiwi")).IsOpen());
    EXPECT_TRUE(List().Data().HasUnsavedChanges());
}

TEST_F(ListItemCommandsTest, AddItemCancelledOrWithoutANameAddsNothing)
{
    WriteStorageFile(SampleLines());
    Start();
    // The first pass leaves by Cancel, the second by OK; neither may leave a trace in the list.
    for (bool confirm : {false, true}) {
        WhenTheDialogOpens([&](CListItemDlg& dialog) {
            // A category made in the tree is not kept either.
            NewCategory(dialog, QStringLiteral("Frozen"));
            // A category made in the dialog is ticked by itself.
            EXPECT_EQ(Entry(dialog, QStringLiteral("Frozen"))->checkState(0), Qt::Checked);
            // A name of blanks counts as no name.
            Set(dialog, 1010, QStringLiteral("  "));
            boxes.messages.clear();
            if (!confirm) {
                Cancel(dialog);
                return;
            }
            // OK says first that the category would go for want of a name.
            Ok(dialog);
            // The first OK is refused and the dialog stays open, so the user can still supply a
            // name.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(boxes.messages, QStringList{Resources::LoadString(64120).arg("Frozen")});
            // Emptying the label gives up the new category. With nothing left to lose, the second
            // OK closes the dialog and adds no item.
            Entry(dialog, QStringLiteral("Frozen"))->setText(0, QString());
            Ok(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
        AddItem();
        ASSERT_TRUE(Opened());
    }
    EXPECT_EQ(List().Data().ItemList().GetCount(), 12);
    EXPECT_EQ(List().Data().FindCategory(QStringLiteral("Frozen")), nullptr);
    EXPECT_FALSE(List().Data().HasUnsavedChanges());
}

TEST_F(ListItemCommandsTest, TheFirstAddItemOfANewInstallTakesTheNameTypedAtOnce)
{
    // No storage file is written first, so the application starts with neither items nor
    // categories.
    Start();
    ASSERT_EQ(List().Data().CategoryList().GetCount(), 0);
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        // QApplication::focusWidget gives null unless a window of the application is active, so
        // the dialog is activated and the events are processed before the focus is checked.
        QApplication::setActiveWindow(&dialog);
        QCoreApplication::processEvents();
        auto* tree = DialogBuilder::ControlAs<QTreeWidget>(dialog, 1034);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        // The New Category entry is the current one in the tree, yet the keyboard focus must be in
        // the name field. Otherwise the typed name would end up in the tree.
        EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
        ASSERT_EQ(QApplication::focusWidget(), Combo(dialog, 1010));
        // Enter twice, as after typing into a label: the name is taken.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Paper Towels"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        // The entry still has its original label, so none of the typing went there.
        EXPECT_EQ(tree->topLevelItem(0)->text(0), Resources::LoadString(65040));
    });
    AddItem();
    ASSERT_TRUE(Opened());
    ASSERT_EQ(List().Data().ItemList().GetCount(), 1);
    EXPECT_EQ(List().Data().ItemList().begin()->GetName(), QStringLiteral("Paper Towels"));
    EXPECT_EQ(List().Data().CategoryList().GetCount(), 0);
}

TEST_F(ListItemCommandsTest, AddItemRefusesAMergePastTheLargestQuantityWithAMessage)
{
    // 999 and the 2 entered below would make 1001. The merge is refused as a whole: the quantity
    // stays at 999 and is not raised part of the way.
    WriteStorageFile({QStringLiteral("\"Milk\",\"gal\",999,3.19,0,0,\"+*(03)+Dairy+\"")});
    Start();
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        Set(dialog, 1010, QStringLiteral("milk"));
        Set(dialog, 1009, QStringLiteral("2"));
        Ok(dialog);
    });
    AddItem();
    EXPECT_EQ(Item("Milk").GetQuantity(), 999.0f);
    // The message quotes the quantity and the name as they were entered, hence "milk" with a small
    // letter.
    EXPECT_EQ(boxes.messages.last(), Resources::LoadString(64055).arg("2", "milk"));
}

TEST_F(ListItemCommandsTest, AddItemWithPocketCooksNameGivesItsItemsTheTickedCategories)
{
    // The key is written before Start, so that the recipe program counts as installed when the
    // application comes up.
    CQvRegistry(HKEY_LOCAL_MACHINE,
                QStringLiteral("SOFTWARE\\Apps\\The Electronic Frontier Ltd Pocket Cook V5"))
        .WriteDword(QStringLiteral("Instl"), 1);
    WriteStorageFile(SampleLines());
    Start();
    ASSERT_TRUE(m_app->IsPocketCookInstalled());
    // Marks Eggs as coming from the recipe program. Milk is left unmarked and serves as the
    // counterexample below.
    Item("Eggs").SetFromPocketCook(true);
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        EXPECT_EQ(Combo(dialog, 1010)->itemText(0), QStringLiteral("Pocket Cook"));
        Combo(dialog, 1010)->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the signal is sent by hand.
        emit Combo(dialog, 1010)->activated(0);
        Entry(dialog, QStringLiteral("Bakery"))->setCheckState(0, Qt::Checked);
        Ok(dialog);
    });
    AddItem();
    // The program's name stands for its items and does not become an item itself, so the count
    // stays at 12.
    EXPECT_EQ(List().Data().ItemList().GetCount(), 12);
    EXPECT_EQ(Item("Eggs").GetCategories(false), QStringLiteral("+Bakery+"));
    EXPECT_EQ(Item("Milk").GetCategories(false), QStringLiteral("+Dairy+"));
    EXPECT_EQ(m_app->RecipeCategories(), QStringLiteral("+Bakery+"));
    // The ticked categories are kept both in the application object and in the user's registry
    // key.
    EXPECT_EQ(UserKey().ReadString(QStringLiteral("Recipe Categories"), nullptr).ToQString(),
              QStringLiteral("+Bakery+"));
    EXPECT_FALSE(List().Data().HasUnsavedChanges());
}

TEST_F(ListItemCommandsTest, AnEmptyCatalogueOpensAddItemOnlyForChooseItems)
{
    WriteStorageFile({});
    Start();
    // The delayed save writes the empty list and asks nothing.
    WhenTheDialogOpens([](CListItemDlg&) {});
    List().Data().ScheduleSave();
    List().Data().OnSaveTimer();
    // Gives a dialog opened from a queued event the chance to appear before the test claims that
    // none did.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Opened());
    EXPECT_FALSE(List().Data().HasUnsavedChanges());
    EXPECT_TRUE(QFileInfo::exists(SampleStoragePath()));

    // Choose Items needs a catalogue: its Add Item dialog seeds one.
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        // The list was empty until now, so these names come from the seeded catalogue. Seeding
        // does not put them on the shopping list: after OK it holds Eggs alone.
        EXPECT_EQ(Combo(dialog, 1010)->count(), 88);
        Set(dialog, 1010, QStringLiteral("Eggs"));
        Ok(dialog);
    });
    Frame().RouteCommand(32789);
    ASSERT_TRUE(Opened());
    EXPECT_EQ(boxes.messages, QStringList{Resources::LoadString(65047)});
    ASSERT_EQ(List().Data().ItemList().GetCount(), 1);
    EXPECT_EQ(List().Data().ItemList().begin()->GetName(), QStringLiteral("Eggs"));
    EXPECT_NE(List().Data().SaveTimer(), 0u);
}

TEST_F(ListItemCommandsTest, EditingAnItemTakesTheValuesOnOkOnly)
{
    WriteStorageFile(SampleLines());
    Start();
    // Cancel after the arrow read the fields leaves the item as it was.
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        auto* quantity = DialogBuilder::ControlAs<QLineEdit>(dialog, 1009);
        // The id passed to EditItem decides which field has the focus and its text selected.
        // QWidget::focusWidget works within the dialog, so no active window is needed here.
        EXPECT_EQ(dialog.focusWidget(), quantity);
        EXPECT_EQ(quantity->selectedText(), QStringLiteral("1"));
        Set(dialog, 1012, QStringLiteral("9.99"));
        QTest::keyClick(quantity, Qt::Key_Up);
        Entry(dialog, QStringLiteral("Bakery"))->setCheckState(0, Qt::Checked);
        Cancel(dialog);
    });
    List().EditItem(Item("Milk"), 1009);
    ASSERT_TRUE(Opened());
    // The arrow would have raised the quantity and read the other fields, but that happened on
    // values of the dialog, and Cancel drops them.
    EXPECT_EQ(Item("Milk").GetQuantity(), 1.0f);
    EXPECT_EQ(Item("Milk").GetPrice(), 3.19f);
    EXPECT_EQ(Item("Milk").GetCategories(false), QStringLiteral("+Dairy+"));

    // The same item opened at the price, to show that OK takes over every field, not just the one
    // the dialog was opened for.
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        EXPECT_EQ(dialog.focusWidget(), Combo(dialog, 1012));
        EXPECT_EQ(Combo(dialog, 1012)->lineEdit()->selectedText(), QStringLiteral("3.19"));
        Set(dialog, 1012, QStringLiteral("2.99"));
        Set(dialog, 1009, QStringLiteral("2"));
        Entry(dialog, QStringLiteral("Bakery"))->setCheckState(0, Qt::Checked);
        Ok(dialog);
    });
    List().EditItem(Item("Milk"), 1012);
    EXPECT_EQ(Item("Milk").GetQuantity(), 2.0f);
    EXPECT_EQ(Item("Milk").GetPrice(), 2.99f);
    // Bakery was ticked last but comes first, as the names are kept in the order of the category
    // list.
    EXPECT_EQ(Item("Milk").GetCategories(false), QStringLiteral("+Bakery+Dairy+"));
    // The catalogue stores the price as whole cents: 2.99 becomes 299.
    EXPECT_EQ(ItemKey(QStringLiteral("Milk")).ReadDword(QStringLiteral("Price"), 0), 299u);
    EXPECT_TRUE(List().Data().HasUnsavedChanges());
}

TEST_F(ListItemCommandsTest, AReloadWhileAnItemIsEditedWaitsForTheEdit)
{
    WriteStorageFile(SampleLines());
    Start();
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        // Stands for another program that replaces the file while the dialog is open.
        WriteStorageFile({QStringLiteral("\"Soda\",\"\",6,0.99,0,0,\"\"")});
        Frame().OnReloadMessage();
        // The old list must stay in place for now, since the dialog is editing one of its items.
        EXPECT_EQ(List().Data().ItemList().GetCount(), 12);
        Set(dialog, 1009, QStringLiteral("4"));
        Ok(dialog);
    });
    List().EditItem(Item("Milk"), 1009);
    ASSERT_TRUE(Opened());
    // Checked before any events are processed: OK still reached the old list.
    EXPECT_EQ(Item("Milk").GetQuantity(), 4.0f);
    // Then the list is the other program's, and the edit is in the conflict copy.
    QCoreApplication::processEvents();
    // The postponed reload has run by now and left Soda as the single item.
    EXPECT_EQ(List().Data().ItemList().GetCount(), 1);
    ASSERT_FALSE(boxes.messages.isEmpty());
    // The message ends with the path and a full stop. A text such as "... kept in copy.txt." is
    // cut after " kept in " and loses its last character, which leaves "copy.txt".
    const QString copy = boxes.messages.last().section(QStringLiteral(" kept in "), 1).chopped(1);
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << copy.toStdString();
    const QByteArray bytes = file.readAll();
    // The copy is stored as UTF-16, two bytes to a unit, hence half the byte count.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.contains(QStringLiteral("\"Milk\",\"gal\",4.000000,")));
}

TEST_F(ListItemCommandsTest, AnItemThatLeftTheListWhileEditedIsLeftAlone)
{
    WriteStorageFile(SampleLines());
    Start();
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        // The window's close saves the list and empties it.
        List().Data().SaveForClose();
        Set(dialog, 1009, QStringLiteral("4"));
        Ok(dialog);
    });
    // EditItem was given a reference to Milk, which is gone from the list when OK is clicked. The
    // edit has to be dropped without writing through that reference.
    List().EditItem(Item("Milk"), 1009);
    ASSERT_TRUE(Opened());
    EXPECT_EQ(List().Data().ItemList().GetCount(), 0);
    EXPECT_FALSE(List().Data().HasUnsavedChanges());
}

TEST_F(ListItemCommandsTest, CancelInTheDialogOfATapChangesNeitherTheItemNorTheCatalogue)
{
    WriteStorageFile(SampleLines());
    Start();
    CShopItem& milk = Item(QStringLiteral("Milk"));
    // A copy, taken because milk refers to the item itself and would follow any change.
    const CShopItem before = milk;
    // The catalogue is a separate store from the list, so its price and unit are noted as well and
    // compared after the Cancel.
    const uint32_t cents = ItemKey(QStringLiteral("Milk")).ReadDword(QStringLiteral("Price"), 0);
    const QString unit =
        ItemKey(QStringLiteral("Milk")).ReadString(QStringLiteral("Unit"), nullptr).ToQString();
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        Set(dialog, 1012, QStringLiteral("9.99"));
        Set(dialog, 1011, QStringLiteral("bag"));
        // The arrow reads every field.
        QTest::keyClick(DialogBuilder::ControlAs<QLineEdit>(dialog, 1009), Qt::Key_Up);
        Entry(dialog, QStringLiteral("Bakery"))->setCheckState(0, Qt::Checked);
        NewCategory(dialog, QStringLiteral("Frozen"));
        Cancel(dialog);
    });
    // The dialog is reached by a real click on the price cell, so the way from the page to the
    // dialog is covered too.
    Tap(milk.GetPriceRect());
    ASSERT_TRUE(Opened());
    EXPECT_EQ(milk.GetPrice(), before.GetPrice());
    EXPECT_EQ(milk.GetQuantity(), before.GetQuantity());
    EXPECT_EQ(milk.GetUnit(), before.GetUnit());
    EXPECT_EQ(milk.GetCategories(true), before.GetCategories(true));
    EXPECT_EQ(ItemKey(QStringLiteral("Milk")).ReadDword(QStringLiteral("Price"), 0), cents);
    EXPECT_EQ(
        ItemKey(QStringLiteral("Milk")).ReadString(QStringLiteral("Unit"), nullptr).ToQString(),
        unit);
    EXPECT_EQ(List().Data().FindCategory(QStringLiteral("Frozen")), nullptr);
    EXPECT_FALSE(List().Data().HasUnsavedChanges());
    // No save may be pending either, as it would rewrite the file for an edit that never took
    // place.
    EXPECT_EQ(List().Data().SaveTimer(), 0u);
}

TEST_F(ListItemCommandsTest, ABigPriceKeepsItsCentsWhenATapEditsOnlyTheQuantity)
{
    // At this size neighbouring float values lie about 0.001 apart, so the cents can still be
    // held. Six significant digits would show 12345.7, and OK would then read that back as the
    // price.
    WriteStorageFile({QStringLiteral("\"Caviar\",\"oz\",1.000000,12345.670000,0,0,\"\"")});
    Start();
    CShopItem& caviar = Item(QStringLiteral("Caviar"));
    WhenTheDialogOpens([&](CListItemDlg& dialog) {
        EXPECT_EQ(Combo(dialog, 1012)->currentText(), QStringLiteral("12345.67"));
        // The quantity's text is selected: typing replaces it.
        QTest::keyClicks(DialogBuilder::ControlAs<QLineEdit>(dialog, 1009), QStringLiteral("2"));
        Ok(dialog);
    });
    // A click on the quantity cell opens the dialog with the focus in the quantity, so the price
    // field is passed through OK untouched.
    Tap(caviar.GetQuantityRect());
    ASSERT_TRUE(Opened());
    EXPECT_EQ(caviar.GetQuantity(), 2.0f);
    EXPECT_EQ(caviar.GetPrice(), 12345.67f);
    // 12345.67 as cents, with nothing lost on the way through the field's text.
    EXPECT_EQ(ItemKey(QStringLiteral("Caviar")).ReadDword(QStringLiteral("Price"), 0), 1234567u);
}
