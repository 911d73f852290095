// CListBox: line geometry, the scroll state and painting.

#include "platform/ui/CListBox.h"

#include "platform/ui/ControlSupport.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>

// Lays out, scrolls and paints a list box in whole lines. m_top, the first line shown, is the
// origin of the line geometry, so a line's rectangle holds only until the next scroll. Heights
// come from the items when IsVariable() is true, otherwise from m_itemHeight. Scroll codes and
// EnsureVisible move the list through ScrollTo, which clamps to MaxTop, and Paint walks down from
// m_top.
int CListBox::ClientHeight() const
{
    CRect client;
    GetClientRect(&client);
    return client.Height();
}

CRect CListBox::LineRect(int index) const
{
    CRect client;
    GetClientRect(&client);
    const auto height = [this](int i) { return IsVariable() ? m_items.At(i).height : m_itemHeight; };
    int y = 0;
    if (index >= m_top)
        for (int i = m_top; i < index; ++i)
            y += height(i);
    else
        for (int i = index; i < m_top; ++i)
            y -= height(i);
    return CRect(0, y, client.Width(), y + height(index));
}

// Gives -1 above the client area and below the last line. A bottom edge belongs to the next line:
// with lines of 16, y 15 is in the top line, y 16 in the second.
int CListBox::LineAt(int y) const
{
    if (y < 0)
        return -1;
    int top = 0;
    for (int i = m_top; i < m_items.Count(); ++i) {
        const int bottom = top + (IsVariable() ? m_items.At(i).height : m_itemHeight);
        if (y < bottom)
            return i;
        top = bottom;
    }
    return -1;
}

// Fills the window from the last line upwards. Ten lines of 16 in 50 pixels: 48 fits, 64 doesn't,
// so the result is 7. An empty list gives 0.
int CListBox::MaxTop() const
{
    const int available = ClientHeight();
    int used = 0;
    int top = m_items.Count();
    while (top > 0) {
        const int height = IsVariable() ? m_items.At(top - 1).height : m_itemHeight;
        if (used + height > available)
            break;
        used += height;
        --top;
    }
    // A last line taller than the window still gets to the top.
    return std::min(top, std::max(0, m_items.Count() - 1));
}

int CListBox::PageLines() const
{
    const int available = ClientHeight();
    int used = 0;
    int lines = 0;
    for (int i = m_top; i < m_items.Count(); ++i) {
        used += IsVariable() ? m_items.At(i).height : m_itemHeight;
        if (used > available)
            break;
        ++lines;
    }
    // At least one, so that paging still moves when the top line is taller than the window.
    return std::max(1, lines);
}

void CListBox::UpdateScrollState()
{
    if (!m_hWnd)
        return;
    const int maxTop = MaxTop();
    m_top = std::clamp(m_top, 0, maxTop);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, m_items.Count() - 1);
    // The thumb goes no further than nMax - nPage + 1, and this page size makes that maxTop: ten
    // lines with maxTop 7 give 9 - 3 + 1 = 7.
    info.nPage = static_cast<UINT>(m_items.Count() - maxTop);
    info.nPos = m_top;
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CListBox::ScrollTo(int top)
{
    top = std::clamp(top, 0, MaxTop());
    if (top == m_top)
        return;
    // Set before UpdateScrollState, which takes the thumb position from it.
    m_top = top;
    Invalidate();
    UpdateScrollState();
}

void CListBox::EnsureVisible(int index)
{
    if (!m_items.IsValid(index))
        return;
    if (index < m_top) {
        ScrollTo(index);
        return;
    }
    if (LineRect(index).bottom <= ClientHeight())
        return;
    // The lowest top line that still shows the whole of `index`.
    int used = 0;
    // Ends on the line that no longer fits, so the answer is one below it: in 50 pixels with lines
    // of 16, index 9 stops at 6 and scrolls to 7. If `index` alone is too tall, top + 1 lies past
    // it and std::min brings it back.
    int top = index;
    while (top >= 0) {
        used += IsVariable() ? m_items.At(top).height : m_itemHeight;
        if (used > ClientHeight())
            break;
        --top;
    }
    ScrollTo(std::min(index, top + 1));
}

void CListBox::OnScroll(UINT code, int position)
{
    switch (code) {
    case SB_LINEUP: ScrollTo(m_top - 1); break;
    case SB_LINEDOWN: ScrollTo(m_top + 1); break;
    case SB_PAGEUP: ScrollTo(m_top - PageLines()); break;
    case SB_PAGEDOWN: ScrollTo(m_top + PageLines()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollTo(position); break;
    case SB_TOP: ScrollTo(0); break;
    case SB_BOTTOM: ScrollTo(MaxTop()); break;
    default: break;
    }
}

void CListBox::InvalidateLine(int index)
{
    if (!m_items.IsValid(index))
        return;
    const CRect rect = LineRect(index);
    if (rect.bottom > 0 && rect.top < ClientHeight())
        InvalidateRect(&rect, FALSE);
}

void CListBox::InvalidateLines(const std::vector<int>& lines)
{
    for (int line : lines)
        InvalidateLine(line);
}

void CListBox::MeasureFixedHeight()
{
    m_itemHeight = ControlLineHeight(*this);
    if (!(GetStyle() & LBS_OWNERDRAWFIXED))
        return;
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID());
    CRect client;
    GetClientRect(&client);
    measure.itemWidth = static_cast<UINT>(client.Width());
    // Goes out as the proposed height, which stands if no owner changes it.
    measure.itemHeight = static_cast<UINT>(m_itemHeight);
    if (CWnd* target = NotificationTarget(*this))
        target->SendMessage(WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    // With a height of 0 the lines would have empty rectangles and LineAt would find none.
    m_itemHeight = std::max(1, static_cast<int>(measure.itemHeight));
}

// Rounds a proposed height down to whole lines: with a frame of 4 and lines of 16, cy 104 leaves
// 100 for the client, 4 too many, so cy becomes 100. A client area of one line or less is left
// alone.
void CListBox::KeepIntegralHeight(WINDOWPOS* pos)
{
    if (!pos || (pos->flags & SWP_NOSIZE) || (GetStyle() & LBS_NOINTEGRALHEIGHT) || IsVariable() || m_itemHeight <= 0)
        return;
    CRect window;
    GetWindowRect(&window);
    const int frame = window.Height() - ClientHeight();
    const int client = pos->cy - frame;
    if (client > m_itemHeight)
        pos->cy = frame + client - client % m_itemHeight;
}

void CListBox::PaintLine(CDC& dc, int index, const CRect& rect, HBRUSH background)
{
    const ListBoxItems::Item& item = m_items.At(index);
    const bool focus = m_focused && index == m_items.caret;
    if (IsOwnerDrawn()) {
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_LISTBOX;
        draw.CtlID = static_cast<UINT>(GetDlgCtrlID());
        draw.itemID = static_cast<UINT>(index);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = (item.selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) |
                         (IsWindowEnabled() ? 0 : ODS_DISABLED);
        draw.hwndItem = m_hWnd;
        draw.hDC = dc.GetSafeHdc();
        draw.rcItem = rect;
        draw.itemData = item.data;
        // Each line draws inside its own rectangle.
        const int saved = dc.SaveDC();
        dc.IntersectClipRect(&rect);
        if (CWnd* target = NotificationTarget(*this))
            target->SendMessage(WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
        // Undoes the clip and the owner's changes to the DC state, which the next line would
        // otherwise inherit.
        dc.RestoreDC(saved);
        return;
    }
    const COLORREF text = dc.GetTextColor();
    if (item.selected) {
        dc.FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (background) {
        dc.FillRect(&rect, CBrush::FromHandle(background));
    }
    // Comes after the selection colours, so a selected line of a disabled list keeps its highlight
    // but gets grey text.
    if (!IsWindowEnabled())
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    const int mode = dc.SetBkMode(TRANSPARENT);
    CRect textRect = rect;
    textRect.left += 2;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (GetStyle() & LBS_USETABSTOPS)
        format |= DT_EXPANDTABS;
    dc.DrawText(item.text, &textRect, format);
    dc.SetBkMode(mode);
    dc.SetTextColor(text);
    if (focus)
        dc.DrawFocusRect(&rect);
}

void CListBox::Paint()
{
    CPaintDC dc(this);
    ControlFontScope font(*this, dc);
    const HWND self = m_hWnd;
    const HBRUSH background = QueryControlColors(*this, dc, WM_CTLCOLORLISTBOX);
    const int height = ClientHeight();
    for (int i = m_top; i < m_items.Count() && IsWindow(self); ++i) {
        const CRect rect = LineRect(i);
        // A line cut off by the bottom edge is still painted; the first one wholly below it ends
        // the loop.
        if (rect.top >= height)
            break;
        PaintLine(dc, i, rect, background);
    }
}
