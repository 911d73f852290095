/*
 * Turns mouse events and timer ticks into scroll codes and thumb drags, with m_pressedPart as the
 * shared state. HitTest stores the pointer's point and hit code; Press finds the part there and
 * acts, and Tick replays Press with the stored values, so hit tests must go on while the button is
 * held. Pressing the thumb stops the timer and leaves the work to Move. Release sends the closing
 * codes, then goes idle through StopTracking.
 */
#include "toolkit/DrawnBarTracker.h"

#include <cstdlib>

// Each bar's parts follow its back arrow in the order of their scroll codes.
static_assert(kDownArrow - kUpArrow == static_cast<int>(SB_LINEDOWN) &&
              kTrackAbove - kUpArrow == static_cast<int>(SB_PAGEUP) &&
              kTrackBelow - kUpArrow == static_cast<int>(SB_PAGEDOWN) && kVerticalThumb - kUpArrow == 4);
static_assert(kRightArrow - kLeftArrow == static_cast<int>(SB_LINERIGHT) &&
              kTrackLeft - kLeftArrow == static_cast<int>(SB_PAGELEFT) &&
              kTrackRight - kLeftArrow == static_cast<int>(SB_PAGERIGHT) && kHorizontalThumb - kLeftArrow == 4);

// While a part is held, a point beside the bars gives HTBORDER, which Press ignores: the repeat
// pauses but its timer runs on, so scrolling resumes when the pointer comes back.
std::optional<LRESULT> DrawnBarTracker::HitTest(CPoint screen)
{
    m_lastPoint = screen;
    const BarFrame frame = m_host.GetBarFrame();
    const CPoint origin = m_host.GetWindowOrigin();
    const CPoint inWindow(screen.x - origin.x, screen.y - origin.y);
    if (VerticalBarRect(frame).PtInRect(inWindow))
        m_lastHitCode = HTVSCROLL;
    else if (HorizontalBarRect(frame).PtInRect(inWindow))
        m_lastHitCode = HTHSCROLL;
    else if (IsPressed())
        m_lastHitCode = HTBORDER;
    else
        return std::nullopt;
    return m_lastHitCode;
}

LRESULT DrawnBarTracker::HitTest(CPoint screen, LRESULT otherwise)
{
    if (const auto code = HitTest(screen))
        return *code;
    m_lastHitCode = otherwise;
    return otherwise;
}

CPoint DrawnBarTracker::ToBarArea(CPoint screen)
{
    const CPoint origin = m_host.GetWindowOrigin();
    const CRect area = BarArea(m_host.GetBarFrame());
    return CPoint(screen.x - origin.x - area.left, screen.y - origin.y - area.top);
}

void DrawnBarTracker::StartRepeat()
{
    // Repeats come through Press too; returning here keeps them from restarting the delay and the
    // count.
    if (IsPressed())
        return;
    m_host.CaptureMouse();
    m_repeatCount = 0;
    // If no timer starts, the id stays 0 and the press acts once without repeating.
    if (const UINT_PTR id = m_host.StartTimer(m_host.GetRepeatTimerId(), m_host.GetRepeatDelay()))
        m_timerId = id;
}

void DrawnBarTracker::StopTracking()
{
    // Marked idle before the capture goes, so that the capture change this
    // causes finds nothing to end.
    const bool wasDragging = IsThumbTracking();
    m_pressedPart = kNoPart;
    m_host.ReleaseMouse();
    if (m_timerId != 0)
        m_host.StopTimer(m_timerId);
    m_timerId = 0;
    if (wasDragging) {
        SetTrack(SB_VERT, 0);
        SetTrack(SB_HORZ, 0);
    }
}

void DrawnBarTracker::SetTrack(int bar, int offset)
{
    (bar == SB_VERT ? m_verticalTrack : m_horizontalTrack) = offset;
    m_host.TrackPositionChanged(bar, offset);
}

void DrawnBarTracker::Press(UINT hitCode, CPoint screen)
{
    if (hitCode != HTVSCROLL && hitCode != HTHSCROLL)
        return;
    const BarFrame frame = m_host.GetBarFrame();
    const BarSizes sizes = m_host.GetBarSizes();
    const CRect area = BarArea(frame);
    const CPoint inArea = ToBarArea(screen);
    const bool wasPressed = IsPressed();
    StartRepeat();
    const int corner = BarCorner(frame);
    if (hitCode == HTVSCROLL)
        PressAlong(SB_VERT, inArea.y, BarLine{area.Height() - corner, sizes.up.cy, sizes.down.cy, sizes.thumb.cy});
    else
        PressAlong(SB_HORZ, inArea.x, BarLine{area.Width() - corner, sizes.left.cx, sizes.right.cx, sizes.thumb.cx});
    // A press that took no part (a thumb that cannot move) leaves nothing held.
    if (!wasPressed && !IsPressed())
        StopTracking();
}

// Example for a vertical bar of length 200 with 17-pixel arrows, an 11-pixel thumb and offset 40:
// below 17 is the up arrow, above 183 the down arrow, below 57 the track above, from 68 the track
// below, and 57 to 67 the thumb. MayPress lets a held press match only its own part, so paging
// stops once the thumb reaches the pointer.
void DrawnBarTracker::PressAlong(int bar, int along, const BarLine& line)
{
    // The parts run from the back arrow to the thumb, the press's scroll
    // code being a part's distance from the back arrow.
    const int first = bar == SB_VERT ? kUpArrow : kLeftArrow;
    const int thumb = GetThumbOffset(bar);
    int part = kNoPart;
    if (MayPress(first) && along < line.backArrow)
        part = first;
    else if (MayPress(first + 1) && along > line.length - line.forwardArrow)
        part = first + 1;
    else if (MayPress(first + 2) && along < thumb + line.backArrow)
        part = first + 2;
    else if (MayPress(first + 3) && along >= line.backArrow + line.thumb + thumb)
        part = first + 3;
    if (part == kNoPart) {
        if (MayPress(first + 4))
            StartDrag(first + 4, bar, along);
        return;
    }
    // Set before the message goes out, so that a capture loss while it is handled finds a press to
    // end.
    m_pressedPart = part;
    m_host.SendScrollCode(bar, static_cast<UINT>(part - first));
    m_host.RedrawBar(bar, -1);
}

void DrawnBarTracker::StartDrag(int part, int bar, int along)
{
    if (m_pressedPart == part)
        return; // a repeat over the thumb being dragged
    // A thumb with no room to move cannot be dragged (its position would
    // divide by the travel).
    if (ThumbTravel(bar == SB_VERT, m_host.GetBarFrame(), m_host.GetBarSizes()) <= 0)
        return;
    const int offset = GetThumbOffset(bar);
    m_pressedPart = part;
    m_dragStartOffset = offset;
    SetTrack(bar, offset);
    // Grabbing at 60 with the thumb at 40 gives 20; a move to 75 then puts the thumb at 55.
    m_grabOffset = along - offset;
    // Release sends this position if the thumb was not moved.
    m_lastReportedPosition = m_host.GetPressPosition(bar);
    if (m_timerId != 0)
        m_host.StopTimer(m_timerId);
    m_timerId = 0;
}

BOOL DrawnBarTracker::Move(CPoint screen)
{
    if (!IsThumbTracking())
        return FALSE;
    const bool vertical = m_pressedPart == kVerticalThumb;
    const int bar = vertical ? SB_VERT : SB_HORZ;
    const BarFrame frame = m_host.GetBarFrame();
    const int travel = ThumbTravel(vertical, frame, m_host.GetBarSizes());
    if (travel <= 0)
        return TRUE;
    const CRect area = BarArea(frame);
    const CPoint p = ToBarArea(screen);
    // Measured from the bar's centre line: in an area 300 wide that is 287, so at x 347 or more,
    // or 227 or less, the thumb returns to where the drag began.
    const int across = vertical ? p.x - (area.Width() - kBarCentre) : p.y - (area.Height() - kBarCentre);
    int offset = std::abs(across) < kSnapBackDistance ? (vertical ? p.y : p.x) - m_grabOffset : m_dragStartOffset;
    if (offset < 1)
        offset = 0;
    if (offset > travel)
        offset = travel;
    if (offset == GetTrackPos(bar))
        return TRUE;
    const int position = PositionForOffset(m_host.GetBarFormula(), m_host.GetBarState(bar), offset, travel);
    // Several offsets can stand for one position, so the scroll is reported when the position
    // changes, while the thumb is redrawn for each new offset.
    if (position != m_lastReportedPosition) {
        m_lastReportedPosition = position;
        m_host.ThumbScroll(bar, SB_THUMBTRACK, position);
    }
    SetTrack(bar, offset);
    m_host.RedrawBar(bar, offset);
    return TRUE;
}

void DrawnBarTracker::Release()
{
    // Copied because the handlers called below may change the pressed part. They run before
    // StopTracking, so the bar still counts as pressed when they start.
    const int part = m_pressedPart;
    if (part == kVerticalThumb)
        m_host.ThumbScroll(SB_VERT, SB_THUMBPOSITION, m_lastReportedPosition);
    else if (part == kHorizontalThumb)
        m_host.ThumbScroll(SB_HORZ, SB_THUMBPOSITION, m_lastReportedPosition);
    if (part >= kUpArrow && part <= kVerticalThumb)
        m_host.SendScrollCode(SB_VERT, SB_ENDSCROLL);
    else if (part >= kLeftArrow && part <= kHorizontalThumb)
        m_host.SendScrollCode(SB_HORZ, SB_ENDSCROLL);
    StopTracking();
}

BOOL DrawnBarTracker::Tick(UINT_PTR timerId)
{
    if (!IsPressed() || timerId == 0 || timerId != m_timerId)
        return FALSE;
    // The first tick ends the long delay and restarts the same timer at the short interval; if
    // that fails, the old id is kept.
    if (m_repeatCount == 0) {
        if (const UINT_PTR id = m_host.StartTimer(m_timerId, kRepeatInterval))
            m_timerId = id;
    }
    ++m_repeatCount;
    Press(static_cast<UINT>(m_lastHitCode), m_lastPoint);
    return TRUE;
}

void DrawnBarTracker::CaptureLost()
{
    if (IsPressed())
        Release();
}

// Sends no scroll codes and leaves the capture alone. With no timer running it makes no host call,
// so the window's destructor can repeat it after OnNcDestroy.
void DrawnBarTracker::Cancel()
{
    if (m_timerId != 0)
        m_host.StopTimer(m_timerId);
    m_timerId = 0;
    m_pressedPart = kNoPart;
}

// PressAlong and StartDrag measure against the remembered offset, so presses are judged by the
// thumb as last drawn.
BOOL DrawnBarTracker::TakeThumbOffset(int bar, int offset, BOOL painting)
{
    int& remembered = bar == SB_VERT ? m_verticalOffset : m_horizontalOffset;
    if (offset == remembered && !painting)
        return FALSE;
    remembered = offset;
    return TRUE;
}
