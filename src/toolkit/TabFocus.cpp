#include "toolkit/TabFocus.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinStyles.h"

namespace {

// One step of the round: a window taken in (it holds no focus of its own
// in the round) or one of its children.
struct TabPlace {
    CWnd* window;
    bool container;
    bool stop;
};

bool IsTabStop(const CWnd& child)
{
    return (child.GetStyle() & WS_TABSTOP) && child.IsWindowVisible() && child.IsWindowEnabled();
}

// A panel inside a window whose controls the round goes through where the
// panel stands, as a dialog goes into a child that holds controls.
bool IsControlParent(const CWnd& child)
{
    return (child.GetExStyle() & WS_EX_CONTROLPARENT) && child.IsWindowVisible() && child.IsWindowEnabled();
}

void AddChildren(CWnd& window, std::vector<TabPlace>& places)
{
    for (CWnd* child = window.GetTopWindow(); child; child = child->GetNextWindow()) {
        places.push_back({child, false, IsTabStop(*child)});
        if (IsControlParent(*child))
            AddChildren(*child, places);
    }
}

std::vector<TabPlace> TabRound(const std::vector<CWnd*>& windows)
{
    std::vector<TabPlace> places;
    for (CWnd* window : windows) {
        if (!window || !window->m_hWnd || !window->IsWindowVisible())
            continue;
        places.push_back({window, true, false});
        AddChildren(*window, places);
    }
    return places;
}

// The place of the focus: the nearest of the focus window and its parents
// that the round holds, a window taken in before the child it also is.
int FocusPlace(const std::vector<TabPlace>& places)
{
    for (CWnd* w = CWnd::GetFocus(); w && w->m_hWnd; w = w->GetParent()) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(places.size()); ++i)
            if (places[static_cast<std::size_t>(i)].window->m_hWnd == w->m_hWnd &&
                (found < 0 || places[static_cast<std::size_t>(i)].container))
                found = i;
        if (found >= 0)
            return found;
    }
    return -1;
}

void FocusTabStop(CWnd& stop)
{
    stop.SetFocus();
    if (stop.SendMessage(WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        stop.SendMessage(EM_SETSEL, 0, -1);
}

} // namespace

bool IsTabFocusKey(const MSG& msg)
{
    return msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
           GetKeyState(VK_MENU) >= 0;
}

bool MoveTabFocusAcross(const std::vector<CWnd*>& windows, bool backwards)
{
    const std::vector<TabPlace> places = TabRound(windows);
    const int at = FocusPlace(places);
    if (at < 0)
        return false;
    const int count = static_cast<int>(places.size());
    const int step = backwards ? -1 : 1;
    for (int n = 1; n <= count; ++n) {
        const TabPlace& place = places[static_cast<std::size_t>(((at + step * n) % count + count) % count)];
        if (place.stop) {
            FocusTabStop(*place.window);
            return true;
        }
    }
    return false;
}

bool MoveTabFocus(CWnd& container, bool backwards)
{
    return MoveTabFocusAcross({&container}, backwards);
}
