#pragma once
// Bringing another program's window to the front, where the desktop allows it.

#include "platform/system/SystemHooks.h"

// Asks the window manager to activate (and so restore) the top-most window
// that the process owns. Only an X11 desktop lets one program do this for
// another; elsewhere, and when the process shows no window, the answer is false.
bool RaiseTopWindowOfProcess(ProcessId process);
