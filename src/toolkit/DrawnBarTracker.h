#pragma once
// The press, repeat and drag logic of the drawn scroll bars, without a
// window: a press on an arrow or the track sends its scroll action at once
// and again on every tick of the repeat timer (first after the
// double-click time, then every 40 ms) while the pointer stays over that
// part; a press on the thumb drags it, with the thumb snapping back while
// the pointer is 60 or more pixels beside the bar; the release ends it.
// The window it serves answers through DrawnBarHost.

#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTypes.h"
#include "toolkit/DrawnBarGeometry.h"

inline constexpr UINT kRepeatInterval = 40;

class DrawnBarHost {
public:
    virtual ~DrawnBarHost() = default;

    virtual BarFrame GetBarFrame() = 0;
    // The bitmaps' sizes (loading them when needed).
    virtual BarSizes GetBarSizes() = 0;
    virtual BarFormula GetBarFormula() = 0;
    virtual BarState GetBarState(int bar) = 0;
    // The screen position of the window's top left corner.
    virtual CPoint GetWindowOrigin() = 0;
    // WM_VSCROLL or WM_HSCROLL with the code, sent to the window itself.
    virtual void SendScrollCode(int bar, UINT code) = 0;
    // The thumb actions, handed straight to the window's scroll operation.
    virtual void ThumbScroll(int bar, UINT code, int position) = 0;
    // The position the bar has as the thumb is pressed.
    virtual int GetPressPosition(int bar) = 0;
    // Redraws one bar with the thumb at `offset` (-1: from the position).
    virtual void RedrawBar(int bar, int offset) = 0;
    // The dragged thumb's offset changed (0 when no drag is on).
    virtual void TrackPositionChanged(int bar, int offset) = 0;
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    // Starts (or restarts) a timer; its id, or 0 when it cannot start.
    virtual UINT_PTR StartTimer(UINT_PTR id, UINT elapse) = 0;
    virtual void StopTimer(UINT_PTR id) = 0;
    // The first repeat delay (the double-click time).
    virtual UINT GetRepeatDelay() = 0;
    // The id the window's repeat timer runs under.
    virtual UINT_PTR GetRepeatTimerId() = 0;
};

class DrawnBarTracker {
public:
    explicit DrawnBarTracker(DrawnBarHost& host) : m_host(host) {}
    DrawnBarTracker(const DrawnBarTracker&) = delete;
    DrawnBarTracker& operator=(const DrawnBarTracker&) = delete;

    // The hit code of a screen point: HTVSCROLL, HTHSCROLL, HTBORDER while
    // a part is pressed; none elsewhere (the window's own hit test then
    // decides and is remembered with RememberHit). Remembers the point and
    // the code it gives.
    std::optional<LRESULT> HitTest(CPoint screen);
    void RememberHit(LRESULT code) { m_lastHitCode = code; }
    // The same with the code for elsewhere given.
    LRESULT HitTest(CPoint screen, LRESULT otherwise);
    // A press (or a repeat) at a screen point with its hit code.
    void Press(UINT hitCode, CPoint screen);
    // Moves a dragged thumb; FALSE when no thumb is dragged.
    BOOL Move(CPoint screen);
    // The button is released.
    void Release();
    // A tick of a timer; FALSE when it is not the repeat timer.
    BOOL Tick(UINT_PTR timerId);
    // Another window took the mouse capture: the press ends as if released.
    void CaptureLost();
    // Ends any press without notifying (the window goes away).
    void Cancel();

    int GetPressedPart() const { return m_pressedPart; }
    BOOL IsPressed() const { return m_pressedPart != kNoPart; }
    BOOL IsThumbTracking() const { return m_pressedPart == kVerticalThumb || m_pressedPart == kHorizontalThumb; }
    UINT_PTR GetTimerId() const { return m_timerId; }
    int GetRepeatCount() const { return m_repeatCount; }
    LRESULT GetLastHitCode() const { return m_lastHitCode; }
    int GetTrackPos(int bar) const { return bar == SB_VERT ? m_verticalTrack : m_horizontalTrack; }

    // The thumb offset last drawn for a bar.
    int GetThumbOffset(int bar) const { return bar == SB_VERT ? m_verticalOffset : m_horizontalOffset; }
    // Records the offset about to be drawn; FALSE (nothing to draw) when it
    // is the one already drawn and the whole frame is not being painted.
    BOOL TakeThumbOffset(int bar, int offset, BOOL painting);

private:
    void StartRepeat();
    void StopTracking();
    // The lengths along one bar: the bar without the corner, its arrows
    // and its thumb.
    struct BarLine {
        int length;
        int backArrow;
        int forwardArrow;
        int thumb;
    };
    // A press `along` the bar (SB_VERT or SB_HORZ), in bar-area coordinates.
    void PressAlong(int bar, int along, const BarLine& line);
    void StartDrag(int part, int bar, int along);
    CPoint ToBarArea(CPoint screen);
    bool MayPress(int part) const { return m_pressedPart == kNoPart || m_pressedPart == part; }
    void SetTrack(int bar, int offset);

    DrawnBarHost& m_host;
    int m_horizontalOffset = 0;
    int m_verticalOffset = 0;
    int m_pressedPart = kNoPart;
    UINT_PTR m_timerId = 0;
    int m_repeatCount = 0;
    LRESULT m_lastHitCode = 0;
    CPoint m_lastPoint{0, 0};
    int m_grabOffset = 0;
    int m_dragStartOffset = 0;
    int m_lastReportedPosition = 0;
    int m_verticalTrack = 0;
    int m_horizontalTrack = 0;
};
