#pragma once

#include <QString>

#include <functional>

// Every message box of the program goes through here, so that tests can answer
// them. The window layer installs the handler that shows a real box; without
// one the text goes to standard error and the default answer is given.
enum class MsgButtons
{
    Ok,
    OkCancel,
    YesNo,
    RetryCancel
};
enum class MsgAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
    Retry
};

using MessageHandler = std::function<MsgAnswer(const QString& text, MsgButtons buttons)>;

MsgAnswer ShowMessage(const QString& text, MsgButtons buttons = MsgButtons::Ok);

// Installs a handler and returns the previous one.
MessageHandler SetMessageHandler(MessageHandler handler);

// Once the program was asked to quit nobody is there to answer: no box is
// shown any more, its text goes to standard error, and every box, one still
// open included, gives the answer that changes nothing.
void SetQuitting(bool quitting);
bool IsQuitting();
