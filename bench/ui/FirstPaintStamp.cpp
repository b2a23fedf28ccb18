// Loaded into a program with LD_PRELOAD: at the end of the first paint of the
// central widget of a main window, writes the monotonic clock in nanoseconds
// to the file $FIRST_PAINT_STAMP, then closes the program's windows as their
// close boxes do. The program itself is not changed.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <ctime>

namespace {

class FirstPaintStamp final : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_stamped || event->type() != QEvent::Paint || !IsCentralWidget(watched)) {
            return false;
        }
        // Delivered here, so that the stamp comes after the widget painted.
        watched->event(event);
        m_stamped = true;
        Write(NowNs());
        QTimer::singleShot(0, qApp, [] { QApplication::closeAllWindows(); });
        return true;
    }

private:
    static bool IsCentralWidget(QObject* object)
    {
        auto* widget = qobject_cast<QWidget*>(object);
        auto* window = widget ? qobject_cast<QMainWindow*>(widget->parentWidget()) : nullptr;
        return window && window->centralWidget() == widget;
    }

    static qint64 NowNs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    static void Write(qint64 ns)
    {
        QFile file(qEnvironmentVariable("FIRST_PAINT_STAMP"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(QByteArray::number(ns));
        }
    }

    bool m_stamped = false;
};

void Install()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintStamp);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
