/*
 * Carries a quit signal from the handler, where hardly any call is allowed, to the event loop
 * through a pipe. The constructor opens the pipe before it installs the handler, and the
 * destructor undoes this in reverse.
 */
#include "CQuitSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler only writes a byte to this pipe; the event loop reads it.
int g_pipe[2] = {-1, -1};

void HandleSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
}

void Install(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

} // namespace

CQuitSignals::CQuitSignals(std::function<void()> onQuit, QObject* parent)
    : QObject(parent), m_onQuit(std::move(onQuit))
{
    // Non-blocking, so a full pipe cannot stall the handler and the read loop in OnSignal ends
    // once the pipe is empty.
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CQuitSignals::OnSignal);
    Install(HandleSignal);
}

CQuitSignals::~CQuitSignals()
{
    if (!m_notifier) {
        return;
    }
    // The default action returns first, so no handler writes to a closed pipe.
    Install(SIG_DFL);
    delete m_notifier;
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void CQuitSignals::OnSignal()
{
    char buffer[16];
    // Drained completely, so several waiting signals make one call.
    while (read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
    if (m_onQuit) {
        m_onQuit();
    }
}
