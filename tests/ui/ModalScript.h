/*
 * Lets a test run a command that blocks in a modal dialog's event loop. The timer keeps firing
 * inside that nested loop, where a newly active dialog gets the next step or is rejected, and the
 * test reads the counters once the command has returned.
 */
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the modal dialogs that a command opens, one step per dialog in
// the order they open; a dialog beyond the steps is cancelled and counted.
class ModalScript final
{
public:
    using Step = std::function<void(QDialog& dialog)>;

    explicit ModalScript(std::deque<Step> steps) : m_steps(std::move(steps))
    {
        m_poll.setInterval(0);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
    }

    int Answered() const { return m_answered; }
    int Unexpected() const { return m_unexpected; }
    bool Done() const { return m_steps.empty(); }

private:
    void Poll()
    {
        // The step may close and delete the dialog, hence the QPointer.
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("answered").toBool()) {
            return;
        }
        dialog->setProperty("answered", true);
        if (m_steps.empty()) {
            ++m_unexpected;
            dialog->reject();
            return;
        }
        const Step step = m_steps.front();
        m_steps.pop_front();
        ++m_answered;
        step(*dialog);
        // A dialog that the step left open is rejected, so the command can go on. A step that sets
        // "answered" back to false keeps it open, and the next poll gives the same dialog the next
        // step.
        if (dialog && dialog->isVisible() && dialog->property("answered").toBool()) {
            dialog->reject();
        }
    }

    std::deque<Step> m_steps;
    QTimer m_poll;
    int m_answered = 0;
    int m_unexpected = 0;
};
