/*
 * Runs the list item dialog modally on a fresh registry store and checks what its fields show,
 * what its values hold afterwards and what reaches the memorized items. The number texts and the
 * sorted name list are tested before that, from tables and without a dialog. In the dialog tests
 * the values are set first, then Run blocks while a callback works the controls, and the results
 * are read once it has returned. Message boxes are recorded, so a test can compare their texts and
 * also prove that none appeared.
 */
#include "FreshStore.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"

#include "core/CQvRegistry.h"
#include "dialogs/CListItemDlg.h"
#include "dialogs/CNameList.h"
#include "dialogs/CUpDownArrows.h"
#include "dialogs/DialogBuilder.h"
#include "dialogs/ItemNumberText.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// GoogleTest finds this overload through the namespace of QString, the global one, so it has to
// stay outside the unnamed namespace. With it a failed comparison prints readable text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kItems = "Software\\Kestrune\\Pelmora\\Items";

// Gives each test a catalogue of four memorized items, four categories that match them, and one
// dialog that has not been run yet. Tests that need several openings replace m_dialog or create
// dialogs of their own on the same store.
class CListItemDlgTest : public FreshStore
{
protected:
    void SetUp() override
    {
        FreshStore::SetUp();
        // The explanation is shown once per catalogue; most tests are past it.
        CQvRegistry(HKEY_LOCAL_MACHINE, kItems).WriteDword("ExplainCategories", 1);
        // Made once the fresh store is in place: it holds catalogue keys open.
        m_dialog = std::make_unique<CListItemDlg>();
        // The category text parts its names with plus signs and can carry marks such as "*(01)" or
        // a number in brackets behind a name. Neither may show in the dialog: completing Bananas
        // has to tick just Breakfast and Produce.
        Memorize("Apples", 129, "lb", "+*(01)+Produce+");
        Memorize("Bananas", 59, "lb", "+*(01)+Produce+Breakfast(04)+");
        Memorize("Bread", 249, "", "+*(07)+Bakery+");
        Memorize("Milk", 319, "gal", "+*(03)+Dairy+");
        for (const char* category : {"Bakery", "Breakfast", "Dairy", "Produce"}) {
            // The tree takes its rows from this list, so an item's category can be ticked only if
            // it is named here. Tests that want the New Category entry alone empty the list before
            // Run.
            Dialog().Values().categoryList.AddTail(CCategoryName(QString::fromLatin1(category)));
        }
        Dialog().Values().quantity = 1.0f;
    }
    void TearDown() override
    {
        // The dialog holds catalogue keys open, so it has to go before the base class takes its
        // store down.
        m_dialog.reset();
        FreshStore::TearDown();
    }

    // Writes an item straight to the registry, past the dialog. The name list is read from there
    // later, so a test has to memorize its extra items before it runs the dialog. Prices are whole
    // cents: 129 is shown as "1.29".
    static void Memorize(const QString& name, uint32_t cents, const QString& unit,
                         const QString& categories)
    {
        CQvRegistry key =
            CQvRegistry::Child(CQvRegistry(HKEY_LOCAL_MACHINE, kItems).GetKey(), name);
        key.WriteDword("Price", cents);
        key.WriteString("Unit", unit);
        key.WriteString("Categories", categories);
    }
    static CQvRegistry ItemKey(const QString& name)
    {
        // The final false asks for the key without creating it, so that looking for an item does
        // not bring it into being. A missing item gives a key that is not open.
        return CQvRegistry::Child(CQvRegistry(HKEY_LOCAL_MACHINE, kItems).GetKey(), name, false);
    }

    // Runs the dialog with `drive` called once it shows; a dialog the driver
    // left open is cancelled.
    int Run(const std::function<void()>& drive)
    {
        // The driver has to exist before Run is called, because Run returns only after the dialog
        // has closed.
        const ModalDriver modal({[this, drive](QDialog& dialog) {
            drive();
            // Noted before the driver cancels a leftover dialog, since the result alone would not
            // tell that cancel from one made by the test. Once true it stays true for the rest of
            // the test.
            stillOpen = stillOpen || dialog.isVisible();
        }});
        return Dialog().Run();
    }

    CListItemDlg& Dialog() { return *m_dialog; }
    // The controls are looked up anew on each call, so these helpers follow m_dialog when a test
    // replaces it. A pointer kept from an earlier dialog would dangle.
    QComboBox* Name() { return DialogBuilder::ControlAs<QComboBox>(Dialog(), 1010); }
    QComboBox* Price() { return DialogBuilder::ControlAs<QComboBox>(Dialog(), 1012); }
    QComboBox* Unit() { return DialogBuilder::ControlAs<QComboBox>(Dialog(), 1011); }
    QLineEdit* Quantity() { return DialogBuilder::ControlAs<QLineEdit>(Dialog(), 1009); }
    QTreeWidget* Tree() { return DialogBuilder::ControlAs<QTreeWidget>(Dialog(), 1034); }
    QCheckBox* Box(int id) { return DialogBuilder::ControlAs<QCheckBox>(Dialog(), id); }
    void Ok() { DialogBuilder::ControlAs<QPushButton>(Dialog(), 1)->click(); }
    void Cancel() { DialogBuilder::ControlAs<QPushButton>(Dialog(), 2)->click(); }
    // Sends one key event per character, so completion gets its turn after each letter just as
    // with a user. It adds to the text already in the field, which is why tests clear the field
    // first when they start over.
    void Type(QComboBox* combo, const QString& text) { QTest::keyClicks(combo->lineEdit(), text); }
    void Backspace() { QTest::keyClick(Name()->lineEdit(), Qt::Key_Backspace); }
    // Replaces the whole text without a key event, for tests that need a given field content and
    // no typing.
    void Set(QComboBox* combo, const QString& text) { combo->lineEdit()->setText(text); }
    // Up is the arrow above, Down the one below.
    void Arrow(Qt::Key key) { QTest::keyClick(Quantity(), key); }

    // The ticked labels of the tree, after the New Category entry.
    QStringList Ticked()
    {
        QStringList ticked;
        // Labels come in the order of the rows, not in that of the item's category text. Bananas
        // is memorized with Produce before Breakfast but is expected as Breakfast, Produce.
        for (int at = 1; at < Tree()->topLevelItemCount(); ++at) {
            if (Tree()->topLevelItem(at)->checkState(0) == Qt::Checked) {
                ticked << Tree()->topLevelItem(at)->text(0);
            }
        }
        return ticked;
    }
    QStringList Labels()
    {
        QStringList labels;
        for (int at = 0; at < Tree()->topLevelItemCount(); ++at) {
            labels << Tree()->topLevelItem(at)->text(0);
        }
        return labels;
    }
    // The open editor of a label; one that has just closed is hidden.
    QLineEdit* LabelEditor()
    {
        // Item views place their editors in the viewport and delete a closed one later, through
        // the event loop, so a finished editor can still be among the children. The result is null
        // when no edit is open; callers check it before they use it.
        for (QLineEdit* editor : Tree()->viewport()->findChildren<QLineEdit*>()) {
            if (editor->isVisible()) {
                return editor;
            }
        }
        return nullptr;
    }
    // Reads the dialog's values and not the tree, so it shows what the dialog handed back when it
    // closed.
    QStringList CategoryNames()
    {
        QStringList names;
        for (const CCategoryName& category : Dialog().Values().categoryList) {
            names << category.GetName();
        }
        return names;
    }
    static QString Text(uint32_t id) { return Resources::LoadString(id); }

    // Held by pointer so that SetUp can create it after the store is in place, TearDown can
    // destroy it before the store goes, and a test can start again with a new one.
    std::unique_ptr<CListItemDlg> m_dialog;
    MessageRecorder boxes;
    bool stillOpen = false;
};

} // namespace

TEST(ItemNumberTextTest, QuantitiesShowTheirDecimalsAndPricesTwoWhateverTheirSize)
{
    // Large values must not fall into exponent form: 1.5e6 is "1500000". No digits of float noise
    // may appear either, so 999.9f is "999.9".
    const std::vector<std::pair<float, QString>> quantities{
        {1.0f, "1"},       {2.5f, "2.5"},           {0.0f, "0"},         {0.333333f, "0.333333"},
        {999.9f, "999.9"}, {12345.67f, "12345.67"}, {1.5e6f, "1500000"},
    };
    for (const auto& [value, text] : quantities) {
        EXPECT_EQ(ItemNumberText::ShowQuantity(value), text);
    }
    // Two decimals are the least a price shows, not a rounding to cents: 2.5 becomes "2.50", while
    // 1.995 and 0.123456 keep their further digits.
    const std::vector<std::pair<float, QString>> prices{
        {0.0f, "0.00"},          {2.5f, "2.50"},           {1.99f, "1.99"},
        {10.0f, "10.00"},        {0.53f, "0.53"},          {12345.67f, "12345.67"},
        {99999.99f, "99999.99"}, {100000.0f, "100000.00"}, {1.995f, "1.995"},
        {0.123456f, "0.123456"},
    };
    for (const auto& [value, text] : prices) {
        EXPECT_EQ(ItemNumberText::ShowPrice(value), text);
    }
    // The catalogue's cents give floats a step beside those their texts read as.
    EXPECT_EQ(ItemNumberText::ShowPrice(float(1234003u) * 0.01f), "12340.03");
    // What is shown reads back as the value shown.
    for (const float value : {0.1f, 2.5f, 12345.67f, 99999.99f, 0.333333f}) {
        // The comparison is exact, so the text has to carry enough digits to lead back to the very
        // same float. Otherwise opening an item and confirming it unchanged would alter its
        // numbers.
        EXPECT_EQ(ItemNumberText::Read(ItemNumberText::ShowQuantity(value)), value);
        EXPECT_EQ(ItemNumberText::Read(ItemNumberText::ShowPrice(value)), value);
    }
}

TEST(ItemNumberTextTest, NumbersAreReadWithAPointOrACommaAndOnlyWhenDecimal)
{
    // A single comma is a decimal mark, never a group mark: "2,50" is 2.5, and "1,234.5" is
    // refused rather than read as 1234.5. Exponents are taken, but 1e39 exceeds the largest float,
    // about 3.4e38, and gives no value. Blanks around a number are ignored; letters behind it,
    // words for special values and hexadecimal are refused.
    const std::vector<std::pair<QString, std::optional<float>>> read{
        {"2", 2.0f},
        {" 2.5 ", 2.5f},
        {"2,5", 2.5f},
        {"2,50", 2.5f},
        {",25", 0.25f},
        {".25", 0.25f},
        {"3.", 3.0f},
        {"3,", 3.0f},
        {"-1", -1.0f},
        {"+4", 4.0f},
        {"1e3", 1000.0f},
        {"1e+06", 1e6f},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,234.5", std::nullopt},
        {"1,2,3", std::nullopt},
        {".", std::nullopt},
        {",", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e39", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, value] : read) {
        EXPECT_EQ(ItemNumberText::Read(text), value) << text.toStdString();
    }
}

TEST(CNameListTest, EntriesAreSortedIgnoringCaseBelowTheHeadEntry)
{
    CNameList names;
    names.SetHeadEntry("Pocket Cook");
    // "apples" and "Apples" differ in case alone, so they make one entry, in the spelling that
    // came first. Case does not count for the order either: Milk stands before miracle Whip.
    names.SetNames({"pasta", "Milk", "apples", "Apples", "miracle Whip", "Mouthwash", "Peas"});
    EXPECT_EQ(names.Entries(), (QStringList{"Pocket Cook", "apples", "Milk", "miracle Whip",
                                            "Mouthwash", "pasta", "Peas"}));
    // Both searches ignore case and give -1 for no match. Of several matches the topmost wins: "m"
    // gives 2 for Milk, "mir" moves on to 3, and "p" stops at the head entry although pasta stands
    // at 5. Empty text begins any entry, hence 0, but equals none.
    const std::vector<std::tuple<QString, int, int>> cases{
        // text, first beginning with it, equal to it
        {"p", 0, -1},  {"pa", 5, -1},           {"PASTA", 5, 5},       {"m", 2, -1},
        {"mi", 2, -1}, {"mir", 3, -1},          {"pocket cook", 0, 0}, {"z", -1, -1},
        {"", 0, -1},   {"Mouthwashes", -1, -1},
    };
    for (const auto& [text, prefix, exact] : cases) {
        EXPECT_EQ(names.FindPrefix(text), prefix) << text.toStdString();
        EXPECT_EQ(names.FindExact(text), exact) << text.toStdString();
    }
    // An empty head entry takes its row away, so the names move up by one: pasta was at 5 and is
    // now at 4.
    names.SetHeadEntry(QString());
    EXPECT_EQ(names.FindPrefix("p"), 4);
}

TEST_F(CListItemDlgTest, FirstOpeningExplainsOnceAndSeedsTheDefaultCatalogue)
{
    // Undoes what SetUp prepared, both the mark that the explanation has been shown and the four
    // items, so that the dialog meets an empty catalogue.
    CQvRegistry(HKEY_LOCAL_MACHINE, kItems).DeleteValue("ExplainCategories");
    for (const char* name : {"Apples", "Bananas", "Bread", "Milk"}) {
        CQvRegistry(HKEY_LOCAL_MACHINE, kItems).DeleteSubKey(QString::fromLatin1(name));
    }
    int names = 0;
    int units = 0;
    Run([&] {
        // Counted while the dialog runs, because its lists are what the user would see then; the
        // expectations wait until it has closed.
        names = Name()->count();
        units = Unit()->count();
    });
    EXPECT_EQ(boxes.messages, QStringList{Text(65047)});
    EXPECT_EQ(names, 88);
    EXPECT_EQ(units, 11);

    boxes.messages.clear();
    CListItemDlg second;
    {
        // The callback does nothing, which leaves it to the driver to cancel the dialog.
        const ModalDriver cancel({[](QDialog&) {}});
        second.Run();
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    CQvString name;
    int keys = 0;
    // Counts the item keys themselves. There are still 88 after the second opening, as many as
    // names were listed in the first, so the defaults were neither added twice nor left out of the
    // registry.
    for (bool more = items.EnumFirstSubKey(name); more; more = items.EnumNextSubKey(name)) {
        ++keys;
    }
    EXPECT_EQ(keys, 88);
}

TEST_F(CListItemDlgTest, TypingBCompletesBananasAndDeletingTheRestPutsTheValuesBack)
{
    // These values differ from those of Bananas in price, unit and category, so that a return to
    // them can be told from values left over by the completion.
    Dialog().Values().price = 0.25f;
    Dialog().Values().unit = "doz";
    Dialog().Values().categories = "+Dairy+";
    Run([&] {
        ASSERT_EQ(Ticked(), QStringList{"Dairy"});
        Type(Name(), "b");
        EXPECT_EQ(Name()->currentText(), "Bananas");
        // The completed part is selected, so the next key replaces it. Typing "an" after "b"
        // therefore gives "ban", which completes to Bananas again with "anas" selected.
        EXPECT_EQ(Name()->lineEdit()->selectedText(), "ananas");
        EXPECT_EQ(Price()->currentText(), "0.59");
        EXPECT_EQ(Unit()->currentText(), "lb");
        EXPECT_EQ(Ticked(), (QStringList{"Breakfast", "Produce"}));

        Type(Name(), "an");
        EXPECT_EQ(Name()->currentText(), "Bananas");
        EXPECT_EQ(Name()->lineEdit()->selectedText(), "anas");

        // Deletes the selected "anas". A deletion must not start a completion, or the user could
        // never shorten a name. As no entry is completed any more, price, unit and ticks return to
        // the given values.
        Backspace();
        // What is left shows the entry's letters.
        EXPECT_EQ(Name()->currentText(), "Ban");
        EXPECT_EQ(Price()->currentText(), "0.25");
        EXPECT_EQ(Unit()->currentText(), "doz");
        EXPECT_EQ(Ticked(), QStringList{"Dairy"});

        // Typing on completes again; "br" leaves Bananas for Bread.
        Name()->lineEdit()->clear();
        // The "b" completes to Bananas first; the "r" then replaces the selected "ananas", and
        // "br" leads to Bread. The values have to follow the change of entry.
        Type(Name(), "br");
        EXPECT_EQ(Name()->currentText(), "Bread");
        EXPECT_EQ(Name()->lineEdit()->selectedText(), "ead");
        EXPECT_EQ(Ticked(), QStringList{"Bakery"});
        Cancel();
    });
    EXPECT_FALSE(stillOpen);
}

TEST_F(CListItemDlgTest, TypingAWholeNameSelectsItsEntry)
{
    Run([&] {
        // On the way the letters pass through completions of Apples. The last one leaves nothing
        // to complete, so no text is selected, and the typed small letter gives way to the entry's
        // spelling.
        Type(Name(), "apples");
        EXPECT_EQ(Name()->currentIndex(), Name()->findText("Apples"));
        EXPECT_EQ(Name()->currentText(), "Apples");
        EXPECT_TRUE(Name()->lineEdit()->selectedText().isEmpty());
        EXPECT_EQ(Price()->currentText(), "1.29");
        EXPECT_EQ(Ticked(), QStringList{"Produce"});
        // A name no entry begins with is left as typed.
        Name()->lineEdit()->clear();
        Type(Name(), "kiwi");
        EXPECT_EQ(Name()->currentText(), "kiwi");
        Ok();
    });
    EXPECT_EQ(Dialog().Values().name, "kiwi");
}

TEST_F(CListItemDlgTest, ChoosingANameFillsInItsValuesAndPocketCookHeadsTheList)
{
    // Gives "p" a second candidate among the sorted names, so that the last check proves the head
    // entry goes first. Its category text holds a mark but no name.
    Memorize("Pasta", 125, "pkg", "+*(05)+");
    Dialog().SetPocketCookInstalled(true);
    Dialog().Values().price = 3.0f;
    Run([&] {
        ASSERT_EQ(Name()->itemText(0), "Pocket Cook");
        ASSERT_EQ(Name()->itemText(1), "Apples");
        const int milk = Name()->findText("Milk");
        Name()->setCurrentIndex(milk);
        // Qt emits activated for a choice by the user, not for setCurrentIndex, so the test has to
        // emit it itself for the dialog to fill in the values.
        emit Name()->activated(milk);
        EXPECT_EQ(Price()->currentText(), "3.19");
        EXPECT_EQ(Unit()->currentText(), "gal");
        EXPECT_EQ(Ticked(), QStringList{"Dairy"});

        Name()->setCurrentIndex(0);
        emit Name()->activated(0);
        // The head entry has no memorized values, so choosing it empties the fields. The given
        // price of 3 does not come back here as it would after a deletion.
        EXPECT_EQ(Price()->currentText(), "0.00");
        EXPECT_EQ(Unit()->currentText(), "");
        EXPECT_TRUE(Ticked().isEmpty());

        // "p" is completed by the entry above the sorted ones.
        Name()->lineEdit()->clear();
        Type(Name(), "p");
        EXPECT_EQ(Name()->currentText(), "Pocket Cook");
        Cancel();
    });
    EXPECT_EQ(Dialog().PocketCookEntry(), "Pocket Cook");
}

TEST_F(CListItemDlgTest, GivenValuesAreShownWithoutStartingCompletion)
{
    // One letter each for name and unit, both of which begin a known entry. If showing the values
    // were taken for typing, they would turn into Bananas and a listed unit.
    Dialog().Values().name = "b";
    Dialog().Values().quantity = 2.5f;
    Dialog().Values().price = 1.99f;
    Dialog().Values().unit = "p";
    Dialog().Values().coupon = true;
    Dialog().Values().oneTime = true;
    Run([&] {
        EXPECT_EQ(Name()->currentText(), "b");
        EXPECT_EQ(Quantity()->text(), "2.5");
        EXPECT_EQ(Price()->currentText(), "1.99");
        // The unit list was empty when the unit was shown.
        EXPECT_EQ(Unit()->currentText(), "p");
        EXPECT_TRUE(Box(1013)->isChecked());
        EXPECT_FALSE(Box(1014)->isChecked());
        EXPECT_TRUE(Box(1016)->isChecked());
        EXPECT_EQ(Price()->count(), 22);
        // List entries are fixed texts and not formatted prices, hence ".25" without the leading
        // zero; reading accepts that form as 0.25.
        EXPECT_EQ(Price()->itemText(0), ".25");
        EXPECT_EQ(Price()->itemText(21), "100");
    });
}

TEST_F(CListItemDlgTest, QuantityArrowsStepAndNeverGoBelowOne)
{
    struct Case
    {
        QString quantity;
        Qt::Key key;
        QString shown;
    };
    // The step is taken first and the limit of 1 applied after it. So 0.5 down would be -0.5 and
    // becomes 1, and -4 up would be -3 and also becomes 1. Fractions above the limit survive: 2.5
    // goes to 3.5 or 1.5.
    const std::vector<Case> cases{
        {"1", Qt::Key_Down, "1"},     {"1", Qt::Key_Up, "2"},     {"2.5", Qt::Key_Up, "3.5"},
        {"2.5", Qt::Key_Down, "1.5"}, {"0.5", Qt::Key_Down, "1"}, {"-4", Qt::Key_Up, "1"},
    };
    Run([&] {
        for (const Case& c : cases) {
            Quantity()->setText(c.quantity);
            Arrow(c.key);
            EXPECT_EQ(Quantity()->text(), c.shown) << c.quantity.toStdString();
        }
        // The arrow buttons step as the keys do.
        auto* arrows = DialogBuilder::ControlAs<CUpDownArrows>(Dialog(), 1015);
        Quantity()->setText("2");
        // One pixel below the top edge at half the width lies the upper button, so 2 becomes 3.
        QTest::mouseClick(arrows->childAt(arrows->width() / 2, 1), Qt::LeftButton);
        EXPECT_EQ(Quantity()->text(), "3");
        EXPECT_TRUE(boxes.messages.isEmpty());

        // An unreadable quantity is asked for, then steps from its last value.
        Quantity()->setText("lots");
        // The last value read was the 3 from the click above, so the step gives 4. One message is
        // expected, and the unreadable text is replaced.
        Arrow(Qt::Key_Up);
        EXPECT_EQ(boxes.messages, QStringList{Text(64010)});
        EXPECT_EQ(Quantity()->text(), "4");
    });
}

TEST_F(CListItemDlgTest, AUnitIsShownAsTheFirstUnitTypeItBeginsWith)
{
    // The typed text has to be the beginning of a listed unit, not the other way round. "p" fits
    // several units and takes the first in the list, pint; "pk" is needed for pkg. Text that
    // begins no unit, and empty text, stay as they are.
    const std::vector<std::pair<QString, QString>> cases{
        {"p", "pint"}, {"P", "pint"}, {"pk", "pkg"}, {"l", "lb"}, {"dozen", "dozen"}, {"", ""},
    };
    Run([&] {
        for (const auto& [typed, shown] : cases) {
            Set(Unit(), typed);
            // The arrow serves to make the dialog read its fields and show them again, which is
            // when the unit is replaced. The step in the quantity does not matter here.
            Arrow(Qt::Key_Up);
            EXPECT_EQ(Unit()->currentText(), shown) << typed.toStdString();
        }
    });
}

TEST_F(CListItemDlgTest, OkRefusesWhatAListCannotHold)
{
    const QString longName(10000, u'x');
    Run([&] {
        // Each row spoils a single field and names the message and the field that must get the
        // focus. The limits themselves are allowed, so the rows go just past them: 1000.5, and
        // 100000.01, which as a float is still about 0.008 above 100000.
        const std::vector<std::tuple<const char*, std::function<void()>, uint32_t, QWidget*>>
            refusals{
                {"a quantity with letters", [&] { Quantity()->setText("2 kg"); }, 64010,
                 Quantity()},
                {"a price with letters", [&] { Set(Price(), "$3"); }, 64010, Price()},
                {"a quantity above 1000", [&] { Quantity()->setText("1000.5"); }, 64050,
                 Quantity()},
                {"a negative quantity", [&] { Quantity()->setText("-1"); }, 64050, Quantity()},
                {"a price above 100000", [&] { Set(Price(), "100000.01"); }, 64051, Price()},
                {"a negative price", [&] { Set(Price(), "-0.5"); }, 64051, Price()},
                {"a name of removed characters", [&] { Set(Name(), "\"'\t"); }, 64052, Name()},
                {"a name of 10,000 characters", [&] { Set(Name(), longName); }, 64053, Name()},
                {"a unit of 300 characters", [&] { Set(Unit(), QString(300, u'u')); }, 64054,
                 Unit()},
            };
        // Resets the four fields and the recorded messages before each row, so that a refusal can
        // come only from the field that the row spoils.
        const auto enterAGoodItem = [&] {
            Set(Name(), "Kiwi");
            Set(Price(), "1");
            Quantity()->setText("1");
            Set(Unit(), "bag");
            boxes.messages.clear();
        };
        for (const auto& [what, enter, message, field] : refusals) {
            SCOPED_TRACE(what);
            enterAGoodItem();
            enter();
            Ok();
            EXPECT_TRUE(Dialog().isVisible());
            // The list must hold exactly this message: a second one for the same OK would fail as
            // well.
            EXPECT_EQ(boxes.messages, QStringList{Text(message)});
            EXPECT_EQ(Dialog().focusWidget(), field);
        }
        // The largest values, and a name of blanks, which adds nothing later.
        enterAGoodItem();
        Set(Name(), "   ");
        Quantity()->setText("1000");
        Set(Price(), "100000");
        Ok();
        EXPECT_TRUE(boxes.messages.isEmpty());
    });
    EXPECT_FALSE(stillOpen);
    // The refusals above left the dialog open; this one OK with the largest values is what closed
    // it, and the values arrive unchanged.
    EXPECT_EQ(Dialog().result(), QDialog::Accepted);
    EXPECT_EQ(Dialog().Values().quantity, 1000.0f);
    EXPECT_EQ(Dialog().Values().price, 100000.0f);
}

TEST_F(CListItemDlgTest, TheInitialFocusSelectsAllOfItsText)
{
    Dialog().Values().price = 1.99f;
    Dialog().Values().quantity = 2.5f;
    // One combo box and one plain field, because the text to select sits in the combo box's inner
    // line edit in the first case and in the control itself in the second.
    for (const auto& [control, text] :
         std::vector<std::pair<int, QString>>{{1012, "1.99"}, {1009, "2.5"}}) {
        CListItemDlg edit;
        edit.Values() = Dialog().Values();
        edit.SetInitialFocus(control);
        QString selected;
        QWidget* focus = nullptr;
        {
            const ModalDriver modal({[&](QDialog&) {
                // Read while the dialog is open, as focus and selection belong to the shown
                // window. The expectations follow after it has closed.
                focus = edit.focusWidget();
                auto* combo = qobject_cast<QComboBox*>(focus);
                auto* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(focus);
                selected = line ? line->selectedText() : QString();
            }});
            edit.Run();
        }
        EXPECT_EQ(selected, text) << control;
        QWidget* expected = DialogBuilder::Control(edit, control);
        EXPECT_EQ(focus, expected) << control;
    }
}

TEST_F(CListItemDlgTest, RenamingTheNewCategoryEntryCreatesATickedCategory)
{
    // Without categories the tree holds the New Category entry alone, which the opening then
    // selects.
    Dialog().Values().categoryList.RemoveAll();
    Run([&] {
        // The opening selects the New Category entry; F2 edits it.
        QCoreApplication::processEvents();
        ASSERT_EQ(Tree()->currentItem(), Tree()->topLevelItem(0));
        QTest::keyClick(Tree(), Qt::Key_F2);
        ASSERT_NE(LabelEditor(), nullptr);
        LabelEditor()->setText("Dairy");
        QTest::keyClick(LabelEditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Dialog().isVisible());
        // The renamed entry becomes a category row, ticked, and a new New Category entry takes its
        // place at the top. That one is selected again, so one category after another can be
        // entered.
        EXPECT_EQ(Labels(), (QStringList{Text(65040), "Dairy"}));
        EXPECT_EQ(Ticked(), QStringList{"Dairy"});
        EXPECT_EQ(Tree()->currentItem(), Tree()->topLevelItem(0));
        // The fresh New Category entry is selected without an edit.
        EXPECT_EQ(LabelEditor(), nullptr);

        // Selecting it again starts the edit, once the selection has completed.
        Tree()->setCurrentItem(Tree()->topLevelItem(1));
        // Moves to the category and back, since selecting the entry that is already current would
        // change nothing. The edit starts through the event loop, so the editor is missing until
        // processEvents has run.
        Tree()->setCurrentItem(Tree()->topLevelItem(0));
        EXPECT_EQ(LabelEditor(), nullptr);
        QCoreApplication::processEvents();
        ASSERT_NE(LabelEditor(), nullptr);
        LabelEditor()->setText("Fish, Chips");
        Set(Name(), "Cod");
        // OK ends the edit first.
        Ok();
    });
    EXPECT_EQ(Dialog().result(), QDialog::Accepted);
    // The list of categories drops the comma from "Fish, Chips", while the item's category text
    // keeps the label as typed. The newest category comes first in both.
    EXPECT_EQ(CategoryNames(), (QStringList{"Fish Chips", "Dairy"}));
    EXPECT_EQ(Dialog().Values().categories, "+Fish, Chips+Dairy+");
}

TEST_F(CListItemDlgTest, TabEndsALabelEditAndGoesToTheNeighbouringControl)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focus;
    };
    // Tab leads forward from the tree to the OK button, Shift+Tab back to the unit field.
    for (const Case& c : {Case{Qt::Key_Tab, Qt::NoModifier, "ctl1"},
                          Case{Qt::Key_Backtab, Qt::ShiftModifier, "ctl1011"}}) {
        SCOPED_TRACE(c.focus);
        m_dialog = std::make_unique<CListItemDlg>();
        Run([&] {
            // QApplication::focusWidget reports a widget only for the active window, so the dialog
            // has to be made active before the keys and the checks below.
            QApplication::setActiveWindow(&Dialog());
            QCoreApplication::processEvents();
            QTest::keyClick(Tree(), Qt::Key_F2);
            ASSERT_NE(LabelEditor(), nullptr);
            LabelEditor()->setText("Kiwi");
            QTest::keyClick(LabelEditor(), c.key, c.modifiers);
            QCoreApplication::processEvents();
            EXPECT_EQ(Labels(), (QStringList{Text(65040), "Kiwi"}));
            EXPECT_EQ(Ticked(), QStringList{"Kiwi"});
            // What is typed next goes to that control, not into a label.
            EXPECT_EQ(LabelEditor(), nullptr);
            QWidget* focus = QApplication::focusWidget();
            // An editable combo box keeps the focus in its inner line edit, which has no "ctl"
            // name; its parent is the control that is meant.
            if (focus && !focus->objectName().startsWith("ctl")) {
                focus = focus->parentWidget();
            }
            EXPECT_EQ(focus ? focus->objectName() : QString(), c.focus);
            Dialog().reject();
        });
    }
}

TEST_F(CListItemDlgTest, ErasingALabelRemovesTheCategoryAndEscapeKeepsIt)
{
    Run([&] {
        QCoreApplication::processEvents();
        // Categories exist, so the opening starts no edit.
        EXPECT_EQ(LabelEditor(), nullptr);
        ASSERT_EQ(Tree()->currentItem()->text(0), "Bakery");
        // Row 3 is Dairy, as the New Category entry takes row 0.
        Tree()->editItem(Tree()->topLevelItem(3));
        ASSERT_NE(LabelEditor(), nullptr);
        LabelEditor()->clear();
        QTest::keyClick(LabelEditor(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Escape belongs to the label editor while one is open: it drops the edit and must not
        // reach the dialog as Cancel.
        EXPECT_TRUE(Dialog().isVisible());
        EXPECT_EQ(Labels(), (QStringList{Text(65040), "Bakery", "Breakfast", "Dairy", "Produce"}));

        Tree()->editItem(Tree()->topLevelItem(3));
        LabelEditor()->clear();
        QTest::keyClick(LabelEditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(Labels(), (QStringList{Text(65040), "Bakery", "Breakfast", "Produce"}));

        // Bakery gets a label of blanks, which unlike an empty one goes in as text; the tick is
        // then set on row 2, Breakfast. The results show that OK passes over the blank label.
        Tree()->editItem(Tree()->topLevelItem(1));
        LabelEditor()->setText("  ");
        QTest::keyClick(LabelEditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        Tree()->topLevelItem(2)->setCheckState(0, Qt::Checked);
        Ok();
    });
    // A label of blanks names no category.
    EXPECT_EQ(CategoryNames(), (QStringList{"Breakfast", "Produce"}));
    // Produce is still a category but not ticked, so it is in the list and not in the item's
    // category text.
    EXPECT_EQ(Dialog().Values().categories, "+Breakfast+");
}

TEST_F(CListItemDlgTest, OkKeepsTheShownPriceAndUnitOfAMemorizedNameAndCancelNothing)
{
    struct Case
    {
        const char* what;
        QString name;
        QString price;
        QString unit;
        bool confirm;
        uint32_t cents;
        QString kept;
    };
    // The rows share one store and build on each other. " bananas " finds Bananas despite blanks
    // and case. An empty unit keeps the earlier "bunch", and a price of 0 keeps the earlier 53
    // cents. As a float 0.53 is slightly less, so a hundred times that is about 52.999997, and
    // cutting it off would store 52.
    const std::vector<Case> cases{
        {"OK", " bananas ", "1.99", "bunch", true, 199, "bunch"},
        {"the cents of 0.53", "Bananas", "0.53", "", true, 53, "bunch"},
        {"a price of 0", "Bananas", "0", "bag", true, 53, "bag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CListItemDlg run;
        const ModalDriver modal({[&](QDialog&) {
            DialogBuilder::ControlAs<QComboBox>(run, 1010)->lineEdit()->setText(c.name);
            DialogBuilder::ControlAs<QComboBox>(run, 1012)->lineEdit()->setText(c.price);
            DialogBuilder::ControlAs<QComboBox>(run, 1011)->lineEdit()->setText(c.unit);
            c.confirm ? run.accept() : run.reject();
        }});
        run.Run();
        EXPECT_EQ(ItemKey("Bananas").ReadDword("Price", 0), c.cents);
        EXPECT_EQ(ItemKey("Bananas").ReadString("Unit", nullptr).ToQString(), c.kept);
    }
    // Cancel keeps nothing, also after the arrow read the fields.
    Run([&] {
        Set(Name(), "Bananas");
        Set(Price(), "0.89");
        Set(Unit(), "doz");
        // Makes the dialog take the fields into its values before Cancel, which must still leave
        // the catalogue as the last row above left it: 53 cents and "bag".
        Arrow(Qt::Key_Up);
        Cancel();
    });
    EXPECT_EQ(ItemKey("Bananas").ReadDword("Price", 0), 53u);
    EXPECT_EQ(ItemKey("Bananas").ReadString("Unit", nullptr).ToQString(), "bag");
    // A name that is not memorized gets nothing.
    Run([&] {
        Set(Name(), "Kiwi");
        Set(Price(), "0.35");
        Ok();
    });
    // OK updates items that are already memorized; it does not create a key for a new name.
    EXPECT_FALSE(ItemKey("Kiwi").IsOpen());
}

TEST_F(CListItemDlgTest, EnterConfirmsAndEscapeCancels)
{
    for (const auto& [key, result] : std::vector<std::pair<Qt::Key, int>>{
             {Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}}) {
        CListItemDlg run;
        const ModalDriver modal({[&, key = key](QDialog&) {
            auto* name = DialogBuilder::ControlAs<QComboBox>(run, 1010);
            // An exact name in the field does not refill the values on Enter.
            name->lineEdit()->setText("Milk");
            DialogBuilder::ControlAs<QComboBox>(run, 1012)->lineEdit()->setText("2");
            // Sent to the name field, where Enter could be taken as a choice from the list. The
            // price typed before would then change from 2 to Milk's 3.19.
            QTest::keyClick(name->lineEdit(), key);
        }});
        EXPECT_EQ(run.Run(), result);
        if (result == QDialog::Accepted) {
            EXPECT_EQ(run.Values().price, 2.0f);
        }
    }
}

TEST_F(CListItemDlgTest, TabGoesThroughTheFieldsInTheTemplatesOrder)
{
    QStringList order;
    Run([&] {
        QApplication::setActiveWindow(&Dialog());
        // The name is noted before Tab is pressed, so the first entry is the control that has the
        // focus on opening. Ten steps cover the ten expected controls.
        for (int step = 0; step < 10; ++step) {
            QWidget* focus = QApplication::focusWidget();
            // A combo box's field stands for the combo box.
            if (focus && !focus->objectName().startsWith("ctl")) {
                focus = focus->parentWidget();
            }
            order << (focus ? focus->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    });
    EXPECT_EQ(order, (QStringList{"ctl1010", "ctl1012", "ctl1013", "ctl1014", "ctl1016", "ctl1009",
                                  "ctl1011", "ctl1034", "ctl1", "ctl2"}));
}

TEST_F(CListItemDlgTest, AnUnreadablePriceHoldsCompletionBackWithOneRequest)
{
    Run([&] {
        Set(Price(), "two");
        Type(Name(), "m");
        // Completing would replace the price, so the dialog reads the fields first. The unreadable
        // "two" brings up one request, and the "m" stays as typed without being completed.
        EXPECT_EQ(boxes.messages, QStringList{Text(64010)});
        EXPECT_EQ(Name()->currentText(), "m");
        Set(Price(), "2");
        // With a readable price the next letter completes as usual, "mi" to Milk, and no further
        // message is added to the one above.
        Type(Name(), "i");
        EXPECT_EQ(Name()->currentText(), "Milk");
        EXPECT_EQ(Price()->currentText(), "3.19");
        EXPECT_EQ(boxes.messages.size(), 1);
    });
}

TEST_F(CListItemDlgTest, NamesOfTwoWordsCompleteAcrossTheBlankTypedBetweenThem)
{
    // Household is written in both forms, plain behind a mark and with a number in brackets, and
    // must be recognised in either. Dish Soap names it before Dairy, yet the ticks are expected in
    // the order of the tree.
    Memorize("Paper Towels", 399, "pkg", "+*(09)+Household+");
    Memorize("Toilet Paper", 549, "bag", "+Household(12)+");
    Memorize("Dish Soap", 229, "oz", "+*(09)+Household+Dairy+");
    struct Case
    {
        QString typed;
        QString name;
        QString selected;
        QString price;
        QString unit;
        QStringList ticked;
    };
    // After "Paper" the rest, " Towels", is selected, and the blank typed next replaces it. Were
    // that blank dropped, the "T" would make "PaperT", which no entry begins with. Milk stands for
    // a name typed to its end, with nothing left selected.
    const std::vector<Case> cases{
        {"Paper T", "Paper Towels", "owels", "3.99", "pkg", {"Household"}},
        {"Toilet P", "Toilet Paper", "aper", "5.49", "bag", {"Household"}},
        {"Dish S", "Dish Soap", "oap", "2.29", "oz", {"Dairy", "Household"}},
        {"Milk", "Milk", "", "3.19", "gal", {"Dairy"}},
    };
    // Copied before the loop, because the dialog that holds the list is replaced for each case and
    // a new one starts without these categories.
    CCategoryNameList categories = Dialog().Values().categoryList;
    categories.AddTail(CCategoryName("Household"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        m_dialog = std::make_unique<CListItemDlg>();
        Dialog().Values().categoryList = categories;
        Dialog().Values().quantity = 1.0f;
        Run([&] {
            // Key by key, as the user types.
            Type(Name(), c.typed);
            EXPECT_EQ(Name()->currentText(), c.name);
            EXPECT_EQ(Name()->lineEdit()->selectedText(), c.selected);
            EXPECT_EQ(Price()->currentText(), c.price);
            EXPECT_EQ(Unit()->currentText(), c.unit);
            EXPECT_EQ(Ticked(), c.ticked);
            Ok();
        });
        EXPECT_EQ(Dialog().result(), QDialog::Accepted);
        EXPECT_EQ(Dialog().Values().name, c.name);
    }
}

TEST_F(CListItemDlgTest, NumberFieldsTakeAPointOrACommaInEitherLanguage)
{
    const std::vector<std::pair<QString, float>> typed{
        {"2,50", 2.5f}, {"2.50", 2.5f}, {"1,5", 1.5f}};
    // Language and default locale change together, and both number forms are tried with each: the
    // comma must work in English and the point in French.
    for (const auto& [language, locale] :
         {std::pair{9u, QLocale(QLocale::English, QLocale::UnitedStates)},
          std::pair{12u, QLocale(QLocale::French, QLocale::France)}}) {
        ASSERT_TRUE(Resources::LoadLanguageModule(language));
        QLocale::setDefault(locale);
        for (const auto& [text, value] : typed) {
            SCOPED_TRACE(QString::number(language).toStdString() + ' ' + text.toStdString());
            // Created after language and locale have been switched, so that its fields are built
            // under the settings being tested.
            m_dialog = std::make_unique<CListItemDlg>();
            Run([&] {
                Name()->lineEdit()->clear();
                Type(Name(), "Kiwi");
                // Emptied first, because typing adds to the text that the field already shows.
                Price()->lineEdit()->clear();
                Type(Price(), text);
                Quantity()->clear();
                QTest::keyClicks(Quantity(), text);
                Ok();
            });
            EXPECT_EQ(Dialog().result(), QDialog::Accepted);
            EXPECT_EQ(Dialog().Values().price, value);
            EXPECT_EQ(Dialog().Values().quantity, value);
        }
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
    Resources::FreeLanguageModule();
}

TEST_F(CListItemDlgTest, PricesKeepTheirCentsAndQuantitiesTheirDecimalsThroughAnEdit)
{
    struct Case
    {
        float price;
        float quantity;
        QString shownPrice;
        QString shownQuantity;
    };
    // The prices lie where floats are coarse: 99999.99 is stored as 99999.9921875, must show as
    // "99999.99" and has to lead back to the same float.
    const std::vector<Case> cases{
        {12345.67f, 1.0f, "12345.67", "1"},
        {99999.99f, 12.345678f, "99999.99", "12.345678"},
        {2.5f, 0.333333f, "2.50", "0.333333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownPrice.toStdString());
        m_dialog = std::make_unique<CListItemDlg>();
        Dialog().Values().name = "Caviar";
        Dialog().Values().price = c.price;
        Dialog().Values().quantity = c.quantity;
        Run([&] {
            EXPECT_EQ(Price()->currentText(), c.shownPrice);
            EXPECT_EQ(Quantity()->text(), c.shownQuantity);
            // The arrow reads and shows every field again.
            Arrow(Qt::Key_Up);
            Arrow(Qt::Key_Down);
            EXPECT_EQ(Price()->currentText(), c.shownPrice);
            Ok();
        });
        EXPECT_EQ(Dialog().Values().price, c.price);
        EXPECT_EQ(Dialog().Values().quantity, c.quantity);
    }
}

TEST_F(CListItemDlgTest, ANameTypedIntoALabelIsPointedOutBeforeOkClosesWithoutAName)
{
    Dialog().Values().categoryList.RemoveAll();
    Run([&] {
        QApplication::setActiveWindow(&Dialog());
        QCoreApplication::processEvents();
        QTest::keyClick(Tree(), Qt::Key_F2);
        ASSERT_NE(LabelEditor(), nullptr);
        QTest::keyClicks(LabelEditor(), "Eggs");
        // Enter twice: the first ends the edit, the second is OK.
        QTest::keyClick(LabelEditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        // The label edit is over, so this Enter goes to the dialog as OK. With an empty name and a
        // category just created, it asks about "Eggs" instead of closing, and puts the focus on
        // the name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(boxes.messages, QStringList{Text(64120).arg("Eggs")});
        ASSERT_TRUE(Dialog().isVisible());
        ASSERT_EQ(Dialog().focusWidget(), Name());
        // What is typed next is the name.
        QTest::keyClicks(QApplication::focusWidget(), "Eggs");
        Ok();
    });
    EXPECT_EQ(Dialog().result(), QDialog::Accepted);
    EXPECT_EQ(Dialog().Values().name, "Eggs");
    // The category made by mistake is kept and stays ticked; the question is about the missing
    // name alone.
    EXPECT_EQ(CategoryNames(), QStringList{"Eggs"});
    EXPECT_EQ(Dialog().Values().categories, "+Eggs+");
}

TEST_F(CListItemDlgTest, AClickOnTheSelectedLabelStartsItsEditAndSoDoesADoubleClick)
{
    // As on a new install: the New Category entry alone, selected.
    Dialog().Values().categoryList.RemoveAll();
    Run([&] {
        QApplication::setActiveWindow(&Dialog());
        QCoreApplication::processEvents();
        ASSERT_EQ(LabelEditor(), nullptr);
        // The clicks are sent to the dialog's window and not to the tree, so the label's centre
        // has to be given in the dialog's coordinates.
        const QPoint label = Tree()->viewport()->mapTo(
            &Dialog(), Tree()->visualItemRect(Tree()->topLevelItem(0)).center());
        // Through the window system, which tells a double click from two clicks.
        QTest::mouseDClick(Dialog().windowHandle(), Qt::LeftButton, {}, label);
        EXPECT_NE(LabelEditor(), nullptr);
        // Ends the first edit without a change, so that the single click below starts from the
        // same selected label.
        QTest::keyClick(LabelEditor(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        ASSERT_EQ(LabelEditor(), nullptr);

        // A single click starts it once no second click can follow.
        QTest::mouseClick(Dialog().windowHandle(), Qt::LeftButton, {}, label);
        // A single click starts the edit on a timer that allows for a second click, so one round
        // of events is not enough. Twice the double click interval leaves room for that.
        EXPECT_TRUE(QTest::qWaitFor([&] { return LabelEditor() != nullptr; },
                                    2 * QApplication::doubleClickInterval()));
        ASSERT_NE(LabelEditor(), nullptr);
        QTest::keyClicks(LabelEditor(), "Frozen");
        QTest::keyClick(LabelEditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        // The editor opened by the click works like the one opened with F2: the name becomes a
        // category row below a fresh New Category entry.
        EXPECT_EQ(Labels(), (QStringList{Text(65040), "Frozen"}));
    });
}
