#pragma once

#include <QIcon>

// The icon of every window of the program: the desktop theme's "pelmora" where
// the program is installed, else the same pictures compiled into the program,
// so that a program run from its build folder shows it too.
QIcon ProgramIcon();
