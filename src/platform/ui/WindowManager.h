#pragma once
// Platform code only: the process-wide window table and the windows that
// hold focus, capture, activation and the update lock. All pointers here
// are handles: a destroyed window simply stops being found.

#include "platform/ui/WinTypes.h"

#include <vector>

class CWnd;

class WindowManager {
public:
    // A new handle for a window (never reused) and its entry in the table.
    static HWND Register(CWnd* wnd);
    static void Unregister(HWND handle);
    static CWnd* Lookup(HWND handle);

    // Top-level windows, top of the z-order first.
    static std::vector<HWND>& TopLevels();
    static void RaiseTopLevel(HWND handle);
    static void LowerTopLevel(HWND handle);

    // Whether the window or one of its parents is locked (LockWindowUpdate).
    static bool IsLocked(HWND window);
    // Makes a top-level window the active one (WM_NCACTIVATE, WM_ACTIVATE
    // to the old and the new one). `tellWindowSystem` is false when the
    // window system made the change itself.
    static void Activate(HWND topLevel, bool tellWindowSystem);

    static HWND focus;
    static HWND capture;
    static HWND active;
    static HWND locked;
    // The window the mouse was last over, for WM_MOUSELEAVE.
    static HWND lastMouse;
    // The point of the latest mouse message (screen coordinates).
    static POINT cursorPos;
};
