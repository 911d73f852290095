#pragma once
// Thread hooks in the framework's manner. SetWindowsHookEx(WH_KEYBOARD,
// procedure, nullptr, GetCurrentThreadId()) installs a keyboard procedure
// that sees every key press and release of the application before any
// window or editor does: while at least one hook is installed, an event
// filter on the Qt application hands each key event to the procedures, the
// one installed last first. A procedure is called with HC_ACTION, the
// virtual key and the keystroke flags of a keyboard message (repeat count
// 1, scan code, extended and Alt bits, bit 30 when the key was down
// already, bit 31 on a release); a non-zero answer consumes the key (no
// window gets it), and CallNextHookEx hands it to the procedure installed
// before. Hooks belong to the GUI thread; only WH_KEYBOARD is offered.

#include "platform/ui/WinTypes.h"

struct HHOOK__;
using HHOOK = HHOOK__*;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

inline constexpr int WH_KEYBOARD = 2;
inline constexpr int HC_ACTION = 0;

// Null for another kind of hook, a missing procedure or another thread.
HHOOK SetWindowsHookEx(int idHook, HOOKPROC procedure, HINSTANCE instance, DWORD threadId);
// FALSE for a hook that is not installed.
BOOL UnhookWindowsHookEx(HHOOK hook);
// The answer of the next procedure down the chain; 0 at its end.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
// The id of the calling thread, as SetWindowsHookEx takes it.
DWORD GetCurrentThreadId();
