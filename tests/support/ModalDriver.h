#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <concepts>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

// What to do with one modal dialog: any dialog, or only one of type `Dialog`
// (ModalStep::For<Dialog>); a dialog of another type is cancelled instead.
class ModalStep final
{
public:
    // Not explicit: steps are written as lambdas in a list.
    template <class Drive>
    requires std::invocable<Drive&, QDialog&> ModalStep(Drive drive)
        : m_run([drive = std::move(drive)](QDialog& dialog) mutable {
              drive(dialog);
              return true;
          })
    {
    }

    template <class Dialog> static ModalStep For(std::function<void(Dialog&)> drive)
    {
        return ModalStep(Typed{}, [drive = std::move(drive)](QDialog& dialog) {
            auto* typed = dynamic_cast<Dialog*>(&dialog);
            if (typed) {
                drive(*typed);
            }
            return typed != nullptr;
        });
    }

    // False when the dialog is not of the step's type.
    bool Run(QDialog& dialog) const { return m_run(dialog); }

private:
    struct Typed
    {
    };
    ModalStep(Typed, std::function<bool(QDialog&)> run) : m_run(std::move(run)) {}

    std::function<bool(QDialog&)> m_run;
};

// Answers the modal dialogs that the code about to run opens, one step per
// dialog in the order they open: at every turn of the event loop it asks the
// application for its active modal widget. A dialog beyond the steps, or not
// of its step's type, is cancelled and its class noted; whatever a step leaves
// open is cancelled, so that no test waits for ever. Of the drivers alive, the
// one made last answers.
class ModalDriver final
{
public:
    explicit ModalDriver(std::deque<ModalStep> steps = {}) : m_steps(std::move(steps))
    {
        Drivers().push_back(this);
        m_poll.setInterval(0);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
    }

    ~ModalDriver() { std::erase(Drivers(), this); }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // The dialogs that a step drove.
    int Answered() const { return m_answered; }
    // The classes of the dialogs cancelled unasked, in the order they came.
    const QStringList& Unexpected() const { return m_unexpected; }
    bool Done() const { return m_steps.empty(); }

    // Runs `dialog` modally with `step` driving it; its result code.
    static int Exec(QDialog& dialog, ModalStep step)
    {
        const ModalDriver driver({std::move(step)});
        return dialog.exec();
    }

private:
    void Poll()
    {
        if (Drivers().back() != this) {
            return;
        }
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A step that opens a dialog of its own runs an event loop, in which
        // the dialog it drives is still the active one below the new one.
        if (!dialog || m_driving.contains(dialog)) {
            return;
        }
        m_driving.append(dialog);
        if (m_steps.empty() || !Drive(*dialog)) {
            m_unexpected << QString::fromLatin1(dialog->metaObject()->className());
        }
        if (dialog && dialog->isVisible()) {
            dialog->reject();
        }
        m_driving.removeAll(dialog);
    }

    bool Drive(QDialog& dialog)
    {
        const ModalStep step = std::move(m_steps.front());
        m_steps.pop_front();
        if (!step.Run(dialog)) {
            return false;
        }
        ++m_answered;
        return true;
    }

    static std::vector<ModalDriver*>& Drivers()
    {
        static std::vector<ModalDriver*> drivers;
        return drivers;
    }

    std::deque<ModalStep> m_steps;
    QList<QPointer<QDialog>> m_driving;
    QTimer m_poll;
    int m_answered = 0;
    QStringList m_unexpected;
};
