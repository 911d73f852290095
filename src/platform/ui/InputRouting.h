#pragma once
// Platform code only: Qt input becomes window messages with Windows'
// parameters.
//
// Mouse: the message goes to the window that has the capture (as a client
// message in its client coordinates), else to the deepest visible window
// under the pointer whose region holds the point (a disabled child passes
// the input to its parent; a disabled top-level window gets nothing). That
// window is asked WM_SETCURSOR and WM_NCHITTEST; HTCLIENT gives a client
// message (WM_LBUTTONDOWN ... with MK_* flags and client coordinates),
// other codes a non-client one (WM_NCLBUTTONDOWN ... with the hit code and
// screen coordinates). Double clicks reach the client area only of classes
// with CS_DBLCLKS; the others get a second button-down.
//
// Wheel: WM_MOUSEWHEEL goes to the window under the pointer; a window with
// scroll bars turns it into line scrolls, others pass it to their parent.
//
// Keyboard: key-downs and key-ups go to the focus window as WM_KEYDOWN /
// WM_KEYUP (WM_SYSKEYDOWN / WM_SYSKEYUP with Alt or F10) with the virtual
// key and the lParam bits (repeat count 1, extended key, Alt, previous
// state set for an auto-repeat, transition set on release); the characters
// of a key-down follow as WM_CHAR (WM_SYSCHAR) unless pre-translation
// consumed the key. A menu bar the keyboard selected (Alt on its own) takes
// the keys before any window; a mouse press ends that selection.

#include "platform/ui/WinTypes.h"

#include <string>

class CWnd;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class WndHost;

void RouteMouseEvent(WndHost* host, QMouseEvent* event);
void RouteWheelEvent(WndHost* host, QWheelEvent* event);
void RouteKeyEvent(WndHost* host, QKeyEvent* event);
// The pointer left a top-level window.
void RouteMouseLeave(WndHost* host);
// The window (or the topmost enabled one above it) that input at a screen
// point within a top-level window goes to; null when none takes input.
HWND InputWindowAt(HWND topLevel, POINT screen);
// Activates and raises the enabled popup that keeps a disabled top-level
// window disabled (its modal dialog); nothing for an enabled window.
void BringForwardModalPopup(CWnd& topLevel);

// The virtual-key code of a Qt key event (0 when there is none).
UINT VirtualKeyOf(const QKeyEvent& event);
bool IsExtendedKey(int qtKey);
// The Windows-1252 characters a key-down types (WM_CHAR).
std::string TypedCharacters(const QKeyEvent& event, UINT virtualKey);
