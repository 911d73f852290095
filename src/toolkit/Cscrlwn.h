#pragma once
// CVTScrollWnd: the base of the system's scrolling views. WS_VSCROLL and
// WS_HSCROLL switch its scroll bars on, but the bars are drawn by the class
// itself in the non-client area: 26 pixels thick, bitmap arrows, a track
// with a black centre line on the bar's background colour and a bitmap
// thumb. The class keeps each bar's range, page and position in a mirror of
// its own; a subclass chooses the colours, receives the scroll actions in
// DoVScroll and DoHScroll (WM_VSCROLL and WM_HSCROLL sent to the window
// reach them too) and moves the thumb by setting the position.
//
// While a bar part is pressed the client mouse messages and the repeat
// timer belong to the bars; the repeat timer's id is the low 16 bits of
// (window handle + 1280).

#include "toolkit/DrawnBarWindow.h"

class CVTScrollWnd : public TDrawnBarWindow<CWnd> {
    DECLARE_DYNAMIC(CVTScrollWnd)
public:
    CVTScrollWnd();

    // Range and position live in the bar's mirror; they are passed on to
    // the window's own scroll state without redraw, and the drawn bar is
    // redrawn (when asked, the window exists and no thumb is dragged).
    // SB_VERT selects the vertical bar, every other value the horizontal.
    void SetScrollRange(int bar, int minimum, int maximum, BOOL redraw = TRUE);
    void GetScrollRange(int bar, LPINT minimum, LPINT maximum) const;
    int SetScrollPos(int bar, int position, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    // The whole record goes into the mirror, whatever its mask.
    BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
    // The whole mirror comes out, with `mask` as its mask.
    BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL);

    // A one-pixel frame around the client area only.
    void SetPlainFrame();
    // A border band of that width inside the one-pixel frame.
    void SetBorderWidth(int width);

    // Defaults: the framework's handling.
    void DoHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

protected:
    // A selecting drag that leaves the window above or below scrolls a line
    // that way; the point is then taken at the top-left or bottom-right
    // client pixel.
    CPoint ScrollDragPoint(CPoint point);

    void OnNcPaint() override;
    void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

private:
    BarFormula GetBarFormula() override { return BarFormula::RangeSpan; }
    BarState GetBarState(int bar) override;
    int GetPressPosition(int bar) override { return GetScrollPos(bar); }
    void TrackPositionChanged(int bar, int offset) override { Mirror(bar).nTrackPos = offset; }

    SCROLLINFO& Mirror(int bar) { return bar == SB_VERT ? m_vertical : m_horizontal; }
    const SCROLLINFO& Mirror(int bar) const { return bar == SB_VERT ? m_vertical : m_horizontal; }
    bool MayRedraw(BOOL redraw) const { return redraw && GetSafeHwnd() && !IsThumbTracking(); }

    SCROLLINFO m_vertical;
    SCROLLINFO m_horizontal;
};
