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

QRegion RegionOf(const CRect& r)
{
    return QRegion(r.left, r.top, r.Width(), r.Height());
}

QRect AvailableScreen()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void ApplyZOrder(WindowState& s, HWND after)
{
    if (s.IsChild()) {
        WindowState* parent = StateOf(s.parent);
        if (!parent)
            return;
        auto& siblings = parent->children;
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

void EraseNow(HWND window, bool children)
{
    WindowState* s = StateOf(window);
    if (!s || !s->wnd->IsWindowVisible() || WindowManager::IsLocked(window) || s->redrawOff)
        return;
    if (s->frameDirty) {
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
        if (SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0))
            if ((s = StateOf(window)))
                s->erase = false;
    }
    if (!children || !(s = StateOf(window)))
        return;
    const std::vector<HWND> kids = s->children;
    for (HWND child : kids)
        EraseNow(child, true);
}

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
    MessagePump::Instance().SchedulePaint(window);
    for (HWND child : s->children)
        InvalidateTree(child);
}

BOOL PositionWindow(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    WindowState* s = StateOf(window);
    if (!s)
        return FALSE;
    WINDOWPOS pos{window, insertAfter, x, y, cx, cy, flags};
    if (flags & SWP_NOMOVE)
        pos.x = s->rect.left, pos.y = s->rect.top;
    if (flags & SWP_NOSIZE)
        pos.cx = s->rect.Width(), pos.cy = s->rect.Height();
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessage(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if (!(s = StateOf(window)))
            return FALSE;
    }
    flags = pos.flags;
    const CRect oldRect = s->rect;
    const CRect oldClient = s->client;
    const bool wasVisible = s->IsVisible();

    CRect newRect = oldRect;
    if (!(flags & SWP_NOMOVE))
        newRect.MoveToXY(pos.x, pos.y);
    if (!(flags & SWP_NOSIZE)) {
        newRect.right = newRect.left + std::max(0, pos.cx);
        newRect.bottom = newRect.top + std::max(0, pos.cy);
    }
    const bool moved = !(newRect.TopLeft() == oldRect.TopLeft());
    const bool sized = !(newRect.Size() == oldRect.Size());
    s->rect = newRect;
    if (sized || (flags & SWP_FRAMECHANGED)) {
        NCCALCSIZE_PARAMS params;
        params.rgrc[0] = newRect;
        params.rgrc[1] = oldRect;
        params.rgrc[2] = oldClient + oldRect.TopLeft();
        params.lppos = &pos;
        SendMessage(window, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        if (!(s = StateOf(window)))
            return FALSE;
        CRect client(params.rgrc[0]);
        client.OffsetRect(-newRect.left, -newRect.top);
        client.right = std::max(client.left, client.right);
        client.bottom = std::max(client.top, client.bottom);
        s->client = client;
    }
    if (sized)
        s->surface.Resize(newRect.Width(), newRect.Height(), s->backdrop);
    const bool clientSized = !(s->client.Size() == oldClient.Size());
    const bool clientMoved = moved || !(s->client.TopLeft() == oldClient.TopLeft());
    if (!(flags & SWP_NOZORDER))
        ApplyZOrder(*s, pos.hwndInsertAfter);
    if (flags & SWP_SHOWWINDOW)
        s->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW)
        s->style &= ~WS_VISIBLE;
    const bool visible = s->IsVisible();
    if (s->host) {
        s->host->SyncGeometry();
        s->host->setVisible(visible);
    }

    if (!(flags & SWP_NOREDRAW)) {
        if (visible && !wasVisible) {
            InvalidateTree(window);
        } else if (visible) {
            if (sized || (flags & SWP_FRAMECHANGED)) {
                s->frameDirty = true;
                MessagePump::Instance().SchedulePaint(window);
            }
            if (clientSized) {
                const UINT cls = s->windowClass.style;
                const bool whole = (flags & (SWP_FRAMECHANGED | SWP_NOCOPYBITS)) ||
                                   ((cls & CS_HREDRAW) && s->client.Width() != oldClient.Width()) ||
                                   ((cls & CS_VREDRAW) && s->client.Height() != oldClient.Height());
                const QRegion all(0, 0, s->client.Width(), s->client.Height());
                InvalidateClient(*s, whole ? all : all - QRegion(0, 0, oldClient.Width(), oldClient.Height()), true);
            }
        }
        // What the window uncovered in its parent.
        if (WindowState* parent = StateOf(s->parent); parent && wasVisible && (moved || sized || !visible)) {
            QRegion uncovered = RegionOf(oldRect);
            if (visible)
                uncovered -= RegionOf(newRect);
            InvalidateClient(*parent, uncovered, true);
        }
    }

    // What showing, sizing or moving exposed is erased at once, as Windows
    // does, before the window hears of its new position.
    if (!(flags & SWP_NOREDRAW)) {
        const HWND parentHandle = s->parent;
        EraseNow(window, true);
        if (wasVisible && (moved || sized || !visible))
            EraseNow(parentHandle, false);
        if (!(s = StateOf(window)))
            return TRUE;
    }

    WINDOWPOS done = pos;
    done.x = newRect.left;
    done.y = newRect.top;
    done.cx = newRect.Width();
    done.cy = newRect.Height();
    done.flags = flags | (clientMoved ? 0 : SWP_NOCLIENTMOVE) | (clientSized ? 0 : SWP_NOCLIENTSIZE);
    SendMessage(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&done));
    if (!(s = StateOf(window)))
        return TRUE;

    if (!s->IsChild()) {
        if ((flags & SWP_SHOWWINDOW) && !(flags & SWP_NOACTIVATE) && !wasVisible)
            s->wnd->SetActiveWindow();
        if ((flags & SWP_HIDEWINDOW) && WindowManager::active == window) {
            WindowManager::active = nullptr;
            SendMessage(window, WM_NCACTIVATE, FALSE, 0);
            SendMessage(window, WM_ACTIVATE, WA_INACTIVE, 0);
            if (WindowState* owner = StateOf(s->owner); owner && owner->IsVisible() && owner->IsEnabled())
                owner->wnd->SetActiveWindow();
        }
    }
    return TRUE;
}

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

BOOL CWnd::ShowWindow(int command)
{
    WindowState* s = m_state.get();
    if (!s)
        return FALSE;
    const bool wasVisible = s->IsVisible();
    const HWND self = m_hWnd;
    const UINT show = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW;
    const auto announce = [&](BOOL shown) {
        if (shown != (wasVisible ? TRUE : FALSE))
            SendMessage(WM_SHOWWINDOW, shown, 0);
        return IsWindow(self);
    };
    switch (command) {
    case SW_HIDE:
        if (!wasVisible)
            return FALSE;
        if (announce(FALSE))
            SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
        return TRUE;
    case SW_SHOWMAXIMIZED:
        if (!s->IsChild()) {
            if (!s->maximized)
                s->normalRect = s->minimized ? s->normalRect : s->rect;
            s->maximized = true;
            s->minimized = false;
            if (!announce(TRUE))
                return wasVisible;
            // Maximised before it is shown, so that the window system keeps
            // the widget's normal geometry (where the window goes when it is
            // restored) rather than a screen-sized one at the screen's corner.
            if (WindowState* now = StateOf(self); now && now->host)
                now->host->setWindowState(Qt::WindowMaximized);
            const QRect area = AvailableScreen();
            SetWindowPos(nullptr, area.x(), area.y(), area.width(), area.height(),
                         SWP_NOZORDER | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
            return wasVisible;
        }
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        if (!s->IsChild()) {
            if (!s->maximized && !s->minimized)
                s->normalRect = s->rect;
            s->minimized = true;
            s->style |= WS_VISIBLE;
            if (s->host) {
                s->host->show();
                s->host->setWindowState(Qt::WindowMinimized);
            }
            SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
            return wasVisible;
        }
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        if (!s->IsChild() && (s->maximized || s->minimized)) {
            s->maximized = s->minimized = false;
            if (s->host)
                s->host->setWindowState(Qt::WindowNoState);
            if (!announce(TRUE))
                return wasVisible;
            const CRect normal = s->normalRect;
            SetWindowPos(nullptr, normal.left, normal.top, normal.Width(), normal.Height(),
                         SWP_NOZORDER | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
            return wasVisible;
        }
        break;
    default: break;
    }
    if (!announce(TRUE))
        return wasVisible;
    const bool noActivate = command == SW_SHOWNA || command == SW_SHOWNOACTIVATE || command == SW_SHOWMINNOACTIVE;
    SetWindowPos(nullptr, 0, 0, 0, 0, show | (noActivate ? SWP_NOACTIVATE : 0));
    return wasVisible;
}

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
    placement->rcNormalPosition = (s.maximized || s.minimized) ? s.normalRect : s.rect;
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    if (!placement || !m_state)
        return FALSE;
    const CRect normal(placement->rcNormalPosition);
    m_state->normalRect = normal;
    if (!m_state->maximized && !m_state->minimized)
        SetWindowPos(nullptr, normal.left, normal.top, normal.Width(), normal.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(static_cast<int>(placement->showCmd));
    return TRUE;
}

void KeepInsideWorkArea(HWND window)
{
    WindowState* s = StateOf(window);
    if (!s || s->IsChild())
        return;
    const QRect area = AvailableScreen();
    const CRect rect = s->rect;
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
    const CRect screenRect(screen.x(), screen.y(), screen.x() + screen.width(), screen.y() + screen.height());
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
    if (WindowState* parent = StateOf(s->parent); parent && s->IsVisible() && redraw)
        InvalidateClient(*parent, RegionOf(s->rect), true);
    return 1;
}

int CWnd::GetWindowRgn(HRGN region) const
{
    if (!m_state || !m_state->region || !region)
        return ERROR;
    CRgn copy;
    copy.CreateFromQRegion(*m_state->region);
    return ::CombineRgn(region, copy, nullptr, RGN_COPY);
}
