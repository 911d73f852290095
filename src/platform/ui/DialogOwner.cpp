#include "platform/ui/WindowState.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/WndHost.h"

CWnd* DialogOwnerWindow(HWND owner)
{
    CWnd* wnd = CWnd::FromHandle(owner);
    if (!wnd)
        wnd = CWnd::GetActiveWindow();
    // A box of no window's (one a service or a reader raises) still
    // belongs to the program: its main window keeps it in front.
    if (!wnd)
        wnd = AfxGetMainWnd();
    return wnd ? wnd->GetTopLevelParent() : nullptr;
}

QWidget* HostWidgetOf(const CWnd* wnd)
{
    WindowState* state = StateOf(wnd);
    return state && state->host ? static_cast<QWidget*>(state->host.data()) : nullptr;
}
