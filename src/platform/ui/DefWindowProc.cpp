// CWnd::DefWindowProc: what Windows does with a message nobody handled.

#include "platform/core/QtText.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <algorithm>
#include <cstring>

namespace {

// A class brush may name a system colour as its index + 1.
HBRUSH ClassBackground(const WindowState& s)
{
    const auto value = reinterpret_cast<std::uintptr_t>(s.windowClass.background);
    if (value > 0 && value <= COLOR_COUNT)
        return GetSysColorBrush(static_cast<int>(value) - 1);
    return s.windowClass.background;
}

// A window with scroll bars (drawn or standard) hears each wheel notch as
// line scrolls of its vertical bar (else its horizontal one), as the
// desktop's setting says, then the end of scrolling.
void ScrollByWheel(WindowState& s, short delta)
{
    s.wheelRemainder += delta;
    const int notches = s.wheelRemainder / WHEEL_DELTA;
    s.wheelRemainder -= notches * WHEEL_DELTA;
    if (notches == 0)
        return;
    const HWND window = s.handle;
    const bool vertical = (s.style & WS_VSCROLL) != 0;
    const UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
    const WPARAM code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
    const int lines = (notches > 0 ? notches : -notches) * WheelScrollLines();
    for (int i = 0; i < lines && StateOf(window); ++i)
        ::SendMessage(window, message, code, 0);
    if (StateOf(window))
        ::SendMessage(window, message, SB_ENDSCROLL, 0);
}

HCURSOR CursorForHit(int hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return LoadCursor(nullptr, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM: return LoadCursor(nullptr, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return LoadCursor(nullptr, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return LoadCursor(nullptr, IDC_SIZENESW);
    default: return LoadCursor(nullptr, IDC_ARROW);
    }
}

bool IsButtonDown(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

LRESULT CtlColor(UINT message, WPARAM wParam)
{
    const bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    const int background = window ? COLOR_WINDOW : COLOR_3DFACE;
    if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) {
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->SetBkColor(GetSysColor(background));
    }
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

} // namespace

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowState* s = m_state.get();
    if (!s)
        return 0;
    switch (message) {
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<LPCREATESTRUCT>(lParam);
        if (cs && cs->lpszName)
            s->text = cs->lpszName;
        return TRUE;
    }
    case WM_NCCALCSIZE:
        if (auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)) {
            const CRect insets = NonClientInsets(*s);
            RECT& r = params->rgrc[0];
            r.left += insets.left;
            r.top += insets.top;
            r.right = std::max(r.left, r.right - insets.right);
            r.bottom = std::max(r.top, r.bottom - insets.bottom);
        }
        return 0;
    case WM_NCHITTEST: {
        CRect frame;
        GetWindowRect(frame);
        const CPoint point(lParam);
        return StandardHitTest(*s, POINT{point.x - frame.left, point.y - frame.top});
    }
    case WM_NCPAINT: PaintStandardFrame(*s); return 0;
    case WM_PAINT: {
        CPaintDC dc(this);
        return 0;
    }
    case WM_ERASEBKGND: {
        const HBRUSH brush = ClassBackground(*s);
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        if (!brush || !dc)
            return 0;
        CRect client;
        GetClientRect(client);
        dc->FillRect(client, CBrush::FromHandle(brush));
        return 1;
    }
    case WM_SETTEXT:
        s->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if (!s->IsChild() && s->host)
            s->host->setWindowTitle(ToQString(s->text));
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        const size_t count = std::min<size_t>(static_cast<size_t>(s->text.GetLength()), wParam - 1);
        std::memcpy(buffer, s->text.GetString(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH: return s->text.GetLength();
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(static_cast<DWORD>(lParam)))
            Invalidate();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_CLOSE: DestroyWindow(); return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(WM_CLOSE); break;
        case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(SW_RESTORE); break;
        case SC_KEYMENU: OpenMenuBarByKey(m_hWnd, static_cast<char>(lParam)); break;
        default: break;
        }
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4 && (lParam & KF_ALTDOWN_BIT))
            GetTopLevelOwner()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    // Alt with a letter, and F10 on its own, open the menu bar's menus.
    case WM_SYSCHAR:
        GetTopLevelOwner()->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(static_cast<BYTE>(wParam)));
        return 0;
    case WM_SYSKEYUP:
        if (wParam == VK_F10 && !(lParam & KF_ALTDOWN_BIT))
            GetTopLevelOwner()->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, 0);
        return 0;
    case WM_SETCURSOR: {
        // The parent may decide the cursor over its children.
        if (s->IsChild())
            if (const LRESULT decided = ::SendMessage(s->parent, WM_SETCURSOR, wParam, lParam))
                return decided;
        // Asked on a child's behalf, a parent only decides when it wants to.
        if (reinterpret_cast<HWND>(wParam) != m_hWnd)
            return FALSE;
        const int hit = static_cast<SHORT>(LOWORD(static_cast<DWORD>(lParam)));
        if (hit == HTCLIENT) {
            if (!s->windowClass.cursor)
                return FALSE;
            SetCursor(s->windowClass.cursor);
            return TRUE;
        }
        if (hit == HTERROR) {
            if (IsButtonDown(HIWORD(static_cast<DWORD>(lParam))))
                MessageBeep(0);
            return FALSE;
        }
        SetCursor(CursorForHit(hit));
        return TRUE;
    }
    case WM_MOUSEACTIVATE:
        if (s->IsChild())
            if (const LRESULT answer = ::SendMessage(s->parent, WM_MOUSEACTIVATE, wParam, lParam))
                return answer;
        return MA_ACTIVATE;
    case WM_MOUSEWHEEL:
        if (s->style & (WS_VSCROLL | WS_HSCROLL)) {
            ScrollByWheel(*s, static_cast<short>(HIWORD(static_cast<DWORD>(wParam))));
            return 0;
        }
        return s->IsChild() ? ::SendMessage(s->parent, message, wParam, lParam) : 0;
    case WM_CONTEXTMENU:
        return s->IsChild() ? ::SendMessage(s->parent, message, wParam, lParam) : 0;
    case WM_RBUTTONUP: {
        CPoint point(lParam);
        ClientToScreen(&point);
        SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd),
                    MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
        return 0;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (!pos)
            return 0;
        const HWND self = m_hWnd;
        if (!(pos->flags & SWP_NOCLIENTMOVE))
            SendMessage(WM_MOVE, 0,
                        MAKELPARAM(static_cast<WORD>(s->rect.left + s->client.left),
                                   static_cast<WORD>(s->rect.top + s->client.top)));
        if (!(pos->flags & SWP_NOCLIENTSIZE) && (s = StateOf(self)))
            SendMessage(WM_SIZE, s->maximized ? SIZE_MAXIMIZED : s->minimized ? SIZE_MINIMIZED : SIZE_RESTORED,
                        MAKELPARAM(static_cast<WORD>(s->client.Width()), static_cast<WORD>(s->client.Height())));
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
            CWnd* focus = GetFocus();
            if (!focus || (focus != this && !IsChild(focus)))
                SetFocus();
        }
        return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_CANCELMODE:
        if (WindowManager::capture == m_hWnd)
            ReleaseCapture();
        return 0;
    case WM_SETREDRAW:
        s->redrawOff = wParam == 0;
        if (wParam)
            MessagePump::Instance().SchedulePaint(m_hWnd);
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return CtlColor(message, wParam);
    default:
        return 0;
    }
}
