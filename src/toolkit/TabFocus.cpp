#include "toolkit/TabFocus.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"

namespace {

// The direct child of `container` that holds `focus` (null for the
// container itself); false when `focus` lies outside it.
bool FocusedChild(const CWnd& container, CWnd* focus, CWnd*& child)
{
    child = nullptr;
    for (CWnd* w = focus; w && w->m_hWnd; w = w->GetParent()) {
        if (w->m_hWnd == container.m_hWnd)
            return true;
        child = w;
    }
    return false;
}

} // namespace

bool IsTabFocusKey(const MSG& msg)
{
    return msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
           GetKeyState(VK_MENU) >= 0;
}

bool MoveTabFocus(CWnd& container, bool backwards)
{
    CWnd* current = nullptr;
    if (!container.m_hWnd || !FocusedChild(container, CWnd::GetFocus(), current))
        return false;
    CWnd* next = container.GetNextDlgTabItem(current, backwards ? TRUE : FALSE);
    if (!next || !(next->GetStyle() & WS_TABSTOP))
        return false;
    next->SetFocus();
    if (next->SendMessage(WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        next->SendMessage(EM_SETSEL, 0, -1);
    return true;
}
