#pragma once
// Platform code only: presses on the standard scroll bars that a control's
// default frame draws (WS_VSCROLL, WS_HSCROLL). A press on an arrow
// scrolls a line, on the track a page, and on the thumb starts a drag that
// reports SB_THUMBTRACK positions until the release (SB_THUMBPOSITION,
// then SB_ENDSCROLL). The scrolling itself is the window's own WM_VSCROLL
// and WM_HSCROLL handling.

#include "platform/core/Geometry.h"
#include "platform/ui/WinTypes.h"

class CWnd;

enum class BarPart { None, LineBack, LineForward, PageBack, PageForward, Thumb };

// The part of the window's standard bar (SB_VERT or SB_HORZ) at a point
// in window coordinates.
BarPart StandardBarPartAt(const CWnd& wnd, int bar, POINT windowPoint);

class StandardBarPress {
public:
    // WM_NCLBUTTONDOWN: TRUE when the press was on a bar.
    bool Press(CWnd& wnd, UINT hitTest, CPoint screen);
    // WM_MOUSEMOVE and WM_LBUTTONUP while the thumb is dragged (client
    // coordinates); TRUE when the drag took the message.
    bool Drag(CWnd& wnd, CPoint client);
    bool Release(CWnd& wnd, CPoint client);
    bool IsDragging() const { return m_bar >= 0; }
    void Cancel() { m_bar = -1; }

private:
    int PositionAt(const CWnd& wnd, CPoint client) const;

    int m_bar = -1;
    int m_grab = 0; // pointer offset into the thumb
    int m_position = 0;
};
