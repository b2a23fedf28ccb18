// Loaded into the program with LD_PRELOAD by a test: every message box, as
// soon as it shows, has its text added as one line to the file
// $PELMORA_TEST_BOX_LOG and is answered with its Yes button, or its default
// button when it has none, as a user would. The program itself is not changed.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

void Log(const QString& text)
{
    QFile log(qEnvironmentVariable("PELMORA_TEST_BOX_LOG"));
    if (log.open(QIODevice::Append)) {
        QString line = text;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        log.write(line.toUtf8() + '\n');
    }
}

class BoxAnswerer final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (!box) {
            return false;
        }
        Log(box->text());
        QTimer::singleShot(0, box, [box] {
            QAbstractButton* answer = box->button(QMessageBox::Yes);
            if (!answer) {
                answer = box->defaultButton();
            }
            if (answer) {
                answer->click();
            } else {
                box->accept();
            }
        });
        return false;
    }
};

void Install()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new BoxAnswerer(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
