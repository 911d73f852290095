/*
 * Picks out the mouse messages that can concern a scroll bar and passes them to the matching call
 * of StandardBarPress, whose answer tells whether the control still has to handle them.
 */
#include "platform/ui/StandardBarRouting.h"

#include "platform/ui/CWnd.h"

bool IsPointerMessage(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_CAPTURECHANGED:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: return true;
    default: return false;
    }
}

bool RouteToStandardBar(StandardBarPress& press, CWnd& control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_NCLBUTTONDOWN:
    // A double click counts as another press, so quick clicks on an arrow each scroll.
    case WM_NCLBUTTONDBLCLK: return press.Press(control, static_cast<UINT>(wParam), point);
    case WM_MOUSEMOVE: return press.Drag(control, point);
    case WM_LBUTTONUP: return press.Release(control, point);
    case WM_CAPTURECHANGED:
        // The control's own SetCapture must not end the drag it has just begun.
        if (reinterpret_cast<HWND>(lParam) != control.GetSafeHwnd())
            press.Cancel();
        return false;
    default: return false;
    }
}
