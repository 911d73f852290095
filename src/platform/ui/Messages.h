#pragma once
// Sending and posting window messages, registered message numbers and the
// end of the message loop.

#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTypes.h"

// Calls the window's procedure at once and returns its answer (0 for a
// handle that is no window). Sends may nest to any depth.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message; it is dispatched by the message loop, after the
// current handler and after every message posted before it. A null window
// posts a thread message, which only PreTranslateMessage sees. FALSE for a
// handle that is no window.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Ends the message loop once the messages posted before are dispatched.
void PostQuitMessage(int exitCode);
// The same number for the same name (without regard to case) for the whole
// run, from 0xC000 up; 0 for a null or empty name.
UINT RegisterWindowMessage(LPCTSTR name);
// Milliseconds since the program started.
DWORD GetTickCount();
