/*
 * Keeps one process-wide list of clearing functions and calls them in the order they signed up.
 */
#include "ProcessCaches.h"

#include <algorithm>
#include <vector>

namespace ProcessCaches {
namespace {

std::vector<Clear>& SignedUp()
{
    static std::vector<Clear> clears;
    return clears;
}

} // namespace

void SignUp(Clear clear)
{
    std::vector<Clear>& clears = SignedUp();
    if (std::find(clears.begin(), clears.end(), clear) == clears.end()) {
        clears.push_back(clear);
    }
}

void ClearAll()
{
    // A clearing function must not sign up another: growing the vector invalidates this loop.
    for (const Clear clear : SignedUp()) {
        clear();
    }
}

} // namespace ProcessCaches
