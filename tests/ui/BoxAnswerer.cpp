// Loaded into the program with LD_PRELOAD by a test: every message box that
// comes up is written, one line each, to the file $PELMORA_TEST_BOX_LOG and
// answered with its Yes button (its default button when it has none), as a
// user would. The program itself is not changed.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kPollMs = 20;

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
    explicit BoxAnswerer(QObject* parent) : QObject(parent)
    {
        connect(&m_poll, &QTimer::timeout, this, &BoxAnswerer::Poll);
        m_poll.start(kPollMs);
    }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_answered) {
            return;
        }
        m_answered = box;
        Log(box->text());
        QAbstractButton* answer = box->button(QMessageBox::Yes);
        if (!answer) {
            answer = box->defaultButton();
        }
        if (answer) {
            QTimer::singleShot(0, answer, [answer] { answer->click(); });
        }
    }

    QTimer m_poll;
    QPointer<QMessageBox> m_answered;
};

void Install()
{
    new BoxAnswerer(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
