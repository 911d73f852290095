/*
 * Runs a combo box's popup list from creation to closing. CreateFor makes the window and Show
 * places it and takes the mouse capture, after which DefWindowProc hands the pointer messages to
 * the handlers below. When a handler decides the list is done, it calls the combo box's CloseUp,
 * with true for a line taken and false for none. The capture ties it together: it brings presses
 * outside the list here, and its loss closes the list unless m_keepCapture is set.
 */
#include "platform/ui/ComboDropList.h"

#include "platform/ui/CComboBox.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/StandardBarPress.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

BOOL ComboDropList::CreateFor(DWORD comboStyle)
{
    // LBS_NOINTEGRALHEIGHT keeps the height Show asks for instead of cutting it to whole lines.
    DWORD style = WS_POPUP | WS_BORDER | LBS_NOINTEGRALHEIGHT | (comboStyle & WS_VSCROLL);
    if (comboStyle & CBS_SORT)
        style |= LBS_SORT;
    if (comboStyle & CBS_DISABLENOSCROLL)
        style |= LBS_DISABLENOSCROLL;
    // The list starts hidden at one pixel by one; Show gives it its real place.
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, ComboDropListClassName, nullptr, style, 0, 0, 1, 1,
                  m_combo.GetSafeHwnd(), 0))
        return FALSE;
    SetOwner(&m_combo);
    // Showing the list must leave the focus and activation where they are:
    // the window system is not to activate it, as it does not a tool tip.
    if (WndHost* host = State()->host) {
        host->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowDoesNotAcceptFocus);
        host->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    return TRUE;
}

void ComboDropList::Show(const CRect& screenRect)
{
    // Fetched at each showing, so a font the combo box got since the last one is used.
    SetFont(m_combo.GetFont(), FALSE);
    SetWindowPos(&wndTopMost, screenRect.left, screenRect.top, screenRect.Width(), screenRect.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetCapture();
}

void ComboDropList::Hide()
{
    // The order matters: releasing the capture brings WM_CAPTURECHANGED, and the list must be
    // hidden by then, or CloseUpOnCaptureLoss would call CloseUp again.
    m_barPress.Cancel();
    ShowWindow(SW_HIDE);
    if (GetCapture() == this)
        ReleaseCapture();
}

int ComboDropList::LineUnder(CPoint client) const
{
    CRect rect;
    GetClientRect(&rect);
    // With the capture held the point can lie anywhere on the screen, so the client area is
    // checked first.
    if (!rect.PtInRect(client))
        return -1;
    BOOL outside = FALSE;
    const UINT line = ItemFromPoint(client, outside);
    return outside ? -1 : static_cast<int>(line);
}

bool ComboDropList::OnOwnBar(CPoint client, UINT& hitTest, CPoint& screen) const
{
    screen = client;
    ClientToScreen(&screen);
    CRect window;
    GetWindowRect(&window);
    // The bar's rectangle is measured from the window's corner. With the window at (200, 300) and
    // a border of 1, client point (100, 5) is (301, 306) on the screen and (101, 6) here.
    const CPoint inWindow(screen.x - window.left, screen.y - window.top);
    if (!VerticalBarRect(*State()).PtInRect(inWindow))
        return false;
    hitTest = static_cast<UINT>(HTVSCROLL);
    return true;
}

LRESULT ComboDropList::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_MOUSEMOVE: OnPointerMove(point); return 0;
    // The class has CS_DBLCLKS, so a quick second press comes as a double click and must count as
    // a press too.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnPress(point); return 0;
    case WM_LBUTTONUP: OnRelease(point); return 0;
    case WM_CAPTURECHANGED: CloseUpOnCaptureLoss(reinterpret_cast<HWND>(lParam)); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return 0;
    default: return CListBox::DefWindowProc(message, wParam, lParam);
    }
}

void ComboDropList::OnPointerMove(CPoint point)
{
    if (!m_barPress.Drag(*this, point))
        if (const int line = LineUnder(point); line >= 0 && line != GetCurSel())
            SetCurSel(line);
}

void ComboDropList::OnPress(CPoint point)
{
    UINT hit = 0;
    CPoint screen;
    // The bar lies outside the client area, so it is tried first; otherwise pressing it would
    // close the list.
    if (OnOwnBar(point, hit, screen)) {
        m_barPress.Press(*this, hit, screen);
        return;
    }
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point))
        m_combo.CloseUp(false);
}

void ComboDropList::OnRelease(CPoint point)
{
    if (m_barPress.IsDragging()) {
        // Ending the drag can give up the capture, which must not close the list; it is taken back
        // below if the list still shows.
        m_keepCapture = true;
        m_barPress.Release(*this, point);
        m_keepCapture = false;
        if (IsWindowVisible())
            SetCapture();
        return;
    }
    if (const int line = LineUnder(point); line >= 0) {
        // Selected before closing, so that CloseUp(true) finds this line as the choice. A release
        // off the lines leaves the list open.
        SetCurSel(line);
        m_combo.CloseUp(true);
    }
}

void ComboDropList::CloseUpOnCaptureLoss(HWND taker)
{
    if (!m_keepCapture && taker != m_hWnd && IsWindowVisible())
        m_combo.CloseUp(false);
}
