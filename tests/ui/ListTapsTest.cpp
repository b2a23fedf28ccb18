/*
 * Clicks on points of the drawn list page and checks what each zone answers. Points are taken from
 * the rectangles that the layout and the items report, and a click is judged by the item's state,
 * the area repainted, the sound, the commands routed and the dialogs or menus opened. Menus are
 * answered by a function that a test installs before the click and that returns the chosen
 * command, or 0 for none. After a direct change to the data a test calls Refresh, so that the
 * rectangles fit the page again. A second fixture covers a list that is read again while a box or
 * menu is open.
 */
#include "TapFixture.h"

#include "storage/CatalogueKeys.h"

#include <QImage>

#include <vector>

namespace {

class ListTapsTest : public TapFixture
{
protected:
    void SetUp() override
    {
        TapFixture::SetUp();
        // The tests of this fixture begin with the 12 sample items already drawn, so the
        // rectangles can be used straight away.
        StartOn(SampleLines());
    }

    // What the list window shows where it is repainted: the rendering's image.
    QImage Shown() { return List().Image().copy(); }

    // The area in which two pictures differ.
    static QRegion Changed(const QImage& before, const QImage& after)
    {
        // Both images are walked by the size of the first, so they must be equally large. Each
        // differing pixel is added as a square of its own, which makes the region exact.
        QRegion changed;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    changed += QRect(x, y, 1, 1);
                }
            }
        }
        return changed;
    }

    // Reads the catalogue in the registry, which a location choice updates without waiting for the
    // storage file.
    static QString StoredCategories(const QString& name)
    {
        const CQvRegistry items(HKEY_LOCAL_MACHINE, CatalogueKeys::kItems);
        return CQvRegistry::Child(items.GetKey(), name)
            .ReadString(CatalogueKeys::kItemCategories, nullptr)
            .ToQString();
    }

    // Every pending save done now.
    void SaveNow()
    {
        // Fails when no save is pending, so calling this helper also checks that the action before
        // it scheduled one.
        ASSERT_NE(List().Data().SaveTimer(), 0u);
        List().Data().OnSaveTimer();
    }
};

TEST_F(ListTapsTest, ANameTapPutsTheItemInTheCartAndRepaintsOnlyItsCellAndTheFooter)
{
    CShopItem& milk = Item(QStringLiteral("Milk"));
    // The cell and the footer are copied before the click, so the repainted area is compared with
    // where they were drawn.
    const CRect cell = milk.GetDescriptionRect();
    const CRect footer = List().Layout().GetFooter();
    const QImage before = Shown();

    Click(Centre(cell));
    EXPECT_TRUE(milk.IsPurchased());
    EXPECT_EQ(sounds, QStringList{"Pop"});
    EXPECT_EQ(Painted(), Areas({cell, footer}));
    // The strike-through and the cart total are all that changed.
    const QRegion changed = Changed(before, Shown());
    // Needed next to the following check, which an unchanged picture would pass as well.
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE((changed - Areas({cell, footer})).isEmpty());
    EXPECT_TRUE(List().Data().HasUnsavedChanges());

    SaveNow();
    // The last two numbers are the coupon mark and the purchased mark: "0,1" is in the cart
    // without a coupon, and the second tap below brings it back to "0,0".
    EXPECT_TRUE(StorageText().contains(QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,1,")));

    Click(Centre(cell));
    EXPECT_FALSE(milk.IsPurchased());
    EXPECT_EQ(sounds, (QStringList{"Pop", "Erase"}));
    SaveNow();
    EXPECT_TRUE(StorageText().contains(QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,0,")));
}

TEST_F(ListTapsTest, BesideAShortNameUpToTheNextColumnAClickTakesTheName)
{
    // Tips are looked up by the item's name in capitals. Milk gets one so that the tip mark exists
    // for the later part of the test.
    List().Data().TipMap().insert(QStringLiteral("MILK"), QStringLiteral("Check the date."));
    List().Refresh();
    Settle();
    CShopItem& milk = Item(QStringLiteral("Milk"));
    const CRect name = milk.GetDescriptionRect();
    const CRect footer = List().Layout().GetFooter();
    const int32_t columnRight = List().Layout().GetColumns().description.right;
    // The test needs room between the end of the name and the column's edge, or the three points
    // below would not be distinct.
    ASSERT_LT(name.right + 10, columnRight);
    const QImage before = Shown();

    // The first pixel past the name, the middle of the gap and the column's last pixel. With y at
    // the name's bottom edge, the borders are tried as well.
    for (const int32_t x : {name.right + 1, (name.right + columnRight) / 2, columnRight}) {
        SCOPED_TRACE(x);
        Click({x, name.bottom});
        EXPECT_TRUE(milk.IsPurchased());
        // The cell painted is the name's own, struck through as by a tap on it.
        EXPECT_EQ(Painted(), Areas({name, footer}));
        // The picture after a click beside the name is kept, the click is undone, and a click on
        // the name itself must then give the same picture.
        const QImage beside = Shown();
        Click(Centre(name));
        ASSERT_FALSE(milk.IsPurchased());
        EXPECT_EQ(Shown(), before);
        Click(Centre(name));
        EXPECT_EQ(Shown(), beside);
        Click(Centre(name));
        Settle();
    }
    // Each of the three passes marks the item twice, once beside the name and once on it, and
    // unmarks it twice with another sound.
    EXPECT_EQ(sounds.count(QStringLiteral("Pop")), 6);

    // The other zones of the row answer as before.
    sounds.clear();
    int menus = 0;
    AnswerMenus([&menus](QMenu&, const QPoint&) {
        ++menus;
        return 0u;
    });
    const CRect location = milk.GetLocationRect();
    // The coupon's left edge is the nearest point of the next zone, which must not be taken for
    // the name.
    Click({milk.GetCouponRect().left, Centre(milk.GetCouponRect()).y()});
    EXPECT_TRUE(milk.IsCoupon());
    EXPECT_EQ(sounds, QStringList{"CashReg"});
    Click(Centre(milk.GetPriceRect()));
    // These two points lie on the halves of the tip mark, the first at the left end of the name
    // and the second at the right end of the location. Each opens a tip dialog, which accounts for
    // the two QDialog entries after the price's CListItemDlg.
    Click({name.left + 3, name.top + 2});
    Click({location.right - 3, location.top + 2});
    // The Shopping Tip dialog has no meta-object of its own.
    EXPECT_EQ(DialogsCancelled(), (QStringList{"CListItemDlg", "QDialog", "QDialog"}));
    // The left part of the location cell is outside the mark and opens the location menu.
    Click({location.left + 1, location.top + 2});
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(milk.IsPurchased());
}

TEST_F(ListTapsTest, TheSecondPressOfADoubleClickIsNoTap)
{
    CShopItem& milk = Item(QStringLiteral("Milk"));
    // Qt reports the second press as a double-click event. Were it taken for a tap too, Milk would
    // be unmarked again and a second sound would follow.
    DoubleClick(Centre(milk.GetDescriptionRect()));
    EXPECT_TRUE(milk.IsPurchased());
    EXPECT_EQ(sounds, QStringList{"Pop"});
    // Two clicks apart are two taps.
    Click(Centre(milk.GetDescriptionRect()));
    EXPECT_FALSE(milk.IsPurchased());
}

TEST_F(ListTapsTest, ACouponTapMarksTheCouponWithTheCashRegister)
{
    CShopItem& milk = Item(QStringLiteral("Milk"));
    const CRect cell = milk.GetCouponRect();
    Click(Centre(cell));
    EXPECT_TRUE(milk.IsCoupon());
    EXPECT_FALSE(milk.IsPurchased());
    EXPECT_EQ(sounds, QStringList{"CashReg"});
    // The footer is not repainted here, unlike after a name tap: the coupon mark alone does not
    // change what it shows.
    EXPECT_EQ(Painted(), Areas({cell}));
    SaveNow();
    EXPECT_TRUE(StorageText().contains(QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,1,0,")));
}

TEST_F(ListTapsTest, QuantityAndPriceTapsOpenTheItemAndChangeNothingThemselves)
{
    CShopItem& milk = Item(QStringLiteral("Milk"));
    // The list holds copies of both rectangles, made before the first click.
    for (const CRect& cell : {milk.GetQuantityRect(), milk.GetPriceRect()}) {
        Click(Centre(cell));
    }
    EXPECT_EQ(DialogsCancelled(), (QStringList{"CListItemDlg", "CListItemDlg"}));
    EXPECT_FALSE(milk.IsPurchased());
    EXPECT_FALSE(milk.IsCoupon());
    EXPECT_FLOAT_EQ(milk.GetQuantity(), 1.0f);
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_TRUE(routed.empty());
}

TEST_F(ListTapsTest, TheHalvesOfTheTipMarkShowTheTipInsteadOfTheCell)
{
    List().Data().TipMap().insert(QStringLiteral("MILK"), QStringLiteral("Check the date."));
    List().Refresh();
    CShopItem& milk = Item(QStringLiteral("Milk"));
    const CRect name = milk.GetDescriptionRect();
    const CRect location = milk.GetLocationRect();
    // Points 3 pixels in from the border between location and name, one on each side. A normal
    // answer there would mark the item or open the location menu.
    Click({name.left + 3, name.top + 2});
    Click({location.right - 3, location.top + 2});
    EXPECT_FALSE(milk.IsPurchased());
    EXPECT_TRUE(sounds.isEmpty());
    // A save is pending after the tips were shown, although no item was changed.
    EXPECT_NE(List().Data().SaveTimer(), 0u);
    // Beyond the mark the cells answer as usual.
    Click({name.left + 12, name.top + 2});
    EXPECT_TRUE(milk.IsPurchased());
}

TEST_F(ListTapsTest, WithHidePurchasedATappedItemLeavesAndTheNextTakesItsRow)
{
    // Changing the preference does not redraw the page, hence the Refresh.
    List().Data().Preferences().SetHidePurchased(true);
    List().Refresh();
    ASSERT_EQ(RowName(0), QStringLiteral("Milk"));
    // The point is kept and not worked out again: the second click must land on whichever item has
    // moved up to this place.
    const QPoint firstName = Centre(Item(QStringLiteral("Milk")).GetDescriptionRect());
    const QString second = RowName(1);

    Click(firstName);
    EXPECT_TRUE(Item(QStringLiteral("Milk")).IsPurchased());
    EXPECT_EQ(RowName(0), second);
    // The whole page moved up.
    EXPECT_EQ(Painted(), QRegion(List().rect()));

    // Clicking on as the rows move takes one item after the other.
    Click(firstName);
    EXPECT_TRUE(Item(second).IsPurchased());
    EXPECT_EQ(sounds, (QStringList{"Pop", "Pop"}));
    SaveNow();
    const QString text = StorageText();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,1,")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"%1\",").arg(second)));
    // Hidden items only leave the page. They are still on the list and in the file, marked as
    // purchased.
    EXPECT_EQ(List().Data().ItemList().GetCount(), 12);
}

TEST_F(ListTapsTest, WhileChoosingQuantityTapsStepAndNameTapsPickOrDrop)
{
    CShopItem& milk = Item(QStringLiteral("Milk"));
    // In this mode a quantity tap changes the number in place instead of opening the item's
    // dialog, and a name tap picks the item instead of marking it as purchased.
    List().Data().SetChoosing(true);
    List().Refresh();
    struct Case
    {
        const char* what;
        float before;
        bool onName;
        bool leftHalf;
        float after;
    };
    // A quantity tap steps by one and stops at 0: from 0.5 the left half gives 0 and the right
    // half 1.5. A name tap goes by whether the item is picked: 0 becomes 1, and anything above,
    // such as 2, becomes 0.
    const std::vector<Case> cases = {
        {"left of the centre", 0.5f, false, true, 0.0f},
        {"right of the centre", 0.5f, false, false, 1.5f},
        {"left, above one", 2.5f, false, true, 1.5f},
        {"left at zero", 0.0f, false, true, 0.0f},
        {"name, unpicked", 0.0f, true, false, 1.0f},
        {"name, picked", 2.0f, true, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        milk.SetQuantity(c.before);
        List().Refresh();
        Settle();
        const CRect quantity = milk.GetQuantityRect();
        const int32_t centre = (quantity.left + quantity.right) / 2;
        // The centre pixel belongs to the right half, so centre - 1 is the last point that steps
        // down. Testing at the boundary catches a shift by one pixel.
        const QPoint at = c.onName ? Centre(milk.GetDescriptionRect())
                                   : QPoint(c.leftHalf ? centre - 1 : centre, quantity.top + 2);
        Click(at);
        EXPECT_FLOAT_EQ(milk.GetQuantity(), c.after);
        EXPECT_FALSE(milk.IsPurchased());
        // Quantity, name and price are repainted along with the footer even when the number stays
        // the same, as in the step from 0 to 0.
        EXPECT_EQ(Painted(), Areas({milk.GetQuantityRect(), milk.GetDescriptionRect(),
                                    milk.GetPriceRect(), List().Layout().GetFooter()}));
    }
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_TRUE(List().Data().HasUnsavedChanges());
}

TEST_F(ListTapsTest, ColumnTitlesSortAndASecondTapReverses)
{
    CPreferences& preferences = List().Data().Preferences();
    const CListLayout& layout = List().Layout();
    struct Step
    {
        const CRect& title;
        int32_t column;
        bool ascending;
    };
    // The order of the steps matters. The second tap on the price reverses it to descending, and
    // the description after it must start ascending again instead of inheriting that direction.
    for (const Step& step :
         {Step{layout.GetPriceTitle(), CPreferences::SortPrice, true},
          Step{layout.GetPriceTitle(), CPreferences::SortPrice, false},
          Step{layout.GetDescriptionTitle(), CPreferences::SortDescription, true},
          Step{layout.GetLocTitle(), CPreferences::SortLoc, true},
          Step{layout.GetCpnTitle(), CPreferences::SortCpn, true}}) {
        Click(Centre(step.title));
        EXPECT_EQ(preferences.SortColumn(), step.column);
        EXPECT_EQ(preferences.SortAscending(), step.ascending);
    }
    // Every one of the five taps also goes out as the same command, whichever column was hit.
    EXPECT_EQ(routed, std::vector<uint32_t>(5, 32786));
}

TEST_F(ListTapsTest, TheEmptyRowsAddAnItemUnlessChoosing)
{
    const CRect empty = List().Layout().GetEmptyRows();
    Click(Centre(empty));
    // The same command as Add Item in the menu.
    EXPECT_EQ(routed, std::vector<uint32_t>{32783});
    List().Data().SetChoosing(true);
    List().Refresh();
    // The empty rows are asked for again, since the page was laid out anew for choosing.
    Click(Centre(List().Layout().GetEmptyRows()));
    // Still the one command from before, so the second click routed nothing.
    EXPECT_EQ(routed, std::vector<uint32_t>{32783});
    // Nothing there: the binder and the footer.
    Click({3, 3});
    Click(Centre(List().Layout().GetFooter()));
    EXPECT_EQ(routed, std::vector<uint32_t>{32783});
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(ListTapsTest, TheCategoryMenuCountsItsEntriesAndShowsAnAmpersand)
{
    CShopListData& data = List().Data();
    data.AddItemCategories(QStringLiteral("+Fish & Chips+"));
    // Cheese is now in two categories and is counted in both.
    Item(QStringLiteral("Cheese")).SetCategories(QStringLiteral("+Fish & Chips+Dairy+"));
    Item(QStringLiteral("Milk")).SetQuantity(0.0f);
    QStringList lines;
    QPoint openedAt;
    AnswerMenus([&](QMenu& menu, const QPoint& at) {
        lines = MenuLines(menu);
        openedAt = at;
        // The commands run from 7150 for all items through the sorted categories, so 7152 is the
        // second one, Dairy.
        return 7152u;
    });
    const CRect title = List().Layout().GetCategoryTitle();
    Click(Centre(title));

    // Milk, of quantity 0, counts nowhere; Pasta, Coffee and Cereal have no category.
    EXPECT_EQ(lines, (QStringList{"All Items (11) 7150", "Bakery (1) 7151", "Dairy (3) 7152",
                                  "Fish && Chips (1) 7153", "Household (2) 7154",
                                  "Produce (2) 7155", "---", "No Category (3) 7350"}));
    // The menu opens at the bottom right corner of the title, in screen coordinates.
    EXPECT_EQ(openedAt, List().mapToGlobal(QPoint(title.right, title.bottom)));
    EXPECT_EQ(data.CurrentCategory(), QStringLiteral("Dairy"));
    // The choice is stored at once, without waiting for a save of the list.
    EXPECT_EQ(CQvRegistry(HKEY_LOCAL_MACHINE, CatalogueKeys::kCategories)
                  .ReadString(CatalogueKeys::kLastCategory, nullptr)
                  .ToQString(),
              QStringLiteral("Dairy"));
    EXPECT_EQ(RowName(0), QStringLiteral("Milk"));
    EXPECT_EQ(List().Layout().GetCaption(), QStringLiteral("Dairy "));
    EXPECT_EQ(routed, std::vector<uint32_t>{7152});

    // The menu's last entry, and its first.
    for (uint32_t command : {7350u, 7150u}) {
        AnswerMenus([command](QMenu&, const QPoint&) { return command; });
        Click(Centre(List().Layout().GetCategoryTitle()));
    }
    EXPECT_EQ(data.CurrentCategory(), QStringLiteral("*"));
    AnswerMenus([](QMenu&, const QPoint&) { return 7350u; });
    Click(Centre(List().Layout().GetCategoryTitle()));
    // The empty string stands for items without a category, as opposed to "*" for all of them.
    EXPECT_EQ(data.CurrentCategory(), QString());
    EXPECT_EQ(RowName(0), QStringLiteral("Coffee"));
    // Numbers past the category list, and a menu closed without a choice, change nothing.
    for (uint32_t command : {7160u, 0u}) {
        // The five categories end at 7155, so 7160 names none of them and must be ignored instead
        // of being used as an index.
        AnswerMenus([command](QMenu&, const QPoint&) { return command; });
        Click(Centre(List().Layout().GetCategoryTitle()));
        EXPECT_EQ(data.CurrentCategory(), QString());
    }
}

TEST_F(ListTapsTest, WhileChoosingTheCategoryMenuCountsEveryEntry)
{
    Item(QStringLiteral("Milk")).SetQuantity(0.0f);
    List().Data().SetChoosing(true);
    List().Refresh();
    QStringList lines;
    AnswerMenus([&](QMenu& menu, const QPoint&) {
        lines = MenuLines(menu);
        return 0u;
    });
    Click(Centre(List().Layout().GetCategoryTitle()));
    ASSERT_FALSE(lines.isEmpty());
    // Milk has quantity 0 but is counted while choosing, since any entry can be picked then: 12 in
    // all, where the menu outside this mode leaves it out.
    EXPECT_EQ(lines.front(), QStringLiteral("All Items (12) 7150"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Dairy (4) 7152")));
}

TEST_F(ListTapsTest, TheLocationMenuOffersAislesAndTheNamedLocationsInOrder)
{
    for (const char* name : {"Deli", "bakery"}) {
        // Constructing the object is enough to create the key that the menu then lists.
        CQvRegistry(HKEY_LOCAL_MACHINE,
                    CatalogueKeys::kLocations + QLatin1Char('\\') + QLatin1String(name));
    }
    CShopItem& milk = Item(QStringLiteral("Milk"));
    QStringList lines;
    AnswerMenus([&](QMenu& menu, const QPoint&) {
        lines = MenuLines(menu);
        // The names are sorted without regard to case; by character codes the capital D would come
        // before the small b.
        return 7681u; // DE: Deli, enumerated after bakery
    });
    Click({milk.GetLocationRect().left + 1, milk.GetLocationRect().top + 2});

    QStringList expected;
    for (int aisle = 1; aisle <= 10; ++aisle) {
        // An aisle's command is 7649 plus its number: aisle 1 is 7650 and aisle 30 is 7679, right
        // before the first named location at 7680.
        expected << QStringLiteral("%1 %2").arg(aisle, 2, 10, QLatin1Char('0')).arg(7649 + aisle);
    }
    expected << "---"
             << "Clear 7683"
             << "Name >"
             << "  BA 7680"
             << "  DE 7681"
             << "  ---"
             << "  ... 7682"
             << "... >";
    // The further aisles sit in submenus, each opened from the end of the one before, and two more
    // spaces of indent stand for each level.
    for (int aisle = 11; aisle <= 20; ++aisle) {
        expected << QStringLiteral("  %1 %2").arg(aisle).arg(7649 + aisle);
    }
    expected << "  ... >";
    for (int aisle = 21; aisle <= 30; ++aisle) {
        expected << QStringLiteral("    %1 %2").arg(aisle).arg(7649 + aisle);
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(milk.GetLocation(QStringLiteral("*")), QStringLiteral("DE"));
    EXPECT_TRUE(List().Data().HasUnsavedChanges());
    // A named location is stored by its first two letters in capitals, in brackets after the "*"
    // entry.
    EXPECT_EQ(StoredCategories(QStringLiteral("Milk")), QStringLiteral("+*(DE)+Dairy+"));

    struct Step
    {
        uint32_t command;
        const char* location;
    };
    // 7672 - 7649 = 23 and 7654 - 7649 = 5, stored with two digits as "05". Clear leaves two
    // blanks, so a location keeps its width of two characters.
    for (const Step& step : {Step{7672, "23"}, Step{7683, "  "}, Step{7654, "05"}}) {
        AnswerMenus([&step](QMenu&, const QPoint&) { return step.command; });
        Click({milk.GetLocationRect().left + 1, milk.GetLocationRect().top + 2});
        EXPECT_EQ(milk.GetLocation(QStringLiteral("*")), QLatin1String(step.location));
    }

    // "..." after the names opens their editor, changing nothing here.
    routed.clear();
    AnswerMenus([](QMenu&, const QPoint&) { return 7682u; });
    Click({milk.GetLocationRect().left + 1, milk.GetLocationRect().top + 2});
    // The menu command is followed by 32802, which opens the editor of the locations; the item
    // keeps its "05".
    EXPECT_EQ(routed, (std::vector<uint32_t>{7682, 32802}));
    EXPECT_EQ(milk.GetLocation(QStringLiteral("*")), QStringLiteral("05"));
}

TEST_F(ListTapsTest, ALocationChosenInACategoryIsTheItemsLocationThere)
{
    // 7660 - 7649 is aisle 11.
    AnswerMenus([](QMenu&, const QPoint&) { return 7660u; });
    List().Data().SetCurrentCategory(QStringLiteral("Dairy"));
    List().Refresh();
    CShopItem& milk = Item(QStringLiteral("Milk"));
    Click({milk.GetLocationRect().left + 1, milk.GetLocationRect().top + 2});
    EXPECT_EQ(milk.GetLocation(QStringLiteral("Dairy")), QStringLiteral("11"));
    // The general location under "*" is kept. An item can thus have one location for all items and
    // another within a category, and the current category decides which one is set.
    EXPECT_EQ(milk.GetLocation(QStringLiteral("*")), QStringLiteral("03"));
    EXPECT_EQ(StoredCategories(QStringLiteral("Milk")), QStringLiteral("+*(03)+Dairy(11)+"));
    SaveNow();
    EXPECT_TRUE(StorageText().contains(
        QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,0,\"+*(03)+Dairy(11)+\"")));
}

} // namespace

namespace {

// Covers input that arrives while the list is being replaced, when a point or an item noted
// earlier may belong to the old list.
class ListReloadTest : public TapFixture
{
protected:
    void SetUp() override
    {
        TapFixture::SetUp();
        StartOn(SampleLines());
    }
};

TEST_F(ListReloadTest, ATapWhileAReloadShowsABoxReachesNoItemOfEitherList)
{
    // Noted from the old page, as a user would aim at what is still on the screen.
    const QPoint milkName = Centre(Item(QStringLiteral("Milk")).GetDescriptionRect());
    // The file read again stops at its second line, and says so in a box.
    WriteStorageFile({QStringLiteral("\"Soup\",\"\",1,0.99,0,0,\"\""),
                      QStringLiteral("\"Salt\",\"\",5000,0.99,0,0,\"\"")});
    boxes.Clear();
    // The click comes while ReloadList is still running, between the old list and the drawing of
    // the new one.
    boxes.whileShown = [&] { Click(milkName); };
    List().Data().ReloadList();
    // Removed again so that a later box does not repeat the click.
    boxes.whileShown = nullptr;

    ASSERT_EQ(boxes.messages.size(), 1);
    ASSERT_EQ(List().Data().ItemList().GetCount(), 1);
    CShopItem& soup = Item(QStringLiteral("Soup"));
    EXPECT_FALSE(soup.IsPurchased());
    // No sound means that the click was dropped and not held back for the new list.
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_FALSE(List().Data().HasUnsavedChanges());

    // Once the reload has drawn the new list, the same place is Soup's name.
    Click(milkName);
    EXPECT_TRUE(soup.IsPurchased());
    EXPECT_EQ(sounds, QStringList{"Pop"});
}

TEST_F(ListReloadTest, ALocationChosenAfterTheListWasReadAgainGoesToNoOtherItem)
{
    const CRect milkLocation = Item(QStringLiteral("Milk")).GetLocationRect();
    // The list is replaced inside the menu's answer, so the item that the menu was opened for no
    // longer exists when the choice comes back.
    AnswerMenus([this](QMenu&, const QPoint&) {
        // Another program replaced the file while the menu was open.
        WriteStorageFile({QStringLiteral("\"Soup\",\"\",1,0.99,0,0,\"+*(07)+\"")});
        List().Data().ReloadList();
        return 7654u;
    });
    Click({milkLocation.left + 1, milkLocation.top + 2});
    ASSERT_EQ(List().Data().ItemList().GetCount(), 1);
    // The chosen command stands for aisle 05. Soup now occupies Milk's place, but must keep the 07
    // from its file.
    EXPECT_EQ(Item(QStringLiteral("Soup")).GetLocation(QStringLiteral("*")), QStringLiteral("07"));
    EXPECT_FALSE(List().Data().HasUnsavedChanges());
}

} // namespace
