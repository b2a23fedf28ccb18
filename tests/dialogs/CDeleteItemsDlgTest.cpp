/*
 * Runs the dialog that deletes memorized items against keys stored under "Items". Each test taps
 * names, presses the delete button and compares the question asked, the names still listed and the
 * keys still stored. The recorder's default answer must be set before the click that brings up the
 * question.
 */
#include "DialogFixture.h"

#include "dialogs/CDeleteItemsDlg.h"

namespace {

constexpr int kList = 1032;
constexpr int kDelete = 1025;

class CDeleteItemsDlgTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Mixed case and out of order, so that the listing test can tell sorting that ignores case
        // from plain sorting.
        AddKeys(QStringLiteral("Items"), {"Milk", "apples", "Bread", "Eggs", "cheese"});
        // Gives Milk a key of its own below it: it must not appear in the list, and Milk must
        // still be deletable.
        AddKeys(QStringLiteral("Items\\Milk"), {"Below"});
    }
    // Taps each name, which selects it beside those selected before.
    static void Tap(CDeleteItemsDlg& dialog, const QStringList& names)
    {
        auto* list = Find<QListWidget>(dialog, kList);
        for (const QString& name : names) {
            const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            // Item rectangles are relative to the viewport, so the click goes there and not to the
            // list widget.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(found.first()).center());
        }
    }
    static QStringList Selected(CDeleteItemsDlg& dialog)
    {
        QStringList names;
        for (const QListWidgetItem* item : Find<QListWidget>(dialog, kList)->selectedItems()) {
            names << item->text();
        }
        // This sort does respect case, so capitals come first: Eggs, Milk, apples.
        names.sort();
        return names;
    }
};

} // namespace

TEST_F(CDeleteItemsDlgTest, ListsEveryMemorizedItemSortedIgnoringCase)
{
    CDeleteItemsDlg dialog;
    RunOpen(dialog, [&dialog] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Delete Items"));
        EXPECT_EQ(Labels(*Find<QListWidget>(dialog, kList)),
                  (QStringList{"apples", "Bread", "cheese", "Eggs", "Milk"}));
    });
}

TEST_F(CDeleteItemsDlgTest, NothingSelectedAsksNothingAndDeletesNothing)
{
    CDeleteItemsDlg dialog;
    // With Yes as the answer, a question asked by mistake would also go on to delete, so both
    // checks below would notice it.
    boxes.byDefault = MessageRecorder::Always(MsgAnswer::Yes);
    RunOpen(dialog, [&dialog] { Click(dialog, kDelete); });
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(KeyNames(QStringLiteral("Items")).size(), 5);
}

TEST_F(CDeleteItemsDlgTest, ThreeSelectedAreKeptOnNoAndDeletedOnYes)
{
    CDeleteItemsDlg dialog;
    RunOpen(dialog, [&] {
        Tap(dialog, {"Milk", "apples", "Eggs"});
        boxes.byDefault = MessageRecorder::Always(MsgAnswer::No);
        Click(dialog, kDelete);
        EXPECT_EQ(boxes.messages,
                  QStringList{QStringLiteral("3 items will be deleted.  Are you sure?\n")});
        // A No keeps the selection, which lets the second click work without tapping the names
        // again.
        EXPECT_EQ(Selected(dialog), (QStringList{"Eggs", "Milk", "apples"}));
        EXPECT_EQ(KeyNames(QStringLiteral("Items")).size(), 5);

        boxes.byDefault = MessageRecorder::Always(MsgAnswer::Yes);
        Click(dialog, kDelete);
        // The list of messages was not emptied, so it holds the question answered No and the one
        // answered Yes.
        EXPECT_EQ(boxes.messages.size(), 2);
        EXPECT_EQ(Labels(*Find<QListWidget>(dialog, kList)), (QStringList{"Bread", "cheese"}));
        EXPECT_TRUE(Selected(dialog).isEmpty());
    });
    EXPECT_EQ(KeyNames(QStringLiteral("Items")), (QStringList{"Bread", "cheese"}));
}

TEST_F(CDeleteItemsDlgTest, ATapOnASelectedNameSelectsItNoLonger)
{
    CDeleteItemsDlg dialog;
    RunOpen(dialog, [&] {
        // The second tap on Bread takes it out again and leaves cheese alone selected.
        Tap(dialog, {"Bread", "cheese", "Bread"});
        EXPECT_EQ(Selected(dialog), QStringList{"cheese"});
        boxes.byDefault = MessageRecorder::Always(MsgAnswer::Yes);
        Click(dialog, kDelete);
        EXPECT_EQ(boxes.messages,
                  QStringList{QStringLiteral("1 items will be deleted.  Are you sure?\n")});
    });
    EXPECT_EQ(KeyNames(QStringLiteral("Items")), (QStringList{"apples", "Bread", "Eggs", "Milk"}));
}
