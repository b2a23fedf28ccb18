#include "AppFixture.h"

#include "platform/ResourceModule.h"
#include "ui/CommandIds.h"
#include "ui/ListFonts.h"
#include "ui/ListMenus.h"
#include "ui/PopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <set>
#include <vector>

namespace {

class CommandMenusTest : public AppFixture
{
protected:
    void TearDown() override
    {
        CloseMenus();
        PopupMenu::SetHandler({});
        AppFixture::TearDown();
    }

    void StartIn(uint32_t language)
    {
        if (m_app) {
            CloseMenus();
            m_app->ExitInstance();
        }
        SetLanguageId(language);
        Start();
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    // A key as the window system gives it: to the open menu, else to the window.
    static void Press(int key)
    {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            QTest::keyClick(menu, Qt::Key(key));
        } else {
            QTest::keyClick(QApplication::activeWindow()->windowHandle(), Qt::Key(key));
        }
        QCoreApplication::processEvents();
    }
    static void Type(char character)
    {
        QTest::keyClick(QApplication::activePopupWidget(), character);
        QCoreApplication::processEvents();
    }

    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    // The command of the open menu's selected entry, 0 when none is selected.
    static uint32_t Selected()
    {
        const QAction* entry = OpenMenu() ? OpenMenu()->activeAction() : nullptr;
        return entry ? entry->data().toUInt() : 0;
    }

    static void CloseMenus()
    {
        while (QWidget* menu = QApplication::activePopupWidget()) {
            menu->close();
        }
    }

    QMenu* TitleMenu(int index) { return Frame().CommandMenus()->actions().at(index)->menu(); }
};

TEST_F(CommandMenusTest, F10OpensTheFirstMenuAndLeftAndRightGoToTheNeighbouringMenu)
{
    WriteStorageFile(SampleLines());
    StartIn(9);
    QMenu* list = TitleMenu(0);
    QMenu* tools = TitleMenu(1);
    QMenu* options = tools->actions().constFirst()->menu();
    ASSERT_NE(options, nullptr);
    struct Step
    {
        int key;
        QMenu* open;
        const char* selected;
    };
    const std::vector<Step> steps = {
        {Qt::Key_F10, list, "&Choose Items"},
        {Qt::Key_Right, tools, "&Options"},
        // Right on a submenu's entry opens it, Left closes it again.
        {Qt::Key_Right, options, "&Colors..."},
        {Qt::Key_Left, tools, "&Options"},
        {Qt::Key_Left, list, "&Choose Items"},
        // The first menu's left neighbour is the last.
        {Qt::Key_Left, tools, "&Options"},
        {Qt::Key_Right, options, "&Colors..."},
        // Right in a submenu goes on to the next menu of the bar.
        {Qt::Key_Right, list, "&Choose Items"},
        {Qt::Key_Escape, nullptr, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        Press(step.key);
        ASSERT_EQ(OpenMenu(), step.open)
            << (OpenMenu() ? OpenMenu()->title().toStdString() : "no menu");
        if (step.open) {
            ASSERT_NE(step.open->activeAction(), nullptr);
            EXPECT_EQ(step.open->activeAction()->text(), QLatin1String(step.selected));
        }
    }
    // Escape has left the bar's title selected; a second one gives the keys back to the page.
    EXPECT_EQ(QApplication::focusWidget(), Frame().CommandMenus());
    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &List());
}

TEST_F(CommandMenusTest, TheBarMadeAnewForAnotherLanguageHasTheSameKeys)
{
    WriteStorageFile(SampleLines());
    StartIn(9);
    ASSERT_TRUE(m_app->SwitchLanguage(12));
    Frame().BuildCommandBar();
    // The old bar goes and the new one shows, as when the Language dialog has closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Press(Qt::Key_F10);
    ASSERT_EQ(OpenMenu(), TitleMenu(0));
    EXPECT_EQ(OpenMenu()->title(), QStringLiteral("&Liste"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(Frame().Action(32775)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TEST_F(CommandMenusTest, AMnemonicOfOneEntryRunsItAndOneOfSeveralMovesAmongThemRunningNone)
{
    WriteStorageFile(SampleLines());
    struct Case
    {
        uint32_t language;
        int menu;
        char key;
        // The entries selected by one press after another (after the first
        // entry, which opening selects); empty when the first press runs one.
        std::vector<uint32_t> selected;
        uint32_t runs;
    };
    const std::vector<Case> cases = {
        // Choose Items, Categories and Checkout share the C of the English menu.
        {9, 0, 'c', {32799, 32778, 32789, 32799}, 0},
        {9, 0, 'C', {32799, 32778, 32789}, 0},
        {12, 0, 'c', {}, 32789},
        {12, 0, 'C', {}, 32789},
        {9, 1, 's', {}, 32777},
        {12, 1, 'e', {}, 32777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.menu << " " << c.key);
        StartIn(c.language);
        std::vector<uint32_t> ran;
        QObject::connect(TitleMenu(c.menu), &QMenu::triggered,
                         [&ran](QAction* entry) { ran.push_back(entry->data().toUInt()); });
        Press(Qt::Key_F10);
        if (c.menu == 1) {
            Press(Qt::Key_Right);
        }
        ASSERT_EQ(OpenMenu(), TitleMenu(c.menu));
        if (c.runs) {
            Type(c.key);
            EXPECT_EQ(ran, std::vector<uint32_t>{c.runs});
            EXPECT_EQ(OpenMenu(), nullptr);
            continue;
        }
        for (uint32_t entry : c.selected) {
            Type(c.key);
            ASSERT_EQ(OpenMenu(), TitleMenu(c.menu));
            EXPECT_EQ(Selected(), entry);
        }
        EXPECT_TRUE(ran.empty());
    }
}

TEST_F(CommandMenusTest, EveryMenuIsInThePagesFontNotTheDesktops)
{
    WriteStorageFile(SampleLines());
    StartIn(12);
    // The font of the page's items as a fresh start has it.
    const QFont pageFont = CListFonts::FromPreferences(List().Data().Preferences()).description;
    ASSERT_NE(pageFont, QApplication::font("QMenu"));
    const bool tahoma = QFontInfo(pageFont).family() == QStringLiteral("Tahoma");

    std::vector<const QWidget*> menus = {Frame().CommandMenus(), TitleMenu(0), TitleMenu(1),
                                         TitleMenu(1)->actions().constFirst()->menu()};
    // The page's own pop-up menus, with the submenus of the location menu.
    std::vector<QFont> popupFonts;
    PopupMenu::SetHandler([&popupFonts](QMenu& menu, const QPoint&) {
        popupFonts.push_back(menu.font());
        for (const QAction* entry : menu.actions()) {
            if (entry->menu()) {
                popupFonts.push_back(entry->menu()->font());
            }
        }
        return 0u;
    });
    PopupMenu::Run(ListMenus::LocationMenu({QStringLiteral("Deli")}).entries, QPoint(), &Frame());
    ASSERT_EQ(popupFonts.size(), 3u);

    std::vector<QFont> fonts = popupFonts;
    for (const QWidget* menu : menus) {
        ASSERT_NE(menu, nullptr);
        fonts.push_back(menu->font());
    }
    for (const QFont& font : fonts) {
        SCOPED_TRACE(font.toString().toStdString());
        EXPECT_EQ(font, pageFont);
        if (tahoma) {
            EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Tahoma"));
        }
    }
}

TEST_F(CommandMenusTest, TheChooseItemsEntryShowsNoPictureAndNoCheckInEitherMode)
{
    WriteStorageFile(SampleLines());
    StartIn(9);
    // The colours of the Choose Items button's picture, beside black, white and greys.
    const QImage buttons = QImage::fromData(Resources::LoadResource(QStringLiteral("BITMAP"), 128));
    std::set<QRgb> pictureColours;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor colour = buttons.pixelColor(x, y);
            if (colour.hsvSaturation() > 100) {
                pictureColours.insert(colour.rgb());
            }
        }
    }
    ASSERT_FALSE(pictureColours.empty());

    QAction* choose = Frame().Action(32789);
    QMenu* list = TitleMenu(0);
    for (bool choosing : {false, true}) {
        SCOPED_TRACE(choosing);
        if (List().Data().IsChoosing() != choosing) {
            Frame().RouteCommand(32789);
        }
        // Opened as by a click on its title, with no entry selected.
        Frame().CommandMenus()->setActiveAction(Frame().CommandMenus()->actions().constFirst());
        QCoreApplication::processEvents();
        ASSERT_EQ(OpenMenu(), list);
        ASSERT_EQ(list->activeAction(), nullptr);
        EXPECT_FALSE(choose->isCheckable());
        const QImage entry = list->grab(list->actionGeometry(choose)).toImage();
        int pictureDots = 0;
        for (int y = 0; y < entry.height(); ++y) {
            for (int x = 0; x < entry.width(); ++x) {
                pictureDots += pictureColours.count(entry.pixel(x, y)) ? 1 : 0;
            }
        }
        EXPECT_EQ(pictureDots, 0);
        CloseMenus();
    }
}

} // namespace

TEST_F(CommandMenusTest, TheToolButtonsFollowTheMenuTitlesAtAnyWidth)
{
    StartIn(9);
    for (const int width : {240, 480, 1200}) {
        SCOPED_TRACE(width);
        Frame().resize(width, 640);
        QCoreApplication::processEvents();
        const QMenuBar* menus = Frame().CommandMenus();
        QAction* first = Frame().Action(CommandIds::kChooseItems);
        const QWidget* button = Frame().CommandBar()->widgetForAction(first);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(menus->width(), menus->sizeHint().width());
        EXPECT_LE(button->x(), menus->geometry().right() + 12);
    }
}
