#pragma once

#include "AppFixture.h"
#include "ModalDriver.h"

#include "ui/PopupMenu.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

// Collects what the list window repaints.
class PaintRecorder final : public QObject
{
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// The real list window started on a storage file, clicked as a user would:
// at the centre of the rectangles its last rendering stored. The commands it
// gives are recorded on their way to the frame; pop-up menus are answered.
class TapFixture : public AppFixture
{
protected:
    void TearDown() override
    {
        m_dialogCanceller.reset();
        PopupMenu::SetHandler({});
        AppFixture::TearDown();
    }

    void StartOn(const QStringList& lines)
    {
        WriteStorageFile(lines);
        Start();
        // The handheld's page, which the lists of these tests fill several times.
        Frame().resize(240, 320);
        QCoreApplication::processEvents();
        List().SetCommandRoute([this](uint32_t id) {
            routed.push_back(id);
            Frame().RouteCommand(id);
        });
        List().installEventFilter(&m_paints);
        // A dialog that a tap opens is cancelled as soon as it shows.
        m_dialogCanceller.emplace();
        Settle();
    }

    // Lets pending repaints happen, then forgets what was painted.
    void Settle()
    {
        QCoreApplication::processEvents();
        m_paints.painted = QRegion();
    }

    QRegion Painted()
    {
        QCoreApplication::processEvents();
        return m_paints.painted;
    }

    // The rectangles given, edges included, as far as they lie in the window.
    QRegion Areas(std::initializer_list<CRect> rects)
    {
        QRegion region;
        for (const CRect& r : rects) {
            region += QRect(r.left, r.top, r.Width() + 1, r.Height() + 1);
        }
        return region & QRegion(List().rect());
    }

    static QPoint Centre(const CRect& r)
    {
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // A left click through the window system, in list-window coordinates.
    void Click(const QPoint& at)
    {
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, List().mapTo(&Frame(), at));
    }
    void DoubleClick(const QPoint& at)
    {
        QTest::mouseDClick(Frame().windowHandle(), Qt::LeftButton, {}, List().mapTo(&Frame(), at));
    }
    // A key, or a character, typed to the window that has the focus.
    void Press(Qt::Key key) { QTest::keyClick(Frame().windowHandle(), key); }
    void Type(char character) { QTest::keyClick(Frame().windowHandle(), character); }

    CShopItem& Item(const QString& name) { return *List().Data().ItemList().FindItem(name); }

    // Answers the next pop-up menus with `choose`, which sees the menu built.
    void AnswerMenus(std::function<uint32_t(QMenu&, const QPoint&)> choose)
    {
        PopupMenu::SetHandler(std::move(choose));
    }

    // The classes of the dialogs that opened, each cancelled at once.
    QStringList DialogsCancelled() const { return m_dialogCanceller->Unexpected(); }

    std::vector<uint32_t> routed;
    PaintRecorder m_paints;
    std::optional<ModalDriver> m_dialogCanceller;
};

// A menu's entries as lines of text, submenus indented, with their commands.
inline QStringList MenuLines(const QMenu& menu, const QString& indent = {})
{
    QStringList lines;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines << indent + QStringLiteral("---");
        } else if (action->menu()) {
            lines << indent + action->text() + QStringLiteral(" >");
            lines << MenuLines(*action->menu(), indent + QStringLiteral("  "));
        } else {
            lines << indent + action->text() + QLatin1Char(' ') +
                         QString::number(PopupMenu::CommandOf(action));
        }
    }
    return lines;
}
