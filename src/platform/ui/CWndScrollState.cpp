// CWnd: the window's own scroll-bar state (range, page, position).

#include "platform/ui/CWnd.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/WindowState.h"

#include <algorithm>

namespace {

// The bar number indexes the state's array directly, so anything but SB_HORZ and SB_VERT must be
// turned away before the access. Callers take null as no such bar.
SCROLLINFO* BarOf(WindowState* s, int bar)
{
    if (!s || (bar != SB_HORZ && bar != SB_VERT))
        return nullptr;
    return &s->bars[bar];
}

// Restores the rule that the page fits the range and the position leaves a full page in view. For
// range 0 to 99 and page 10, span is 100 and last is 99 - 9 = 90, so position 95 becomes 90. With
// page 0 the position may reach 99.
void Normalise(SCROLLINFO& info)
{
    const int span = std::max(0, info.nMax - info.nMin + 1);
    info.nPage = std::min<UINT>(info.nPage, static_cast<UINT>(span));
    const int last = info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
    // An inverted range would put last below nMin, and std::clamp needs ordered bounds; the inner
    // max then pins the position to nMin.
    info.nPos = std::clamp(info.nPos, info.nMin, std::max(info.nMin, last));
}

// Only marks the frame and schedules a paint, so several changes in a row need not each draw. A
// window without scroll-bar styles has nothing to redraw.
void RedrawBars(WindowState* s)
{
    if (s && (s->style & (WS_VSCROLL | WS_HSCROLL))) {
        s->frameDirty = true;
        MessagePump::Instance().SchedulePaint(s->handle);
    }
}

} // namespace

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw)
{
    SCROLLINFO* state = BarOf(m_state.get(), bar);
    if (!state || !info)
        return FALSE;
    // The fields chosen by the mask are all stored before the single Normalise call, so a new
    // position is judged against the new range and page, not the old ones.
    if (info->fMask & SIF_RANGE) {
        state->nMin = info->nMin;
        state->nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE)
        state->nPage = info->nPage;
    if (info->fMask & SIF_POS)
        state->nPos = info->nPos;
    if (info->fMask & SIF_TRACKPOS)
        state->nTrackPos = info->nTrackPos;
    Normalise(*state);
    if (redraw)
        RedrawBars(m_state.get());
    return state->nPos;
}

// The mask argument decides what is copied and overwrites the caller's fMask. Fields not asked for
// keep their values.
BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask)
{
    const SCROLLINFO* state = BarOf(m_state.get(), bar);
    if (!state || !info)
        return FALSE;
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    if (mask & SIF_RANGE) {
        info->nMin = state->nMin;
        info->nMax = state->nMax;
    }
    if (mask & SIF_PAGE)
        info->nPage = state->nPage;
    if (mask & SIF_POS)
        info->nPos = state->nPos;
    if (mask & SIF_TRACKPOS)
        info->nTrackPos = state->nTrackPos;
    return TRUE;
}

// Returns the position from before the call; the new one may be clamped, so read it back with
// GetScrollPos.
int CWnd::SetScrollPos(int bar, int pos, BOOL redraw)
{
    SCROLLINFO* state = BarOf(m_state.get(), bar);
    if (!state)
        return 0;
    const int previous = state->nPos;
    state->nPos = pos;
    Normalise(*state);
    if (redraw)
        RedrawBars(m_state.get());
    return previous;
}

int CWnd::GetScrollPos(int bar) const
{
    const SCROLLINFO* state = BarOf(m_state.get(), bar);
    return state ? state->nPos : 0;
}

// Can move the position too: with page 0 and position 80, a new range of 0 to 49 leaves it at 49.
void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw)
{
    SCROLLINFO* state = BarOf(m_state.get(), bar);
    if (!state)
        return;
    state->nMin = minPos;
    state->nMax = maxPos;
    Normalise(*state);
    if (redraw)
        RedrawBars(m_state.get());
}

void CWnd::GetScrollRange(int bar, LPINT minPos, LPINT maxPos) const
{
    const SCROLLINFO* state = BarOf(m_state.get(), bar);
    // Either pointer may be null. Without a window or a valid bar the results are zero.
    if (minPos)
        *minPos = state ? state->nMin : 0;
    if (maxPos)
        *maxPos = state ? state->nMax : 0;
}
