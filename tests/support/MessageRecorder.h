#pragma once

#include "platform/MessageBox.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

// Stands in for the message boxes while it lives: notes what each box said
// and which buttons it had, runs `whileShown` as the user would act while the
// box is up, and answers with the next of `answers`, then as `byDefault` says.
class MessageRecorder final
{
public:
    using Policy = std::function<MsgAnswer(MsgButtons buttons)>;

    explicit MessageRecorder(Policy policy = Always(MsgAnswer::Ok))
        : byDefault(std::move(policy)),
          m_previous(SetMessageHandler([this](const QString& text, MsgButtons shownButtons) {
              return Answer(text, shownButtons);
          }))
    {
    }
    ~MessageRecorder() { SetMessageHandler(std::move(m_previous)); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    static Policy Always(MsgAnswer answer)
    {
        return [answer](MsgButtons) { return answer; };
    }
    // OK to a box that only tells, Cancel to one that asks.
    static MsgAnswer OkOrCancel(MsgButtons buttons)
    {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }

    void Clear()
    {
        messages.clear();
        buttons.clear();
    }
    // How many boxes began with `start` and had these buttons.
    int CountStartingWith(const QString& start, MsgButtons shownButtons) const
    {
        int count = 0;
        for (qsizetype i = 0; i < messages.size(); ++i) {
            count += messages[i].startsWith(start) && buttons[size_t(i)] == shownButtons ? 1 : 0;
        }
        return count;
    }

    // The texts of the boxes and their buttons, in the order they came.
    QStringList messages;
    std::vector<MsgButtons> buttons;
    std::deque<MsgAnswer> answers;
    Policy byDefault;
    std::function<void()> whileShown;

private:
    MsgAnswer Answer(const QString& text, MsgButtons shownButtons)
    {
        messages << text;
        buttons.push_back(shownButtons);
        if (whileShown) {
            whileShown();
        }
        if (answers.empty()) {
            return byDefault(shownButtons);
        }
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    MessageHandler m_previous;
};
