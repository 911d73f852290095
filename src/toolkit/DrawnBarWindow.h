#pragma once
// TDrawnBarWindow: what every window with drawn scroll bars shares, over
// the window class it extends (CWnd for the scroll window, a control for
// the others): the press tracker fed by the non-client mouse messages,
// the routing of the client mouse messages and the repeat timer to the
// bars while a part is pressed, the bar bitmaps and the drawing of track
// and thumb. The class using it says where its scroll state lives.

#include "platform/ui/CWnd.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/DrawnBarPainter.h"
#include "toolkit/DrawnBarTracker.h"

#include <cstdint>

template <class Base>
class TDrawnBarWindow : public Base, protected DrawnBarHost {
public:
    TDrawnBarWindow() : m_tracker(*this) {}
    ~TDrawnBarWindow() override { m_tracker.Cancel(); }

    static int GetVScrollWidth() { return kBarThickness; }
    static int GetHScrollHeight() { return kBarThickness; }

    // The bar background (also of the border band and the corner), which
    // replaces the arrows' cream key colour.
    virtual COLORREF GetBarBackgroundColor() { return PALETTERGB(255, 255, 255); }
    // The colour that replaces the thumb bitmap's key colour.
    virtual COLORREF GetThumbColor() { return PALETTERGB(195, 176, 108); }
    virtual void DoHScroll(UINT code, UINT position, CScrollBar* scrollBar) = 0;
    virtual void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) = 0;

    BOOL IsThumbTracking() const { return m_tracker.IsThumbTracking(); }
    // The press tracker, for inspection.
    const DrawnBarTracker& Bars() const { return m_tracker; }
    int GetBorderWidth() const { return m_borderWidth; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (m_tracker.IsPressed()) {
            switch (message) {
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_LBUTTONUP:
            case WM_MOUSEMOVE: {
                CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
                this->ClientToScreen(&point);
                const UINT hit = static_cast<UINT>(OnNcHitTest(point));
                if (message == WM_LBUTTONDOWN)
                    OnNcLButtonDown(hit, point);
                else if (message == WM_LBUTTONDBLCLK)
                    OnNcLButtonDblClk(hit, point);
                else if (message == WM_LBUTTONUP)
                    OnNcLButtonUp(hit, point);
                else
                    OnNcMouseMove(hit, point);
                return 1;
            }
            case WM_TIMER:
                if (m_tracker.Tick(wParam))
                    return 1;
                break;
            default:
                break;
            }
        }
        return PassOn(message, wParam, lParam);
    }
    // What is not the bars' goes on here (the base's WindowProc).
    virtual LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return Base::WindowProc(message, wParam, lParam);
    }

    void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params) override
    {
        if (params)
            params->rgrc[0] = ClientRectInside(CRect(params->rgrc[0]), GetBarFrame());
    }
    LRESULT OnNcHitTest(CPoint point) override
    {
        if (const auto code = m_tracker.HitTest(point))
            return *code;
        const LRESULT code = Base::OnNcHitTest(point);
        m_tracker.RememberHit(code);
        return code;
    }
    void OnNcLButtonDown(UINT hitTest, CPoint point) override { m_tracker.Press(hitTest, point); }
    void OnNcLButtonDblClk(UINT hitTest, CPoint point) override { m_tracker.Press(hitTest, point); }
    void OnNcLButtonUp(UINT, CPoint) override { m_tracker.Release(); }
    void OnNcMouseMove(UINT hitTest, CPoint point) override
    {
        if (!m_tracker.Move(point))
            Base::OnNcMouseMove(hitTest, point);
    }
    void OnCaptureChanged(CWnd* newCapture) override
    {
        if (newCapture != this)
            m_tracker.CaptureLost();
        Base::OnCaptureChanged(newCapture);
    }
    void OnNcDestroy() override
    {
        m_tracker.Cancel();
        m_bitmaps.Free();
        Base::OnNcDestroy();
    }

    // Redraws one bar (of those the window has) when its thumb offset has changed.
    void RedrawBar(int bar) { RedrawBar(bar, -1); }
    void RedrawBar(int bar, int offset) override
    {
        const bool vertical = bar == SB_VERT;
        if (!this->GetSafeHwnd() || !(this->GetStyle() & (vertical ? WS_VSCROLL : WS_HSCROLL)))
            return;
        CWindowDC dc(this);
        DrawBar(dc, vertical, offset);
    }
    void EnsureBitmaps(bool vertical)
    {
        if (vertical)
            m_bitmaps.EnsureVertical(GetBarBackgroundColor(), GetThumbColor());
        else
            m_bitmaps.EnsureHorizontal(GetBarBackgroundColor(), GetThumbColor());
    }
    // Draws track and thumb of one bar at `offset` (-1: from the position),
    // when it differs from the one drawn or the whole frame is painted.
    void DrawBar(CDC& dc, bool vertical, int offset)
    {
        EnsureBitmaps(vertical);
        const int bar = vertical ? SB_VERT : SB_HORZ;
        const BarFrame frame = GetBarFrame();
        const BarSizes sizes = m_bitmaps.Sizes();
        const bool shown = IsThumbShown(vertical, frame, sizes);
        (vertical ? m_verticalThumbShown : m_horizontalThumbShown) = shown;
        const auto computed = ThumbOffsetFor(GetBarFormula(), GetBarState(bar), ThumbTravel(vertical, frame, sizes));
        if (!computed)
            return;
        if (offset < 0)
            offset = *computed;
        if (!m_tracker.TakeThumbOffset(bar, offset, m_painting))
            return;
        PaintBarTrack(dc, vertical, frame, m_bitmaps, GetBarBackgroundColor(), offset, shown);
    }
    // The whole non-client area: frame, corner and both bars, in a window
    // device context.
    void PaintNonClient(CDC& dc, BarFill fill)
    {
        m_painting = TRUE;
        const BarFrame frame = GetBarFrame();
        const COLORREF background = GetBarBackgroundColor();
        CRect client;
        this->GetClientRect(&client);
        PaintBarFrame(dc, frame, client.Size(), background);
        PaintBarCorner(dc, frame, background);
        for (const bool vertical : {true, false}) {
            if (!(vertical ? frame.vertical : frame.horizontal))
                continue;
            EnsureBitmaps(vertical);
            PaintBarEnds(dc, vertical, frame, m_bitmaps, background, fill);
            DrawBar(dc, vertical, -1);
        }
        m_painting = FALSE;
    }
    // Recomputes the frame after a change of its kind.
    void ChangeFrame()
    {
        if (this->GetSafeHwnd())
            this->SetWindowPos(nullptr, 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    // The window's size, bars and frame as the drawn bars see them.
    BarFrame GetFrameForBars() const
    {
        BarFrame frame;
        CRect window;
        this->GetWindowRect(&window);
        const DWORD style = this->GetStyle();
        frame.width = window.Width();
        frame.height = window.Height();
        frame.vertical = (style & WS_VSCROLL) != 0;
        frame.horizontal = (style & WS_HSCROLL) != 0;
        frame.border = (style & WS_BORDER) != 0;
        frame.plainFrame = m_plainFrame != FALSE;
        frame.borderWidth = m_borderWidth;
        return frame;
    }

    // DrawnBarHost, as every window with drawn bars answers.
    BarFrame GetBarFrame() override { return GetFrameForBars(); }
    BarSizes GetBarSizes() override { return m_bitmaps.Sizes(); }
    CPoint GetWindowOrigin() override
    {
        CRect window;
        this->GetWindowRect(&window);
        return window.TopLeft();
    }
    void SendScrollCode(int bar, UINT code) override
    {
        this->SendMessage(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(static_cast<WORD>(code), 0), 0);
    }
    void ThumbScroll(int bar, UINT code, int position) override
    {
        if (bar == SB_VERT)
            DoVScroll(code, static_cast<UINT>(position), nullptr);
        else
            DoHScroll(code, static_cast<UINT>(position), nullptr);
    }
    void TrackPositionChanged(int, int) override {}
    void CaptureMouse() override { this->SetCapture(); }
    void ReleaseMouse() override
    {
        if (CWnd::GetCapture() == this)
            ReleaseCapture();
    }
    UINT_PTR StartTimer(UINT_PTR id, UINT elapse) override { return this->SetTimer(id, elapse); }
    void StopTimer(UINT_PTR id) override { this->KillTimer(id); }
    UINT GetRepeatDelay() override { return GetDoubleClickTime(); }
    UINT_PTR GetRepeatTimerId() override
    {
        return LOWORD(static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(this->GetSafeHwnd()) + 1280));
    }

    DrawnBarBitmaps m_bitmaps;
    DrawnBarTracker m_tracker;
    BOOL m_painting = FALSE;
    BOOL m_plainFrame = FALSE;
    int m_borderWidth = 0;
    BOOL m_verticalThumbShown = FALSE;
    BOOL m_horizontalThumbShown = FALSE;
};
