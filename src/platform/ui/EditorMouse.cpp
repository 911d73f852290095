/*
 * Routes mouse messages of a text control either to its scroll bars or to the editor behind the
 * bridge. Take is the entry; a press sets m_selecting, and moves and the release reach the editor
 * only while that flag holds. Losing the capture to another window clears it, so a later release
 * is ignored.
 */
#include "platform/ui/EditorMouse.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/EditorBridge.h"
#include "platform/ui/StandardBarRouting.h"

#include <QWidget>

bool EditorMouse::Take(CWnd& control, EditorBridge& bridge, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (RouteToStandardBar(m_barPress, control, message, wParam, lParam))
        return true;
    const POINT client{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const UINT keys = static_cast<UINT>(wParam);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Press(control, bridge, message, client, keys); return true;
    case WM_MOUSEMOVE:
        if (m_selecting)
            bridge.FeedMouse(QEvent::MouseMove, client, keys);
        return true;
    case WM_LBUTTONUP: Release(control, bridge, client, keys); return true;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != control.GetSafeHwnd())
            m_selecting = false;
        return true;
    default: return false;
    }
}

void EditorMouse::Press(CWnd& control, EditorBridge& bridge, UINT message, POINT client, UINT keys)
{
    const HWND self = control.GetSafeHwnd();
    if (CWnd::GetFocus() != &control)
        control.SetFocus();
    // SetFocus runs focus handlers, which may destroy the window; the handle saved beforehand lets
    // this check work without touching the control.
    if (!IsWindow(self))
        return;
    m_selecting = true;
    control.SetCapture();
    bridge.FeedMouse(message == WM_LBUTTONDOWN ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, client, keys);
}

void EditorMouse::Release(CWnd& control, EditorBridge& bridge, POINT client, UINT keys)
{
    if (!m_selecting)
        return;
    // Cleared before ReleaseCapture, whose WM_CAPTURECHANGED then finds the selection already
    // ended.
    m_selecting = false;
    bridge.FeedMouse(QEvent::MouseButtonRelease, client, keys);
    if (CWnd::GetCapture() == &control)
        ReleaseCapture();
}
