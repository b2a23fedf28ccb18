#pragma once

#include <QString>

// Points HOME and the XDG folders at a fresh temporary folder, so that no test
// touches the real home. Called by the test main before anything else.
namespace TestHome {

void Setup();
// The temporary home of this test process.
QString Path();

} // namespace TestHome
