#pragma once
// A test parent window that also records the key and character messages
// sent or posted to it (WM_KEYDOWN, WM_KEYUP, WM_CHAR), and the place of a
// window in its parent.

#include "WindowTestSupport.h"

#include <vector>

class KeyParent : public RecordingParent {
public:
    struct Key {
        UINT message;
        WPARAM code;
        LPARAM lParam;
    };
    std::vector<Key> keys;

    int Count(UINT message, WPARAM code) const
    {
        int n = 0;
        for (const Key& k : keys)
            n += k.message == message && k.code == code;
        return n;
    }
    std::vector<WPARAM> KeyDowns() const
    {
        std::vector<WPARAM> codes;
        for (const Key& k : keys)
            if (k.message == WM_KEYDOWN)
                codes.push_back(k.code);
        return codes;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR) {
            keys.push_back({message, wParam, lParam});
            return 0;
        }
        return RecordingParent::WindowProc(message, wParam, lParam);
    }
};

// A child window's rectangle in its parent's client coordinates.
inline CRect RectInParent(CWnd& window)
{
    CRect r;
    window.GetWindowRect(&r);
    window.GetParent()->ScreenToClient(&r);
    return r;
}
