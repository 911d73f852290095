#pragma once
// Platform code only: the mouse on a control whose text an EditorBridge's
// editor shows (the edit and the rich-text display). Presses on the
// control's standard scroll bars go to its StandardBarPress; a left press
// in the text focuses the control, takes the capture and starts a
// selection that the editor extends as the mouse moves, until the release.
// The capture going to another window ends both.

#include "platform/ui/StandardBarPress.h"

class EditorBridge;

class EditorMouse {
public:
    // The mouse and capture messages (WM_LBUTTONDOWN, WM_LBUTTONDBLCLK,
    // WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED and a press on a bar);
    // TRUE when taken, the control then answers 0.
    bool Take(CWnd& control, EditorBridge& bridge, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Press(CWnd& control, EditorBridge& bridge, UINT message, POINT client, UINT keys);
    void Release(CWnd& control, EditorBridge& bridge, POINT client, UINT keys);

    StandardBarPress m_barPress;
    bool m_selecting = false;
};
