#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Drives the next modal dialog of type `Dialog`: once the command about to run
// has opened it, `drive` gets it, and `came` tells afterwards that it came.
// Whatever `drive` leaves open is cancelled.
template <class Dialog> void WhenModal(bool& came, std::function<void(Dialog& dialog)> drive)
{
    came = false;
    QTimer::singleShot(0, [&came, drive = std::move(drive)] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        came = true;
        drive(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}
