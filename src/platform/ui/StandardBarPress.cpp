/*
 * Turns mouse presses on a window's scroll bars into WM_VSCROLL and WM_HSCROLL messages, leaving
 * the position itself to the window's handler. The bar's geometry is worked out anew from the
 * window's state on each call, so hit tests and drags follow its present size, range and page. A
 * press on an arrow or the track sends its code and SB_ENDSCROLL at once. A press on the thumb
 * takes the capture and stores the bar, and Drag and Release act only while a bar is stored.
 */
#include "platform/ui/StandardBarPress.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/WindowState.h"

#include <algorithm>

namespace {

// The track of a standard bar and its thumb, along the bar's length
// (window coordinates), as the default frame draws them.
struct BarGeometry {
    int trackStart = 0;
    int trackLength = 0;
    int thumbStart = 0;
    int thumbLength = 0;
    int range = 0; // positions beyond the first
    CRect bar;
};

BarGeometry GeometryOf(const WindowState& s, int bar)
{
    BarGeometry g;
    const bool vertical = bar == SB_VERT;
    g.bar = vertical ? VerticalBarRect(s) : HorizontalBarRect(s);
    const int start = vertical ? g.bar.top : g.bar.left;
    const int length = vertical ? g.bar.Height() : g.bar.Width();
    // On a short bar the arrows shrink to half its length each, so that they do not overlap and
    // the track never gets a negative length.
    const int arrow = std::min(StandardScrollBarSize, length / 2);
    g.trackStart = start + arrow;
    g.trackLength = std::max(0, length - 2 * arrow);
    const SCROLLINFO& info = s.bars[bar];
    const int page = std::max(0, static_cast<int>(info.nPage));
    // The last page starts page - 1 positions before nMax. For 0 to 99 with a page of 10 the range
    // is 90; on a track of 180 the thumb is 18 long, and position 45 puts it 162 * 45 / 90 = 81
    // pixels into the track.
    g.range = info.nMax - info.nMin - std::max(page - 1, 0);
    // Returning here leaves thumbLength at 0, the sign for a bar with nothing to drag or page
    // through.
    if (g.range <= 0 || g.trackLength < 8)
        return g;
    g.thumbLength = page ? std::max(8, std::min(g.trackLength, g.trackLength * page / (info.nMax - info.nMin + 1)))
                         : std::min(StandardScrollBarSize, g.trackLength);
    const int pos = std::clamp(info.nPos - info.nMin, 0, g.range);
    g.thumbStart = g.trackStart + (g.trackLength - g.thumbLength) * pos / g.range;
    return g;
}

} // namespace

BarPart StandardBarPartAt(const CWnd& wnd, int bar, POINT windowPoint)
{
    const WindowState* s = wnd.State();
    if (!s || (bar != SB_VERT && bar != SB_HORZ))
        return BarPart::None;
    const BarGeometry g = GeometryOf(*s, bar);
    if (!g.bar.PtInRect(windowPoint))
        return BarPart::None;
    const int along = bar == SB_VERT ? windowPoint.y : windowPoint.x;
    // The arrows are tested before the missing thumb, so they still answer when there is nothing
    // to scroll.
    if (along < g.trackStart)
        return BarPart::LineBack;
    if (along >= g.trackStart + g.trackLength)
        return BarPart::LineForward;
    if (g.thumbLength == 0)
        return BarPart::None;
    if (along < g.thumbStart)
        return BarPart::PageBack;
    if (along >= g.thumbStart + g.thumbLength)
        return BarPart::PageForward;
    return BarPart::Thumb;
}

bool StandardBarPress::Press(CWnd& wnd, UINT hitTest, CPoint screen)
{
    const int bar = hitTest == static_cast<UINT>(HTVSCROLL) ? SB_VERT
                    : hitTest == static_cast<UINT>(HTHSCROLL) ? SB_HORZ
                                                              : -1;
    const WindowState* s = wnd.State();
    if (bar < 0 || !s)
        return false;
    CRect window;
    wnd.GetWindowRect(&window);
    // The bar's geometry is in window coordinates, while the press arrives in screen coordinates.
    const POINT point{screen.x - window.left, screen.y - window.top};
    const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    UINT code = SB_ENDSCROLL;
    switch (StandardBarPartAt(wnd, bar, point)) {
    case BarPart::LineBack: code = SB_LINEUP; break;
    case BarPart::LineForward: code = SB_LINEDOWN; break;
    case BarPart::PageBack: code = SB_PAGEUP; break;
    case BarPart::PageForward: code = SB_PAGEDOWN; break;
    case BarPart::Thumb: {
        const BarGeometry g = GeometryOf(*s, bar);
        m_bar = bar;
        // Remembering where in the thumb the pointer took hold keeps the thumb from jumping to the
        // pointer on the first move.
        m_grab = (bar == SB_VERT ? point.y : point.x) - g.thumbStart;
        m_position = s->bars[bar].nPos;
        wnd.SetCapture();
        return true;
    }
    // The press was on the bar's hit area, so it counts as taken although nothing scrolls.
    case BarPart::None: return true;
    }
    // The handler may destroy the window, so the handle is kept and checked before the second
    // message.
    const HWND self = wnd.GetSafeHwnd();
    wnd.SendMessage(message, MAKEWPARAM(static_cast<WORD>(code), 0), 0);
    if (IsWindow(self))
        wnd.SendMessage(message, MAKEWPARAM(static_cast<WORD>(SB_ENDSCROLL), 0), 0);
    return true;
}

// The reverse of the thumb placement in GeometryOf, for the stored bar. It needs the window's
// state, which callers check first.
int StandardBarPress::PositionAt(const CWnd& wnd, CPoint client) const
{
    const WindowState* s = wnd.State();
    const BarGeometry g = GeometryOf(*s, m_bar);
    const int travel = g.trackLength - g.thumbLength;
    if (travel <= 0 || g.range <= 0)
        return s->bars[m_bar].nPos;
    // Adding the client area's origin gives window coordinates, and taking off the grab offset
    // gives the thumb's start.
    const int along = (m_bar == SB_VERT ? client.y + s->client.top : client.x + s->client.left) - m_grab;
    const int offset = std::clamp(along - g.trackStart, 0, travel);
    // Half the travel is added to round to the nearest position: with a travel of 162 and a range
    // of 90, offset 82 gives (7380 + 81) / 162 = 46.
    return s->bars[m_bar].nMin + (offset * g.range + travel / 2) / travel;
}

bool StandardBarPress::Drag(CWnd& wnd, CPoint client)
{
    if (m_bar < 0 || !wnd.State())
        return false;
    const int position = PositionAt(wnd, client);
    // Moves that stay on the same position send nothing.
    if (position != m_position) {
        m_position = position;
        wnd.SendMessage(m_bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                        MAKEWPARAM(static_cast<WORD>(SB_THUMBTRACK), static_cast<WORD>(position)), 0);
    }
    return true;
}

bool StandardBarPress::Release(CWnd& wnd, CPoint client)
{
    if (m_bar < 0)
        return false;
    const int bar = m_bar;
    // If the window's state is gone, the last position reported by the drag stands in.
    const int position = wnd.State() ? PositionAt(wnd, client) : m_position;
    // The drag is ended before the capture is let go and messages are sent, so whatever they set
    // off finds no drag under way.
    m_bar = -1;
    if (CWnd::GetCapture() == &wnd)
        ReleaseCapture();
    const HWND self = wnd.GetSafeHwnd();
    const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    wnd.SendMessage(message, MAKEWPARAM(static_cast<WORD>(SB_THUMBPOSITION), static_cast<WORD>(position)), 0);
    if (IsWindow(self))
        wnd.SendMessage(message, MAKEWPARAM(static_cast<WORD>(SB_ENDSCROLL), 0), 0);
    return true;
}
