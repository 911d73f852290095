/*
 * Runs a button control: it turns mouse, keyboard and focus messages into a pressed state, a check
 * state and notifications to the owner. DefWindowProc routes the messages; Press starts a press,
 * Release ends it, and Click updates an automatic check state before sending BN_CLICKED. Changes
 * of state either invalidate the window, so that Paint draws it through the ButtonLook functions,
 * or, for owner-drawn buttons, ask the owner to draw at once. Focus changes and notifications can
 * run handlers that destroy the window, so the code tests IsWindow before going on.
 */
#include "platform/ui/CButton.h"

#include "platform/ui/ButtonLook.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::CButton() = default;

CButton::~CButton()
{
    // Done here, while the object is still a CButton; in the base destructor virtual calls would
    // no longer reach this class.
    DestroyWindow();
}

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(ButtonClassName, caption, style, rect, parent, id);
}

BOOL CButton::PreCreateWindow(CREATESTRUCT& cs)
{
    UseControlClass(cs, ButtonClassName);
    return CWnd::PreCreateWindow(cs);
}

UINT CButton::GetState() const
{
    return static_cast<UINT>(::SendMessage(m_hWnd, BM_GETSTATE, 0, 0));
}

void CButton::SetState(BOOL highlight)
{
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(highlight), 0);
}

int CButton::GetCheck() const
{
    return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0));
}

void CButton::SetCheck(int check)
{
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(check), 0);
}

UINT CButton::GetButtonStyle() const
{
    // The BS_ styles fill the low 16 bits; the general window styles lie above them.
    return GetStyle() & 0xFFFF;
}

// Draws nothing by itself. OnChildNotify still reports the message as handled, so a button drawn
// by this route needs an override.
void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (result)
            *result = TRUE;
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}

CButton::Kind CButton::GetKind() const
{
    // The kind is a number in the low four bits. Values without a case of their own, such as
    // BS_USERBUTTON, count as push buttons.
    switch (GetStyle() & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return Kind::Check;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return Kind::Radio;
    case BS_GROUPBOX: return Kind::GroupBox;
    case BS_OWNERDRAW: return Kind::OwnerDraw;
    default: return Kind::Push;
    }
}

bool CButton::IsAuto() const
{
    const DWORD type = GetStyle() & BS_TYPEMASK;
    return type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

UINT CButton::DialogCode() const
{
    switch (GetKind()) {
    case Kind::Radio: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case Kind::Check: return DLGC_BUTTON;
    case Kind::GroupBox: return DLGC_STATIC;
    case Kind::OwnerDraw: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case Kind::Push:
    default:
        return DLGC_BUTTON |
               ((GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    }
}

void CButton::RequestDraw(CDC& dc, UINT action)
{
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID());
    item.itemAction = action;
    if (m_pushed)
        item.itemState |= ODS_SELECTED;
    if (m_focused)
        item.itemState |= ODS_FOCUS;
    if (!IsWindowEnabled())
        item.itemState |= ODS_DISABLED;
    item.hwndItem = m_hWnd;
    item.hDC = dc.GetSafeHdc();
    GetClientRect(&item.rcItem);
    // The owner first sets the DC's colours (WM_CTLCOLORBTN), then draws.
    QueryControlColors(*this, dc, WM_CTLCOLORBTN);
    // SendMessage returns after the owner has handled the message, so the item may live on the
    // stack; the owner must not keep the pointer.
    if (CWnd* target = NotificationTarget(*this))
        target->SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void CButton::ShowPushed(bool pushed)
{
    // Mouse moves call this repeatedly during a press; without the early return each of them would
    // redraw.
    if (m_pushed == pushed)
        return;
    m_pushed = pushed;
    if (GetKind() == Kind::OwnerDraw) {
        CClientDC dc(this);
        RequestDraw(dc, ODA_SELECT);
    } else {
        Invalidate(FALSE);
    }
}

void CButton::Press(bool fromKeyboard)
{
    if (GetKind() == Kind::GroupBox)
        return;
    // Kept because SetFocus runs focus handlers, which may destroy this window and change m_hWnd.
    const HWND self = m_hWnd;
    if (!m_focused)
        SetFocus();
    if (!IsWindow(self))
        return;
    if (fromKeyboard) {
        m_spaceDown = true;
    } else {
        // Set before the capture is taken, so that a move or capture message arriving from then on
        // belongs to this press.
        m_mouseTracking = true;
        SetCapture();
    }
    ShowPushed(true);
}

void CButton::Release(bool click)
{
    // Remembered before ShowPushed clears it; the click below depends on it.
    const bool wasPushed = m_pushed;
    if (m_mouseTracking) {
        // Cleared before ReleaseCapture, whose WM_CAPTURECHANGED would otherwise enter Release
        // again through LoseCapture.
        m_mouseTracking = false;
        if (GetCapture() == this)
            ReleaseCapture();
    }
    m_spaceDown = false;
    if (IsWindow(m_hWnd))
        ShowPushed(false);
    // A button no longer shown pushed does not click, even when the release itself asks for one.
    if (click && wasPushed && IsWindow(m_hWnd))
        Click();
}

void CButton::ClearGroupRadios()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    // Walks the dialog group from the next control until it comes back to this one, so the
    // button's own check is left alone. Controls that do not report themselves as radio buttons
    // are skipped.
    for (CWnd* other = parent->GetNextDlgGroupItem(this); other && other != this;
         other = parent->GetNextDlgGroupItem(other))
        if (other->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON)
            other->SendMessage(BM_SETCHECK, BST_UNCHECKED, 0);
}

void CButton::Click()
{
    if (IsAuto()) {
        switch (GetStyle() & BS_TYPEMASK) {
        case BS_AUTOCHECKBOX: SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
        // Steps unchecked (0), checked (1), indeterminate (2) and back to 0.
        case BS_AUTO3STATE: SetCheck((m_check + 1) % 3); break;
        default:
            SetCheck(BST_CHECKED);
            ClearGroupRadios();
            break;
        }
    }
    // The check state is already new when the owner is told, so a BN_CLICKED handler reads the
    // updated value.
    if (IsWindow(m_hWnd))
        NotifyOwner(*this, BN_CLICKED);
}

void CButton::Paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const Kind kind = GetKind();
    if (kind == Kind::OwnerDraw) {
        RequestDraw(dc, ODA_DRAWENTIRE);
        return;
    }
    ControlFontScope font(*this, dc);
    // Asks for the DC's colours before anything is drawn; push buttons ask with a different
    // message from the other kinds.
    const HBRUSH brush = QueryControlColors(*this, dc, kind == Kind::Push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC);
    // Check boxes, radio buttons and group boxes do not paint their whole area, so the returned
    // brush fills it first. DrawPushButton fills its own face.
    if (brush && kind != Kind::Push)
        dc.FillRect(&client, CBrush::FromHandle(brush));
    ButtonLook look;
    GetWindowText(look.text);
    look.style = GetStyle();
    look.check = m_check;
    look.pushed = m_pushed;
    look.focused = m_focused;
    look.enabled = IsWindowEnabled() != FALSE;
    look.isDefault = (GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    switch (kind) {
    case Kind::Check: DrawCheckButton(dc, client, look, false); break;
    case Kind::Radio: DrawCheckButton(dc, client, look, true); break;
    case Kind::GroupBox: DrawGroupBox(dc, client, look); break;
    default: DrawPushButton(dc, client, look); break;
    }
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Decoded for every message but used just by the mouse cases, where lParam holds the position.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return TRUE; // the paint covers the whole button
    case WM_GETDLGCODE: return DialogCode();
    case WM_LBUTTONDBLCLK: OnDoubleClick(); return 0;
    case WM_LBUTTONDOWN: Press(false); return 0;
    case WM_MOUSEMOVE: TrackPointer(point); return 0;
    case WM_LBUTTONUP: ReleasePointer(point); return 0;
    case WM_CAPTURECHANGED: LoseCapture(reinterpret_cast<HWND>(lParam)); return 0;
    case WM_CANCELMODE: Release(false); return 0;
    case WM_KEYDOWN: PressSpace(static_cast<UINT>(wParam), lParam); return 0;
    case WM_KEYUP: ReleaseSpace(static_cast<UINT>(wParam)); return 0;
    case WM_SETFOCUS: ChangeFocus(true); return 0;
    case WM_KILLFOCUS: ChangeFocus(false); return 0;
    case WM_ENABLE: Invalidate(FALSE); return 0;
    case WM_SETTEXT: return ChangeCaption(wParam, lParam);
    case BM_GETCHECK: return m_check;
    case BM_SETCHECK: ChangeCheck(static_cast<int>(wParam)); return 0;
    // The check value stays within 0 to 2, so the pushed (4) and focus (8) bits can be added
    // without mixing.
    case BM_GETSTATE: return static_cast<LRESULT>(m_check | (m_pushed ? BST_PUSHED : 0) | (m_focused ? BST_FOCUS : 0));
    case BM_SETSTATE: ShowPushed(wParam != 0); return 0;
    case BM_SETSTYLE: ChangeStyle(static_cast<DWORD>(wParam), lParam != 0); return 0;
    case BM_CLICK: ClickIfEnabled(); return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CButton::OnDoubleClick()
{
    const Kind kind = GetKind();
    // These buttons report the second press of a double click instead of starting a new one, so
    // the button-up after it does nothing. For the others it is an ordinary press, and fast
    // clicking counts every time.
    if (kind == Kind::OwnerDraw || kind == Kind::Radio || (GetStyle() & BS_NOTIFY))
        NotifyOwner(*this, BN_DOUBLECLICKED);
    else
        Press(false);
}

bool CButton::IsOver(CPoint client) const
{
    CRect rect;
    GetClientRect(&rect);
    return rect.PtInRect(client) != FALSE;
}

void CButton::TrackPointer(CPoint client)
{
    // Dragging off the button during a press raises it, and dragging back pushes it again.
    if (m_mouseTracking)
        ShowPushed(IsOver(client));
}

void CButton::ReleasePointer(CPoint client)
{
    // Letting go outside the button ends the press without a click.
    if (m_mouseTracking)
        Release(IsOver(client));
}

void CButton::LoseCapture(HWND taker)
{
    // Another window taking the capture cancels the press; the button's own SetCapture does not.
    if (m_mouseTracking && taker != m_hWnd)
        Release(false);
}

void CButton::PressSpace(UINT key, LPARAM flags)
{
    // Ignores the automatic repeats of a held key, and the space bar while a mouse press is under
    // way.
    if (key == VK_SPACE && !(flags & KF_REPEAT_BIT) && !m_mouseTracking)
        Press(true);
}

void CButton::ReleaseSpace(UINT key)
{
    if (key == VK_SPACE && m_spaceDown)
        Release(true);
}

void CButton::ChangeFocus(bool focused)
{
    m_focused = focused;
    // The key-up would go to the window that now has the focus, so a space press is cancelled here
    // without a click.
    if (!focused && m_spaceDown)
        Release(false);
    if (!IsWindow(m_hWnd))
        return;
    if (GetKind() == Kind::OwnerDraw) {
        CClientDC dc(this);
        RequestDraw(dc, ODA_FOCUS);
    } else {
        Invalidate(FALSE);
    }
    if (GetStyle() & BS_NOTIFY)
        NotifyOwner(*this, focused ? BN_SETFOCUS : BN_KILLFOCUS);
}

LRESULT CButton::ChangeCaption(WPARAM wParam, LPARAM lParam)
{
    // The text is stored first, so that the repaint reads the new caption.
    const LRESULT result = CWnd::DefWindowProc(WM_SETTEXT, wParam, lParam);
    Invalidate(FALSE);
    return result;
}

void CButton::ChangeCheck(int check)
{
    const Kind kind = GetKind();
    if (kind != Kind::Check && kind != Kind::Radio)
        return;
    const DWORD type = GetStyle() & BS_TYPEMASK;
    // A two-state button cannot show the third state and becomes checked instead.
    if (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)
        check = BST_CHECKED;
    // Values outside the range, such as -1 or 5, also count as checked, so m_check stays within 0
    // to 2.
    if (check < static_cast<int>(BST_UNCHECKED) || check > static_cast<int>(BST_INDETERMINATE))
        check = BST_CHECKED;
    if (check != m_check) {
        m_check = check;
        Invalidate(FALSE);
    }
}

void CButton::ChangeStyle(DWORD style, bool redraw)
{
    // Replaces the low 16 bits as a whole, so button styles missing from the new value are cleared
    // while the window styles above them stay.
    ModifyStyle(0xFFFF, style & 0xFFFF);
    if (redraw)
        Invalidate(FALSE);
}

void CButton::ClickIfEnabled()
{
    // BM_CLICK goes straight to Click, without the focus change, capture or pushed look of a real
    // press.
    if (IsWindowEnabled())
        Click();
}
