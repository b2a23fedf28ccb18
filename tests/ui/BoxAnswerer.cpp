// Loaded into the program with LD_PRELOAD by a test: every message box is
// answered with its default button as soon as it shows, after its text was
// added as one line to the file $PELMORA_TEST_BOX_LOG. The program itself
// is not changed.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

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
        QFile log(qEnvironmentVariable("PELMORA_TEST_BOX_LOG"));
        if (log.open(QIODevice::Append)) {
            log.write(box->text().toUtf8() + '\n');
        }
        QTimer::singleShot(0, box, [box] {
            if (QPushButton* button = box->defaultButton()) {
                button->click();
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
