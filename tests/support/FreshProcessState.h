#pragma once

// Gives each test of the program a new temporary home and the state of a
// process that has just started: the registry store closed, no language
// bundle, empty caches, the real clock, no message handler, the locale the
// process started with. What a test leaves is closed into its home, which is
// then removed. Called by the test main once the application object exists.
namespace FreshProcessState {

void InstallForEachTest();

} // namespace FreshProcessState
