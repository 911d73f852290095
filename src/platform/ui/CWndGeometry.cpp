// CWnd: position, size, z-order, visibility and the window region.

#include "platform/ui/CRgn.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/GdiObjectData.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowGeometry.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Places, stacks, shows and hides windows, and converts between client and screen coordinates.
// PositionWindow is the common path: it lets the window amend the request, stores the new
// rectangle, settles the client area, restacks, brings the host into line, erases what was exposed
// and then announces the result. WindowState holds the shared state: a child's rect counts from
// its parent's client area, a top-level window's from the screen, and client counts from the
// corner of rect. Messages sent on the way can destroy the window, so PositionWindow looks the
// state up again by handle between its steps.
QRegion RegionOf(const CRect& r)
{
    return QRegion(r.left, r.top, r.Width(), r.Height());
}

// The part of the primary screen that Qt reports as free for windows. A process with no
// QGuiApplication, or with no screen, gets 800 by 600 at the origin, so that callers still have an
// area to reckon with.
QRect AvailableScreen()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// A child is moved within its parent's list, whose front is the top. A top-level window knows just
// two places here, bottom and top: whatever `after` is, short of HWND_BOTTOM, raises it.
void ApplyZOrder(WindowState& s, HWND after)
{
    if (s.IsChild()) {
        WindowState* parent = StateOf(s.parent);
        if (!parent)
            return;
        auto& siblings = parent->children;
        // Taken out first, so that the handle stands in the list once. Putting C after A in A, B,
        // C goes by way of A, B to A, C, B. An `after` that is no sibling leaves `where` at the
        // front, which is the top.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), s.handle), siblings.end());
        auto where = siblings.begin();
        if (after == HWND_BOTTOM)
            where = siblings.end();
        else if (after != HWND_TOP && after != HWND_TOPMOST && after != HWND_NOTOPMOST)
            if (auto it = std::find(siblings.begin(), siblings.end(), after); it != siblings.end())
                where = it + 1;
        siblings.insert(where, s.handle);
        RestackChildren(*parent);
        return;
    }
    if (after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        const bool topmost = after == HWND_TOPMOST;
        if (((s.exStyle & WS_EX_TOPMOST) != 0) != topmost) {
            s.exStyle = topmost ? (s.exStyle | WS_EX_TOPMOST) : (s.exStyle & ~WS_EX_TOPMOST);
            if (s.host) {
                // Qt hides a widget whose window flags change, so one that was showing has to be
                // shown again.
                const bool shown = s.host->isVisible();
                s.host->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
                if (shown)
                    s.host->show();
            }
        }
    }
    if (after == HWND_BOTTOM) {
        WindowManager::LowerTopLevel(s.handle);
        if (s.host)
            s.host->lower();
    } else {
        WindowManager::RaiseTopLevel(s.handle);
        if (s.host)
            s.host->raise();
    }
}

// Takes the region in client coordinates and drops what lies outside the client area; if nothing
// is left, no paint is scheduled. A request to erase sticks: a later call without it does not take
// it back.
void InvalidateClient(WindowState& s, const QRegion& region, bool erase)
{
    const QRegion clipped = region & QRegion(0, 0, s.client.Width(), s.client.Height());
    if (clipped.isEmpty())
        return;
    s.update |= clipped;
    s.erase = s.erase || erase;
    MessagePump::Instance().SchedulePaint(s.handle);
}

} // namespace

// Climbs the parents by turns with ClientScreenOrigin. A child at (10, 5) in a top-level window at
// (100, 50) whose client area starts at (4, 23) comes out at (114, 78). A child whose parent has
// no state gives its own corner unshifted.
CPoint WindowScreenOrigin(const WindowState& s)
{
    if (!s.IsChild())
        return s.rect.TopLeft();
    const WindowState* parent = StateOf(s.parent);
    return parent ? ClientScreenOrigin(*parent) + s.rect.TopLeft() : s.rect.TopLeft();
}

CPoint ClientScreenOrigin(const WindowState& s)
{
    return WindowScreenOrigin(s) + s.client.TopLeft();
}

// Sends the frame and background messages that are due without waiting for the paint. The update
// region is left as it is, so the paint itself still follows. A hidden or locked window, or one
// with redrawing off, keeps its marks for later.
void EraseNow(HWND window, bool children)
{
    WindowState* s = StateOf(window);
    if (!s || !s->wnd->IsWindowVisible() || WindowManager::IsLocked(window) || s->redrawOff)
        return;
    if (s->frameDirty) {
        // Cleared before the message goes out, so that a frame marked dirty again by the handler
        // is not lost.
        s->frameDirty = false;
        SendMessage(window, WM_NCPAINT, 1, 0);
        if (!(s = StateOf(window)))
            return;
    }
    if (s->erase && !s->update.isEmpty()) {
        CRgn clip;
        clip.CreateFromQRegion(s->update);
        CClientDC dc(s->wnd);
        dc.SelectClipRgn(&clip);
        // A handler that returns zero has not erased, and the mark then stays for the paint to
        // deal with.
        if (SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0))
            if ((s = StateOf(window)))
                s->erase = false;
    }
    if (!children || !(s = StateOf(window)))
        return;
    // Copied, because the handlers may add, remove or restack children while the loop runs.
    const std::vector<HWND> kids = s->children;
    for (HWND child : kids)
        EraseNow(child, true);
}

// Raises from the back of the list to the front, so that the first child is raised last and ends
// on top: for A, B, C the order is C, B, A.
void RestackChildren(WindowState& s)
{
    for (auto it = s.children.rbegin(); it != s.children.rend(); ++it)
        if (WindowState* c = StateOf(*it); c && c->host)
            c->host->raise();
}

void InvalidateTree(HWND window)
{
    WindowState* s = StateOf(window);
    if (!s)
        return;
    s->frameDirty = true;
    InvalidateClient(*s, QRegion(0, 0, s->client.Width(), s->client.Height()), true);
    // Asked for here as well, since InvalidateClient schedules nothing for an empty client area
    // while the frame still has to be drawn.
    MessagePump::Instance().SchedulePaint(window);
    for (HWND child : s->children)
        InvalidateTree(child);
}

namespace {

// What one call of PositionWindow changes, measured before and after.
struct PositionChange {
    CRect oldRect;
    // Counts from the corner of oldRect, so it must be shifted by that corner before it can stand
    // beside the window rectangles.
    CRect oldClient;
    CRect newRect;
    bool wasVisible = false;
    bool visible = false;
    bool moved = false;
    bool sized = false;
    // Set when the window moved as well as when the client area shifted inside it.
    bool clientMoved = false;
    bool clientSized = false;
};

// Fills in what SWP_NOMOVE and SWP_NOSIZE keep and lets the window change the
// request; false when the window went away while hearing of it.
bool ResolveRequest(HWND window, WindowState*& s, WINDOWPOS& pos)
{
    // Filled in before the message, so that a handler that reads the position, or takes SWP_NOMOVE
    // out of the flags, finds the present corner and not the caller's unused numbers.
    if (pos.flags & SWP_NOMOVE)
        pos.x = s->rect.left, pos.y = s->rect.top;
    if (pos.flags & SWP_NOSIZE)
        pos.cx = s->rect.Width(), pos.cy = s->rect.Height();
    if (!(pos.flags & SWP_NOSENDCHANGING)) {
        SendMessage(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if (!(s = StateOf(window)))
            return false;
    }
    return true;
}

// Moves first and sizes from the moved corner; a negative width or height counts as 0. From (10,
// 10, 110, 60), a move to (20, 30) with cx 50 and cy -5 gives (20, 30, 70, 30).
CRect RequestedRect(const CRect& oldRect, const WINDOWPOS& pos, UINT flags)
{
    CRect newRect = oldRect;
    if (!(flags & SWP_NOMOVE))
        newRect.MoveToXY(pos.x, pos.y);
    if (!(flags & SWP_NOSIZE)) {
        newRect.right = newRect.left + std::max(0, pos.cx);
        newRect.bottom = newRect.top + std::max(0, pos.cy);
    }
    return newRect;
}

// Asks the window for its client area within the new rectangle (WM_NCCALCSIZE);
// false when the window went away while answering.
bool RecalculateClient(HWND window, WindowState*& s, WINDOWPOS& pos, const PositionChange& change)
{
    NCCALCSIZE_PARAMS params;
    // The window is given its new rectangle, its old one and its old client area, all in the
    // parent's coordinates, and writes the new client area over the first.
    params.rgrc[0] = change.newRect;
    params.rgrc[1] = change.oldRect;
    params.rgrc[2] = change.oldClient + change.oldRect.TopLeft();
    params.lppos = &pos;
    SendMessage(window, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    if (!(s = StateOf(window)))
        return false;
    CRect client(params.rgrc[0]);
    // Made relative to the window's corner: with the window at (100, 50), an answer of (104, 73,
    // 296, 246) is kept as (4, 23, 196, 196). A frame larger than the window would turn the area
    // inside out, hence the two lower bounds that follow.
    client.OffsetRect(-change.newRect.left, -change.newRect.top);
    client.right = std::max(client.left, client.right);
    client.bottom = std::max(client.top, client.bottom);
    s->client = client;
    return true;
}

void ApplyStackingAndVisibility(WindowState& s, HWND insertAfter, UINT flags)
{
    if (!(flags & SWP_NOZORDER))
        ApplyZOrder(s, insertAfter);
    if (flags & SWP_SHOWWINDOW)
        s.style |= WS_VISIBLE;
    // Tested after SWP_SHOWWINDOW, so hiding wins when both flags are given.
    if (flags & SWP_HIDEWINDOW)
        s.style &= ~WS_VISIBLE;
}

bool UncoversParent(const PositionChange& change)
{
    return change.wasVisible && (change.moved || change.sized || !change.visible);
}

// Marks for painting what the change made stale in the window and what it
// uncovered in its parent.
void InvalidateChanged(HWND window, WindowState& s, const PositionChange& change, UINT flags)
{
    // A window that has just appeared has nothing valid on it, so its whole tree is marked; one
    // that stays visible is marked only where the change touched it.
    if (change.visible && !change.wasVisible) {
        InvalidateTree(window);
    } else if (change.visible) {
        if (change.sized || (flags & SWP_FRAMECHANGED)) {
            s.frameDirty = true;
            MessagePump::Instance().SchedulePaint(window);
        }
        if (change.clientSized) {
            const UINT cls = s.windowClass.style;
            // Otherwise only the newly gained part is stale: a client area growing from 100 by 50
            // to 120 by 50 gets the 20 by 50 strip on the right, and one that shrinks gets
            // nothing. The class styles ask for the whole area when the width or the height they
            // watch has changed.
            const bool whole = (flags & (SWP_FRAMECHANGED | SWP_NOCOPYBITS)) ||
                               ((cls & CS_HREDRAW) && s.client.Width() != change.oldClient.Width()) ||
                               ((cls & CS_VREDRAW) && s.client.Height() != change.oldClient.Height());
            const QRegion all(0, 0, s.client.Width(), s.client.Height());
            InvalidateClient(s, whole ? all : all - QRegion(0, 0, change.oldClient.Width(), change.oldClient.Height()),
                             true);
        }
    }
    if (WindowState* parent = StateOf(s.parent); parent && UncoversParent(change)) {
        // The old place less the new one, already in the parent's client coordinates. A child of
        // 100 by 50 moved 10 to the right uncovers a strip of 10 by 50 on its left; one that was
        // hidden uncovers its whole old place.
        QRegion uncovered = RegionOf(change.oldRect);
        if (change.visible)
            uncovered -= RegionOf(change.newRect);
        InvalidateClient(*parent, uncovered, true);
    }
}

// What showing, sizing or moving exposed is erased at once, as Windows does,
// before the window hears of its new position.
void EraseExposed(HWND window, const WindowState& s, const PositionChange& change)
{
    // Fetched first, because erasing sends messages that may destroy the window and `s` with it.
    const HWND parentHandle = s.parent;
    EraseNow(window, true);
    if (UncoversParent(change))
        EraseNow(parentHandle, false);
}

// Reports the rectangle that was applied, not the numbers asked for, and adds the flags from which
// a handler can tell that the client area did not move or did not change size.
void AnnouncePosition(HWND window, const WINDOWPOS& pos, const PositionChange& change, UINT flags)
{
    WINDOWPOS done = pos;
    done.x = change.newRect.left;
    done.y = change.newRect.top;
    done.cx = change.newRect.Width();
    done.cy = change.newRect.Height();
    done.flags = flags | (change.clientMoved ? 0 : SWP_NOCLIENTMOVE) | (change.clientSized ? 0 : SWP_NOCLIENTSIZE);
    SendMessage(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&done));
}

// A top-level window shown becomes active; one hidden while active hands
// activation back to its owner.
void UpdateActivation(HWND window, const WindowState& s, bool wasVisible, UINT flags)
{
    // Only a change from hidden to shown activates; SWP_SHOWWINDOW on a window already visible
    // leaves activation where it is.
    if ((flags & SWP_SHOWWINDOW) && !(flags & SWP_NOACTIVATE) && !wasVisible)
        s.wnd->SetActiveWindow();
    if ((flags & SWP_HIDEWINDOW) && WindowManager::active == window) {
        // Cleared before the messages, so that their handlers no longer find the vanishing window
        // as the active one. The owner takes over only if it is visible and enabled.
        WindowManager::active = nullptr;
        SendMessage(window, WM_NCACTIVATE, FALSE, 0);
        SendMessage(window, WM_ACTIVATE, WA_INACTIVE, 0);
        if (WindowState* owner = StateOf(s.owner); owner && owner->IsVisible() && owner->IsEnabled())
            owner->wnd->SetActiveWindow();
    }
}

} // namespace

// FALSE means that the window was gone at the start, or went while it answered
// WM_WINDOWPOSCHANGING or WM_NCCALCSIZE. If it goes later, the new position had been taken on and
// the answer is TRUE.
BOOL PositionWindow(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    WindowState* s = StateOf(window);
    if (!s)
        return FALSE;
    WINDOWPOS pos{window, insertAfter, x, y, cx, cy, flags};
    if (!ResolveRequest(window, s, pos))
        return FALSE;
    // Read back because the handler may have changed the flags as well as the numbers. The old
    // state is measured after that message too, since the handler may have moved the window
    // itself.
    flags = pos.flags;
    PositionChange change;
    change.oldRect = s->rect;
    change.oldClient = s->client;
    change.wasVisible = s->IsVisible();
    change.newRect = RequestedRect(change.oldRect, pos, flags);
    change.moved = !(change.newRect.TopLeft() == change.oldRect.TopLeft());
    change.sized = !(change.newRect.Size() == change.oldRect.Size());
    // Stored before WM_NCCALCSIZE, so that a handler asking for the window rectangle gets the new
    // one. A plain move skips that message, as the client area is kept relative to the corner.
    s->rect = change.newRect;
    if ((change.sized || (flags & SWP_FRAMECHANGED)) && !RecalculateClient(window, s, pos, change))
        return FALSE;
    // The surface covers the whole window, frame included, and so depends on the size alone.
    if (change.sized)
        s->surface.Resize(change.newRect.Width(), change.newRect.Height(), s->backdrop);
    change.clientSized = !(s->client.Size() == change.oldClient.Size());
    change.clientMoved = change.moved || !(s->client.TopLeft() == change.oldClient.TopLeft());
    ApplyStackingAndVisibility(*s, pos.hwndInsertAfter, flags);
    change.visible = s->IsVisible();
    if (s->host) {
        s->host->SyncGeometry();
        s->host->setVisible(change.visible);
    }
    // With SWP_NOREDRAW nothing is marked or erased here, in the window or its parent, but the new
    // position is still announced.
    if (!(flags & SWP_NOREDRAW)) {
        InvalidateChanged(window, *s, change, flags);
        EraseExposed(window, *s, change);
        if (!(s = StateOf(window)))
            return TRUE;
    }
    AnnouncePosition(window, pos, change, flags);
    if (!(s = StateOf(window)))
        return TRUE;
    if (!s->IsChild())
        UpdateActivation(window, *s, change.wasVisible, flags);
    return TRUE;
}

// No window given means the top of the stack, so a caller that wants the order kept must pass
// SWP_NOZORDER.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return PositionWindow(m_hWnd, insertAfter ? insertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, flags);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

namespace {

// Tells the window it is shown or hidden when that differs from before; false
// when the window went away while hearing of it.
bool AnnounceShow(CWnd& wnd, HWND self, bool wasVisible, BOOL shown)
{
    if (shown != (wasVisible ? TRUE : FALSE))
        wnd.SendMessage(WM_SHOWWINDOW, shown, 0);
    return IsWindow(self);
}

void HideShown(CWnd& wnd, HWND self)
{
    if (AnnounceShow(wnd, self, true, FALSE))
        wnd.SetWindowPos(nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

// A top-level window fills the available screen, remembering where it goes
// when it is restored.
void ShowMaximized(CWnd& wnd, WindowState& s, HWND self, bool wasVisible)
{
    // Only a window in its normal place has that place in rect. When it is maximised already, rect
    // is the screen-filling one, and saving it would lose the place to go back to; when it is
    // minimised, normalRect was saved earlier.
    if (!s.maximized)
        s.normalRect = s.minimized ? s.normalRect : s.rect;
    s.maximized = true;
    s.minimized = false;
    if (!AnnounceShow(wnd, self, wasVisible, TRUE))
        return;
    // Maximised before it is shown, so that the window system keeps
    // the widget's normal geometry (where the window goes when it is
    // restored) rather than a screen-sized one at the screen's corner.
    if (WindowState* now = StateOf(self); now && now->host)
        now->host->setWindowState(Qt::WindowMaximized);
    const QRect area = AvailableScreen();
    // SWP_FRAMECHANGED has the client area worked out afresh even if the size happens to stay the
    // same.
    wnd.SetWindowPos(nullptr, area.x(), area.y(), area.width(), area.height(),
                     SWP_NOZORDER | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

// Does not go through PositionWindow: rect keeps its value, the window counts as visible while
// minimised, and WM_SIZE with SIZE_MINIMIZED tells it what happened.
void ShowMinimized(CWnd& wnd, WindowState& s)
{
    if (!s.maximized && !s.minimized)
        s.normalRect = s.rect;
    s.minimized = true;
    s.style |= WS_VISIBLE;
    if (s.host) {
        s.host->show();
        s.host->setWindowState(Qt::WindowMinimized);
    }
    wnd.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
}

// A maximised or minimised top-level window goes back to its normal place.
void RestoreNormal(CWnd& wnd, WindowState& s, HWND self, bool wasVisible)
{
    s.maximized = s.minimized = false;
    if (s.host)
        s.host->setWindowState(Qt::WindowNoState);
    if (!AnnounceShow(wnd, self, wasVisible, TRUE))
        return;
    // Read after WM_SHOWWINDOW, so that a normal place stored by its handler is the one used.
    const CRect normal = s.normalRect;
    wnd.SetWindowPos(nullptr, normal.left, normal.top, normal.Width(), normal.Height(),
                     SWP_NOZORDER | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

void ShowInPlace(CWnd& wnd, HWND self, bool wasVisible, int command)
{
    if (!AnnounceShow(wnd, self, wasVisible, TRUE))
        return;
    const UINT show = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW;
    const bool noActivate = command == SW_SHOWNA || command == SW_SHOWNOACTIVATE || command == SW_SHOWMINNOACTIVE;
    wnd.SetWindowPos(nullptr, 0, 0, 0, 0, show | (noActivate ? SWP_NOACTIVATE : 0));
}

} // namespace

// Answers whether the window was visible before, not whether the command worked. Children are not
// maximised, minimised or restored; for them those commands just show the window in place.
BOOL CWnd::ShowWindow(int command)
{
    WindowState* s = m_state.get();
    if (!s)
        return FALSE;
    const bool wasVisible = s->IsVisible();
    const HWND self = m_hWnd;
    switch (command) {
    case SW_HIDE:
        if (!wasVisible)
            return FALSE;
        HideShown(*this, self);
        return TRUE;
    case SW_SHOWMAXIMIZED:
        if (!s->IsChild()) {
            ShowMaximized(*this, *s, self, wasVisible);
            return wasVisible;
        }
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        if (!s->IsChild()) {
            ShowMinimized(*this, *s);
            return wasVisible;
        }
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        if (!s->IsChild() && (s->maximized || s->minimized)) {
            RestoreNormal(*this, *s, self, wasVisible);
            return wasVisible;
        }
        break;
    default: break;
    }
    ShowInPlace(*this, self, wasVisible, command);
    return wasVisible;
}

// Every window from this one up to its top-level window must be visible. A chain that ends before
// it reaches a top-level window counts as hidden.
BOOL CWnd::IsWindowVisible() const
{
    for (const WindowState* s = m_state.get(); s; s = StateOf(s->parent)) {
        if (!s->IsVisible())
            return FALSE;
        if (!s->IsChild())
            return TRUE;
    }
    return FALSE;
}

BOOL CWnd::IsIconic() const
{
    return m_state && m_state->minimized ? TRUE : FALSE;
}

BOOL CWnd::IsZoomed() const
{
    return m_state && m_state->maximized ? TRUE : FALSE;
}

void CWnd::BringWindowToTop()
{
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!rect)
        return;
    if (!m_state) {
        *rect = RECT{};
        return;
    }
    *rect = CRect(WindowScreenOrigin(*m_state), m_state->rect.Size());
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (rect)
        *rect = m_state ? CRect(0, 0, m_state->client.Width(), m_state->client.Height()) : CRect();
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    if (point && m_state) {
        const CPoint origin = ClientScreenOrigin(*m_state);
        point->x += origin.x;
        point->y += origin.y;
    }
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    if (rect && m_state)
        *rect = CRect(*rect) + ClientScreenOrigin(*m_state);
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    if (point && m_state) {
        const CPoint origin = ClientScreenOrigin(*m_state);
        point->x -= origin.x;
        point->y -= origin.y;
    }
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    if (rect && m_state)
        *rect = CRect(*rect) - ClientScreenOrigin(*m_state);
}

// A side without a window stands for the screen, whose origin is (0, 0). From a client area at
// (100, 50) to one at (30, 20), the point (5, 5) becomes (75, 35).
void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const
{
    const CPoint from = m_state ? ClientScreenOrigin(*m_state) : CPoint();
    const CPoint target = to && to->m_state ? ClientScreenOrigin(*to->m_state) : CPoint();
    for (UINT i = 0; i < count; ++i) {
        points[i].x += from.x - target.x;
        points[i].y += from.y - target.y;
    }
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const
{
    // A RECT has the layout of two POINTs, top left and bottom right, so it is mapped as an array
    // of two.
    MapWindowPoints(to, reinterpret_cast<LPPOINT>(rect), 2);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    if (!placement || !m_state)
        return FALSE;
    const WindowState& s = *m_state;
    placement->flags = 0;
    placement->showCmd = s.maximized ? SW_SHOWMAXIMIZED : s.minimized ? SW_SHOWMINIMIZED
                                                         : (s.IsVisible() ? SW_SHOWNORMAL : SW_HIDE);
    // While maximised or minimised, the place to return to is in normalRect; otherwise it is where
    // the window stands now.
    placement->rcNormalPosition = (s.maximized || s.minimized) ? s.normalRect : s.rect;
    return TRUE;
}

void KeepInsideWorkArea(HWND window)
{
    WindowState* s = StateOf(window);
    if (!s || s->IsChild())
        return;
    const QRect area = AvailableScreen();
    const CRect rect = s->rect;
    // The lower bound is applied last, so a window too wide for the area keeps its left edge in
    // view. In an area from 0 to 800, a window 300 wide at 700 moves to 500, and one 1000 wide
    // goes to 0.
    const int x = std::max(area.left(), std::min(rect.left, area.left() + area.width() - rect.Width()));
    const int y = std::max(area.top(), std::min(rect.top, area.top() + area.height() - rect.Height()));
    if (x != rect.left || y != rect.top)
        s->wnd->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    if (!m_state)
        return;
    CRect self;
    GetWindowRect(self);
    CRect area;
    CWnd* over = alternateOwner ? alternateOwner : (m_state->IsChild() ? GetParent() : GetOwner());
    const QRect screen = AvailableScreen();
    // Built from position plus size, because QRect's own right and bottom lie one pixel short of
    // the edges a CRect uses.
    const CRect screenRect(screen.x(), screen.y(), screen.x() + screen.width(), screen.y() + screen.height());
    // All candidates are in screen coordinates. A child is centred in its parent's client area
    // unless another window is named; a top-level window is centred over the named window or its
    // owner, and on the screen if that one is absent, hidden or minimised.
    if (m_state->IsChild()) {
        GetParent()->GetClientRect(area);
        GetParent()->ClientToScreen(area);
        if (alternateOwner)
            alternateOwner->GetWindowRect(area);
    } else if (over && over->IsWindowVisible() && !over->IsIconic()) {
        over->GetWindowRect(area);
    } else {
        area = screenRect;
    }
    CPoint topLeft(area.left + (area.Width() - self.Width()) / 2, area.top + (area.Height() - self.Height()) / 2);
    if (!m_state->IsChild()) {
        // Keep a top-level window on the screen.
        topLeft.x = std::max(screenRect.left, std::min(topLeft.x, screenRect.right - self.Width()));
        topLeft.y = std::max(screenRect.top, std::min(topLeft.y, screenRect.bottom - self.Height()));
    } else {
        // SetWindowPos takes a child's position from its parent's client area, so the screen
        // position is turned back.
        GetParent()->ScreenToClient(&topLeft);
    }
    SetWindowPos(nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CWnd::SetWindowRgn(HRGN region, BOOL redraw)
{
    WindowState* s = m_state.get();
    if (!s)
        return 0;
    if (region) {
        const RegionData* data = gdi::As<RegionData>(region);
        if (!data)
            return 0;
        // Taken out of the handle's data before the handle may be deleted below.
        s->region = data->region;
        // The window takes over a region that no CRgn owns; one that is
        // still owned stays with its owner.
        if (!data->owner)
            ::DeleteObject(region);
    } else {
        s->region.reset();
    }
    if (s->host)
        s->host->SyncGeometry();
    if (redraw)
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
    // A changed outline can bare the parent anywhere under the window, so the parent's whole patch
    // is marked and not just a difference.
    if (WindowState* parent = StateOf(s->parent); parent && s->IsVisible() && redraw)
        InvalidateClient(*parent, RegionOf(s->rect), true);
    return 1;
}

// ERROR also stands for a window that has no region set. The target must be an existing region, as
// CombineRgn writes into it.
int CWnd::GetWindowRgn(HRGN region) const
{
    if (!m_state || !m_state->region || !region)
        return ERROR;
    CRgn copy;
    copy.CreateFromQRegion(*m_state->region);
    return ::CombineRgn(region, copy, nullptr, RGN_COPY);
}
