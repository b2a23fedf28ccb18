#pragma once

#include <QObject>
#include <QTimer>

class CPelmoraApp;

// Ends the program when it is asked to quit from outside (a signal, the end
// of the session), with nobody there to answer: every open box, dialog or
// menu is answered as Cancel would, and once the code that opened them has
// returned to the main event loop, the main window closes as its close box
// does, which saves the list. A request during start-up waits until the main
// window exists.
class CQuitRequest final : public QObject
{
public:
    explicit CQuitRequest(CPelmoraApp& app, QObject* parent = nullptr);
    ~CQuitRequest() override;
    Q_DISABLE_COPY_MOVE(CQuitRequest)

    void Request();
    // The main event loop, once start-up is over; when quitting was asked for
    // during start-up, the main window closes at once instead.
    int RunEventLoop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseWhenUnwound();
    void CloseMainWindow();

    CPelmoraApp& m_app;
    bool m_requested = false;
    bool m_inEventLoop = false;
    QTimer m_unwindTimer;
};
