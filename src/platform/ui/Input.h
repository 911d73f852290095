#pragma once
// The state of keys and mouse buttons as the latest input left it, and
// mouse tracking.

#include "platform/ui/WinTypes.h"

// Negative (high bit set) while the key or button is down.
SHORT GetKeyState(int virtualKey);
// TME_LEAVE: WM_MOUSELEAVE is posted once when the pointer leaves the
// window; TME_CANCEL stops that.
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track);
