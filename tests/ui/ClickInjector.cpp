// Loaded into the program with LD_PRELOAD by a test: once the central widget
// of the main window has painted, clicks it with the left button through the
// window system at the point "x,y" of $PELMORA_TEST_CLICK (in the central
// widget's coordinates), as a user would. The program itself is not changed.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

namespace {

class ClickInjector final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_clicked || event->type() != QEvent::Paint) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* window = widget ? qobject_cast<QMainWindow*>(widget->parentWidget()) : nullptr;
        if (!window || window->centralWidget() != widget) {
            return false;
        }
        m_clicked = true;
        const QStringList xy = qEnvironmentVariable("PELMORA_TEST_CLICK").split(QLatin1Char(','));
        if (xy.size() == 2) {
            const QPoint at(xy[0].toInt(), xy[1].toInt());
            QTimer::singleShot(0, window, [window, widget, at] {
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                                  widget->mapTo(window, at));
            });
        }
        return false;
    }

private:
    bool m_clicked = false;
};

void Install()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new ClickInjector(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
