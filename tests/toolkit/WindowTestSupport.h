#pragma once
// Window tests: a top-level parent window that records the WM_COMMAND and
// WM_NOTIFY messages its children send, and screen points of a window.

#include "platform/ui/CWnd.h"
#include "platform/testseam/TestSeam.h"
#include "toolkit/TreeViewDefs.h"

#include <string>
#include <vector>

class RecordingParent : public CWnd {
public:
    RecordingParent()
    {
        CreateEx(0, nullptr, "test parent", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, 0);
    }
    ~RecordingParent() override
    {
        if (GetSafeHwnd())
            DestroyWindow();
    }

    struct Notification {
        UINT code;
        UINT_PTR id;
        HWND from;
        NM_TREEVIEW record;
    };
    struct Command {
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Notification> notifications;
    std::vector<Command> commands;
    // Called as each notification arrives.
    std::function<void(const Notification&)> onNotify;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            Notification n{header->code, header->idFrom, header->hwndFrom, {}};
            if (header->code == TVN_SELCHANGED || header->code == NM_DBLCLK)
                n.record = *reinterpret_cast<const NM_TREEVIEW*>(lParam);
            notifications.push_back(n);
            if (onNotify)
                onNotify(n);
            return 0;
        }
        if (message == WM_COMMAND) {
            commands.push_back({wParam, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A screen point at window coordinates (frame included) of a window.
inline POINT WindowPoint(CWnd& window, int x, int y)
{
    CRect r;
    window.GetWindowRect(&r);
    return POINT{r.left + x, r.top + y};
}
