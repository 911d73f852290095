// CWnd::DefWindowProc: what Windows does with a message nobody handled.

#include "platform/core/QtText.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/TextMessageAnswers.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <algorithm>

namespace {

// A class brush may name a system colour as its index + 1.
HBRUSH ClassBackground(const WindowState& s)
{
    // A value from 1 to COLOR_COUNT is an index plus one: COLOR_WINDOW + 1 gives the brush of
    // COLOR_WINDOW. Zero means no brush and comes back as null; larger values are real brush
    // handles.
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
    // Fine wheels send parts of a notch, so the rest is kept for the next message. With a
    // WHEEL_DELTA of 120, three deltas of 50 add up to 150: one notch, with 30 left over.
    s.wheelRemainder += delta;
    const int notches = s.wheelRemainder / WHEEL_DELTA;
    s.wheelRemainder -= notches * WHEEL_DELTA;
    if (notches == 0)
        return;
    // The handle is copied because a scroll handler may destroy the window and s with it; StateOf
    // is asked before each further message.
    const HWND window = s.handle;
    const bool vertical = (s.style & WS_VSCROLL) != 0;
    const UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
    // A positive delta scrolls up. The codes serve the horizontal bar as well, where the same
    // values mean line left and line right.
    const WPARAM code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
    // Two notches at a setting of 3 lines send six line scrolls and then one SB_ENDSCROLL.
    const int lines = (notches > 0 ? notches : -notches) * WheelScrollLines();
    for (int i = 0; i < lines && StateOf(window); ++i)
        ::SendMessage(window, message, code, 0);
    if (StateOf(window))
        ::SendMessage(window, message, SB_ENDSCROLL, 0);
}

HCURSOR CursorForHit(int hit)
{
    // Opposite corners share a diagonal arrow; hits without a sizing direction get the plain
    // arrow.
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
    // Edits and list boxes get the window colour, the other controls the dialog face. The brush is
    // returned even when the handle yields no DC to set colours in.
    const bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    const int background = window ? COLOR_WINDOW : COLOR_3DFACE;
    if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) {
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->SetBkColor(GetSysColor(background));
    }
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

void TakeCreationText(WindowState& s, const CREATESTRUCT* cs)
{
    if (cs && cs->lpszName)
        s.text = cs->lpszName;
}

// The client area is the window less the standard frame's insets.
void FitClientArea(const WindowState& s, NCCALCSIZE_PARAMS* params)
{
    if (!params)
        return;
    // rgrc[0] comes in as the window rectangle and goes out as the client area. A window 3 wide
    // with insets of 2 on both sides would end at 1, left of its start at 2; the maximum makes the
    // width 0 instead.
    const CRect insets = NonClientInsets(s);
    RECT& r = params->rgrc[0];
    r.left += insets.left;
    r.top += insets.top;
    r.right = std::max(r.left, r.right - insets.right);
    r.bottom = std::max(r.top, r.bottom - insets.bottom);
}

LRESULT HitTestFrame(const CWnd& wnd, const WindowState& s, CPoint screen)
{
    CRect frame;
    wnd.GetWindowRect(frame);
    // The message carries screen coordinates, but the hit test counts from the window's corner.
    return StandardHitTest(s, POINT{screen.x - frame.left, screen.y - frame.top});
}

// Painting nothing still validates the window.
void PaintNothing(CWnd& wnd) { CPaintDC dc(&wnd); }

BOOL EraseWithClassBrush(const CWnd& wnd, const WindowState& s, CDC* dc)
{
    const HBRUSH brush = ClassBackground(s);
    // FALSE tells the sender that the background was not erased.
    if (!brush || !dc)
        return FALSE;
    CRect client;
    wnd.GetClientRect(client);
    dc->FillRect(client, CBrush::FromHandle(brush));
    return TRUE;
}

void StoreText(WindowState& s, const char* text)
{
    s.text = text ? text : "";
    // Only a window that is not a child shows its text as the title of its host.
    if (!s.IsChild() && s.host)
        s.host->setWindowTitle(ToQString(s.text));
}

// WM_SETFONT: the font, and a redraw when the low word of lParam asks.
void KeepFont(CWnd& wnd, WindowState& s, WPARAM font, LPARAM redraw)
{
    s.font = reinterpret_cast<HFONT>(font);
    if (LOWORD(static_cast<DWORD>(redraw)))
        wnd.Invalidate();
}

void RunSystemCommand(CWnd& wnd, WPARAM command, LPARAM lParam)
{
    // Windows keeps the low four bits of a system command for itself, so they are masked off:
    // 0xF063 counts as SC_CLOSE, 0xF060.
    switch (command & 0xFFF0) {
    case SC_CLOSE: wnd.SendMessage(WM_CLOSE); break;
    case SC_MINIMIZE: wnd.ShowWindow(SW_MINIMIZE); break;
    case SC_MAXIMIZE: wnd.ShowWindow(SW_MAXIMIZE); break;
    case SC_RESTORE: wnd.ShowWindow(SW_RESTORE); break;
    case SC_KEYMENU: OpenMenuBarByKey(wnd.GetSafeHwnd(), static_cast<char>(lParam)); break;
    default: break;
    }
}

void CloseOnAltF4(CWnd& wnd, WPARAM key, LPARAM flags)
{
    // The key may arrive at a control deep inside the window, so the command goes to the top-level
    // owner, and as WM_SYSCOMMAND so that its handlers can still step in.
    if (key == VK_F4 && (flags & KF_ALTDOWN_BIT))
        wnd.GetTopLevelOwner()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

// Alt with a letter, and F10 on its own, open the menu bar's menus.
void OpenMenuByLetter(CWnd& wnd, WPARAM letter)
{
    // Going through BYTE keeps a letter above 127 from turning into a negative lParam.
    wnd.GetTopLevelOwner()->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(static_cast<BYTE>(letter)));
}

// F10 opens the first menu; Alt pressed and released with nothing pressed
// in between selects the menu bar for the keyboard.
void OpenMenuOnKeyUp(CWnd& wnd, WPARAM key, LPARAM flags)
{
    // An lParam of 0 means no letter. For Alt, LastPress must still be Alt, so releasing it after
    // a shortcut such as Alt with F4 does not select the menu bar.
    if (key == VK_F10 && !(flags & KF_ALTDOWN_BIT))
        wnd.GetTopLevelOwner()->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, 0);
    else if (key == VK_MENU && LastPress() == VK_MENU)
        SelectMenuBarByKeyboard(wnd.GetTopLevelOwner()->GetSafeHwnd());
}

// Works out the cursor for WM_SETCURSOR; TRUE stops the search. The question climbs through the
// parents first, each getting the handle of the window the pointer is over, and a window sets a
// cursor by default only for itself.
LRESULT DecideCursor(const CWnd& wnd, const WindowState& s, WPARAM over, LPARAM lParam)
{
    // The parent may decide the cursor over its children.
    if (s.IsChild())
        if (const LRESULT decided = ::SendMessage(s.parent, WM_SETCURSOR, over, lParam))
            return decided;
    // Asked on a child's behalf, a parent only decides when it wants to.
    if (reinterpret_cast<HWND>(over) != wnd.GetSafeHwnd())
        return FALSE;
    // Read as signed because some hit codes are negative: HTERROR is -2 and arrives as 0xFFFE.
    const int hit = static_cast<SHORT>(LOWORD(static_cast<DWORD>(lParam)));
    if (hit == HTCLIENT) {
        // A class without a cursor leaves the pointer's shape alone, so the window can set it
        // itself.
        if (!s.windowClass.cursor)
            return FALSE;
        SetCursor(s.windowClass.cursor);
        return TRUE;
    }
    if (hit == HTERROR) {
        // The high word holds the mouse message behind the question, so a press beeps while mere
        // movement stays silent.
        if (IsButtonDown(HIWORD(static_cast<DWORD>(lParam))))
            MessageBeep(0);
        return FALSE;
    }
    SetCursor(CursorForHit(hit));
    return TRUE;
}

LRESULT AnswerMouseActivate(const WindowState& s, WPARAM wParam, LPARAM lParam)
{
    // A parent's nonzero answer stands, so an ancestor can keep a click on its child from
    // activating the window.
    if (s.IsChild())
        if (const LRESULT answer = ::SendMessage(s.parent, WM_MOUSEACTIVATE, wParam, lParam))
            return answer;
    return MA_ACTIVATE;
}

// A message a child does not take goes on to its parent.
LRESULT PassToParent(const WindowState& s, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A parent that does not handle the message either gets here in turn, so it climbs until a
    // window that is not a child ends it with 0.
    return s.IsChild() ? ::SendMessage(s.parent, message, wParam, lParam) : 0;
}

LRESULT RouteWheel(WindowState& s, WPARAM wParam, LPARAM lParam)
{
    // A window without scroll bars lets its parent scroll, so the wheel works over plain controls
    // inside a scrolling view.
    if (!(s.style & (WS_VSCROLL | WS_HSCROLL)))
        return PassToParent(s, WM_MOUSEWHEEL, wParam, lParam);
    // The short restores the sign: a high word of 0xFF88 is -120, one notch down.
    ScrollByWheel(s, static_cast<short>(HIWORD(static_cast<DWORD>(wParam))));
    return 0;
}

void AskContextMenu(CWnd& wnd, CPoint point)
{
    // WM_CONTEXTMENU carries screen coordinates. It goes to this window first, and its default
    // handling passes it up with wParam still naming the window clicked.
    wnd.ClientToScreen(&point);
    wnd.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(wnd.GetSafeHwnd()),
                    MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

// A moved window hears WM_MOVE and a resized one WM_SIZE.
void ReportMoveAndSize(CWnd& wnd, const WindowState& before, const WINDOWPOS* pos)
{
    if (!pos)
        return;
    // The WM_MOVE handler may destroy the window, so the state is looked up again by handle before
    // WM_SIZE, and the reference passed in is not used after that message.
    const HWND self = wnd.GetSafeHwnd();
    // WM_MOVE reports the client area's corner: a window at 100 whose client area starts 4 further
    // in reports 104.
    if (!(pos->flags & SWP_NOCLIENTMOVE))
        wnd.SendMessage(WM_MOVE, 0,
                        MAKELPARAM(static_cast<WORD>(before.rect.left + before.client.left),
                                   static_cast<WORD>(before.rect.top + before.client.top)));
    const WindowState* s = StateOf(self);
    if (!(pos->flags & SWP_NOCLIENTSIZE) && s)
        wnd.SendMessage(WM_SIZE,
                        s->maximized   ? SIZE_MAXIMIZED
                        : s->minimized ? SIZE_MINIMIZED
                                       : SIZE_RESTORED,
                        MAKELPARAM(static_cast<WORD>(s->client.Width()), static_cast<WORD>(s->client.Height())));
}

// Activated other than by a click, a window takes the focus unless it or
// one of its children has it.
void FocusOnActivation(CWnd& wnd, WPARAM wParam)
{
    // The low word tells activation from deactivation, and a nonzero high word means the window is
    // minimized; neither a deactivated nor a minimized window takes the focus. Activation by a
    // click passes this test like the rest.
    if (LOWORD(wParam) == WA_INACTIVE || HIWORD(wParam))
        return;
    CWnd* focus = CWnd::GetFocus();
    // Focus already on the window or inside it stays put, so a handler's choice of control
    // survives activation.
    if (!focus || (focus != &wnd && !wnd.IsChild(focus)))
        wnd.SetFocus();
}

void ReleaseOwnCapture(HWND window)
{
    // The capture may belong to another window, which must keep it.
    if (WindowManager::capture == window)
        ReleaseCapture();
}

void SwitchRedraw(WindowState& s, bool on)
{
    // The flag is cleared before the paint is scheduled, so that what changed while redrawing was
    // off gets shown.
    s.redrawOff = !on;
    if (on)
        MessagePump::Instance().SchedulePaint(s.handle);
}

} // namespace

// Gives the default answer to each message. Many helpers send further messages whose handlers may
// destroy the window, so each case returns straight after its helper and does not use s again.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowState* s = m_state.get();
    // Without window state there is nothing to answer from, so every message gets 0.
    if (!s)
        return 0;
    switch (message) {
    // TRUE lets the creation go on; 0 would call it off.
    case WM_NCCREATE: TakeCreationText(*s, reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;
    case WM_NCCALCSIZE: FitClientArea(*s, reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)); return 0;
    case WM_NCHITTEST: return HitTestFrame(*this, *s, CPoint(lParam));
    case WM_NCPAINT: PaintStandardFrame(*s); return 0;
    case WM_PAINT: PaintNothing(*this); return 0;
    case WM_ERASEBKGND: return EraseWithClassBrush(*this, *s, CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    case WM_SETTEXT: StoreText(*s, reinterpret_cast<const char*>(lParam)); return TRUE;
    case WM_GETTEXT: return CopyTextOut(s->text, wParam, lParam);
    case WM_GETTEXTLENGTH: return s->text.GetLength();
    case WM_SETFONT: KeepFont(*this, *s, wParam, lParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    // Closing means destroying here, so a window that wants to ask or refuse must handle WM_CLOSE
    // itself.
    case WM_CLOSE: DestroyWindow(); return 0;
    case WM_SYSCOMMAND: RunSystemCommand(*this, wParam, lParam); return 0;
    case WM_SYSKEYDOWN: CloseOnAltF4(*this, wParam, lParam); return 0;
    case WM_SYSCHAR: OpenMenuByLetter(*this, wParam); return 0;
    case WM_SYSKEYUP: OpenMenuOnKeyUp(*this, wParam, lParam); return 0;
    case WM_SETCURSOR: return DecideCursor(*this, *s, wParam, lParam);
    case WM_MOUSEACTIVATE: return AnswerMouseActivate(*s, wParam, lParam);
    case WM_MOUSEWHEEL: return RouteWheel(*s, wParam, lParam);
    case WM_CONTEXTMENU: return PassToParent(*s, message, wParam, lParam);
    case WM_RBUTTONUP: AskContextMenu(*this, CPoint(lParam)); return 0;
    case WM_WINDOWPOSCHANGED: ReportMoveAndSize(*this, *s, reinterpret_cast<const WINDOWPOS*>(lParam)); return 0;
    case WM_ACTIVATE: FocusOnActivation(*this, wParam); return 0;
    // TRUE lets the change of activation go ahead.
    case WM_NCACTIVATE: return TRUE;
    case WM_CANCELMODE: ReleaseOwnCapture(m_hWnd); return 0;
    case WM_SETREDRAW: SwitchRedraw(*s, wParam != 0); return 0;
    // Reached when the asked window leaves the colours to the system, or when a control without a
    // target asks itself.
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return CtlColor(message, wParam);
    default: return 0;
    }
}
