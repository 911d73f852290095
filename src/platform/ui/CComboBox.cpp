/*
 * Implements a drop-down list whose lines and selection live in a separate ComboDropList window,
 * while the combo keeps the field, the focus flag and the record of reported choices.
 * DefWindowProc offers each message to ForwardToList, which turns CB_* into LB_* messages, and
 * then to its own handlers. Keys and characters move the list's selection directly and end in
 * ReportChoice, which sends CBN_SELCHANGE when the selection differs from m_reportedChoice. m_list
 * is null until creation succeeds, so methods test it. Notifications run owner code that may
 * destroy the window, hence the IsWindow checks after them.
 */
#include "platform/ui/CComboBox.h"

#include "platform/ui/ComboDropList.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/TextMessageAnswers.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

// The field is this much taller than a line of its font.
constexpr int kFieldExtra = 8;

// A negative index keeps its sign when widened, so -1 (no line, or a search from the start)
// arrives as -1.
WPARAM Index(int index)
{
    return static_cast<WPARAM>(static_cast<LPARAM>(index));
}

void DownArrow(CDC& dc, const CRect& box)
{
    const CPoint c = box.CenterPoint();
    // With the centre at (10, 10) the corners are (7, 9), (13, 9) and (10, 12): a small triangle
    // pointing down.
    const POINT points[3] = {{c.x - 3, c.y - 1}, {c.x + 3, c.y - 1}, {c.x, c.y + 2}};
    CBrush brush(GetSysColor(COLOR_BTNTEXT));
    CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.Polygon(points, 3);
    // The former pen and brush go back before the local ones are destroyed, since a GDI object
    // must not be deleted while a DC has it selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

} // namespace

CComboBox::CComboBox() = default;

CComboBox::~CComboBox()
{
    // The window goes while m_list and this class's overrides still exist; from the base
    // destructor, its last messages would no longer reach this DefWindowProc.
    DestroyWindow();
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(ComboBoxClassName, nullptr, style, rect, parent, id);
}

BOOL CComboBox::PreCreateWindow(CREATESTRUCT& cs)
{
    UseControlClass(cs, ComboBoxClassName);
    return CWnd::PreCreateWindow(cs);
}

int CComboBox::GetCount() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0)); }
int CComboBox::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0)); }
int CComboBox::SetCurSel(int select) { return static_cast<int>(SendMessage(CB_SETCURSEL, Index(select), 0)); }

int CComboBox::GetLBText(int index, LPTSTR buffer) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXT, Index(index), reinterpret_cast<LPARAM>(buffer)));
}

void CComboBox::GetLBText(int index, CString& text) const
{
    // Without a list the text comes back empty, not with the caller's former contents.
    text.Empty();
    if (m_list)
        m_list->GetText(index, text);
}

int CComboBox::GetLBTextLen(int index) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXTLEN, Index(index), 0));
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, CB_GETITEMDATA, Index(index), 0));
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(SendMessage(CB_SETITEMDATA, Index(index), static_cast<LPARAM>(data)));
}

int CComboBox::AddString(LPCTSTR text)
{
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CComboBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index, 0)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT, 0, 0); }

int CComboBox::FindString(int startAfter, LPCTSTR prefix) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRING, Index(startAfter), reinterpret_cast<LPARAM>(prefix)));
}

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    return static_cast<int>(
        ::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, Index(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::SelectString(int startAfter, LPCTSTR prefix)
{
    return static_cast<int>(SendMessage(CB_SELECTSTRING, Index(startAfter), reinterpret_cast<LPARAM>(prefix)));
}

// The list window's visibility is the dropped state; no separate flag has to be kept in step with
// it.
BOOL CComboBox::GetDroppedState() const { return m_list && m_list->IsWindowVisible(); }

int CComboBox::Selection() const
{
    return m_list ? m_list->GetCurSel() : CB_ERR;
}

int CComboBox::OnCreateControl(const CREATESTRUCT& cs)
{
    const int field = ControlLineHeight(*this) + kFieldExtra;
    // The creation height covers field and list: a height of 120 with 16-pixel lines gives a field
    // of 24 and leaves 96 for the list. A height too small for both still leaves room for one line
    // and 2 pixels.
    m_droppedHeight = std::max(cs.cy - field, ControlLineHeight(*this) + 2);
    m_list = std::make_unique<ComboDropList>(*this);
    if (!m_list->CreateFor(GetStyle())) {
        // Returning -1 from WM_CREATE makes the creation fail; the list is dropped first so that
        // later messages find none.
        m_list.reset();
        return -1;
    }
    SetWindowPos(nullptr, 0, 0, cs.cx, field, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

CRect CComboBox::ButtonRect() const
{
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(2, 2);
    // The bound on the left edge keeps the button inside a control narrower than a scroll bar.
    return CRect(std::max(client.left, client.right - GetSystemMetrics(SM_CXVSCROLL)), client.top, client.right,
                 client.bottom);
}

CRect CComboBox::DroppedRect() const
{
    CRect window;
    GetWindowRect(&window);
    const int line = m_list ? std::max(1, m_list->GetItemHeight(0)) : 1;
    const int lines = m_list ? std::max(1, m_list->GetCount()) : 1;
    // The list shrinks to its lines but not below one: with 16-pixel lines and m_droppedHeight 96,
    // three lines take 50 pixels, while ten would need 162 and get 96. The result is in screen
    // coordinates.
    const int height = std::max(line + 2, std::min(m_droppedHeight, lines * line + 2));
    return CRect(window.left, window.bottom, window.right, window.bottom + height);
}

void CComboBox::ReportChoice()
{
    const int now = Selection();
    if (now == m_reportedChoice)
        return;
    // Recorded before the owner is told, so that a nested call from its handler does not report
    // the same choice twice.
    m_reportedChoice = now;
    Invalidate(FALSE);
    NotifyOwner(*this, CBN_SELCHANGE);
}

void CComboBox::ChooseByUser(int index)
{
    if (!m_list || index < 0 || index == Selection())
        return;
    m_list->SetCurSel(index);
    ReportChoice();
}

// Returns -1 only for an empty list or a key that does not navigate; other results are clamped to
// existing lines, so callers can take a negative value as "not handled".
int CComboBox::NavigationTarget(UINT key, int from) const
{
    const int count = m_list ? m_list->GetCount() : 0;
    if (count == 0)
        return -1;
    // A page is one line less than the list can show, and at least one: 96 / 16 - 1 = 5 lines.
    const int page = std::max(1, m_droppedHeight / std::max(1, m_list->GetItemHeight(0)) - 1);
    int target = -1;
    switch (key) {
    case VK_UP:
    // With nothing chosen (-1), Up goes to the first line; Down gets there too, by -1 + 1.
    case VK_LEFT: target = from < 0 ? 0 : from - 1; break;
    case VK_DOWN:
    case VK_RIGHT: target = from + 1; break;
    case VK_PRIOR: target = from - page; break;
    case VK_NEXT: target = std::max(from, 0) + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    default: return -1;
    }
    return std::clamp(target, 0, count - 1);
}

void CComboBox::OnKey(UINT key, bool alt)
{
    const bool dropped = GetDroppedState() != FALSE;
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        if (dropped)
            CloseUp(true);
        else
            DropDown();
        return;
    }
    if (dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
        // Enter takes the list's line and Esc restores the former one. While the list is closed
        // neither key is handled here.
        CloseUp(key == VK_RETURN);
        return;
    }
    const int target = NavigationTarget(key, Selection());
    if (target < 0)
        return;
    if (dropped) {
        // ReportChoice runs even if the target is already the list's line, since that line may not
        // have been reported yet; ChooseByUser would return early.
        m_list->SetCurSel(target);
        ReportChoice();
    } else {
        ChooseByUser(target);
    }
}

void CComboBox::OnCharacter(char ch)
{
    // The cast keeps characters above 127, negative where char is signed, from being rejected as
    // control characters.
    if (!m_list || static_cast<unsigned char>(ch) < ' ')
        return;
    // The search starts after the current line, so typing the same letter again steps through the
    // lines that begin with it.
    const int found = m_list->FindString(Selection(), CString(ch));
    if (found < 0)
        return;
    m_list->SetCurSel(found);
    ReportChoice();
}

void CComboBox::DropDown()
{
    if (!m_list || GetDroppedState())
        return;
    const HWND self = m_hWnd;
    // The owner may fill the list or destroy the combo during CBN_DROPDOWN. The handle is
    // therefore copied beforehand, and the choice and the list's size are read only afterwards.
    if (!NotifyOwner(*this, CBN_DROPDOWN) || !IsWindow(self))
        return;
    m_choiceBeforeDrop = Selection();
    m_list->Show(DroppedRect());
    Invalidate(FALSE);
}

void CComboBox::CloseUp(bool accept)
{
    if (!GetDroppedState())
        return;
    // Hidden before any notification, so that a nested CloseUp finds the list closed and returns.
    m_list->Hide();
    Invalidate(FALSE);
    const HWND self = m_hWnd;
    if (!accept)
        m_list->SetCurSel(m_choiceBeforeDrop);
    ReportChoice();
    if (!IsWindow(self) || !NotifyOwner(*this, accept ? CBN_SELENDOK : CBN_SELENDCANCEL))
        return;
    NotifyOwner(*this, CBN_CLOSEUP);
}

LRESULT CComboBox::CopySelectionText(WPARAM size, LPARAM buffer) const
{
    CString text;
    GetLBText(Selection(), text);
    return CopyTextOut(text, size, buffer);
}

// Translates a CB_* message to its LB_* counterpart with the parameters unchanged. True means the
// message belongs to the table, not that it succeeded: without a list the result is CB_ERR.
bool CComboBox::ForwardToList(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    struct Pair {
        UINT combo;
        UINT list;
        bool changesField;
    };
    static constexpr Pair pairs[] = {
        {CB_ADDSTRING, LB_ADDSTRING, false},         {CB_INSERTSTRING, LB_INSERTSTRING, false},
        {CB_DELETESTRING, LB_DELETESTRING, true},    {CB_RESETCONTENT, LB_RESETCONTENT, true},
        {CB_GETCOUNT, LB_GETCOUNT, false},           {CB_GETCURSEL, LB_GETCURSEL, false},
        {CB_SETCURSEL, LB_SETCURSEL, true},          {CB_GETLBTEXT, LB_GETTEXT, false},
        {CB_GETLBTEXTLEN, LB_GETTEXTLEN, false},     {CB_FINDSTRING, LB_FINDSTRING, false},
        {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT, false}, {CB_SELECTSTRING, LB_SELECTSTRING, true},
        {CB_GETITEMDATA, LB_GETITEMDATA, false},     {CB_SETITEMDATA, LB_SETITEMDATA, false},
        {CB_GETITEMHEIGHT, LB_GETITEMHEIGHT, false}, {CB_SETITEMHEIGHT, LB_SETITEMHEIGHT, false},
    };
    const auto it = std::find_if(std::begin(pairs), std::end(pairs), [message](const Pair& p) { return p.combo == message; });
    if (it == std::end(pairs))
        return false;
    result = m_list ? m_list->SendMessage(it->list, wParam, lParam) : CB_ERR;
    // Deleting lines can move or clear the selection, so the record is read again from the list.
    // The combo's own m_list->SetCurSel calls do not pass through here, which is why ReportChoice
    // still sees the user's changes as new.
    if (it->changesField) {
        // Changes made by the program are no choice of the user's.
        m_reportedChoice = Selection();
        Invalidate(FALSE);
    }
    return true;
}

void CComboBox::Paint()
{
    // Constructing the CPaintDC also validates the update region; without it WM_PAINT would keep
    // coming.
    CPaintDC dc(this);
    ControlFontScope font(*this, dc);
    CRect client;
    GetClientRect(&client);
    const HBRUSH brush = QueryControlColors(*this, dc, WM_CTLCOLORLISTBOX);
    CRect edge = client;
    dc.Draw3dRect(&edge, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    edge.DeflateRect(1, 1);
    dc.Draw3dRect(&edge, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    edge.DeflateRect(1, 1);
    if (!IsWindowEnabled())
        dc.FillSolidRect(&edge, GetSysColor(COLOR_3DFACE));
    else if (brush)
        dc.FillRect(&edge, CBrush::FromHandle(brush));

    const CRect button = ButtonRect();
    dc.FillSolidRect(&button, GetSysColor(COLOR_3DFACE));
    CRect buttonEdge = button;
    if (GetDroppedState()) {
        dc.Draw3dRect(&buttonEdge, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
    } else {
        dc.Draw3dRect(&buttonEdge, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        buttonEdge.DeflateRect(1, 1);
        dc.Draw3dRect(&buttonEdge, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
    }
    // The arrow moves one pixel right and down while the list is open, to match the button's
    // pressed edge.
    DownArrow(dc, GetDroppedState() ? CRect(button.left + 1, button.top + 1, button.right + 1, button.bottom + 1)
                                    : button);

    CRect text(edge.left, edge.top, button.left, edge.bottom);
    // An open list shows the selection itself, so the field is highlighted only while closed.
    const bool highlight = m_focused && !GetDroppedState();
    CRect selection = text;
    selection.DeflateRect(1, 1);
    if (highlight)
        dc.FillSolidRect(&selection, GetSysColor(COLOR_HIGHLIGHT));
    CString shown;
    GetLBText(Selection(), shown);
    const int mode = dc.SetBkMode(TRANSPARENT);
    // Only the disabled and highlighted states set a text colour here; otherwise the DC keeps the
    // one it has after QueryControlColors.
    if (!IsWindowEnabled())
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    else if (highlight)
        dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    CRect textArea = selection;
    textArea.left += 2;
    dc.DrawText(shown, &textArea, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc.SetBkMode(mode);
    if (highlight)
        dc.DrawFocusRect(&selection);
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Comes before the switch, so the CB_* messages in the table never reach the cases below or
    // the base class.
    if (LRESULT result = 0; ForwardToList(message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_CREATE: return OnCreateMessage(reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_SETFONT: return ChangeFont(wParam, lParam);
    case WM_PAINT: Paint(); return 0;
    // Paint fills the background itself; reporting it as erased avoids a flicker between the two.
    case WM_ERASEBKGND: return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Press(); return 0;
    case WM_MOUSEWHEEL: return OnWheel(wParam, lParam);
    case WM_KEYDOWN: OnKey(static_cast<UINT>(wParam), false); return 0;
    case WM_SYSKEYDOWN: return OnSystemKey(wParam, lParam);
    case WM_CHAR: OnCharacter(static_cast<char>(wParam)); return 0;
    case WM_SETFOCUS: GainFocus(); return 0;
    case WM_KILLFOCUS: LoseFocus(); return 0;
    case WM_ENABLE: Invalidate(FALSE); return 0;
    // While the list is open the combo claims all keys, so that Enter and Esc reach OnKey instead
    // of the dialog's default and cancel buttons.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (GetDroppedState() ? DLGC_WANTALLKEYS : 0);
    case WM_GETTEXT: return CopySelectionText(wParam, lParam);
    // With no line chosen the length is the negative CB_ERR, which is answered as 0.
    case WM_GETTEXTLENGTH: return GetLBTextLen(Selection()) < 0 ? 0 : GetLBTextLen(Selection());
    case WM_SETTEXT: return SelectExact(reinterpret_cast<LPCTSTR>(lParam));
    case CB_SHOWDROPDOWN: ShowOrCloseList(wParam != 0); return TRUE;
    case CB_GETDROPPEDSTATE: return GetDroppedState();
    case CB_GETDROPPEDCONTROLRECT: CopyDroppedRect(reinterpret_cast<RECT*>(lParam)); return TRUE;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

int CComboBox::OnCreateMessage(const CREATESTRUCT* cs)
{
    return cs ? OnCreateControl(*cs) : -1;
}

LRESULT CComboBox::ChangeFont(WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, because the line height and GetFont() below depend on the new
    // font. Only the field's height changes; m_droppedHeight stays as set at creation.
    const LRESULT result = CWnd::DefWindowProc(WM_SETFONT, wParam, lParam);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), ControlLineHeight(*this) + kFieldExtra,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_list)
        m_list->SetFont(GetFont(), FALSE);
    return result;
}

void CComboBox::Press()
{
    // Taking the focus notifies the owner, which may destroy the window, so the handle is copied
    // before SetFocus and tested before the list drops.
    const HWND self = m_hWnd;
    if (!m_focused)
        SetFocus();
    if (IsWindow(self))
        DropDown();
}

LRESULT CComboBox::OnWheel(WPARAM wParam, LPARAM lParam)
{
    if (GetDroppedState())
        return m_list->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
    // The wheel delta is the signed high word: -120 arrives as 0xFF88, which without the cast to
    // short would read as 65416 and move up. Each message moves one line.
    OnKey(static_cast<short>(HIWORD(static_cast<DWORD>(wParam))) > 0 ? VK_UP : VK_DOWN, false);
    return 0;
}

LRESULT CComboBox::OnSystemKey(WPARAM wParam, LPARAM lParam)
{
    // Alt+F4 must go on to the base class from here, since OnKey takes F4 as the drop key whatever
    // `alt` says.
    if (wParam != VK_DOWN && wParam != VK_UP)
        return CWnd::DefWindowProc(WM_SYSKEYDOWN, wParam, lParam);
    OnKey(static_cast<UINT>(wParam), true);
    return 0;
}

void CComboBox::GainFocus()
{
    m_focused = true;
    Invalidate(FALSE);
    NotifyOwner(*this, CBN_SETFOCUS);
}

void CComboBox::LoseFocus()
{
    m_focused = false;
    // Losing the focus cancels an open list and brings back the choice made before it dropped;
    // with the list closed this does nothing.
    CloseUp(false);
    if (!IsWindow(m_hWnd))
        return;
    Invalidate(FALSE);
    NotifyOwner(*this, CBN_KILLFOCUS);
}

LRESULT CComboBox::SelectExact(LPCTSTR text)
{
    const int found = FindStringExact(-1, text);
    if (found < 0)
        return CB_ERR;
    // Goes through CB_SETCURSEL, so ForwardToList records the choice and the owner gets no
    // CBN_SELCHANGE.
    SetCurSel(found);
    return TRUE;
}

void CComboBox::ShowOrCloseList(bool show)
{
    if (show)
        DropDown();
    else
        CloseUp(true);
}

void CComboBox::CopyDroppedRect(RECT* rect) const
{
    if (rect)
        *rect = DroppedRect();
}
