#pragma once

#include <functional>

// The program inside the Qt application that main made: real message boxes,
// the quit signals, the application object and its main frame, the event
// loop, and then the end in order while the application still exists: the
// window's last save, the preferences, the registry store committed and
// closed, and the message handler removed. `onceStarted`, when given, runs
// once the main window is up, before the event loop. Returns the exit code.
int RunPelmora(const std::function<void()>& onceStarted = {});
