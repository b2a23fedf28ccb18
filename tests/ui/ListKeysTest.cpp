/*
 * Feeds letters, keys and wheel turns to the list window and checks the index of its top row, the
 * sounds, the routed commands and the painted area. SetUp loads a list long enough to page
 * through. A test may first place the top row through the layout and refresh; the input then goes
 * to the window, and Top() reads the outcome back from that layout.
 */
#include "TapFixture.h"

#include <QWheelEvent>

#include <vector>

namespace {

// Thirty items, Milk at index 2 and mustard at 7 with one more M in Dairy.
QStringList ThirtyItems()
{
    QStringList lines;
    for (int i = 0; i < 30; ++i) {
        QString name = QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0'));
        QString categories;
        if (i == 2) {
            name = QStringLiteral("Milk");
        } else if (i == 7) {
            name = QStringLiteral("mustard");
        } else if (i == 12) {
            name = QStringLiteral("Mozzarella");
            categories = QStringLiteral("+Dairy+");
        }
        // Index 12 gives "Mozzarella","",1,1.00,0,0,"+Dairy+". The plain items are named like Item
        // 05, so a jump to M has three targets.
        lines << QStringLiteral("\"%1\",\"\",1,1.00,0,0,\"%2\"").arg(name, categories);
    }
    return lines;
}

class ListKeysTest : public TapFixture
{
protected:
    void SetUp() override
    {
        TapFixture::SetUp();
        StartOn(ThirtyItems());
        List().setFocus();
        // A fatal failure in SetUp keeps the test body from running, so the page steps are not
        // tried with tiny pages.
        ASSERT_GT(List().Layout().RowsPerPage(), 2);
    }

    int32_t Top() { return List().Layout().TopIndex(); }

    void Wheel(int delta)
    {
        // A delta of 120 is one notch of a common wheel; a negative one moves the list down.
        const QPointF at(20, 60);
        QWheelEvent event(at, List().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&List(), &event);
    }
};

TEST_F(ListKeysTest, TheLetterJumpGoesToTheNextNameWithTheLetterAndWrapsAround)
{
    List().Layout().SetTopIndex(2);
    List().Refresh();
    Settle();
    Type('m');
    EXPECT_EQ(Top(), 7); // mustard: letter case does not matter
    EXPECT_FALSE(Painted().isEmpty());
    Type('M');
    EXPECT_EQ(Top(), 12);
    Type('m');
    EXPECT_EQ(Top(), 2);

    // Only the current category's names count; a jump that lands where it
    // started draws nothing.
    List().Data().SetCurrentCategory(QStringLiteral("Dairy"));
    List().Layout().SetTopIndex(12);
    List().Refresh();
    Settle();
    Type('m');
    // The top index still counts in the whole list, so Mozzarella stays 12 although it is the sole
    // Dairy item.
    EXPECT_EQ(Top(), 12);
    EXPECT_TRUE(Painted().isEmpty());
    Type('x');
    EXPECT_EQ(Top(), 12);
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(ListKeysTest, PageAndArrowKeysMoveThePageAndTheRows)
{
    const int32_t rows = List().Layout().RowsPerPage();
    struct Step
    {
        Qt::Key key;
        int32_t top;
        bool turnsPage;
    };
    // With 10 rows to a page the top runs 10, 20, 19, 20, 10, 0 and then stays. A Left that cannot
    // turn the page is silent.
    const std::vector<Step> steps = {
        {Qt::Key_PageDown, rows, true},    {Qt::Key_Right, 2 * rows, true},
        {Qt::Key_Up, 2 * rows - 1, false}, {Qt::Key_Down, 2 * rows, false},
        {Qt::Key_PageUp, rows, true},      {Qt::Key_Left, 0, true},
        {Qt::Key_Left, 0, false},          {Qt::Key_Up, 0, false},
    };
    QStringList expectedSounds;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        Press(step.key);
        EXPECT_EQ(Top(), step.top);
        if (step.turnsPage) {
            expectedSounds << QStringLiteral("TurnPage");
        }
        EXPECT_EQ(sounds, expectedSounds);
    }
}

TEST_F(ListKeysTest, ReturnTapsTheTopEntrysNameAndPlusAddsAnItem)
{
    List().Layout().SetTopIndex(2);
    List().Refresh();
    Press(Qt::Key_Return);
    EXPECT_TRUE(Item(QStringLiteral("Milk")).IsPurchased());
    EXPECT_EQ(sounds, QStringList{"Pop"});
    Type('+');
    EXPECT_EQ(routed, std::vector<uint32_t>{32783});
    EXPECT_EQ(Top(), 2);

    List().Data().ItemList().RemoveAll();
    List().Refresh();
    // An empty list has no top entry to tap, so no second Pop is heard.
    Press(Qt::Key_Return);
    EXPECT_EQ(sounds, QStringList{"Pop"});
}

TEST_F(ListKeysTest, EachWheelNotchMovesOneRow)
{
    Wheel(-120);
    EXPECT_EQ(Top(), 1);
    // Half a notch moves nothing yet but is kept, and the next half completes it.
    Wheel(-60);
    EXPECT_EQ(Top(), 1);
    Wheel(-60);
    EXPECT_EQ(Top(), 2);
    Wheel(-240);
    EXPECT_EQ(Top(), 4);
    Wheel(120);
    EXPECT_EQ(Top(), 3);
    EXPECT_TRUE(sounds.isEmpty());
}

} // namespace
