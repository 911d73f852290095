/*
 * Keeps the range, page and position of two self-drawn scroll bars in SCROLLINFO mirrors, which
 * the getters and the bar drawing read. Setters write the mirror first, then pass the value to the
 * window without redraw, and only then repaint the drawn bar. Scroll messages go through the
 * virtual DoHScroll and DoVScroll, where a subclass can act on them.
 */
#include "toolkit/Cscrlwn.h"

#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CVTScrollWnd, CWnd)

namespace {

int WhichBar(int bar)
{
    return bar == SB_VERT ? SB_VERT : SB_HORZ;
}

} // namespace

CVTScrollWnd::CVTScrollWnd()
{
    for (SCROLLINFO* info : {&m_vertical, &m_horizontal}) {
        info->cbSize = sizeof(SCROLLINFO);
        info->fMask = SIF_ALL;
        info->nMin = 0;
        info->nMax = 100;
        info->nPage = 0;
        info->nPos = 0;
        info->nTrackPos = 0;
    }
}

void CVTScrollWnd::SetScrollRange(int bar, int minimum, int maximum, BOOL redraw)
{
    // The mirror is filled before the handle test, so a range set before the window exists is
    // kept.
    const int which = WhichBar(bar);
    Mirror(which).nMin = minimum;
    Mirror(which).nMax = maximum;
    if (!GetSafeHwnd())
        return;
    CWnd::SetScrollRange(which, minimum, maximum, FALSE);
    if (MayRedraw(redraw))
        RedrawBar(which);
}

void CVTScrollWnd::GetScrollRange(int bar, LPINT minimum, LPINT maximum) const
{
    const SCROLLINFO& info = Mirror(WhichBar(bar));
    if (minimum)
        *minimum = info.nMin;
    if (maximum)
        *maximum = info.nMax;
}

int CVTScrollWnd::SetScrollPos(int bar, int position, BOOL redraw)
{
    const int which = WhichBar(bar);
    // Without a window the old position can only come from the mirror, so it is read before being
    // overwritten.
    const int previous = Mirror(which).nPos;
    Mirror(which).nPos = position;
    if (!GetSafeHwnd())
        return previous;
    const int result = CWnd::SetScrollPos(which, position, FALSE);
    if (MayRedraw(redraw))
        RedrawBar(which);
    return result;
}

int CVTScrollWnd::GetScrollPos(int bar) const
{
    return Mirror(WhichBar(bar)).nPos;
}

BOOL CVTScrollWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw)
{
    if (!info)
        return FALSE;
    const int which = WhichBar(bar);
    // Fields outside the mask are copied too: a caller passing only SIF_POS must still fill in
    // range and page, or the mirror loses them.
    Mirror(which) = *info;
    Mirror(which).cbSize = sizeof(SCROLLINFO);
    if (!GetSafeHwnd())
        return TRUE;
    const BOOL result = CWnd::SetScrollInfo(which, info, FALSE);
    if (MayRedraw(redraw))
        RedrawBar(which);
    return result;
}

BOOL CVTScrollWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask)
{
    if (!info)
        return FALSE;
    *info = Mirror(WhichBar(bar));
    info->fMask = mask;
    return TRUE;
}

void CVTScrollWnd::SetPlainFrame()
{
    m_plainFrame = TRUE;
    m_borderWidth = 0;
    ChangeFrame();
}

void CVTScrollWnd::SetBorderWidth(int width)
{
    m_plainFrame = FALSE;
    m_borderWidth = width;
    ChangeFrame();
}

void CVTScrollWnd::DoHScroll(UINT code, UINT position, CScrollBar* scrollBar)
{
    // Calls the CWnd handler by name; calling this class's OnHScroll would come straight back here
    // without end.
    CWnd::OnHScroll(code, position, scrollBar);
}

void CVTScrollWnd::DoVScroll(UINT code, UINT position, CScrollBar* scrollBar)
{
    CWnd::OnVScroll(code, position, scrollBar);
}

void CVTScrollWnd::OnHScroll(UINT code, UINT position, CScrollBar* scrollBar)
{
    DoHScroll(code, position, scrollBar);
}

void CVTScrollWnd::OnVScroll(UINT code, UINT position, CScrollBar* scrollBar)
{
    DoVScroll(code, position, scrollBar);
}

void CVTScrollWnd::OnNcPaint()
{
    // The bars lie outside the client area, so painting needs a window DC.
    CWindowDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    PaintNonClient(dc, BarFill::ArrowMargins);
}

BarState CVTScrollWnd::GetBarState(int bar)
{
    const SCROLLINFO& info = Mirror(WhichBar(bar));
    return {info.nMin, info.nMax, static_cast<int>(info.nPage), info.nPos};
}

CPoint CVTScrollWnd::ScrollDragPoint(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (point.y < 0) {
        DoVScroll(SB_LINEUP, 0, nullptr);
        return CPoint(0, 0);
    }
    // The bottom edge is exclusive: in a client 200 pixels high, y = 200 scrolls down one line and
    // y = 199 comes back unchanged. A point that is only left or right of the client is not
    // altered.
    if (point.y >= client.bottom) {
        DoVScroll(SB_LINEDOWN, 0, nullptr);
        return CPoint(client.right - 1, client.bottom - 1);
    }
    return point;
}
