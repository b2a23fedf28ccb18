/*
 * Checks the tip dialog and the tips list at three levels: built alone from a fixed map, opened
 * through a list window's commands, and opened from the menu of a started program. Dialogs that
 * block their caller are answered by a ModalDriver, which has to exist before the call that opens
 * them. Its steps are used in order, and what they saw is checked after the call returns. The row
 * numbers used throughout follow from the sorted titles with a heading above each group.
 */
#include "AppFixture.h"
#include "ModalDriver.h"

#include "PalmFileWriter.h"
#include "TestHome.h"

#include "dialogs/CShoppingTipDlg.h"
#include "dialogs/CShoppingTipsDlg.h"
#include "dialogs/DialogBuilder.h"
#include "graphics/CPicture.h"
#include "ui/CommandIds.h"

#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Gives the whole text, title line included. Tests that want just the title cut it at the first
// line break.
QString TipText(QDialog& dialog)
{
    return DialogBuilder::ControlAs<QPlainTextEdit>(dialog, CShoppingTipDlg::kTextId)
        ->toPlainText();
}

QListWidget* TipList(QDialog& dialog)
{
    return DialogBuilder::ControlAs<QListWidget>(dialog, CShoppingTipsDlg::kListId);
}

// Headings and blank separator rows are kept, so an index in the result is also the row to select.
QStringList Lines(QListWidget& list)
{
    QStringList lines;
    for (int row = 0; row < list.count(); ++row) {
        lines << list.item(row)->text();
    }
    return lines;
}

// Has to return void because ASSERT_TRUE leaves with a plain return. A failed open ends this
// helper but not the test that called it. The file is closed on return, so its bytes are written
// before a later start reads them.
void WriteTipsFile(const std::vector<PalmFileWriter::Tip>& tips)
{
    const QString folder = TestHome::Path() + QStringLiteral("/.local/share/Thriftwell");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/Ledgerly Shopping Tips.PDB"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(PalmFileWriter::TipsDatabase(tips));
}

// Keys are in capitals while the tests ask with other spellings. QMap keeps them sorted, so EGGS
// comes before MILK whatever the order here.
const QMap<QString, QString> kTips = {
    {QStringLiteral("MILK"), QStringLiteral("Take the carton from the back of the cooler.")},
    {QStringLiteral("MUSTARD"), QStringLiteral("Keeps for months.")},
    {QStringLiteral("EGGS"), QStringLiteral("Look for %quot;fresh%quot;.")},
};

class TipDialogsTest : public AppFixture
{
};

} // namespace

TEST_F(TipDialogsTest, TheTipShowsItsTitleAsGivenAndItsTextInShortLinesOverThePaper)
{
    CShoppingTipDlg dialog(QStringLiteral("milk"), kTips[QStringLiteral("MILK")]);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shopping Tip"));
    // The title and an empty line come first. The tip is broken after "from the ", 25 characters
    // in, and the blank before the break stays in the text.
    EXPECT_EQ(TipText(dialog),
              QStringLiteral("milk\n\nTake the carton from the \nback of the cooler."));
    dialog.show();
    QCoreApplication::processEvents();
    auto* text = DialogBuilder::ControlAs<QPlainTextEdit>(dialog, CShoppingTipDlg::kTextId);
    EXPECT_NE(dialog.focusWidget(), text);
    EXPECT_FALSE(text->textCursor().hasSelection());
    EXPECT_EQ(text->textCursor().position(), 0);

    // The disabled control 1049 shows picture 168 stretched over itself.
    QWidget* background = DialogBuilder::Control(dialog, 1049);
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->isEnabled());
    const QImage shown = background->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Made the size of the grabbed control and in the same pixel format, so that equal coordinates
    // can be compared directly.
    QImage expected(shown.size(), QImage::Format_RGB32);
    CPicture paper;
    ASSERT_TRUE(
        paper.LoadFromResource(expected, 168, QStringLiteral("IMAGE"), Resources::CurrentModule()));
    QPainter painter(&expected);
    paper.Draw(painter, 0, 0, expected.width(), expected.height());
    painter.end();
    // Two points, each three pixels in from opposite corners, tell a picture stretched over the
    // whole control from one that covers just part of it.
    for (const QPoint at : {QPoint(3, 3), QPoint(shown.width() - 4, shown.height() - 4)}) {
        EXPECT_EQ(shown.pixel(at), expected.pixel(at)) << at.x() << "," << at.y();
    }

    // With an empty title the dialog shows "Index" alone, and the text passed in does not appear.
    CShoppingTipDlg index(QString(), QStringLiteral("Anything"));
    EXPECT_EQ(TipText(index), QStringLiteral("Index"));
}

TEST_F(TipDialogsTest, TheTipsListGroupsTheTitlesAndATitleEndsItWithThatTitle)
{
    CShoppingTipsDlg dialog(&kTips);
    QListWidget* list = TipList(dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Lines(*list), (QStringList{"E", "  EGGS", "", "M", "  MILK", "  MUSTARD"}));
    dialog.show();
    // Rows 0 and 3 are the headings "E" and "M", row 2 the blank between the groups. Selecting
    // them must neither close the dialog nor set a title.
    for (int heading : {0, 2, 3}) {
        list->setCurrentRow(heading);
        EXPECT_TRUE(dialog.isVisible()) << heading;
        EXPECT_EQ(dialog.ChosenTitle(), QString());
    }
    // Selecting a title row is enough to accept the dialog, with no button pressed. The title
    // comes back without the two blanks that indent it in the list.
    list->setCurrentRow(4);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenTitle(), QStringLiteral("MILK"));

    // A null map is allowed and gives an empty list.
    CShoppingTipsDlg none(nullptr);
    EXPECT_EQ(TipList(none)->count(), 0);
}

TEST_F(TipDialogsTest, ShoppingTipsShowsTheChosenTipsUntilTheListIsCancelled)
{
    CShopListWnd window;
    window.Data().TipMap() = kTips;
    QStringList shown;
    const auto choose = [](int row) {
        return [row](QDialog& dialog) { TipList(dialog)->setCurrentRow(row); };
    };
    const auto read = [&shown](QDialog& dialog) {
        shown << TipText(dialog).section(u'\n', 0, 0);
        dialog.accept();
    };
    {
        // Steps alternate between list and tip: row 4 opens MILK, row 1 opens EGGS, and the list
        // returns after each. The last step rejects the list, which ends the command; its six rows
        // show that the list is still complete by then.
        ModalDriver script({choose(4), read, choose(1), read, [](QDialog& dialog) {
                                EXPECT_EQ(TipList(dialog)->count(), 6);
                                dialog.reject();
                            }});
        EXPECT_TRUE(window.OnCommand(CommandIds::kShoppingTips));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.Unexpected(), QStringList());
        EXPECT_EQ(shown, (QStringList{"MILK", "EGGS"}));
    }

    // A name without a tip opens nothing; with one, the title as named.
    ModalDriver tip({read});
    window.ShowShoppingTip(QStringLiteral("Bread"));
    window.ShowShoppingTip(QStringLiteral("mustard"));
    // The one step is meant for "mustard". Had "Bread" opened a dialog, it would have used up that
    // step and left the second dialog unexpected.
    EXPECT_EQ(tip.Unexpected(), QStringList());
    EXPECT_EQ(shown.last(), QStringLiteral("mustard"));
}

TEST_F(TipDialogsTest, TheMarkOfAnItemShowsItsTipTitledAsTheItemIsNamed)
{
    WriteStorageFile(SampleLines());
    Start();
    List().Data().TipMap() = kTips;
    CShopItem& milk = *List().Data().ItemList().FindItem(QStringLiteral("Milk"));
    // This spelling differs from both the stored name and the key MILK, so the title seen can come
    // from nothing but the item itself.
    milk.SetName(QStringLiteral("mILK"));
    List().Refresh();
    QStringList titles;
    ModalDriver script({[&titles](QDialog& dialog) {
        titles << TipText(dialog).section(u'\n', 0, 0);
        dialog.accept();
    }});
    const CRect name = milk.GetDescriptionRect();
    List().Tap(name.left + 3, name.top + 2);
    EXPECT_EQ(titles, (QStringList{"mILK"}));
    // The tap that opens the tip must not also mark the item as purchased.
    EXPECT_FALSE(milk.IsPurchased());

    // Without a tip the same place puts the item in the cart.
    CShopItem& bread = *List().Data().ItemList().FindItem(QStringLiteral("Bread"));
    const bool purchased = bread.IsPurchased();
    List().Tap(bread.GetDescriptionRect().left + 3, bread.GetDescriptionRect().top + 2);
    EXPECT_NE(bread.IsPurchased(), purchased);
    // The script's single step went to the milk tip, so a dialog opened by the bread tap would be
    // listed here.
    EXPECT_EQ(script.Unexpected(), QStringList());
}

TEST_F(TipDialogsTest, TheToolsMenuOffersTheTipsWhileTheTipsFileGaveSome)
{
    WriteStorageFile(SampleLines());
    Start();
    QAction* tips = Frame().Action(CommandIds::kShoppingTips);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->text(), QStringLiteral("Shopping &Tips..."));
    Frame().UpdateCommandStates();
    EXPECT_FALSE(tips->isVisible());

    WriteTipsFile({{QStringLiteral("Milk"), QStringLiteral("Keep it cold.")},
                   {QStringLiteral("Olive Oil"), QStringLiteral("Buy it in dark glass.")}});
    // The running program is shut down and started again so that the new tips file is read.
    // Actions found before this belong to the old frame and must be looked up again.
    m_app->ExitInstance();
    m_app.reset();
    Start();
    tips = Frame().Action(CommandIds::kShoppingTips);
    Frame().UpdateCommandStates();
    EXPECT_TRUE(tips->isVisible());
    const QMenu* tools = nullptr;
    for (QObject* holder : tips->associatedObjects()) {
        tools = tools ? tools : qobject_cast<QMenu*>(holder);
    }
    ASSERT_NE(tools, nullptr);
    const QList<QAction*> entries = tools->actions();
    const qsizetype at = entries.indexOf(tips);
    // indexOf gives -1 for a missing entry and 0 for the first; both must stop here, as the next
    // check reads the entry before it.
    ASSERT_GT(at, 0);
    EXPECT_EQ(entries[at - 1], Frame().Action(CommandIds::kSavePreferences));
    // Titles from the file become keys in capitals: "Olive Oil" is found as "OLIVE OIL".
    EXPECT_EQ(List().Data().TipMap().keys(), (QStringList{"MILK", "OLIVE OIL"}));
    EXPECT_TRUE(List().HasShoppingTip(*List().Data().ItemList().FindItem(QStringLiteral("milk"))));

    ModalDriver script({[](QDialog& dialog) {
        EXPECT_EQ(Lines(*TipList(dialog)), (QStringList{"M", "  MILK", "", "O", "  OLIVE OIL"}));
        dialog.reject();
    }});
    tips->trigger();
    EXPECT_TRUE(script.Done());

    m_app->SwitchLanguage(0x040C);
    Frame().BuildCommandBar();
    // Looked up afresh, since the command bar has just been rebuilt in the new language.
    EXPECT_EQ(Frame().Action(CommandIds::kShoppingTips)->text(),
              QStringLiteral("&Conseils d'achat..."));
}
