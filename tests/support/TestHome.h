#pragma once

#include <QString>

// Points HOME and the XDG folders at a fresh temporary folder, so that no test
// touches the real home. The test main makes one for the process before
// anything else, and each test gets one of its own on top of it.
namespace TestHome {

// Makes a new home and points the environment at it.
void Setup();
// The current temporary home.
QString Path();
// Removes the current home and points the environment back at the one made
// before it.
void Remove();

} // namespace TestHome
