/*
 * Wraps a list box window in typed calls and answers the messages that window receives. Apart from
 * the CString form of GetText, the public accessors hold no list logic: they pack their arguments
 * into an LB_* message, which comes back through DefWindowProc to HandleListMessage, so code that
 * sends raw messages and code that calls the methods take one path. DefWindowProc then tries
 * pointer messages and last the remaining window messages. The lines, caret and selection live in
 * m_items, and owner-draw requests handed back by the parent arrive in OnChildNotify, which calls
 * the virtual item methods.
 */
#include "platform/ui/CListBox.h"

#include "platform/ui/ControlSupport.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StandardBarRouting.h"
#include "platform/ui/WindowDC.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::CListBox() = default;

CListBox::~CListBox()
{
    // Destroyed here, while this is still a CListBox: WM_DESTROY must reach this class's
    // DefWindowProc and RemoveAll needs m_items, both gone by the time the base destructor runs.
    DestroyWindow();
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(ListBoxClassName, nullptr, style, rect, parent, id);
}

BOOL CListBox::PreCreateWindow(CREATESTRUCT& cs)
{
    UseControlClass(cs, ListBoxClassName);
    return CWnd::PreCreateWindow(cs);
}

bool CListBox::HasStrings() const
{
    // LBS_HASSTRINGS matters only for owner-drawn lists; a list that draws itself has strings
    // whatever that bit says.
    return !IsOwnerDrawn() || (GetStyle() & LBS_HASSTRINGS);
}

bool CListBox::IsOwnerDrawn() const
{
    return (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

bool CListBox::IsVariable() const
{
    return (GetStyle() & LBS_OWNERDRAWVARIABLE) != 0;
}

bool CListBox::IsMultiple() const
{
    // Also true for extended lists, so code that treats the two kinds differently must ask
    // IsExtended as well.
    return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

bool CListBox::IsExtended() const
{
    return (GetStyle() & LBS_EXTENDEDSEL) != 0;
}

namespace {

int Send(const CListBox* box, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    // Narrows the answer to int, which suits counts, indexes and LB_ERR but not pointer-sized item
    // data.
    return static_cast<int>(::SendMessage(box->GetSafeHwnd(), message, wParam, lParam));
}

WPARAM Index(int index)
{
    // Keeps the sign, so -1 becomes a WPARAM with all bits set and reads as -1 again when cast
    // back to int.
    return static_cast<WPARAM>(static_cast<LPARAM>(index));
}

} // namespace

int CListBox::GetCount() const { return Send(this, LB_GETCOUNT); }
int CListBox::GetTopIndex() const { return Send(this, LB_GETTOPINDEX); }
int CListBox::SetTopIndex(int index) { return Send(this, LB_SETTOPINDEX, Index(index)); }

DWORD_PTR CListBox::GetItemData(int index) const
{
    // Bypasses Send, whose cast to int would cut off the upper half of a 64-bit value.
    return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, LB_GETITEMDATA, Index(index), 0));
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    return Send(this, LB_SETITEMDATA, Index(index), static_cast<LPARAM>(data));
}

int CListBox::GetItemRect(int index, LPRECT rect) const
{
    return Send(this, LB_GETITEMRECT, Index(index), reinterpret_cast<LPARAM>(rect));
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const
{
    const auto answer = static_cast<DWORD>(::SendMessage(
        m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y))));
    outside = HIWORD(answer) != 0;
    return LOWORD(answer);
}

int CListBox::GetItemHeight(int index) const { return Send(this, LB_GETITEMHEIGHT, Index(index)); }
int CListBox::GetSel(int index) const { return Send(this, LB_GETSEL, Index(index)); }

int CListBox::GetText(int index, LPTSTR buffer) const
{
    return Send(this, LB_GETTEXT, Index(index), reinterpret_cast<LPARAM>(buffer));
}

void CListBox::GetText(int index, CString& text) const
{
    // Reads m_items directly, so the caller needs no buffer. The text is emptied first, and stays
    // empty for an invalid index, a list without strings or a missing window.
    text.Empty();
    if (m_hWnd && HasStrings() && m_items.IsValid(index))
        text = m_items.At(index).text;
}

int CListBox::GetCurSel() const { return Send(this, LB_GETCURSEL); }
int CListBox::SetCurSel(int select) { return Send(this, LB_SETCURSEL, Index(select)); }
// The arguments swap places here: the selection state travels in wParam and the line in lParam.
int CListBox::SetSel(int index, BOOL select) { return Send(this, LB_SETSEL, static_cast<WPARAM>(select), index); }
int CListBox::GetCaretIndex() const { return Send(this, LB_GETCARETINDEX); }

int CListBox::GetSelCount() const { return Send(this, LB_GETSELCOUNT); }

int CListBox::GetSelItems(int maxItems, LPINT items) const
{
    return Send(this, LB_GETSELITEMS, Index(maxItems), reinterpret_cast<LPARAM>(items));
}

int CListBox::SelItemRange(BOOL select, int first, int last)
{
    // Both ends share one LPARAM, first in the low word and last in the high word, so each must
    // fit in 16 bits.
    return Send(this, LB_SELITEMRANGE, static_cast<WPARAM>(select),
                MAKELPARAM(static_cast<WORD>(first), static_cast<WORD>(last)));
}

int CListBox::AddString(LPCTSTR text) { return Send(this, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
int CListBox::DeleteString(UINT index) { return Send(this, LB_DELETESTRING, index); }

void CListBox::ResetContent() { Send(this, LB_RESETCONTENT); }

int CListBox::FindString(int startAfter, LPCTSTR prefix) const
{
    return Send(this, LB_FINDSTRING, Index(startAfter), reinterpret_cast<LPARAM>(prefix));
}

int CListBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    return Send(this, LB_FINDSTRINGEXACT, Index(startAfter), reinterpret_cast<LPARAM>(text));
}

int CListBox::SelectString(int startAfter, LPCTSTR prefix)
{
    return Send(this, LB_SELECTSTRING, Index(startAfter), reinterpret_cast<LPARAM>(prefix));
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// 0 ranks any two items as equal; a sorted owner-drawn list without strings needs an override to
// get a real order.
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // TRUE is the reply to each request except WM_COMPAREITEM, whose reply is the order itself and
    // may be negative or 0. The function's own return value only says that the request was
    // handled.
    LRESULT answer = TRUE;
    switch (message) {
    case WM_DRAWITEM: DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); break;
    case WM_MEASUREITEM: MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); break;
    case WM_COMPAREITEM: answer = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam)); break;
    case WM_DELETEITEM: DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)); break;
    default: return CWnd::OnChildNotify(message, wParam, lParam, result);
    }
    if (result)
        *result = answer;
    return TRUE;
}

LRESULT CListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // List messages come first; a handled one ends here, with LB_ERR as the answer unless the
    // handler sets another.
    if (LRESULT result = LB_ERR; HandleListMessage(message, wParam, lParam, result))
        return result;
    if (IsPointerMessage(message))
        return OnMouse(message, wParam, lParam);
    switch (message) {
    case WM_CREATE: FitOnCreate(); return 0;
    // The lines go while the window still exists, so owner-drawn items can still be reported to
    // the owner.
    case WM_DESTROY: RemoveAll(); return 0;
    case WM_WINDOWPOSCHANGING: KeepIntegralHeight(reinterpret_cast<WINDOWPOS*>(lParam)); return 0;
    case WM_SIZE: Relayout(); return 0;
    case WM_SETFONT: return ChangeFont(wParam, lParam);
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: EraseBackground(CDC::FromHandle(reinterpret_cast<HDC>(wParam))); return TRUE;
    case WM_VSCROLL: OnScroll(LOWORD(static_cast<DWORD>(wParam)), HIWORD(static_cast<DWORD>(wParam))); return 0;
    // The cast to short restores the sign of the wheel delta: a high word of 0xFF88 is -120, not
    // 65416.
    case WM_MOUSEWHEEL: OnWheel(static_cast<short>(HIWORD(static_cast<DWORD>(wParam)))); return 0;
    case WM_KEYDOWN: OnKey(static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: OnCharacter(static_cast<char>(wParam)); return 0;
    case WM_CANCELMODE: EndTracking(); return 0;
    case WM_SETFOCUS: ShowFocus(true); return 0;
    case WM_KILLFOCUS: ShowFocus(false); return 0;
    case WM_ENABLE: Invalidate(); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CListBox::Relayout()
{
    UpdateScrollState();
    Invalidate();
}

void CListBox::FitOnCreate()
{
    // Measured before the resize below, so that the line height is known when the window height is
    // adjusted to it.
    MeasureFixedHeight();
    if (!(GetStyle() & LBS_NOINTEGRALHEIGHT) && !IsVariable()) {
        CRect window;
        GetWindowRect(&window);
        // Asks for the size the window already has; the point is the WM_WINDOWPOSCHANGING it
        // raises, in which KeepIntegralHeight can alter the height.
        SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    UpdateScrollState();
}

LRESULT CListBox::ChangeFont(WPARAM wParam, LPARAM lParam)
{
    // The base class takes the new font first, so the measuring that follows uses it. Owner-drawn
    // lists skip the measuring because their heights come from the owner.
    const LRESULT result = CWnd::DefWindowProc(WM_SETFONT, wParam, lParam);
    if (!IsOwnerDrawn())
        MeasureFixedHeight();
    UpdateScrollState();
    Invalidate();
    return result;
}

void CListBox::EraseBackground(CDC* dc)
{
    if (!dc)
        return;
    CRect client;
    GetClientRect(&client);
    // Without a brush nothing is filled, yet WM_ERASEBKGND is still answered with TRUE.
    if (const HBRUSH brush = QueryControlColors(*this, *dc, WM_CTLCOLORLISTBOX))
        dc->FillRect(&client, CBrush::FromHandle(brush));
}

LRESULT CListBox::OnMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The scroll bar gets first refusal; otherwise a press on it would also select the line at
    // that point.
    if (RouteToStandardBar(m_barPress, *this, message, wParam, lParam))
        return 0;
    // Signed extraction matters while the mouse is captured: above the client area y is negative,
    // and a word of 0xFFFB must read as -5. For WM_CAPTURECHANGED lParam is a window handle, so
    // the point is not used there.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_LBUTTONDOWN: OnMousePress(point, static_cast<UINT>(wParam), false); return 0;
    case WM_LBUTTONDBLCLK: OnMousePress(point, static_cast<UINT>(wParam), true); return 0;
    case WM_LBUTTONUP: EndTracking(); return 0;
    case WM_MOUSEMOVE: OnMouseDrag(point); return 0;
    case WM_CAPTURECHANGED: OnCaptureTaken(reinterpret_cast<HWND>(lParam)); return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam); // a press beside the bars
    }
}

void CListBox::ShowFocus(bool focused)
{
    // Set before the caret line is invalidated, so its repaint sees the new focus state.
    m_focused = focused;
    InvalidateLine(m_items.caret);
    NotifyOwner(*this, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}
