#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

// Drives the next modal dialog: once the command about to run has opened it,
// `drive` gets it. Whatever `drive` leaves open is cancelled. The returned
// flag tells whether a dialog came.
inline std::shared_ptr<bool> WhenModal(std::function<void(QDialog& dialog)> drive)
{
    auto came = std::make_shared<bool>(false);
    QTimer::singleShot(0, [drive = std::move(drive), came] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        *came = true;
        drive(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    return came;
}
