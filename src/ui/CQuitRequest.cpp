#include "CQuitRequest.h"

#include "CMainFrame.h"
#include "CPelmoraApp.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QThread>
#include <QWidget>

namespace {

// How often the close looks again whether the boxes it answered have returned.
constexpr int kUnwindPollMs = 10;

// Boxes, dialogs and menus: the windows that wait for an answer.
bool WaitsForAnswer(const QWidget* window)
{
    return window->isWindow() && (window->isModal() || window->windowType() == Qt::Popup);
}

void Dismiss(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    } else {
        window->close();
    }
}

} // namespace

CQuitRequest::CQuitRequest(CPelmoraApp& app, QObject* parent) : QObject(parent), m_app(app)
{
    m_unwindTimer.setSingleShot(true);
    m_unwindTimer.setInterval(kUnwindPollMs);
    connect(&m_unwindTimer, &QTimer::timeout, this, &CQuitRequest::CloseWhenUnwound);
}

CQuitRequest::~CQuitRequest()
{
    if (m_requested) {
        SetQuitting(false);
    }
}

void CQuitRequest::Request()
{
    if (!m_requested) {
        m_requested = true;
        SetQuitting(true);
        // Windows that open from now on are answered as soon as they show.
        qApp->installEventFilter(this);
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && WaitsForAnswer(window)) {
            Dismiss(window);
        }
    }
    CloseWhenUnwound();
}

int CQuitRequest::RunEventLoop()
{
    if (m_requested) {
        CloseMainWindow();
        return 0;
    }
    m_inEventLoop = true;
    const int result = QApplication::exec();
    m_inEventLoop = false;
    return result;
}

bool CQuitRequest::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (WaitsForAnswer(window)) {
            // Once its own event loop runs, which the answer ends.
            QTimer::singleShot(0, window, [window] { Dismiss(window); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void CQuitRequest::CloseWhenUnwound()
{
    // During start-up RunEventLoop closes the window once it exists.
    if (!m_inEventLoop) {
        return;
    }
    // A box, dialog, menu or wait still runs its own loop: closing beneath it
    // would save the list in the middle of the command that opened it.
    CMainFrame* frame = m_app.MainFrame();
    if (QThread::currentThread()->loopLevel() > 1 ||
        (frame && frame->ListWindow().Data().IsBusy())) {
        m_unwindTimer.start();
        return;
    }
    CloseMainWindow();
    QCoreApplication::exit(0);
}

void CQuitRequest::CloseMainWindow()
{
    // A window that already closed has saved the list; closing it again does not save twice.
    if (CMainFrame* frame = m_app.MainFrame()) {
        frame->close();
    }
}
