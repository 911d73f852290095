// CWnd: parents, owners, children and finding windows.

#include "platform/ui/CWnd.h"
#include "platform/ui/InputRouting.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowGeometry.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// The list a window's siblings and it are kept in (z-order, top first).
const std::vector<HWND>* SiblingsOf(const WindowState& s)
{
    // A child is looked up in its parent's list, and the answer is null when that parent no longer
    // has state. Other windows, owned popups included, share the one top-level list.
    if (s.IsChild()) {
        const WindowState* parent = StateOf(s.parent);
        return parent ? &parent->children : nullptr;
    }
    return &WindowManager::TopLevels();
}

// Walks depth first, so a child gets the message before its own descendants do. Without deep the
// walk stops at the direct children.
void SendToDescendants(const WindowState& s, UINT message, WPARAM wParam, LPARAM lParam, bool deep)
{
    // Works on a copy, because a handler may create, destroy or restack children and so invalidate
    // iterators into the live list.
    const std::vector<HWND> children = s.children;
    for (HWND child : children) {
        SendMessage(child, message, wParam, lParam);
        // The child's state is looked up only after the send, since handling the message may have
        // destroyed it.
        if (const WindowState* c = StateOf(child); c && deep)
            SendToDescendants(*c, message, wParam, lParam, deep);
    }
}

} // namespace

// A child answers its parent and a popup its owner. A top-level window without WS_POPUP answers
// null even when it has an owner; GetParentOwner answers the owner there.
CWnd* CWnd::GetParent() const
{
    if (!m_state)
        return nullptr;
    return FromHandle(m_state->IsChild() ? m_state->parent : ((m_state->style & WS_POPUP) ? m_state->owner : nullptr));
}

// Moves a child into another window's child list, or gives a top-level window a new owner. Returns
// the previous parent, which can be null on success too. The window itself and its own descendants
// are refused, as either would close the parent chain into a loop and the upward walks in this
// class would not end.
CWnd* CWnd::SetParent(CWnd* newParent)
{
    WindowState* s = m_state.get();
    WindowState* target = StateOf(newParent);
    if (!s || !target || !target->host || newParent == this || IsChild(newParent))
        return nullptr;
    CWnd* old = GetParent();
    if (!s->IsChild()) {
        // A top-level window only changes its owner.
        s->owner = newParent->GetTopLevelOwner()->m_hWnd;
        return old;
    }
    // Detach from the old parent first, so that the handle is never in two child lists. The area
    // the window covered there is invalidated because the old parent now shows through.
    if (WindowState* from = StateOf(s->parent)) {
        auto& siblings = from->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), m_hWnd), siblings.end());
        if (s->IsVisible())
            from->wnd->InvalidateRect(s->rect, TRUE);
    }
    s->parent = newParent->m_hWnd;
    // The front of the list is the top of the z-order, so the moved window lands above its new
    // siblings.
    target->children.insert(target->children.begin(), m_hWnd);
    if (s->host) {
        // The Qt widget follows the window: it is reparented into the new parent's client area,
        // then placed, then shown again, because QWidget::setParent hides a widget. Restacking
        // comes last, when the widget is already among its new siblings.
        s->host->setParent(target->host->ClientArea());
        s->host->SyncGeometry();
        s->host->setVisible(s->IsVisible());
        RestackChildren(*target);
    }
    if (s->IsVisible())
        InvalidateTree(m_hWnd);
    return old;
}

// An explicit owner wins; without one this falls back to GetParent, so a plain child answers its
// parent.
CWnd* CWnd::GetOwner() const
{
    if (!m_state)
        return nullptr;
    return m_state->owner ? FromHandle(m_state->owner) : GetParent();
}

void CWnd::SetOwner(CWnd* owner)
{
    if (m_state)
        m_state->owner = owner ? owner->m_hWnd : nullptr;
}

// Unlike GetParent, this answers the owner of a top-level window whatever its style, which lets
// GetTopLevelParent climb past owned frames.
CWnd* CWnd::GetParentOwner() const
{
    if (!m_state)
        return nullptr;
    return FromHandle(m_state->IsChild() ? m_state->parent : m_state->owner);
}

// Climbs through parents and owners alike. For a button in a dialog owned by a frame the result is
// the frame, while GetTopLevelOwner stops at the dialog.
CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* wnd = this;
    while (CWnd* up = wnd->GetParentOwner())
        wnd = up;
    return wnd->m_state ? const_cast<CWnd*>(wnd) : nullptr;
}

// Follows parent links only and ends at the first window that is not a child. The result is null
// if a parent on the way has no state.
CWnd* CWnd::GetTopLevelOwner() const
{
    const WindowState* s = m_state.get();
    while (s && s->IsChild())
        s = StateOf(s->parent);
    return s ? s->wnd : nullptr;
}

CWnd* CWnd::GetWindow(UINT relation) const
{
    const WindowState* s = m_state.get();
    if (!s)
        return nullptr;
    if (relation == GW_CHILD)
        return s->children.empty() ? nullptr : FromHandle(s->children.front());
    if (relation == GW_OWNER)
        return s->IsChild() ? nullptr : FromHandle(s->owner);
    const std::vector<HWND>* siblings = SiblingsOf(*s);
    if (!siblings || siblings->empty())
        return nullptr;
    // The window may be absent from the list, so the next and previous cases test for end before
    // they step. First and last need no position.
    const auto self = std::find(siblings->begin(), siblings->end(), m_hWnd);
    switch (relation) {
    case GW_HWNDFIRST: return FromHandle(siblings->front());
    case GW_HWNDLAST: return FromHandle(siblings->back());
    case GW_HWNDNEXT: return self != siblings->end() && self + 1 != siblings->end() ? FromHandle(*(self + 1)) : nullptr;
    case GW_HWNDPREV: return self != siblings->end() && self != siblings->begin() ? FromHandle(*(self - 1)) : nullptr;
    default: return nullptr;
    }
}

// Searches direct children only, from the top of the z-order; when ids repeat, the topmost match
// wins.
CWnd* CWnd::GetDlgItem(int id) const
{
    if (!m_state)
        return nullptr;
    for (HWND child : m_state->children)
        if (const WindowState* c = StateOf(child); c && static_cast<int>(c->id) == id)
            return c->wnd;
    return nullptr;
}

// Walks up from the candidate instead of searching down the tree. Owner links are not followed, so
// an owned popup is not a child, and a window is not a child of itself.
BOOL CWnd::IsChild(const CWnd* window) const
{
    for (const WindowState* s = StateOf(window); s && s->IsChild(); s = StateOf(s->parent))
        if (s->parent == m_hWnd)
            return TRUE;
    return FALSE;
}

// The remembered popup counts only while it still exists, is visible and is still owned by this
// window; otherwise the window answers itself.
CWnd* CWnd::GetLastActivePopup() const
{
    if (!m_state)
        return nullptr;
    const WindowState* popup = StateOf(m_state->lastActivePopup);
    return popup && popup->IsVisible() && popup->owner == m_hWnd ? popup->wnd : const_cast<CWnd*>(this);
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    const std::vector<HWND> tops = WindowManager::TopLevels();
    // Topmost windows are tried in a first pass, so they win over ordinary ones wherever they
    // stand in the list. A window that reports no hit at the point lets the search go on below it.
    for (bool topmostPass : {true, false})
        for (HWND top : tops) {
            const WindowState* t = StateOf(top);
            if (!t || ((t->exStyle & WS_EX_TOPMOST) != 0) != topmostPass || !t->IsVisible())
                continue;
            if (const HWND hit = InputWindowAt(top, point))
                return FromHandle(hit);
        }
    return nullptr;
}

CWnd* CWnd::GetDesktopWindow()
{
    // Built on the first call and kept for the life of the process, so callers share one object
    // and must not delete it.
    static CWnd* desktop = [] {
        auto* wnd = new CWnd;
        auto state = std::make_unique<WindowState>();
        const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        const QRect screen = app && QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                      : QRect(0, 0, 800, 600);
        state->wnd = wnd;
        state->handle = WindowManager::Register(wnd);
        state->style = WS_VISIBLE | WS_POPUP;
        // The window rectangle is in screen coordinates and the client one starts at zero: a 1280
        // x 1024 screen at (1920, 0) gives left 1920 and right 3200, but a client width of 1280.
        state->rect = CRect(screen.x(), screen.y(), screen.x() + screen.width(), screen.y() + screen.height());
        state->client = CRect(0, 0, screen.width(), screen.height());
        // Screen DCs report the screen's capabilities; what is drawn on them
        // goes nowhere, so one pixel holds it.
        state->surface.Resize(1, 1);
        wnd->m_hWnd = state->handle;
        wnd->m_state = std::move(state);
        return wnd;
    }();
    return desktop;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep, BOOL)
{
    if (m_state)
        SendToDescendants(*m_state, message, wParam, lParam, deep != FALSE);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

// A null handle is refused here, so nothing is queued for a CWnd without a window.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? ::PostMessage(m_hWnd, message, wParam, lParam) : FALSE;
}
