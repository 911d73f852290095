/*
 * Joins a list box's native scrolling and selection to scroll bars painted by the window itself.
 * GetBarState feeds the drawing from the native scroll range, after GetScrollInfo has evened out
 * the page. Bar actions go the other way: DoHScroll and DoVScroll store the position and send a
 * scroll message, and PassOn hands scroll messages to the default procedure. Selection changes end
 * in RedrawBar, whether they come from the user through OnSelChange or from code through
 * SetCurSel.
 */
#include "toolkit/CVTListCtrl.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/SysColors.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CVTListCtrl, CListBox)

CVTListCtrl::CVTListCtrl()
{
    m_plainFrame = TRUE;
}

BOOL CVTListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CListBox::Create(style | LBS_OWNERDRAWVARIABLE, rect, parent, id);
}

void CVTListCtrl::SetBorderWidth(int width)
{
    m_plainFrame = FALSE;
    m_borderWidth = width;
    ChangeFrame();
}

BOOL CVTListCtrl::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask)
{
    // All values are fetched whatever mask is asked for; the mask only comes back in fMask.
    if (!info || !CWnd::GetScrollInfo(bar, info, SIF_ALL))
        return FALSE;
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    // In the count maximum - minimum - (page - 1), a range of 0 to 9 then gives 9 positions; a
    // page of 0 would give 10.
    if (info->nPage == 0)
        info->nPage = 1;
    return TRUE;
}

int CVTListCtrl::SetCurSel(int index)
{
    const int result = static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index), 0));
    // LB_SETCURSEL sends no LBN_SELCHANGE, so OnSelChange does not run and the bar must be redrawn
    // here.
    RedrawBar(SB_VERT);
    return result;
}

COLORREF CVTListCtrl::GetItemBkColor()
{
    return PALETTERGB(255, 255, 255);
}

void CVTListCtrl::DoHScroll(UINT code, UINT position, CScrollBar*)
{
    CWnd::SetScrollPos(SB_HORZ, static_cast<int>(position), FALSE);
    SendMessage(WM_HSCROLL, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(position)), 0);
}

void CVTListCtrl::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    CWnd::SetScrollPos(SB_VERT, static_cast<int>(position), FALSE);
    SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(position)), 0);
}

const CMessageMap* CVTListCtrl::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CListBox::GetMessageMap(), {
                                                                 M::ReflectedControl(LBN_SELCHANGE, &CVTListCtrl::OnSelChange),
                                                             });
    return &map;
}

LRESULT CVTListCtrl::PassOn(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_VSCROLL || message == WM_HSCROLL)
        return DefWindowProc(message, wParam, lParam);
    return CListBox::WindowProc(message, wParam, lParam);
}

BOOL CVTListCtrl::OnNcCreate(LPCREATESTRUCT cs)
{
    m_bitmaps.EnsureAll(GetBarBackgroundColor(), GetThumbColor());
    return CListBox::OnNcCreate(cs);
}

void CVTListCtrl::OnNcPaint()
{
    CWindowDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    PaintNonClient(dc, BarFill::WholeBar);
}

BOOL CVTListCtrl::OnEraseBkgnd(CDC* dc)
{
    if (!dc)
        return FALSE;
    CAppPaletteDC palette(dc, TRUE);
    CRect client;
    GetClientRect(&client);
    CBrush brush(GetItemBkColor());
    dc->FillRect(&client, &brush);
    return TRUE;
}

void CVTListCtrl::OnSelChange()
{
    RedrawBar(SB_VERT);
}

void CVTListCtrl::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    if (!item)
        return;
    CString text;
    GetText(static_cast<int>(item->itemID), text);
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // DT_CALCRECT draws nothing: it wraps at the client width and moves the rectangle's bottom to
    // the height the text needs.
    dc.DrawText(text, &rect, DT_CALCRECT | DT_WORDBREAK);
    item->itemHeight = static_cast<UINT>(rect.Height());
    item->itemWidth = static_cast<UINT>(rect.Width());
}

void CVTListCtrl::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (!item)
        return;
    CDC* dc = CDC::FromHandle(item->hDC);
    if (!dc)
        return;
    CAppPaletteDC palette(dc, TRUE);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const COLORREF oldText = dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const COLORREF background = selected ? GetSysColor(COLOR_HIGHLIGHT) : GetItemBkColor();
    const COLORREF oldBack = dc->SetBkColor(background);
    CRect rect(item->rcItem);
    CBrush brush(background);
    // The fill also wipes an earlier focus frame; DrawFocusRect works by XOR, so drawing it over
    // an old one would erase it.
    dc->FillRect(&rect, &brush);
    CString text;
    GetText(static_cast<int>(item->itemID), text);
    dc->DrawText(text, &rect, DT_WORDBREAK);
    // The device context belongs to the list box, so its colours are put back before returning.
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBack);
    if (item->itemState & ODS_FOCUS)
        dc->DrawFocusRect(&rect);
}

BarState CVTListCtrl::GetBarState(int bar)
{
    SCROLLINFO info;
    if (!GetScrollInfo(bar, &info))
        return {};
    return {info.nMin, info.nMax, static_cast<int>(info.nPage), info.nPos};
}
