/*
 * Routes numbered commands through the real frame and checks their effect on the list data, the
 * page layout, the painted image and the message boxes. The tests write a storage file before
 * Start(), since the list under test comes from it. The helpers look at the same list from
 * different sides: Names() reads the entries in list order, RowItem() goes through the laid-out
 * rows, and Closest() and Ink() measure pixels inside rectangles that layout and items report.
 */
#include "AppFixture.h"

#include "platform/ResourceModule.h"
#include "storage/CPreferences.h"
#include "ui/CListLayout.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

QColor ColorOf(COLORREF c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// The sum of the channel differences: 0 for the same colour.
int Distance(const QColor& a, const QColor& b)
{
    // Alpha is left out. The largest result is 765, for black against white: three channels of 255
    // each.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

class ListCommandsTest : public AppFixture
{
protected:
    CShopListData& Data() { return List().Data(); }
    // The entry of row `i` of the page, nullptr for an empty row.
    const CShopItem* RowItem(size_t i)
    {
        // A row number is a place on the page, while row.index is a place in the list, and the two
        // part when items are hidden: with Milk hidden, row 0 holds Eggs, the list's second entry.
        // The row number is not checked, so it must be below the number of rows.
        const CListLayout::Row& row = List().Layout().GetRows()[i];
        return row.index < 0 ? nullptr : ItemAtIndex(Data().ItemList(), row.index);
    }
    CShopItem* Item(const QString& name) { return Data().ItemList().FindItem(name); }
    QStringList Names()
    {
        QStringList names;
        for (const CShopItem& item : Data().ItemList()) {
            names << item.GetName();
        }
        return names;
    }
    static QStringList NumberedLines(int count)
    {
        QStringList lines;
        for (int i = 0; i < count; ++i) {
            // The number is padded to two digits so that text order equals number order: 7 gives
            // "Item 07", whereas an unpadded "Item 10" would sort before "Item 7". This holds for
            // counts up to 100.
            lines << QStringLiteral("\"Item %1\",\"\",1,1.00,0,0,\"\"")
                         .arg(i, 2, 10, QLatin1Char('0'));
        }
        return lines;
    }
    QColor Pixel(int x, int y) { return List().Image().pixelColor(x, y); }
    // The colour in the rectangle closest to `wanted`, as its distance.
    int Closest(const CRect& r, const QColor& wanted)
    {
        // Starts above the largest Distance of 765, so the first pixel always replaces it. An
        // empty rectangle returns 1000. Right and bottom edges are exclusive.
        int closest = 1000;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                closest = std::min(closest, Distance(Pixel(x, y), wanted));
            }
        }
        return closest;
    }
    int Ink(const CRect& r)
    {
        // A pixel counts as soon as it differs at all from the paper colour, so 0 means that the
        // rectangle is entirely blank.
        const QColor paper = ColorOf(Data().Preferences().PaperColor());
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                ink += Pixel(x, y) != paper ? 1 : 0;
            }
        }
        return ink;
    }
    QToolButton* ChooseButton()
    {
        // Null when the toolbar has no widget for the action or the widget is not a tool button,
        // so check the result before use.
        return qobject_cast<QToolButton*>(
            Frame().CommandBar()->widgetForAction(Frame().Action(32789)));
    }
};

} // namespace

TEST_F(ListCommandsTest, TheListCommandsAndTheIgnoredOnesAreEnabled)
{
    WriteStorageFile({});
    Start();
    for (uint32_t id : {32778u, 32780u, 32786u, 32789u, 32804u, 57607u, 10102u}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Frame().CommandState(id).enabled);
    }
    // The ignored commands change nothing.
    Frame().RouteCommand(57607);
    Frame().RouteCommand(10102);
    EXPECT_FALSE(Data().HasUnsavedChanges());
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(ListCommandsTest, ClearListAsksAndRemovesEverythingOnlyOnYes)
{
    WriteStorageFile(SampleLines());
    Start();
    // No goes to the first question and Yes to the second. The third command finds the list empty,
    // and the message count staying at 2 shows that it did not ask.
    boxes.answers = {MsgAnswer::No, MsgAnswer::Yes};
    Frame().RouteCommand(32780);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0], QStringLiteral("Remove all items from the list?"));
    EXPECT_EQ(boxes.buttons[0], MsgButtons::YesNo);
    EXPECT_EQ(Data().ItemList().GetCount(), 12);
    EXPECT_FALSE(Data().HasUnsavedChanges());

    Frame().RouteCommand(32780);
    EXPECT_EQ(Data().ItemList().GetCount(), 0);
    EXPECT_TRUE(Data().HasUnsavedChanges());
    EXPECT_EQ(Data().SaveTimer(), CShopListData::kSaveTimerId);
    EXPECT_EQ(RowItem(0), nullptr);

    // An empty list asks nothing.
    Frame().RouteCommand(32780);
    EXPECT_EQ(boxes.messages.size(), 2);
}

TEST_F(ListCommandsTest, CheckoutStartsThePageAtTheTopOnlyWhenSomethingWasBought)
{
    WriteStorageFile(NumberedLines(40));
    Start();
    // Moves the page off the top first; without that, a TopIndex of 0 after the checkout would
    // prove nothing.
    Frame().RouteCommand(32785);
    const int32_t top = List().Layout().TopIndex();
    ASSERT_GT(top, 0);

    // Nothing is purchased yet, so this checkout must leave position, count and save timer as they
    // were. A timer of 0 means that no save is pending.
    Frame().RouteCommand(32778);
    EXPECT_EQ(List().Layout().TopIndex(), top);
    EXPECT_EQ(Data().SaveTimer(), 0u);
    EXPECT_EQ(Data().ItemList().GetCount(), 40);

    Item(QStringLiteral("Item 33"))->SetPurchased(true);
    Frame().RouteCommand(32778);
    EXPECT_EQ(List().Layout().TopIndex(), 0);
    EXPECT_EQ(Data().ItemList().GetCount(), 39);
    EXPECT_EQ(RowItem(0)->GetName(), QStringLiteral("Item 00"));
    EXPECT_EQ(Data().SaveTimer(), CShopListData::kSaveTimerId);
}

TEST_F(ListCommandsTest, HideShowExplainsTheButtonWhenTheCartIsEmpty)
{
    WriteStorageFile({QStringLiteral("\"Milk\",\"\",1,1.00,0,0,\"\""),
                      QStringLiteral("\"Eggs\",\"\",1,1.00,0,0,\"\"")});
    Start();
    Frame().RouteCommand(32804);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0], Resources::LoadString(104));
    EXPECT_TRUE(
        boxes.messages[0].startsWith(QStringLiteral("This button will hide or show items")));
    EXPECT_FALSE(Data().Preferences().HidePurchased());

    // With one purchased item there is something to hide, so the same command now flips the
    // preference and the message count stays at 1.
    Item(QStringLiteral("Milk"))->SetPurchased(true);
    Frame().RouteCommand(32804);
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(Data().Preferences().HidePurchased());
    EXPECT_EQ(RowItem(0)->GetName(), QStringLiteral("Eggs"));
    EXPECT_EQ(RowItem(1), nullptr);
    Frame().RouteCommand(32804);
    EXPECT_FALSE(Data().Preferences().HidePurchased());
}

TEST_F(ListCommandsTest, SortItemsOrdersTheListAndStartsAtTheTop)
{
    QStringList lines = NumberedLines(40);
    // The file begins with Item 39, so Item 00 can only come first through the sort.
    std::reverse(lines.begin(), lines.end());
    WriteStorageFile(lines);
    Start();
    Frame().RouteCommand(32785);
    ASSERT_GT(List().Layout().TopIndex(), 0);
    Frame().RouteCommand(32786);
    EXPECT_EQ(List().Layout().TopIndex(), 0);
    EXPECT_EQ(Names().front(), QStringLiteral("Item 00"));
    EXPECT_EQ(Names().back(), QStringLiteral("Item 39"));
    EXPECT_EQ(RowItem(0)->GetName(), QStringLiteral("Item 00"));
}

TEST_F(ListCommandsTest, ChoosingShowsTheCatalogueGreyWithUnitPricesAndMarksItsToolButton)
{
    // Only Milk has a quantity above 0, and its sixth field marks it purchased. Eggs and Bread are
    // catalogue entries that appear while choosing and drop out of the list afterwards.
    WriteStorageFile({QStringLiteral("\"Milk\",\"gal\",1,3.19,0,1,\"+*(03)+Dairy+\""),
                      QStringLiteral("\"Eggs\",\"doz\",0,1.99,0,0,\"+*(03)+Dairy+\""),
                      QStringLiteral("\"Bread\",\"\",0,2.49,0,0,\"+*(07)+\"")});
    Start();
    // Set directly on the preferences and not by a command, hence the explicit refresh.
    Data().Preferences().SetHidePurchased(true);
    List().Refresh();
    QToolButton* button = ChooseButton();
    ASSERT_NE(button, nullptr);
    // Kept for two comparisons: the button must look different while choosing and exactly like
    // this again afterwards.
    const QImage plainButton = button->grab().toImage();
    const CListLayout::Metrics& m = List().Layout().GetMetrics();
    // The strip right of the category title and above the paper. It is blank in the normal view
    // and painted only while choosing.
    const CRect header{List().Layout().GetCategoryTitle().right + 2, m.binderHeight,
                       List().Layout().GetPaper().right - m.letterWidth,
                       List().Layout().GetPaper().top - 1};
    EXPECT_EQ(Ink(header), 0);

    Frame().RouteCommand(32789);
    ASSERT_TRUE(Data().IsChoosing());
    EXPECT_EQ(Names(), (QStringList{"Bread", "Eggs", "Milk"}));
    // The purchased Milk is shown although HidePurchased is on.
    ASSERT_NE(RowItem(2), nullptr);
    EXPECT_EQ(RowItem(2)->GetName(), QStringLiteral("Milk"));
    const COLORREF grey = Data().Preferences().BackgroundShade();
    const COLORREF ink = Data().Preferences().DescriptionColor();
    // Bread, with quantity 0, has a pixel near the grey and none within 150 of the description
    // colour; Milk, with quantity 1, comes within 60 of that colour.
    EXPECT_LT(Closest(RowItem(0)->GetDescriptionRect(), ColorOf(grey)), 30);
    EXPECT_GT(Closest(RowItem(0)->GetDescriptionRect(), ColorOf(ink)), 150);
    EXPECT_LT(Closest(RowItem(2)->GetDescriptionRect(), ColorOf(ink)), 60);
    EXPECT_GT(Ink(header), 0);
    EXPECT_GT(Ink(RowItem(0)->GetPriceRect()), 0);

    const CCommandState state = Frame().CommandState(32789);
    EXPECT_EQ(state.check, CCommandState::kIndeterminate);
    EXPECT_FALSE(button->isChecked());
    const QImage choosingButton = button->grab().toImage();
    EXPECT_NE(choosingButton, plainButton);
    // The picture stands on a checkerboard of white and the button face.
    const QImage icon = Frame().Action(32789)->icon().pixmap(16, 16).toImage();
    // Setting the alpha bits on the pixel leaves only red, green and blue to compare with the
    // opaque qRgb value.
    EXPECT_EQ(icon.pixel(0, 0) | 0xFF000000u, qRgb(255, 255, 255));
    EXPECT_EQ(icon.pixel(1, 0) | 0xFF000000u, qRgb(192, 192, 192));

    Frame().RouteCommand(32789);
    EXPECT_FALSE(Data().IsChoosing());
    EXPECT_EQ(Names(), QStringList{"Milk"});
    EXPECT_EQ(Frame().CommandState(32789).check, CCommandState::kUnchecked);
    EXPECT_EQ(button->grab().toImage(), plainButton);
    EXPECT_EQ(Ink(header), 0);
}

TEST_F(ListCommandsTest, WhileChoosingEveryEntryOfACategoryCounts)
{
    WriteStorageFile({QStringLiteral("\"Milk\",\"gal\",2,1.00,0,0,\"+*(03)+Dairy+\""),
                      QStringLiteral("\"Cream\",\"\",0,1.00,0,0,\"+*(03)+Dairy+\""),
                      QStringLiteral("\"Soap\",\"\",0,1.00,0,0,\"+*(12)+\"")});
    Start();
    struct Case
    {
        QString category;
        int32_t off;
        int32_t on;
    };
    // Normally only Milk counts, as one entry despite its quantity of 2, so Dairy and * both give
    // 1. While choosing, Cream brings Dairy to 2 and Soap brings * to 3.
    const Case cases[] = {{"Dairy", 1, 2}, {"", 0, 1}, {"*", 1, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(CountInCategory(List().Source(), c.category), c.off) << c.category.toStdString();
    }
    Frame().RouteCommand(32789);
    ASSERT_TRUE(Data().IsChoosing());
    for (const Case& c : cases) {
        EXPECT_EQ(CountInCategory(List().Source(), c.category), c.on) << c.category.toStdString();
    }
}

TEST_F(ListCommandsTest, TheListWindowsCloseWritesTheListAndEmptiesIt)
{
    WriteStorageFile(SampleLines());
    Start();
    // With the loaded file gone, the text read at the end can only come from the close.
    QFile::remove(SampleStoragePath());
    List().close();
    // The items are gone from memory yet present in the file, so the close has to write before it
    // empties the list.
    EXPECT_EQ(Data().ItemList().GetCount(), 0);
    EXPECT_TRUE(StorageText().contains(QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,0,")));
}
