// Loaded with LD_PRELOAD into the picture tools: a temporary folder made
// with mkdtemp is named by a count from 000000 instead of at random, so that
// a picture showing its path shows the same path in every run.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

extern "C" char* mkdtemp(char* pattern)
{
    const size_t length = std::strlen(pattern);
    if (length < 6 || std::strcmp(pattern + length - 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return nullptr;
    }
    static unsigned next = 0;
    for (; next < 1000000; ++next) {
        std::snprintf(pattern + length - 6, 7, "%06u", next);
        if (mkdir(pattern, 0700) == 0) {
            ++next;
            return pattern;
        }
        if (errno != EEXIST) {
            return nullptr;
        }
    }
    return nullptr;
}
