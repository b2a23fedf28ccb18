/*
 * Passes each message to the installed handler, or prints it to standard error and picks the
 * harmless answer itself. The handler and the quitting flag are shared by the whole process.
 */
#include "MessageBox.h"

#include <cstdio>
#include <utility>

namespace {

MessageHandler& Handler()
{
    // Built on first use, so a handler can be installed even during static initialisation.
    static MessageHandler handler;
    return handler;
}

bool g_quitting = false;

// Without a handler nobody can answer: the answer that changes nothing.
MsgAnswer SafeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel:
    case MsgButtons::RetryCancel:
        return MsgAnswer::Cancel;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::Ok:
        break;
    }
    return MsgAnswer::Ok;
}

} // namespace

MsgAnswer ShowMessage(const QString& text, MsgButtons buttons)
{
    if (const MessageHandler& handler = Handler(); handler && !g_quitting) {
        // SetQuitting(true) may run while the handler is showing its box, so the flag is read
        // again: a Yes then becomes No.
        const MsgAnswer answer = handler(text, buttons);
        // The box was closed because the program is quitting.
        return g_quitting ? SafeAnswer(buttons) : answer;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return SafeAnswer(buttons);
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

void SetQuitting(bool quitting)
{
    g_quitting = quitting;
}

bool IsQuitting()
{
    return g_quitting;
}
