#pragma once

// Makes the program's message boxes real QMessageBox windows over the active
// window (the executable installs this; tests answer the boxes themselves).
void InstallMessageBoxes();
