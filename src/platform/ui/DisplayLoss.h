#pragma once
// Platform code only: the display going away under the running program (the
// X server ends at log-out, a remote session drops). Qt's window-system
// platforms have no hook for it: they warn ("The X11 connection broke ...",
// "The Wayland connection broke ...") and exit from inside their event
// processing, which would skip the exit save and leave static objects to be
// destroyed under a live application. The watch catches that warning on the
// GUI thread, just before Qt would exit, and runs the program's end there,
// as a normal exit does (`end`: the main window is destroyed so that its
// windows save what they hold, then ExitInstance); the process then exits
// with the code `end` returns, without going back into Qt's event loop.
//
// From then on the display is gone (IsDisplayGone): message boxes print
// their text and answer as closed without a button, and modal loops, ours
// and Qt's, do not run, since there is no screen to show them on and Qt
// would end the process from their event loop.

#include <functional>

class DisplayLossWatch {
public:
    explicit DisplayLossWatch(std::function<int()> end);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

private:
    std::function<int()> m_end;
};

// Whether the display connection broke (the program is ending).
bool IsDisplayGone();

// Whether a warning of Qt's is the one its platform gives right before it
// ends the process for a lost display connection.
bool IsDisplayLossWarning(const char* text);
