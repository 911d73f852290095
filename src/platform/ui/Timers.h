#pragma once
// Window timers (WM_TIMER by id) and thread timers (a callback, no window).
// A timer that fires while its last WM_TIMER is still waiting fires once.

#include "platform/ui/WinTypes.h"

// With a window: the timer `id` of that window (setting it again restarts
// it); the result is `id`, or 1 for id 0, or 0 for a handle that is no
// window. Without a window: a thread timer whose callback gets a new id,
// the result (an existing thread timer's id replaces that timer).
// Intervals below 10 ms are taken as 10 ms.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND window, UINT_PTR id);
// The double-click time in milliseconds.
UINT GetDoubleClickTime();

// Platform code: takes the pending tick of a timer that fired; FALSE when
// the timer is gone or had no tick pending.
bool TakeFiredTimer(HWND window, UINT_PTR id, TIMERPROC& proc);
// Platform code: stops every timer of a window that is being destroyed.
void KillWindowTimers(HWND window);
// Platform code: stops every timer; the application's run is over.
void KillAllTimers();
