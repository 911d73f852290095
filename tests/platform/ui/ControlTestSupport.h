#pragma once
// Test support for the standard controls: a visible top-level window that
// parents the control under test and records the notifications and
// owner-draw requests it gets.

#include "WindowTestSupport.h"

#include "platform/testseam/TestSeam.h"
#include "platform/ui/VirtualKeys.h"

#include <utility>

namespace control_test {

struct Notification {
    UINT id;
    WORD code;
    HWND from;
};

class ParentWnd : public window_test::RecorderWnd {
public:
    ParentWnd() { EXPECT_TRUE(CreateTop(CRect(40, 40, 440, 340))); }

    std::vector<Notification> Commands() const
    {
        std::vector<Notification> found;
        for (const Entry& e : Of(WM_COMMAND))
            found.push_back({LOWORD(static_cast<DWORD>(e.wParam)), HIWORD(static_cast<DWORD>(e.wParam)),
                             reinterpret_cast<HWND>(e.lParam)});
        return found;
    }
    // How many WM_COMMAND notifications with this code arrived.
    int CountOf(WORD code) const
    {
        int count = 0;
        for (const Notification& n : Commands())
            count += n.code == code ? 1 : 0;
        return count;
    }
};

// A client point of a control in screen coordinates.
inline POINT At(const CWnd& control, int x, int y)
{
    return uitest::ToScreen(control.GetSafeHwnd(), POINT{x, y});
}

class ControlTest : public window_test::WindowTest {};

} // namespace control_test
