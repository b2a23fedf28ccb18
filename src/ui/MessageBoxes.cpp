/*
 * Shows the platform layer's messages as modal QMessageBox windows. InstallMessageBoxes registers
 * Show as the handler; Show picks the buttons with ButtonsOf, blocks in exec until the user
 * answers and turns the result back with AnswerOf.
 */
#include "MessageBoxes.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons ButtonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    // Leaves the switch to share the final return, which also covers a value outside the
    // enumeration.
    case MsgButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MsgAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    default:
        return MsgAnswer::Ok;
    }
}

MsgAnswer Show(const QString& text, MsgButtons buttons)
{
    // Only a yes-or-no message gets the question icon; the others appear as warnings.
    const bool question = buttons == MsgButtons::YesNo;
    QMessageBox box(question ? QMessageBox::Question : QMessageBox::Warning,
                    QApplication::applicationDisplayName(), text, ButtonsOf(buttons),
                    QApplication::activeWindow());
    return AnswerOf(box.exec());
}

} // namespace

void InstallMessageBoxes()
{
    SetMessageHandler(Show);
}
