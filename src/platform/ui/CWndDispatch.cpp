// CWnd: the message dispatch, command routing and reflection.

#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CScrollBar.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageDispatch.h"
#include "platform/ui/WindowState.h"

namespace {

using Kind = CMessageMap::Kind;

// Command update that only records whether the command is enabled.
class CTestCmdUI : public CCmdUI {
public:
    void Enable(BOOL on) override
    {
        m_bEnabled = on;
        m_bEnableChanged = TRUE;
    }
    // Check marks and text are dropped, since an update handler may set them although only the
    // enabled state is wanted here.
    void SetCheck(int) override {}
    void SetText(LPCTSTR) override {}
    // Starts TRUE, so a command whose update handler is absent or never calls Enable still counts
    // as enabled in OnCommand.
    BOOL m_bEnabled = TRUE;
};

CPoint PointOf(LPARAM lParam)
{
    return CPoint(lParam);
}

} // namespace

// DefWindowProc runs here only when OnWndMsg returns FALSE. A message that reached a handler gets
// its Windows processing only if that handler asks for it, which the base handlers below do
// through Default().
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Commands and notifications leave through their own routes. For the rest the message table comes
// first, and DispatchStandard with its virtual handlers is tried only when the table did not take
// the message.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        // A local answer keeps *result untouched when nobody handles the notification.
        LRESULT answer = 0;
        if (!OnNotify(wParam, lParam, &answer))
            return FALSE;
        *result = answer;
        return TRUE;
    }
    if (DispatchTableMessage(Kind::Message, message, wParam, lParam, result))
        return TRUE;
    return DispatchStandard(message, wParam, lParam, result);
}

// Unpacks the parameters and calls the matching virtual handler. TRUE means that a handler was
// called, not that it did anything, so an override that skips the base version also suppresses the
// Windows default. For void handlers the answer stays at the 0 set here, whatever Default()
// returned inside them.
BOOL CWnd::DispatchStandard(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (message) {
    case WM_CREATE: *result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;
    case WM_NCCREATE: *result = OnNcCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;
    case WM_DESTROY: OnDestroy(); return TRUE;
    case WM_NCDESTROY: OnNcDestroy(); return TRUE;
    case WM_CLOSE: OnClose(); return TRUE;
    // Positions can be negative, on a monitor left of the primary one for instance, so each word
    // is sign-extended: 0xFFF6 becomes -10 rather than 65526. The sizes in WM_SIZE are never
    // negative and need no such cast.
    case WM_MOVE: OnMove(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))); return TRUE;
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return TRUE;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); return TRUE;
    case WM_WINDOWPOSCHANGED: OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); return TRUE;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return TRUE;
    case WM_ACTIVATE: HandleActivate(wParam, lParam); return TRUE;
    case WM_NCACTIVATE: *result = OnNcActivate(static_cast<BOOL>(wParam)); return TRUE;
    case WM_MOUSEACTIVATE: *result = HandleMouseActivate(wParam, lParam); return TRUE;
    case WM_SETFOCUS: OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return TRUE;
    case WM_KILLFOCUS: OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return TRUE;
    case WM_ENABLE: OnEnable(static_cast<BOOL>(wParam)); return TRUE;
    case WM_CANCELMODE: OnCancelMode(); return TRUE;
    case WM_CAPTURECHANGED: OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam))); return TRUE;
    case WM_PAINT: OnPaint(); return TRUE;
    case WM_ERASEBKGND: *result = OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam))); return TRUE;
    case WM_NCPAINT: OnNcPaint(); return TRUE;
    case WM_NCCALCSIZE: HandleNcCalcSize(wParam, lParam); return TRUE;
    case WM_NCHITTEST: *result = OnNcHitTest(PointOf(lParam)); return TRUE;
    case WM_SETCURSOR: *result = HandleSetCursor(wParam, lParam); return TRUE;
    case WM_MOUSEWHEEL: *result = HandleMouseWheel(wParam, lParam); return TRUE;
    case WM_MOUSELEAVE: OnMouseLeave(); return TRUE;
    case WM_GETDLGCODE: *result = OnGetDlgCode(); return TRUE;
    case WM_TIMER: OnTimer(wParam); return TRUE;
    default: break;
    }
    if (DispatchChildrenAndMenus(message, wParam, lParam, result))
        return TRUE;
    // These range tests rely on the numeric order of the message IDs. WM_MOUSEWHEEL lies just past
    // WM_MBUTTONDBLCLK and has its own case above.
    if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK)
        return DispatchMouse(message, wParam, lParam, result);
    if (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK)
        return DispatchNonClientMouse(message, wParam, lParam, result);
    // The range also holds WM_DEADCHAR, which DispatchKeyboard has no case for; it returns FALSE
    // there and the message goes on to DefWindowProc.
    if (message >= WM_KEYDOWN && message <= WM_SYSCHAR)
        return DispatchKeyboard(message, wParam, lParam, result);
    return FALSE;
}

// Second half of the standard dispatch, for messages about children, menus and colours. FALSE lets
// DispatchStandard go on to its mouse and keyboard ranges.
BOOL CWnd::DispatchChildrenAndMenus(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL: HandleScroll(message, wParam, lParam); return TRUE;
    case WM_DRAWITEM: *result = HandleDrawItem(wParam, lParam); return TRUE;
    case WM_MEASUREITEM: *result = HandleMeasureItem(wParam, lParam); return TRUE;
    case WM_COMPAREITEM: *result = HandleCompareItem(wParam, lParam); return TRUE;
    case WM_DELETEITEM: *result = HandleDeleteItem(wParam, lParam); return TRUE;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: *result = HandleCtlColor(message, wParam, lParam); return TRUE;
    // The low word of wParam is the event that happened to the child. OnParentNotify needs it to
    // know what lParam holds.
    case WM_PARENTNOTIFY: OnParentNotify(LOWORD(wParam), lParam); return TRUE;
    case WM_CONTEXTMENU: OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), PointOf(lParam)); return TRUE;
    case WM_INITMENU: OnInitMenu(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam))); return TRUE;
    case WM_INITMENUPOPUP: HandleInitMenuPopup(wParam, lParam); return TRUE;
    case WM_SYSCOMMAND: OnSysCommand(static_cast<UINT>(wParam), lParam); return TRUE;
    case WM_QUERYNEWPALETTE: *result = OnQueryNewPalette(); return TRUE;
    case WM_PALETTECHANGED: OnPaletteChanged(FromHandle(reinterpret_cast<HWND>(wParam))); return TRUE;
    case WM_SYSCOLORCHANGE: OnSysColorChange(); return TRUE;
    default: return FALSE;
    }
}

// wParam carries two values: the activation state in the low word and the minimized flag in the
// high word. lParam is the other window, the one losing or gaining activation.
void CWnd::HandleActivate(WPARAM wParam, LPARAM lParam)
{
    OnActivate(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
}

// The low word of lParam is a hit-test code and may be negative. Through SHORT, HTERROR (-2)
// reaches the UINT parameter as 0xFFFFFFFE, which equals static_cast<UINT>(HTERROR); without the
// cast it would arrive as 0xFFFE and match nothing. The high word is the mouse message that caused
// the call.
LRESULT CWnd::HandleMouseActivate(WPARAM wParam, LPARAM lParam)
{
    return OnMouseActivate(FromHandle(reinterpret_cast<HWND>(wParam)), static_cast<SHORT>(LOWORD(lParam)),
                           HIWORD(lParam));
}

void CWnd::HandleNcCalcSize(WPARAM wParam, LPARAM lParam)
{
    OnNcCalcSize(static_cast<BOOL>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
}

// Sign-extends the hit-test code for the same reason as HandleMouseActivate.
LRESULT CWnd::HandleSetCursor(WPARAM wParam, LPARAM lParam)
{
    return OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), static_cast<SHORT>(LOWORD(lParam)),
                       HIWORD(lParam));
}

// The high word of wParam is the signed wheel movement: 0xFF88 becomes -120, one notch towards the
// user. The low word holds the key flags.
LRESULT CWnd::HandleMouseWheel(WPARAM wParam, LPARAM lParam)
{
    return OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), PointOf(lParam));
}

void CWnd::HandleScroll(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The cast leaves bar null unless the sender's object is a CScrollBar. OnHScroll and OnVScroll
    // take a null bar as having no control to reflect to.
    auto* bar = dynamic_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam)));
    const UINT code = LOWORD(wParam);
    // Only 16 bits of the position travel in the message, so pos cannot exceed 65535.
    const UINT pos = HIWORD(wParam);
    if (message == WM_HSCROLL)
        OnHScroll(code, pos, bar);
    else
        OnVScroll(code, pos, bar);
}

// The owner-draw messages answer TRUE once their handler has run.
LRESULT CWnd::HandleDrawItem(WPARAM wParam, LPARAM lParam)
{
    OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
}

LRESULT CWnd::HandleMeasureItem(WPARAM wParam, LPARAM lParam)
{
    OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    return TRUE;
}

// Unlike the other owner-draw messages this one has a real answer, the sort order of the two
// items, so the handler's value is passed back instead of TRUE.
LRESULT CWnd::HandleCompareItem(WPARAM wParam, LPARAM lParam)
{
    return OnCompareItem(static_cast<int>(wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
}

LRESULT CWnd::HandleDeleteItem(WPARAM wParam, LPARAM lParam)
{
    OnDeleteItem(static_cast<int>(wParam), reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
    return TRUE;
}

// The brush for a child's colour message; the message tells the kind of control.
LRESULT CWnd::HandleCtlColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The seven colour messages have consecutive IDs, so the difference is the CTLCOLOR_ index:
    // WM_CTLCOLORMSGBOX gives 0 and WM_CTLCOLORSTATIC gives 6.
    return reinterpret_cast<LRESULT>(OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                FromHandle(reinterpret_cast<HWND>(lParam)),
                                                message - WM_CTLCOLORMSGBOX));
}

// The low word of lParam is the position of the popup in its parent menu; the high word is nonzero
// for the window menu.
void CWnd::HandleInitMenuPopup(WPARAM wParam, LPARAM lParam)
{
    OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(lParam), HIWORD(lParam));
}

// The result parameter is left unnamed because these handlers return nothing; the caller has
// already set the answer to 0.
BOOL CWnd::DispatchMouse(UINT message, WPARAM wParam, LPARAM lParam, LRESULT*)
{
    const UINT flags = static_cast<UINT>(wParam);
    const CPoint point = PointOf(lParam);
    switch (message) {
    case WM_MOUSEMOVE: OnMouseMove(flags, point); return TRUE;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, point); return TRUE;
    case WM_LBUTTONUP: OnLButtonUp(flags, point); return TRUE;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, point); return TRUE;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, point); return TRUE;
    case WM_RBUTTONUP: OnRButtonUp(flags, point); return TRUE;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, point); return TRUE;
    case WM_MBUTTONDOWN: OnMButtonDown(flags, point); return TRUE;
    case WM_MBUTTONUP: OnMButtonUp(flags, point); return TRUE;
    case WM_MBUTTONDBLCLK: OnMButtonDblClk(flags, point); return TRUE;
    default: return FALSE;
    }
}

// Here wParam is a hit-test code rather than key flags, and the point is in screen coordinates,
// whereas DispatchMouse passes client coordinates.
BOOL CWnd::DispatchNonClientMouse(UINT message, WPARAM wParam, LPARAM lParam, LRESULT*)
{
    const UINT hit = static_cast<UINT>(wParam);
    const CPoint point = PointOf(lParam);
    switch (message) {
    case WM_NCMOUSEMOVE: OnNcMouseMove(hit, point); return TRUE;
    case WM_NCLBUTTONDOWN: OnNcLButtonDown(hit, point); return TRUE;
    case WM_NCLBUTTONUP: OnNcLButtonUp(hit, point); return TRUE;
    case WM_NCLBUTTONDBLCLK: OnNcLButtonDblClk(hit, point); return TRUE;
    case WM_NCRBUTTONDOWN: OnNcRButtonDown(hit, point); return TRUE;
    case WM_NCRBUTTONUP: OnNcRButtonUp(hit, point); return TRUE;
    case WM_NCRBUTTONDBLCLK: OnNcRButtonDblClk(hit, point); return TRUE;
    case WM_NCMBUTTONDOWN: OnNcMButtonDown(hit, point); return TRUE;
    case WM_NCMBUTTONUP: OnNcMButtonUp(hit, point); return TRUE;
    case WM_NCMBUTTONDBLCLK: OnNcMButtonDblClk(hit, point); return TRUE;
    default: return FALSE;
    }
}

BOOL CWnd::DispatchKeyboard(UINT message, WPARAM wParam, LPARAM lParam, LRESULT*)
{
    const UINT ch = static_cast<UINT>(wParam);
    // Both casts to DWORD keep the low 32 bits of lParam, where the key data lies. A value of
    // 0x001E0001 splits into repeat count 1 and flags 0x001E, the scan code.
    const UINT repeat = LOWORD(static_cast<DWORD>(lParam));
    const UINT flags = HIWORD(static_cast<DWORD>(lParam));
    switch (message) {
    case WM_KEYDOWN: OnKeyDown(ch, repeat, flags); return TRUE;
    case WM_KEYUP: OnKeyUp(ch, repeat, flags); return TRUE;
    case WM_SYSKEYDOWN: OnSysKeyDown(ch, repeat, flags); return TRUE;
    case WM_SYSKEYUP: OnSysKeyUp(ch, repeat, flags); return TRUE;
    case WM_CHAR: OnChar(ch, repeat, flags); return TRUE;
    case WM_SYSCHAR: OnSysChar(ch, repeat, flags); return TRUE;
    default: return FALSE;
    }
}

// Replays the message being dispatched with its original parameters, not the arguments the handler
// received. Changing an argument before calling a base handler therefore has no effect on what
// Windows does. Returns 0 when there is no current message.
LRESULT CWnd::Default()
{
    const MSG* msg = CurrentMessage();
    return msg ? DefWindowProc(msg->message, msg->wParam, msg->lParam) : 0;
}

const MSG* CWnd::GetCurrentMessage()
{
    return CurrentMessage();
}

// The base claims nothing; an override that returns TRUE ends the walk in WalkPreTranslateTree and
// marks the message as consumed.
BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// Offers the message to its target window first and then to each window above it, until one
// returns TRUE. The stop window is itself asked before the walk ends, and a handle without a state
// also ends it.
BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg)
{
    for (HWND h = msg->hwnd; h;) {
        WindowState* s = StateOf(h);
        if (!s)
            break;
        if (s->wnd->PreTranslateMessage(msg))
            return TRUE;
        // The state is looked up again because PreTranslateMessage may have destroyed the window,
        // which would leave the earlier pointer dangling.
        if (h == stop || !(s = StateOf(h)))
            break;
        // A child leads to its parent; a top-level window leads to its owner, so a dialog's
        // messages can reach the window that owns it.
        h = s->IsChild() ? s->parent : s->owner;
    }
    return FALSE;
}

// Without a control handle the command comes from a menu or an accelerator and must pass the
// enabled test first. With one, the control gets the first chance to handle its own notification.
// Whatever remains is routed through OnCmdMsg.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    int code = HIWORD(wParam);
    const HWND control = reinterpret_cast<HWND>(lParam);
    if (!control) {
        // The high word is 0 for a menu and 1 for an accelerator; mapping the latter to CN_COMMAND
        // lets one handler serve both.
        if (code == 1)
            code = CN_COMMAND; // an accelerator
        // A menu command or accelerator that command update disables is
        // not carried out.
        CTestCmdUI state;
        state.m_nID = id;
        OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state);
        // TRUE reports the disabled command as handled, so OnWndMsg answers 1 and DefWindowProc
        // never sees it.
        if (!state.m_bEnabled)
            return TRUE;
    } else if (ReflectLastMsg(control)) {
        return TRUE;
    }
    return OnCmdMsg(id, code, nullptr);
}

// The sending control is asked first, and only a notification it declines goes through OnCmdMsg.
// The ID comes from the header, not from wParam.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    if (header->hwndFrom && ReflectLastMsg(header->hwndFrom, result))
        return TRUE;
    AFX_NOTIFY notify{result, header};
    // Packs the message into the high word and the notification code into the low one, which keeps
    // notifications apart from plain command codes. NM_CLICK (-2) becomes 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(LOWORD(header->code), WM_NOTIFY)),
                    &notify);
}

// Hands the current message, not one passed in, to the child's object, so it must be called while
// the parent is still handling that message. FALSE, also returned when the child has no object,
// tells the caller to carry on itself.
BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* result)
{
    CWnd* wnd = FromHandle(child);
    const MSG* msg = CurrentMessage();
    if (!wnd || !msg)
        return FALSE;
    return wnd->OnChildNotify(msg->message, msg->wParam, msg->lParam, result);
}

// Runs on the child, not the parent; an override can catch reflected messages here before the
// tables are searched.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return ReflectChildNotify(message, wParam, lParam, result);
}

// Searches the child's own tables, with one kind of entry each for commands, notifications and
// other messages. The result pointer may be null, as some callers have no use for an answer.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    CMessageMap::Call call;
    call.wParam = wParam;
    call.lParam = lParam;
    if (message == WM_COMMAND) {
        // The high word of wParam is the notification code. The ID is passed as 0, since the
        // control is answering for itself and its ID in the parent does not matter.
        if (!DispatchTableCommand(Kind::ReflectedCommand, HIWORD(wParam), 0, call))
            return FALSE;
        if (result)
            *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        call.header = reinterpret_cast<NMHDR*>(lParam);
        // The null test must precede the read of the code. The code is used at full width here,
        // without the packing done in OnNotify.
        if (!call.header || !DispatchTableCommand(Kind::ReflectedNotify, static_cast<int>(call.header->code), 0, call))
            return FALSE;
        if (result)
            *result = call.result;
        return TRUE;
    }
    return DispatchTableMessage(Kind::ReflectedMessage, message, wParam, lParam, result);
}

// Default handlers: what Windows does.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return static_cast<BOOL>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
// The Windows default destroys the window, so an override that does not call this keeps it open.
void CWnd::OnClose() { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
// The default validates the update region. An override that neither does so through BeginPaint nor
// calls this one will keep receiving WM_PAINT.
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnNcPaint() { Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcMButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
// Alt+F4 and similar system keys work through this default; an override that swallows a key
// disables them.
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
// Moving, sizing, minimizing and closing are carried out by the default, so overrides should pass
// on the commands they do not handle.
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }

void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL)
{
    Default();
}

// Handlers whose messages come from a child control hand them back to the
// control first.
void CWnd::OnHScroll(UINT, UINT, CScrollBar* bar)
{
    // A null bar also covers the window's own scroll bars, which send no control handle.
    if (!bar || !ReflectLastMsg(bar->m_hWnd))
        Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* bar)
{
    if (!bar || !ReflectLastMsg(bar->m_hWnd))
        Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    // For a menu item hwndItem holds a menu handle, not a window, so it must not be reflected.
    if (item && item->CtlType != ODT_MENU && ReflectLastMsg(item->hwndItem))
        return;
    Default();
}

void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT item)
{
    // This structure carries no window handle, so the control has to be found by its ID.
    if (item && item->CtlType != ODT_MENU)
        if (CWnd* control = GetDlgItem(id); control && ReflectLastMsg(control->m_hWnd))
            return;
    Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT item)
{
    LRESULT result = 0;
    // The control's answer is the comparison itself, so it is returned rather than merely noted as
    // handled.
    if (item && ReflectLastMsg(item->hwndItem, &result))
        return static_cast<int>(result);
    return static_cast<int>(Default());
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT item)
{
    if (item && ReflectLastMsg(item->hwndItem))
        return;
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* window, UINT)
{
    LRESULT result = 0;
    // A dialog gets WM_CTLCOLORDLG with its own handle; the test against this keeps the window
    // from reflecting the message to itself.
    if (window && window != this && ReflectLastMsg(window->m_hWnd, &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnParentNotify(UINT message, LPARAM lParam)
{
    // Only for these two events is lParam a child window handle. For mouse clicks it holds
    // coordinates, which must not be taken for a handle.
    if ((message == WM_CREATE || message == WM_DESTROY) && ReflectLastMsg(reinterpret_cast<HWND>(lParam)))
        return;
    Default();
}
