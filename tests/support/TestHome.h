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
// Makes the folders of a home in `root`, an existing folder kept by the
// caller, and points the environment at it.
void Use(const QString& root);

// A new home for as long as it lives.
class Scoped final
{
public:
    Scoped() { Setup(); }
    ~Scoped() { Remove(); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
};

} // namespace TestHome
