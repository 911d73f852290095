#pragma once
// Platform code only: the boundary every message crosses on its way into a
// window procedure. It records the message as the current one (Default()
// and GetCurrentMessage read it) and catches whatever the handler throws:
// framework exceptions are reported through the message box (a user
// exception has shown its message already) and the message gets the
// answer the framework gives for a failed handler.

#include "platform/ui/WinTypes.h"

class CWnd;

LRESULT CallWindowProcGuarded(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcGuarded(CWnd* wnd, const MSG& msg);
// Runs `body` under the same exception boundary (for idle calls, timer
// callbacks and pre-translation). Returns `fallback` when it threw.
template <class F>
auto RunGuarded(F body, decltype(body()) fallback) -> decltype(body());
// The innermost message being handled, or null.
const MSG* CurrentMessage();
// Reports an exception caught at the boundary and gives the answer for the
// message it interrupted (null when none).
LRESULT ReportHandlerException(const MSG* message);

template <class F>
auto RunGuarded(F body, decltype(body()) fallback) -> decltype(body())
{
    try {
        return body();
    } catch (...) {
        ReportHandlerException(nullptr);
        return fallback;
    }
}
