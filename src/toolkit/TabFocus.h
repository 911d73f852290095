#pragma once
// Tab and Shift+Tab between the controls of windows that are no dialog (a
// main window, a floating panel, the toolbar), as a dialog moves its focus:
// over each window's direct children that are visible, enabled tab stops,
// in their z-order (the order they were made in), and into a visible,
// enabled child with WS_EX_CONTROLPARENT (a panel holding controls), whose
// own tab stops come where it stands. Several windows are gone through in
// turn as though they were one, from the last tab stop of one to the first
// of the next, and round from the last window to the first. An edit that
// comes to the focus this way has its text selected.

#include "platform/ui/WinTypes.h"

#include <vector>

class CWnd;

// Whether `msg` is a press of Tab or Shift+Tab (neither Ctrl nor Alt held).
bool IsTabFocusKey(const MSG& msg);
// Moves the focus from where it is in one of `windows` (in a tab stop, in
// a part of one, in another child, or on the window itself, which counts as
// coming before its children) to the next tab stop, or the previous one
// with `backwards`. Null and hidden windows are passed over; a window that
// is a child of another is taken where it stands in the list, its own
// children belonging to it. False when the focus is in none of them or
// they have no tab stop.
bool MoveTabFocusAcross(const std::vector<CWnd*>& windows, bool backwards);
// The same within one window, round from its last tab stop to its first.
bool MoveTabFocus(CWnd& container, bool backwards);
