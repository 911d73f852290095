#include "platform/ui/WindowState.h"

#include "platform/ui/WndHost.h"

CWnd* DialogOwnerWindow(HWND owner)
{
    CWnd* wnd = CWnd::FromHandle(owner);
    if (!wnd)
        wnd = CWnd::GetActiveWindow();
    return wnd ? wnd->GetTopLevelParent() : nullptr;
}

QWidget* HostWidgetOf(const CWnd* wnd)
{
    WindowState* state = StateOf(wnd);
    return state && state->host ? static_cast<QWidget*>(state->host.data()) : nullptr;
}
