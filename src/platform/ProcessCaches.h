#pragma once

// Caches that a process fills once and keeps for its whole life sign up here
// with a function that empties them, so that a test can start as a new process
// would.
namespace ProcessCaches {

using Clear = void (*)();

// Signing up a function that is already signed up changes nothing.
void SignUp(Clear clear);
// Empties every cache signed up so far; each fills again on its next use.
void ClearAll();

} // namespace ProcessCaches
