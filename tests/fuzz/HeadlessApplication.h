#pragma once
// The Qt application of a fuzz target that needs windows or the movie
// service: made once, on the offscreen platform unless one is named.

#include "platform/testseam/TestSeam.h"

#include <cstdlib>

namespace fuzz {

// TRUE the first time, when the application was just made.
inline bool EnsureHeadlessApplication()
{
    static bool ready = false;
    if (ready)
        return false;
    ready = true;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    uitest::EnsureApplication("vt_fuzz");
    return true;
}

} // namespace fuzz
