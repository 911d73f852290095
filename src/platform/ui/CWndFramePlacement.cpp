// CWnd: the normal placement of a top-level window counted with the frame
// the window system draws around it. The window rectangle of a top-level
// window leaves that frame out; a placement the user is to find again (and
// whose title bar must stay on the screen) takes it in.

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

namespace {

bool FramedBySystem(const WindowState& s)
{
    return s.host && s.host->FramedBySystem();
}

} // namespace

CRect CWnd::GetNormalFrameRect() const
{
    if (!m_state)
        return CRect();
    const WindowState& s = *m_state;
    CRect frame = (s.maximized || s.minimized) ? s.normalRect : s.rect;
    if (!FramedBySystem(s))
        return frame;
    if (s.wantedFrame)
        return s.wantedFrame->rect;
    const CRect insets = s.systemFrame.value_or(CRect());
    frame.InflateRect(insets.left, insets.top, insets.right, insets.bottom);
    return frame;
}

void CWnd::SetNormalFrameRect(const RECT& frame)
{
    WindowState* s = m_state.get();
    if (!s)
        return;
    CRect normal(frame);
    normal.NormalizeRect();
    s->wantedFrame.reset();
    if (FramedBySystem(*s)) {
        if (s->systemFrame)
            normal = InsideSystemFrame(normal, *s->systemFrame);
        else
            s->wantedFrame = WindowState::WantedFrame{normal};
    }
    s->normalRect = normal;
    if (!s->maximized && !s->minimized)
        SetWindowPos(nullptr, normal.left, normal.top, normal.Width(), normal.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
