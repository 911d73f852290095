// CWnd: styles, ids, text, font, enabled state, focus, capture, activation
// and the menu bar.

#include "platform/ui/CFont.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <cstring>

namespace {

// The ancestor itself counts as within, which CWnd::IsChild alone would not say. A handle with no
// CWnd is not within anything.
bool Within(const CWnd* ancestor, HWND window)
{
    CWnd* wnd = CWnd::FromHandle(window);
    return wnd && (wnd == ancestor || ancestor->IsChild(wnd));
}

} // namespace

DWORD CWnd::GetStyle() const
{
    return m_state ? m_state->style : 0;
}

DWORD CWnd::GetExStyle() const
{
    return m_state ? m_state->exStyle : 0;
}

// Removal comes before addition, so a bit given in both ends up set. FALSE means that nothing
// changed, not only that there is no window.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    WindowState* s = m_state.get();
    if (!s)
        return FALSE;
    const DWORD style = (s->style & ~remove) | add;
    if (style == s->style)
        return FALSE;
    // XOR leaves the bits that differ, so the Qt widget is touched only when WS_VISIBLE really
    // flips.
    const bool visibilityChanged = ((style ^ s->style) & WS_VISIBLE) != 0;
    s->style = style;
    if (visibilityChanged && s->host)
        s->host->setVisible(s->IsVisible());
    // The zero position and size are ignored because of the NOMOVE and NOSIZE flags; the call only
    // carries the caller's extra flags, such as SWP_FRAMECHANGED.
    if (swpFlags)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add)
{
    WindowState* s = m_state.get();
    if (!s)
        return FALSE;
    // The window system takes these from the creation only.
    if ((remove | add) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW))
        return FALSE;
    const DWORD exStyle = (s->exStyle & ~remove) | add;
    if (exStyle == s->exStyle)
        return FALSE;
    s->exStyle = exStyle;
    return TRUE;
}

int CWnd::GetDlgCtrlID() const
{
    return m_state ? static_cast<int>(m_state->id) : 0;
}

// Text goes through messages, here and in the getters, so a control that keeps its own text can
// answer for it. Null is sent as an empty string.
void CWnd::SetWindowText(LPCTSTR text)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                          reinterpret_cast<LPARAM>(buffer)));
}

void CWnd::GetWindowText(CString& text) const
{
    const int length = GetWindowTextLength();
    text.Empty();
    if (length <= 0)
        return;
    // One more than the length makes room for the terminating zero. The copied count then sets the
    // string's final length, in case less text arrived than was announced.
    char* buffer = text.GetBuffer(length + 1);
    const int copied = GetWindowText(buffer, length + 1);
    text.ReleaseBuffer(copied);
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), redraw);
}

CFont* CWnd::GetFont() const
{
    const auto font = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
    return font ? CFont::FromHandle(font) : nullptr;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_state && m_state->IsEnabled() ? TRUE : FALSE;
}

// Returns whether the window was disabled before the call, not whether the call worked. WM_ENABLE
// is sent only on a real change.
BOOL CWnd::EnableWindow(BOOL enable)
{
    WindowState* s = m_state.get();
    if (!s)
        return FALSE;
    const BOOL wasDisabled = s->IsEnabled() ? FALSE : TRUE;
    // Enabling an enabled window compares true with true and leaves here with FALSE, before any
    // message.
    if ((enable != FALSE) == !wasDisabled)
        return wasDisabled;
    const HWND self = m_hWnd;
    if (!enable) {
        s->style |= WS_DISABLED;
        // A disabled window gives up the focus (a disabled top-level window
        // keeps it in its children until another window takes it) and the
        // capture.
        const bool focusGoes = s->IsChild() ? Within(this, WindowManager::focus) : WindowManager::focus == self;
        if (focusGoes) {
            // The shared focus is cleared before WM_KILLFOCUS goes out, so a handler asking for
            // the focus no longer finds the old window; the local copy keeps the address for the
            // message.
            const HWND focus = WindowManager::focus;
            WindowManager::focus = nullptr;
            ::SendMessage(focus, WM_KILLFOCUS, 0, 0);
        }
        if (Within(this, WindowManager::capture))
            ReleaseCapture();
    } else {
        s->style &= ~WS_DISABLED;
    }
    ::SendMessage(self, WM_ENABLE, enable, 0);
    return wasDisabled;
}

// Activates the top-level window if needed, then moves the focus and tells the loser before the
// winner. Handlers run at each step and can destroy windows or move the focus again, hence the
// repeated checks. Returns the window that had the focus.
CWnd* CWnd::SetFocus()
{
    if (!m_state)
        return nullptr;
    const HWND self = m_hWnd;
    // Focusing a window of an inactive top-level window activates it.
    if (CWnd* top = GetTopLevelOwner(); top && top->m_hWnd != WindowManager::active) {
        top->SetActiveWindow();
        if (!IsWindow(self))
            return nullptr;
    }
    // Read after the activation, because its handlers may already have moved the focus, perhaps to
    // this very window.
    const HWND old = WindowManager::focus;
    if (old == self)
        return FromHandle(old);
    WindowManager::focus = self;
    if (old)
        ::SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(self), 0);
    // If the WM_KILLFOCUS handler gave the focus elsewhere or destroyed this window, that outcome
    // stands and no WM_SETFOCUS is sent.
    if (WindowManager::focus != self || !IsWindow(self))
        return FromHandle(old);
    if (WindowState* s = StateOf(self); s && s->host)
        s->host->setFocus(Qt::OtherFocusReason);
    ::SendMessage(self, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return FromHandle(old);
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(WindowManager::focus);
}

// The new holder is recorded before the old one hears of its loss. Capturing again with the same
// window sends nothing.
CWnd* CWnd::SetCapture()
{
    if (!m_state)
        return nullptr;
    const HWND old = WindowManager::capture;
    WindowManager::capture = m_hWnd;
    if (old && old != m_hWnd)
        ::SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(m_hWnd));
    return FromHandle(old);
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(WindowManager::capture);
}

BOOL ReleaseCapture()
{
    const HWND old = WindowManager::capture;
    if (!old)
        return TRUE;
    // Cleared before the message, so a handler that calls ReleaseCapture again finds nothing to
    // release and does not recurse.
    WindowManager::capture = nullptr;
    ::SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

// Deactivates the old window, raises the new one and then notifies it. An unknown or already
// active window is ignored. With tellWindowSystem false the change stays inside the program and
// the native window is not asked to activate.
void WindowManager::Activate(HWND topLevel, bool tellWindowSystem)
{
    const HWND old = active;
    if (old == topLevel || !StateOf(topLevel))
        return;
    active = topLevel;
    if (old) {
        ::SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        ::SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(topLevel));
    }
    // The state is fetched after the deactivation messages, as their handlers may have destroyed
    // this window or activated another; in either case the rest would be wrong.
    WindowState* s = StateOf(topLevel);
    if (!s || active != topLevel)
        return;
    RaiseTopLevel(topLevel);
    // This is the record that GetLastActivePopup reads on the owner.
    if (WindowState* owner = StateOf(s->owner))
        owner->lastActivePopup = topLevel;
    if (tellWindowSystem && s->host && s->host->isVisible())
        s->host->RequestActivation();
    ::SendMessage(topLevel, WM_NCACTIVATE, TRUE, 0);
    ::SendMessage(topLevel, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, s->minimized ? 1 : 0), reinterpret_cast<LPARAM>(old));
}

// Called on a child, this activates the top-level window that contains it. Returns the previously
// active window.
CWnd* CWnd::SetActiveWindow()
{
    CWnd* top = GetTopLevelOwner();
    if (!top)
        return nullptr;
    const HWND old = WindowManager::active;
    WindowManager::Activate(top->m_hWnd, true);
    return FromHandle(old);
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(WindowManager::active);
}

BOOL CWnd::SetForegroundWindow()
{
    SetActiveWindow();
    return m_state ? TRUE : FALSE;
}

CMenu* CWnd::GetMenu() const
{
    return m_state ? CMenu::FromHandle(m_state->menu) : nullptr;
}

// Window and menu point at each other, so the old menu's back link is cut before the new one is
// set. Children are refused, and a null menu removes the bar.
BOOL CWnd::SetMenu(CMenu* menu)
{
    WindowState* s = m_state.get();
    if (!s || s->IsChild())
        return FALSE;
    if (s->menu)
        s->menu->bar = nullptr;
    s->menu = menu ? menu->m_hMenu : nullptr;
    if (s->menu)
        s->menu->bar = m_hWnd;
    RefreshMenuBar(m_hWnd);
    // The menu bar takes space from the frame, so SWP_FRAMECHANGED has the frame worked out again
    // without moving or restacking the window.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

void CWnd::DrawMenuBar()
{
    RefreshMenuBar(m_hWnd);
}
