#pragma once
// Tab and Shift+Tab between the controls of a window that is no dialog (a
// main window, a floating panel), as a dialog moves its focus: over the
// window's direct children that are visible, enabled tab stops, in their
// z-order (the order they were made in), round from the last to the first.
// An edit that comes to the focus this way has its text selected.

#include "platform/ui/WinTypes.h"

class CWnd;

// Whether `msg` is a press of Tab or Shift+Tab (neither Ctrl nor Alt held).
bool IsTabFocusKey(const MSG& msg);
// Moves the focus from the child of `container` that holds it (the focus
// may sit in a part of that child) to the next tab stop, or the previous one
// with `backwards`; a focus on `container` itself goes to the first or last.
// False when the focus is outside `container` or it has no tab stop.
bool MoveTabFocus(CWnd& container, bool backwards);
