/*
 * Checks the resources built into the program and those of the language bundles against tables of
 * expected texts, sizes and ids. The functions under test share one current module:
 * LoadLanguageModule() replaces it, FreeLanguageModule() returns to the own module, and loads that
 * name no module read from whichever is current. Both fixtures therefore free the bundle after
 * each test. ResourceModuleTest covers the switching itself and compares languages, while
 * EveryLanguageTest runs the same content checks on the own module and on the English and French
 * bundles.
 */
#include "platform/ResourceModule.h"
#include "platform/ResourceTemplates.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Resources;

namespace {

// The handle of the program's own resources. A loaded bundle has its language number as handle, so
// 0 cannot stand for a language here; EveryLanguageTest uses it to mean that no bundle is loaded.
constexpr Module kOwnModule = 0;
constexpr uint32_t kEnglish = 9;
constexpr uint32_t kFrench = 12;
// The test bundle next to this test holds string 65041 and nothing else.
constexpr uint32_t kSparse = 7;

class ResourceModuleTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT ends the test early, so a bundle left loaded cannot change what the
    // next test reads.
    void TearDown() override { FreeLanguageModule(); }
};

// A string id with its exact English text in UTF-8. French is held only to the presence of the
// text and to its format specifiers.
struct StringCase
{
    uint32_t id;
    const char* english;
};

// Every string the program names, with the English text it must have.
const std::vector<StringCase> kStrings{
    {103, "&Tools"},
    {104, "This button will hide or show items already in your cart.  Click on item names to "
          "mark them as purchased."},
    {128, "Pelmora\n\nPelmora\n\n\nPelmora.Document\nPelmora Document"},
    {32773, "&List"},
    {32783, "Add an item to the list\nAdd"},
    {32784, "Previous"},
    {32785, "Next"},
    {32790, "Display Pelmora help\nHelp"},
    {32804, "Hide/Show items in cart"},
    {65001, "List"},
    {65002, "Tools"},
    {65009, "Sort Items"},
    {65010, "Previous Page"},
    {65011, "Next Page"},
    {65012, "Qty"},
    {65013, "Description"},
    {65014, "Cpn"},
    {65015, "Price"},
    {65016, "Total %1 of %2 estimated"},
    {65018, "Name"},
    {65019, "Coupon"},
    {65029, "Background"},
    {65030, "Header"},
    {65031, "Horizontal Lines"},
    {65032, "Paper"},
    {65033, "Vertical Lines"},
    {65038, "bag;bunch;cup;doz;gal;lb;litre;oz;pint;pkg;qrt"},
    {65039, "Remove all items from the list?"},
    {65040, "<New Category>"},
    {65041, "All Items"},
    {65042, "No Category"},
    {65043, "Choose Items"},
    {65044, "%ld items will be deleted.  Are you sure?\n"},
    {65047, "To add a category, click \"<New Category>\", or select it and press F2, type the "
            "name, then press Enter or click somewhere else in the window to complete the edit.  "
            "To rename a category, click its name once it is selected, or press F2.  To remove a "
            "category, just erase its name.  For more information click the \"?\" button on the "
            "main screen."},
    {65052, "Unable to load values"},
    {65054, "Pocket Cook"},
    {65055, "Loc"},
    {65057, "Clear"},
    {65059, "Error saving file."},
};

// Strings whose wording is the program's own choice: they must exist.
const std::vector<uint32_t> kOwnWordings{
    32786, 32787, 32788, 32789, 65007, 65008, 65037, 64000, 64001, 64002, 64003,
    64004, 64010, 64011, 64012, 64013, 64020, 64022, 64023, 64030, 64031, 64032,
    64033, 64034, 64040, 64041, 64042, 64043, 64044, 64045, 64046, 64047, 64048,
    64049, 64080, 64081, 64082, 64100, 64110, 64120, 64130, 64131, 64132};

// The names expected in string 65037 outside French, compared as a whole list, so order, capitals
// and spelling all count. An entry such as "miracle Whip" must stay exactly as it is unless the
// resource changes with it.
const QStringList kDefaultNames{
    "Apples",
    "Bananas",
    "Batteries",
    "BBQ Sauce",
    "Beer",
    "Benedryl",
    "Body Soap",
    "Bologna",
    "Bread",
    "Butter",
    "Candles",
    "Candy",
    "Carrots",
    "Cereal",
    "Cheese",
    "Chicken",
    "Chips",
    "Cinnamon",
    "Coke",
    "Conditioner",
    "Cookies",
    "Corn",
    "Croutons",
    "Deodorant",
    "D/W Det.",
    "Dog Food",
    "Dr. Pepper",
    "Drinks",
    "Eggs",
    "Film",
    "Fish",
    "Flour",
    "Fries",
    "Glue",
    "Gum",
    "Ham",
    "Hamburger",
    "Hbgr Buns",
    "Honey",
    "Hot Dog Buns",
    "Hot Dogs",
    "Ibuprofin",
    "Ice",
    "Ice Cream",
    "Jelly",
    "Juice",
    "Ketchup",
    "Laundry Det.",
    "Mac & Cheese",
    "Mayonaise",
    "Milk",
    "miracle Whip",
    "Mouthwash",
    "Oatmeal",
    "Paper Towels",
    "Pasta",
    "Peanut Butter",
    "Pickles",
    "Pizza",
    "Pop Tarts",
    "Pretzels",
    "Razors",
    "Relish",
    "Salad",
    "Salad Dressing",
    "Shampoo",
    "Soap",
    "Soup",
    "Spaghetti Sauce",
    "Spaghetti",
    "Stamps",
    "Starch",
    "Sugar",
    "Sunscreen",
    "Toilet Paper",
    "Tomatoes",
    "Toothbrush",
    "Toothpaste",
    "Tortillas",
    "Trash Bags",
    "Tuna Fish",
    "Turkey",
    "Tylenol",
    "Waffles",
    "Water",
    "Wine",
    "Wine Coolers",
    "Yeast",
};

// What a dialog template must hold. `controlIds` lists the controls in template order and leaves
// out those with kNoControlId, so an empty list says only that no control has an id of its own.
struct DialogCase
{
    uint32_t id;
    const char* caption;
    QSize size;
    std::vector<int> controlIds;
};

// Captions are compared outside French only; sizes and control ids hold for every language, except
// for the size of dialog 136 in French.
const std::vector<DialogCase> kDialogs{
    {100, "About Pelmora", {140, 119}, {}},
    {136, "Preferences", {134, 151}, {1018, 1000, 1008, 1017, 1002, 1003, 1004}},
    {138, "List Item", {134, 151}, {1010, 1012, 1013, 1014, 1016, 1009, 1015, 1011, 1034}},
    {139, "Fonts", {134, 151}, {1018, 1022, 1008, 1021, 1019}},
    {158, "Delete Items", {134, 151}, {1032, 1025}},
    {160, "Language", {140, 119}, {1039, 1042, 1040, 1041}},
    {161, "Modify", {134, 151}, {1041, 1042, 1030, 1025}},
    {162, "Display Settings", {134, 151}, {1044, 1045, 1046}},
    {163, "Tax Rate", {134, 151}, {1045, 1047}},
    {164, "Shopping Tip", {134, 151}, {1048, 1049}},
    {166, "Shopping Tips", {134, 151}, {1052, 1049}},
};

// The French Colors dialog is wider, so that its settings list holds
// "Lignes horizontales"; its controls keep their order, kinds and heights.
constexpr uint32_t kWiderInFrench = 136;
// Twelve units wider than the 134 of the table, at the same height of 151.
constexpr QSize kFrenchColorsSize{146, 151};

// A picture is found by type and id together: 138 is both a bitmap and a JPEG image in the table
// below. `format` is the name QImageReader gives to the content, which need not follow from the
// resource type.
struct PictureCase
{
    const char* type;
    uint32_t id;
    const char* format;
    QSize size;
};

const std::vector<PictureCase> kPictures{
    {"BITMAP", 128, "bmp", {96, 16}}, {"BITMAP", 130, "bmp", {14, 19}},
    {"BITMAP", 131, "bmp", {20, 20}}, {"BITMAP", 135, "bmp", {14, 19}},
    {"BITMAP", 138, "bmp", {46, 40}}, {"IMAGE", 138, "jpeg", {46, 40}},
    {"IMAGE", 162, "gif", {128, 82}}, {"IMAGE", 163, "gif", {128, 82}},
    {"IMAGE", 164, "gif", {128, 82}}, {"IMAGE", 165, "gif", {128, 82}},
    {"IMAGE", 166, "gif", {16, 11}},  {"IMAGE", 168, "gif", {240, 280}},
    {"IMAGE", 169, "gif", {9, 10}},
};

// Splits at each line feed, tab or semicolon and keeps empty parts. "bag;bunch;cup" gives three
// names, but "bag;;cup" does too, with an empty one in the middle, so a doubled separator shows up
// in the checks instead of vanishing.
QStringList SplitNames(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("[\\n\\t;]")));
}

// The format specifiers of a text in the order they stand. "Total %1 of %2 estimated" gives "%1"
// and "%2", and "%ld items will be deleted." gives "%ld". Since order counts, a translation that
// swapped two of them would not compare equal.
QStringList FormatSpecifiers(const QString& text)
{
    QStringList found;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("%(\\d|l?[dus]|\\d*\\.?\\d*[df])")).globalMatch(text);
    while (it.hasNext()) {
        found << it.next().captured();
    }
    return found;
}

// The texts of a menu from top to bottom, each entry followed directly by those of its submenu.
// Separators give no text, so two menus of the same shape yield lists that can be compared index
// by index.
QStringList MenuTexts(const Menu& menu)
{
    QStringList texts;
    for (const MenuEntry& entry : menu) {
        if (!entry.separator) {
            texts << entry.text;
        }
        texts << MenuTexts(entry.submenu);
    }
    return texts;
}

// The menu with its texts left out, so that two languages can be compared.
QStringList MenuShape(const Menu& menu)
{
    QStringList shape;
    for (const MenuEntry& entry : menu) {
        shape
            << QStringLiteral("%1:%2:%3").arg(entry.command).arg(entry.separator).arg(entry.popup);
        // The closing mark follows every entry, also one without a submenu. It keeps the nesting
        // in the flat list: an entry inside a submenu comes before its parent's mark, a sibling
        // after it.
        shape << MenuShape(entry.submenu) << QStringLiteral("end");
    }
    return shape;
}

// Whether DialogShape() compares horizontal positions and widths. They are left out for the one
// dialog that is wider in French.
enum class Across
{
    Kept,
    LeftOut
};

// Everything of a template but its texts; with `across` left out, also
// without the positions and widths across.
QStringList DialogShape(const DialogTemplate& dialog, Across across = Across::Kept)
{
    // Turns each horizontal measure into 0 when they are left out, so widths of 134 and 146 give
    // the same text while the heights still count.
    const auto x = [across](int value) { return across == Across::Kept ? value : 0; };
    // The first string stands for the dialog itself, and one string per control follows in
    // template order. A control that is added, missing or moved in the order therefore changes the
    // list. The caption and the control texts are not included.
    QStringList shape{QStringLiteral("%1 %2x%3 %4 %5 %6 %7")
                          .arg(dialog.id)
                          .arg(x(dialog.size.width()))
                          .arg(dialog.size.height())
                          .arg(dialog.fontSize)
                          .arg(dialog.fontFace)
                          .arg(dialog.okButton)
                          .arg(dialog.cancelButton)};
    for (const DialogControl& control : dialog.controls) {
        shape << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                     .arg(control.id)
                     .arg(static_cast<int>(control.kind))
                     .arg(x(control.rect.x()))
                     .arg(control.rect.y())
                     .arg(x(control.rect.width()))
                     .arg(control.rect.height())
                     .arg(control.styles.join(QLatin1Char(' ')));
    }
    return shape;
}

} // namespace

TEST_F(ResourceModuleTest, WithoutBundleTheOwnModuleIsCurrent)
{
    EXPECT_FALSE(HasLanguageModule());
    EXPECT_EQ(CurrentModule(), kOwnModule);
    EXPECT_EQ(LoadString(65041), "All Items");

    // A language without a bundle leaves the own module current.
    EXPECT_FALSE(LoadLanguageModule(5));
    EXPECT_FALSE(HasLanguageModule());
    EXPECT_EQ(CurrentModule(), kOwnModule);
    EXPECT_EQ(LoadString(65041), "All Items");
    EXPECT_TRUE(LoadDialogTemplate(138).has_value());
}

TEST_F(ResourceModuleTest, LoadedBundleSuppliesEveryResource)
{
    ASSERT_TRUE(LoadLanguageModule(kFrench));
    EXPECT_TRUE(HasLanguageModule());
    // The handle of a bundle is its language number, and the tests below use kFrench as a handle
    // on the strength of this.
    EXPECT_EQ(CurrentModule(), Module{kFrench});
    EXPECT_EQ(LoadString(65041), QStringLiteral("Tous les articles"));
    const std::optional<DialogTemplate> dialog = LoadDialogTemplate(138);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->caption, QStringLiteral("Article"));
    EXPECT_EQ(LoadMenu(128)->front().text, QStringLiteral("&Liste"));

    // The own module stays readable by its handle.
    EXPECT_TRUE(LoadResource(QStringLiteral("DIALOG"), 138, kOwnModule).contains("List Item"));
}

TEST_F(ResourceModuleTest, ResourceMissingFromBundleGivesNothing)
{
    ASSERT_TRUE(LoadLanguageModule(kSparse));
    EXPECT_EQ(LoadString(65041), QStringLiteral("Alle Artikel"));
    // The own module has this string, "No Category", yet the answer is empty: a loaded bundle is
    // the only source, and nothing falls back to the own module. The same holds for the dialog,
    // menu, tool bar and image below.
    EXPECT_TRUE(LoadString(65042).isEmpty());
    EXPECT_FALSE(LoadDialogTemplate(138).has_value());
    EXPECT_FALSE(LoadMenu(128).has_value());
    EXPECT_FALSE(LoadToolBar(128).has_value());
    EXPECT_TRUE(LoadResource(QStringLiteral("IMAGE"), 169).isEmpty());
    EXPECT_FALSE(HasResource(QStringLiteral("IMAGE"), 169, CurrentModule()));
    // The dialog that just failed to load is still there when the own module is named, so what was
    // missing is the bundle's copy.
    EXPECT_TRUE(HasResource(QStringLiteral("DIALOG"), 138, kOwnModule));
}

TEST_F(ResourceModuleTest, LoadingReplacesTheBundleAndFreeingReturnsToOwnModule)
{
    ASSERT_TRUE(LoadLanguageModule(kFrench));
    // Loaded straight over the French bundle, without a call to free it first.
    ASSERT_TRUE(LoadLanguageModule(kEnglish));
    EXPECT_EQ(CurrentModule(), Module{kEnglish});
    EXPECT_EQ(LoadString(65041), "All Items");
    // The handle of the replaced bundle reaches nothing any more.
    EXPECT_TRUE(LoadResource(QStringLiteral("DIALOG"), 138, kFrench).isEmpty());

    ASSERT_TRUE(LoadLanguageModule(kFrench));
    FreeLanguageModule();
    EXPECT_FALSE(HasLanguageModule());
    EXPECT_EQ(CurrentModule(), kOwnModule);
    EXPECT_EQ(LoadString(65041), "All Items");

    // A failed load also frees the bundle it replaces.
    ASSERT_TRUE(LoadLanguageModule(kFrench));
    // Loading is not all or nothing: after a failure the French bundle is gone as well. A caller
    // that wants to keep the earlier language has to load it again.
    EXPECT_FALSE(LoadLanguageModule(5));
    EXPECT_EQ(CurrentModule(), kOwnModule);
}

TEST_F(ResourceModuleTest, TypeNamesMatchWithoutRegardToCase)
{
    const QByteArray upper = LoadResource(QStringLiteral("DIALOG"), 136);
    ASSERT_FALSE(upper.isEmpty());
    // Only the spelling of the type differs, so the bytes must be the very same resource and not
    // just some resource.
    EXPECT_EQ(LoadResource(QStringLiteral("Dialog"), 136), upper);
    EXPECT_EQ(LoadResource(QStringLiteral("dialog"), 136), upper);
    EXPECT_TRUE(HasResource(QStringLiteral("menu"), 128, kOwnModule));
    // An id that is not there gives an empty array, even between ids that exist, such as 136 and
    // 138.
    EXPECT_TRUE(LoadResource(QStringLiteral("DIALOG"), 137).isEmpty());
}

// The English bundle and the own module are built from the same sources.
TEST_F(ResourceModuleTest, EnglishBundleEqualsOwnModule)
{
    // Read before the bundle is loaded, because LoadResource() without a module reads the current
    // one. Read later, both sides would come from the bundle and the comparison would prove
    // nothing.
    std::vector<QByteArray> own;
    for (const DialogCase& dialog : kDialogs) {
        own.push_back(LoadResource(QStringLiteral("DIALOG"), dialog.id));
    }
    const QString ownStrings = LoadString(65047);
    ASSERT_TRUE(LoadLanguageModule(kEnglish));
    for (size_t at = 0; at < kDialogs.size(); ++at) {
        // Compares raw bytes, so a difference in the template that parsing would hide counts too.
        // `own` was filled in the order of kDialogs, so the same index fits both.
        EXPECT_EQ(LoadResource(QStringLiteral("DIALOG"), kDialogs[at].id), own[at]);
    }
    EXPECT_EQ(LoadString(65047), ownStrings);
}

// Checks of the string table, run on the own module and on both bundles.
class EveryLanguageTest : public ::testing::TestWithParam<uint32_t>
{
protected:
    // Parameter 0 loads nothing and leaves the own module current. If a bundle does not load, the
    // fatal failure keeps the test body from running on the wrong module.
    void SetUp() override
    {
        if (GetParam() != 0) {
            ASSERT_TRUE(LoadLanguageModule(GetParam()));
        }
    }
    void TearDown() override { FreeLanguageModule(); }
    // Separates the checks of exact English wording, which hold for parameter 0 and the English
    // bundle, from those that hold for all three.
    bool IsFrench() const { return GetParam() == kFrench; }
};

TEST_P(EveryLanguageTest, EveryStringExists)
{
    for (const StringCase& string : kStrings) {
        const QString text = LoadString(string.id);
        EXPECT_FALSE(text.isEmpty()) << string.id;
        // The id is printed with each failure because one test goes through the whole table;
        // EXPECT lets it carry on and report every string that is wrong.
        if (!IsFrench()) {
            EXPECT_EQ(text, QString::fromUtf8(string.english)) << string.id;
        }
    }
    for (const uint32_t id : kOwnWordings) {
        EXPECT_FALSE(LoadString(id).isEmpty()) << id;
    }
}

TEST_P(EveryLanguageTest, DefaultCatalogueHas88NamesAnd11Units)
{
    const QStringList names = SplitNames(LoadString(65037));
    if (!IsFrench()) {
        EXPECT_EQ(names, kDefaultNames);
    }
    // Compared in French as well: a translation may change the names but not how many there are.
    ASSERT_EQ(names.size(), 88);
    QSet<QString> distinct;
    for (const QString& name : names) {
        EXPECT_FALSE(name.trimmed().isEmpty());
        // No blanks at either end, so text that a translator leaves around a separator is caught
        // here.
        EXPECT_EQ(name, name.trimmed());
        // Names become catalogue keys unchanged, so they hold nothing that
        // cleaning would remove.
        EXPECT_FALSE(name.contains(QRegularExpression(QStringLiteral("[\"'\\t\\r,]"))))
            << name.toStdString();
        // Two names that differ only in case would fall together in the set and bring its size
        // below 88.
        distinct.insert(name.toLower());
    }
    EXPECT_EQ(distinct.size(), 88);
    EXPECT_EQ(SplitNames(LoadString(65038)).size(), 11);
}

TEST_P(EveryLanguageTest, MenusBarsAndTablesExist)
{
    const std::optional<Menu> menu = LoadMenu(128);
    ASSERT_TRUE(menu.has_value());
    // The indexing below depends on this size, hence ASSERT and not EXPECT.
    ASSERT_EQ(menu->size(), 2U);
    EXPECT_TRUE((*menu)[0].popup);
    EXPECT_TRUE((*menu)[1].popup);

    const std::optional<MenuBar> bar = LoadMenuBar(128);
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->menuId, 128U);
    ASSERT_EQ(bar->buttons.size(), 2U);
    // Each button of the bar joins two resources: its text comes from the string table, "&List"
    // for 32773 and "&Tools" for 103, and `menuIndex` picks the entry of menu 128 that it opens.
    // This is why both entries had to be popups above.
    EXPECT_EQ(bar->buttons[0].stringId, 32773U);
    EXPECT_EQ(bar->buttons[0].menuIndex, 0);
    EXPECT_EQ(bar->buttons[1].stringId, 103U);
    EXPECT_EQ(bar->buttons[1].menuIndex, 1);

    const std::optional<ToolBar> tools = LoadToolBar(128);
    ASSERT_TRUE(tools.has_value());
    EXPECT_EQ(tools->bitmapId, 128U);
    EXPECT_EQ(tools->buttonSize, QSize(16, 16));
    // The whole list is compared, order and the 0 entry included, so moving a button in the
    // resource means changing this line too.
    EXPECT_EQ(tools->commands,
              (std::vector<uint32_t>{32789, 32786, 32784, 32785, 32804, 0, 32790}));

    const std::optional<AcceleratorTable> keys = LoadAccelerators(128);
    ASSERT_TRUE(keys.has_value());
    // Checked pair by pair in table order. The key names are the same in every language, so a
    // translated bundle must not alter them.
    const std::vector<std::pair<QString, uint32_t>> expected{
        {"Ctrl+N", 57600}, {"Ctrl+O", 57601}, {"Ctrl+S", 57603}, {"Ctrl+Q", 57665},
        {"Ctrl+Z", 57643}, {"Ctrl+X", 57635}, {"Ctrl+C", 57634}, {"Ctrl+V", 57637}};
    ASSERT_EQ(keys->size(), expected.size());
    for (size_t at = 0; at < expected.size(); ++at) {
        EXPECT_EQ((*keys)[at].key, expected[at].first);
        EXPECT_EQ((*keys)[at].command, expected[at].second);
    }
}

TEST_P(EveryLanguageTest, EveryDialogExists)
{
    for (const DialogCase& expected : kDialogs) {
        const std::optional<DialogTemplate> dialog = LoadDialogTemplate(expected.id);
        ASSERT_TRUE(dialog.has_value()) << expected.id;
        EXPECT_EQ(dialog->id, expected.id);
        // The one exception to the table's sizes; every other French dialog must keep the English
        // size.
        const bool wider = IsFrench() && expected.id == kWiderInFrench;
        EXPECT_EQ(dialog->size, wider ? kFrenchColorsSize : expected.size) << expected.id;
        EXPECT_EQ(dialog->fontSize, 8);
        EXPECT_EQ(dialog->fontFace, "System");
        // Each dialog needs at least one of the two buttons, and either one will do.
        EXPECT_TRUE(dialog->okButton || dialog->cancelButton) << expected.id;
        EXPECT_FALSE(dialog->caption.isEmpty());
        if (!IsFrench()) {
            EXPECT_EQ(dialog->caption, QString::fromUtf8(expected.caption));
        }
        // Controls marked kNoControlId are passed over, so such a control may be added without
        // touching the table. For those with an id, both the set and the order must match.
        std::vector<int> ids;
        for (const DialogControl& control : dialog->controls) {
            if (control.id != kNoControlId) {
                ids.push_back(control.id);
            }
        }
        EXPECT_EQ(ids, expected.controlIds) << expected.id;
    }
}

TEST_P(EveryLanguageTest, EveryPictureExists)
{
    for (const PictureCase& picture : kPictures) {
        const QString type = QString::fromLatin1(picture.type);
        // Not const, because QBuffer takes a pointer to the array and reads from it in place. The
        // array has to stay alive as long as the buffer and the reader.
        QByteArray bytes = LoadResource(type, picture.id);
        ASSERT_FALSE(bytes.isEmpty()) << picture.type << ' ' << picture.id;
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        // The reader recognises the format from the bytes, as it gets no file name, so a picture
        // stored under the wrong type is noticed.
        EXPECT_EQ(reader.format(), QByteArray(picture.format)) << picture.type << picture.id;
        EXPECT_EQ(reader.size(), picture.size) << picture.type << ' ' << picture.id;
    }
    QByteArray icon = LoadResource(QStringLiteral("ICON"), 128);
    QBuffer buffer(&icon);
    EXPECT_TRUE(QImageReader(&buffer).canRead());
    // The id is left out of the picture table between 166 and 168, and no module may supply it.
    EXPECT_FALSE(HasResource(QStringLiteral("IMAGE"), 167, CurrentModule()));
}

// Each TEST_P above runs three times: on the own module, on the English bundle and on the French
// one.
INSTANTIATE_TEST_SUITE_P(Modules, EveryLanguageTest,
                         ::testing::Values(uint32_t{0}, kEnglish, kFrench));

// The French bundle against the English one, resource by resource.
TEST_F(ResourceModuleTest, FrenchIsATranslationOfEnglish)
{
    // No bundle is loaded yet, so the English side comes from the own module. It has to be copied
    // out now, since loading French changes what these same calls return.
    QHash<uint32_t, QString> english;
    for (const StringCase& string : kStrings) {
        english.insert(string.id, LoadString(string.id));
    }
    const Menu englishMenu = *LoadMenu(128);
    std::vector<DialogTemplate> englishDialogs;
    for (const DialogCase& dialog : kDialogs) {
        englishDialogs.push_back(*LoadDialogTemplate(dialog.id));
    }

    ASSERT_TRUE(LoadLanguageModule(kFrench));
    for (const StringCase& string : kStrings) {
        // The wording is free, but the specifiers must be the same in the same order, because the
        // code that fills in the text passes the same arguments in every language.
        EXPECT_EQ(FormatSpecifiers(LoadString(string.id)), FormatSpecifiers(english[string.id]))
            << string.id;
    }
    EXPECT_NE(LoadString(32773), english[32773]);
    EXPECT_NE(LoadString(103), english[103]);

    const Menu frenchMenu = *LoadMenu(128);
    // Commands, separators, popups and nesting must agree, so that a menu entry does the same in
    // both languages. The texts are compared separately below.
    EXPECT_EQ(MenuShape(frenchMenu), MenuShape(englishMenu));
    const QStringList frenchTexts = MenuTexts(frenchMenu);
    const QStringList englishTexts = MenuTexts(englishMenu);
    // Keeps the loop from reading past the shorter list.
    ASSERT_EQ(frenchTexts.size(), englishTexts.size());
    for (qsizetype at = 0; at < frenchTexts.size(); ++at) {
        // "Options" is the same word in both languages.
        if (englishTexts[at] != QStringLiteral("&Options")) {
            EXPECT_NE(frenchTexts[at], englishTexts[at]);
        }
    }

    for (size_t at = 0; at < kDialogs.size(); ++at) {
        const DialogTemplate french = *LoadDialogTemplate(kDialogs[at].id);
        // Only dialog 136 is compared without its horizontal measures; its exact French size is
        // checked in EveryDialogExists.
        const Across across = kDialogs[at].id == kWiderInFrench ? Across::LeftOut : Across::Kept;
        EXPECT_EQ(DialogShape(french, across), DialogShape(englishDialogs[at], across))
            << kDialogs[at].id;
        // The shape leaves out the caption, so a dialog that was copied but never translated would
        // pass the line above and fail here.
        EXPECT_NE(french.caption, englishDialogs[at].caption);
    }
}
