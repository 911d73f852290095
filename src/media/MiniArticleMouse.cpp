// The mini-article view's mouse: the item under a point, the selection of
// a word or a run of words, the drag of the selection onto the search and
// dictionary tabs and their toolbar buttons, and the double click's look-up.

#include "media/cmartthb.h"

#include "navigation/NavigationService.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/DropTarget.h"
#include "shell/FrameServices.h"
#include "shell/rules/DroppedWord.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

// The characters that end a word item: a press selects the word without it.
constexpr std::string_view kItemBreaks = " ;:!?\n)";

} // namespace

int CMiniArticleThumbnail::ItemFromPoint(int line, int x, int y) const
{
    if (m_lines.empty() || line < 0 || line >= GetLineCount())
        return -1;
    const MarkupLineRange& range = m_lines[static_cast<std::size_t>(line)];
    const int top = (line - m_topLine) * m_lineHeight;
    // range.last is inclusive. Where two items share an edge, the earlier one wins.
    for (std::size_t i = range.first; i <= range.last && i < m_items.size(); ++i) {
        const MarkupItem& item = m_items[i];
        if (x >= item.left && x <= item.right && y >= top && y < top + m_lineHeight)
            return static_cast<int>(i);
    }
    return -1;
}

void CMiniArticleThumbnail::SelectPressedItem(int item)
{
    // A new mark value outdates the marks of the earlier selection at once, so no item has to be
    // reset.
    ++m_selectionMark;
    Invalidate(TRUE);
    // The word without the break character that ended it.
    CString text = m_items[static_cast<std::size_t>(item)].text;
    // Only one character is taken off: "cells:" becomes "cells".
    if (!text.IsEmpty() && kItemBreaks.find(text[text.GetLength() - 1]) != std::string_view::npos)
        text = text.Left(text.GetLength() - 1);
    m_selectedText = text;
    m_items[static_cast<std::size_t>(item)].mark = m_selectionMark;
    m_pressedItem = item;
    const CRect row = ItemRowRect(static_cast<std::size_t>(item));
    InvalidateRect(&row, TRUE);
}

void CMiniArticleThumbnail::OnLButtonDown(UINT, CPoint point)
{
    // Capture keeps moves and the release coming when the pointer leaves the view, and OnMouseMove
    // ignores moves without it.
    SetCapture();
    int item = -1;
    if (!m_lines.empty()) {
        item = ItemFromPoint(m_topLine + point.y / m_lineHeight, point.x, point.y);
        const bool inSelection =
            item >= 0 && (item == m_anchorItem || (m_anchorItem >= 0 && item > m_anchorItem && item <= m_endItem));
        // A press inside the selection starts a drag and returns early, leaving anchor and end
        // alone. With anchor 4 and end 7, a press on items 4 to 7 does this.
        if (inSelection && !m_selectedText.IsEmpty()) {
            m_dragging = true;
            ::SetCursor(::LoadCursor(nullptr, IDC_UPARROW));
            return;
        }
        // A press beside the words passes -1 on to the anchor, and moves and release then extend
        // nothing.
        if (item >= 0)
            SelectPressedItem(item);
    }
    // A press starts a new selection: it holds the pressed item alone until
    // a drag widens it.
    m_anchorItem = m_endItem = m_dragItem = item;
}

// Takes the two ends in either order and marks both of them. The fresh mark also drops items that
// a shrinking drag has left behind. Both must be valid indices.
void CMiniArticleThumbnail::MarkRange(int from, int to)
{
    ++m_selectionMark;
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
        m_items[static_cast<std::size_t>(i)].mark = m_selectionMark;
}

int CMiniArticleThumbnail::ItemAtDragPoint(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    const int lineCount = GetLineCount();
    int line = m_topLine + point.y / m_lineHeight;
    // The y value is tested itself because division rounds towards zero: -5 / 16 is 0, not -1.
    if (point.y < 0 || line < 0) {
        line = std::max(0, m_topLine);
        point.y = 0;
    } else if (line >= lineCount) {
        line = lineCount - 1;
        point.y = (line - m_topLine) * m_lineHeight;
    }
    point.x = std::clamp<int>(point.x, 0, client.Width());
    return ItemFromPoint(line, point.x, point.y);
}

void CMiniArticleThumbnail::OnMouseMove(UINT flags, CPoint point)
{
    // The flags must equal MK_LBUTTON exactly, so a move with Ctrl or Shift held does not widen
    // the selection.
    if (flags != MK_LBUTTON || m_dragging || m_items.empty() || GetCapture() != this)
        return;
    if (m_pressedItem >= 0 && ItemRowRect(static_cast<std::size_t>(m_pressedItem)).PtInRect(point))
        return;
    CRect client;
    GetClientRect(&client);
    int low = 0;
    int high = 0;
    GetScrollRange(SB_VERT, &low, &high);
    const bool barShown = (GetStyle() & WS_VSCROLL) != 0;
    // Scrolls one line for each move beyond the edge, before the item is looked up, because the
    // lookup counts from m_topLine.
    if (point.y > client.bottom && barShown && GetScrollPos(SB_VERT) < high)
        DoVScroll(SB_LINEDOWN, 0, nullptr);
    else if (point.y < 0 && barShown && GetScrollPos(SB_VERT) > low)
        DoVScroll(SB_LINEUP, 0, nullptr);
    const int item = ItemAtDragPoint(point);
    if (item >= 0 && m_anchorItem >= 0) {
        MarkRange(m_anchorItem, item);
        // Only the marks and m_dragItem follow the pointer. The anchor and end wait for
        // OnLButtonUp, which puts them in order.
        m_dragItem = item;
    }
    Invalidate(TRUE);
}

// Needs the anchor at or before the end, which OnLButtonUp sees to. The result is what a drop or a
// double click looks up.
void CMiniArticleThumbnail::TakeRangeText()
{
    CString range;
    for (int i = m_anchorItem; i <= m_endItem; ++i)
        range += m_items[static_cast<std::size_t>(i)].text;
    m_selectedText = CutLookUpWord(range, LookUpCut::AfterLastBreak);
}

void CMiniArticleThumbnail::OnLButtonUp(UINT, CPoint point)
{
    if (GetCapture() == this)
        ReleaseCapture();
    if (m_lines.empty())
        return;
    if (m_dragging) {
        m_dragging = false;
        ClientToScreen(&point);
        DropSelection(point);
        return;
    }
    // A release beside the words ends the selection at the last word the
    // drag reached, as it is marked.
    int item = ItemAtDragPoint(point);
    if (item < 0)
        item = m_dragItem;
    if (item >= 0 && m_anchorItem >= 0 && item != m_anchorItem) {
        // A backward drag swaps the ends: from item 7 back to 3 gives anchor 3 and end 7.
        if (item < m_anchorItem) {
            m_endItem = m_anchorItem;
            m_anchorItem = item;
        } else {
            m_endItem = item;
        }
    }
    // A single word keeps the text that SelectPressedItem took.
    if (m_anchorItem >= 0 && m_endItem > m_anchorItem)
        TakeRangeText();
}

CFrameServices* CMiniArticleThumbnail::Frame() const
{
    return FrameServicesOf(*this, FrameReach::ApplicationFirst);
}

void CMiniArticleThumbnail::DropSelection(CPoint point)
{
    CFrameServices* frame = Frame();
    if (!frame)
        return;
    ::DeliverDroppedWord(*this, TakeDroppedWord(m_selectedText, DropTargetAt(*frame, point), LookUpCut::AfterLastBreak),
                         FrameReach::ApplicationFirst);
}

// The first click of the pair has already been through OnLButtonDown, so the word is normally
// selected by now.
void CMiniArticleThumbnail::OnLButtonDblClk(UINT, CPoint)
{
    NavigationOf(*this, FrameReach::ApplicationFirst)->LookUpWord(m_selectedText);
}

// Windows does not send this message while the mouse is captured, which is why OnLButtonDown sets
// the drag cursor itself. TRUE stops further cursor handling.
BOOL CMiniArticleThumbnail::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursor(nullptr, m_dragging ? IDC_UPARROW : IDC_ARROW));
    return TRUE;
}
