/*
 * Runs short literal sources through the parsers for dialogs, menus, menu bars, toolbars,
 * accelerators and string tables. A parser answers with an optional: a filled structure for a good
 * source, no value for a bad one, so one bad line costs the whole result. The tests therefore
 * assert has_value before they dereference, and pair each accepted source with rejected ones that
 * pin down the grammar.
 */
#include "platform/ResourceTemplates.h"
#include "platform/ResourceText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Resources;

namespace {

// A control line holds class, id, x, y, width, height and quoted text, then any number of styles.
// Being a raw string, the doubled quotes in CAPTION reach the parser as they stand, and it has to
// undouble them.
const QByteArray kDialog = R"(# a comment
DIALOG 140 134 151
CAPTION "Say ""Hi"""
FONT 8 "System"
BUTTONS ok cancel

LABEL     -1    6  9 19   8 "&Name"        right
COMBOBOX  1010 31  7 96 137 ""             dropdown sort
UPDOWN    1015 70 46 11  14 ""             buddy=1009 arrowkeys
OWNERDRAW 1049 -1  0 136 153 "Background"  disabled
)";

} // namespace

TEST(ResourceTemplatesTest, ParsesADialogTemplate)
{
    const std::optional<DialogTemplate> dialog = ParseDialogTemplate(kDialog);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->id, 140U);
    EXPECT_EQ(dialog->size, QSize(134, 151));
    EXPECT_EQ(dialog->caption, "Say \"Hi\"");
    EXPECT_EQ(dialog->fontSize, 8);
    EXPECT_EQ(dialog->fontFace, "System");
    EXPECT_TRUE(dialog->okButton);
    EXPECT_TRUE(dialog->cancelButton);
    ASSERT_EQ(dialog->controls.size(), 4U);

    const DialogControl& label = dialog->controls[0];
    // An id column of -1 is read as kNoControlId, so this label is fetched by its position in the
    // list, not by id.
    EXPECT_EQ(label.id, kNoControlId);
    EXPECT_EQ(label.kind, ControlClass::Label);
    EXPECT_EQ(label.text, "&Name");
    EXPECT_EQ(label.rect, QRect(6, 9, 19, 8));
    EXPECT_TRUE(label.HasStyle("right"));

    const DialogControl* arrows = dialog->Control(1015);
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->kind, ControlClass::UpDown);
    // From buddy=1009 the number after the equals sign is returned. A style that is absent gives
    // no value, which a caller can tell from a number 0.
    EXPECT_EQ(arrows->StyleNumber("buddy"), 1009);
    EXPECT_FALSE(arrows->StyleNumber("size").has_value());
    EXPECT_TRUE(arrows->HasStyle("arrowkeys"));
    // Styles match as whole words: arrow is only the beginning of arrowkeys.
    EXPECT_FALSE(arrows->HasStyle("arrow"));

    // x may be -1, although a width of -1 is refused in the malformed cases below.
    EXPECT_EQ(dialog->Control(1049)->rect, QRect(-1, 0, 136, 153));
    EXPECT_EQ(dialog->Control(1010)->styles, QStringList({"dropdown", "sort"}));
    // An unknown id yields a null pointer. The direct dereferences above rely on 1049 and 1010
    // being in kDialog.
    EXPECT_EQ(dialog->Control(1234), nullptr);
}

TEST(ResourceTemplatesTest, RejectsMalformedDialogs)
{
    // Besides a missing or late header, these cover a missing or zero dimension, a bad number, an
    // unclosed or unquoted text, an unknown button or control class, a negative width and a quoted
    // style.
    const std::vector<QByteArray> cases{
        "",
        "CAPTION \"No header\"\nDIALOG 1 10 10\n",
        "DIALOG 1 10\n",
        "DIALOG 1 0 10\n",
        "DIALOG x 10 10\n",
        "DIALOG 1 10 10\nCAPTION \"open\n",
        "DIALOG 1 10 10\nCAPTION unquoted\n",
        "DIALOG 1 10 10\nBUTTONS ok help\n",
        "DIALOG 1 10 10\nSLIDER 5 1 1 1 1 \"\"\n",
        "DIALOG 1 10 10\nLABEL -1 1 1 1 1\n",
        "DIALOG 1 10 10\nLABEL -1 1 1 1 1 Text\n",
        "DIALOG 1 10 10\nLABEL -1 1 1 -1 1 \"\"\n",
        "DIALOG 1 10 10\nLABEL -1 1 1 one 1 \"\"\n",
        "DIALOG 1 10 10\nLABEL -1 1 1 1 1 \"\" \"style\"\n",
    };
    for (const QByteArray& source : cases) {
        EXPECT_FALSE(ParseDialogTemplate(source).has_value()) << source.constData();
    }
}

TEST(ResourceTemplatesTest, ParsesNestedMenus)
{
    const std::optional<Menu> menu = ParseMenu(R"(POPUP "&List"
    ITEM "&Add" 32783
    SEPARATOR
    POPUP "&More"
        ITEM "E&xit" 32775
    END
END
POPUP "&Tools"
END
)");
    ASSERT_TRUE(menu.has_value());
    ASSERT_EQ(menu->size(), 2U);
    const MenuEntry& list = (*menu)[0];
    EXPECT_TRUE(list.popup);
    EXPECT_EQ(list.text, "&List");
    // A separator takes a slot of its own, so the nested popup is at index 2.
    ASSERT_EQ(list.submenu.size(), 3U);
    EXPECT_EQ(list.submenu[0].command, 32783U);
    EXPECT_TRUE(list.submenu[1].separator);
    ASSERT_TRUE(list.submenu[2].popup);
    EXPECT_EQ(list.submenu[2].submenu.front().text, "E&xit");
    EXPECT_TRUE((*menu)[1].popup);
    // A popup closed at once is valid and has no entries.
    EXPECT_TRUE((*menu)[1].submenu.empty());

    // In order: a popup never closed, END with nothing open, no command, a negative command,
    // unquoted text, a surplus argument and an unknown keyword.
    const std::vector<QByteArray> broken{
        "POPUP \"&List\"\n    ITEM \"&Add\" 32783\n",
        "END\n",
        "ITEM \"&Add\"\n",
        "ITEM \"&Add\" -5\n",
        "ITEM &Add 5\n",
        "SEPARATOR 5\n",
        "MENUITEM \"&Add\" 5\n",
    };
    for (const QByteArray& source : broken) {
        EXPECT_FALSE(ParseMenu(source).has_value()) << source.constData();
    }
}

TEST(ResourceTemplatesTest, ParsesBarsAndAccelerators)
{
    const std::optional<MenuBar> bar = ParseMenuBar("MENU 128\nBUTTON 32773 0\nBUTTON 103 1\n");
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->menuId, 128U);
    ASSERT_EQ(bar->buttons.size(), 2U);
    EXPECT_EQ(bar->buttons[1].stringId, 103U);
    EXPECT_EQ(bar->buttons[1].menuIndex, 1);
    // The MENU line is required and may appear just once.
    EXPECT_FALSE(ParseMenuBar("BUTTON 32773 0\n").has_value());
    EXPECT_FALSE(ParseMenuBar("MENU 128\nMENU 129\n").has_value());

    const std::optional<ToolBar> tools = ParseToolBar("BITMAP 128\nSIZE 16 16\nBUTTONS 5 0 6\n");
    ASSERT_TRUE(tools.has_value());
    // The 0 is kept as an entry, so positions in commands match those on the BUTTONS line.
    EXPECT_EQ(tools->commands, (std::vector<uint32_t>{5, 0, 6}));
    EXPECT_FALSE(ParseToolBar("SIZE 16 16\nBUTTONS 5\n").has_value());
    EXPECT_FALSE(ParseToolBar("BITMAP 128\nSIZE 16 0\n").has_value());
    EXPECT_FALSE(ParseToolBar("BITMAP 128\nSIZE 16 16\nBUTTONS 5 x\n").has_value());

    const std::optional<AcceleratorTable> keys = ParseAccelerators("Ctrl+N 57600\nCtrl+O 57601\n");
    ASSERT_TRUE(keys.has_value());
    ASSERT_EQ(keys->size(), 2U);
    EXPECT_EQ((*keys)[1].key, "Ctrl+O");
    EXPECT_EQ((*keys)[1].command, 57601U);
    EXPECT_FALSE(ParseAccelerators("Ctrl+N\n").has_value());
}

TEST(ResourceTemplatesTest, StringTableUnescapesAndRejectsBadLines)
{
    // The C++ literal turns \t into a real tab after the id, while \\n reaches the parser as a
    // backslash and an n, which it unescapes. Lines may end in CRLF or LF.
    const auto table = Text::ParseStringTable(
        "# comment\r\n128\tPelmora\\n\\nPelmora\r\n5\ta\\tb\\\\c\n6\t\n7\t  spaced  \n");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->value(128), "Pelmora\n\nPelmora");
    EXPECT_EQ(table->value(5), "a\tb\\c");
    // An empty text still makes an entry, which is why contains is asked and not value.
    EXPECT_TRUE(table->contains(6));
    EXPECT_EQ(table->value(7), "  spaced  ");

    // Ids take digits alone, so even a plus sign is refused, as is 99999999999, which exceeds 32
    // bits. An unknown escape, a lone backslash at the end and a repeated id fail too.
    const std::vector<QByteArray> broken{
        "5 no tab\n",
        "\t5\n",
        "x\ttext\n",
        "-5\ttext\n",
        "+5\ttext\n",
        "5\ta\\qb\n",
        "5\tends\\\n",
        "5\tone\n5\ttwo\n",
        "99999999999\ttoo big\n",
    };
    for (const QByteArray& source : broken) {
        EXPECT_FALSE(Text::ParseStringTable(source).has_value()) << source.constData();
    }
}
