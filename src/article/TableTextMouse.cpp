// The grid pane's mouse: the table's links, word-wise selection by
// pressing, dragging and releasing, and the dictionary look-up of a
// double-clicked selection. (The table's note icon is a control of the
// table window above the pane; a press on it never reaches the pane.)

#include "article/ctbltext.h"

#include "article/rules/ArticleLinks.h"
#include "content/cref.h"
#include "navigation/NavigationService.h"
#include "platform/ui/Cursors.h"
#include "shell/FrameMessages.h"
#include "shell/rules/ShellIds.h"

namespace {

constexpr UINT kPointingHandCursor = 106;

// Rounds towards minus infinity, so that points left of the table lie
// before its first column.
int DivideDown(int value, int divisor)
{
    // Plain division drops the fraction towards zero, so with a width of 8 both 3 and -3 would
    // land in column 0. Here -3 gives -((3 + 7) / 8) = -1, and -8 gives -1 as well.
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

} // namespace

std::optional<TableTextEnd> CTableTextWin::TextAt(CPoint point) const
{
    if (!m_ready || m_bands.lines.empty())
        return std::nullopt;
    const int line = LineHeight();
    const int fixedBottom = m_bands.fixedLines * line;
    int base = 0;
    int top = 0;
    if (fixedBottom == 0 || point.y < 0 || point.y >= fixedBottom) {
        if (m_bands.bodyLines == 0)
            return std::nullopt;
        base = FirstVisibleLine();
        top = fixedBottom;
    }
    // A point above the band is raised to its top, so a drag beyond the upper edge still yields a
    // line.
    const int index = base + (std::max<int>(point.y, top) - top) / line;
    const int column = DivideDown(point.x - m_style.leftMargin, std::max(1, m_style.charWidth));
    return PointToTableText(m_streams, m_bands.lines, index, column, ScrollCells());
}

const TableLinkArea* CTableTextWin::LinkAt(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    // The client test matters because captured mouse messages also bring points outside the pane.
    // Links in the fixed lines are not offered.
    if (m_links.empty() || !client.PtInRect(point) || point.y < m_bands.fixedLines * LineHeight())
        return nullptr;
    const std::optional<TableTextEnd> end = TextAt(point);
    return end && end->onCharacter ? FindTableLinkAt(m_links, end->Position()) : nullptr;
}

void CTableTextWin::FollowLink(const TableLinkArea& area)
{
    // Hovering over a link has captured the mouse; it is let go before another window takes over.
    if (GetCapture() == this)
        ReleaseCapture();
    const std::optional<CString> target = FindLinkTarget(m_document, area.link);
    std::unique_ptr<CReference> reference = target && FrameOf(*this) ? CreateLinkReference(*target) : nullptr;
    NavigationOf(*this)->OpenArticle(std::move(reference));
}

void CTableTextWin::BeginSelection(CPoint point)
{
    const std::optional<TableTextEnd> end = TextAt(point);
    if (!end)
        return;
    m_selectionState = kTablePressed;
    m_end = *end;
    m_anchor = *end;
    SetCapture();
    SetFocus();
    Invalidate();
}

void CTableTextWin::DragSelection(CPoint point)
{
    // The drag may scroll the pane, so the position is looked up afterwards, with the point
    // ScrollDragPoint gives back.
    point = ScrollDragPoint(point);
    if (const std::optional<TableTextEnd> end = TextAt(point))
        m_end = *end;
    Invalidate();
    UpdateWindow();
}

void CTableTextWin::EndSelection(CPoint point)
{
    if (const std::optional<TableTextEnd> end = TextAt(point))
        m_end = *end;
    // The state is worked out from both ends, so m_end has to be brought up to date first.
    m_selectionState = GetReleasedSelectionState(m_streams, m_anchor, m_end);
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate();
}

void CTableTextWin::OnLButtonDown(UINT, CPoint point)
{
    if (!m_ready)
        return;
    if (const TableLinkArea* link = LinkAt(point)) {
        FollowLink(*link);
        return;
    }
    BeginSelection(point);
}

void CTableTextWin::OnMouseMove(UINT, CPoint point)
{
    if (!m_ready)
        return;
    // A press in progress comes before the link test: otherwise dragging off a link would release
    // the capture the selection depends on.
    if (m_selectionState == kTablePressed || m_selectionState == kTableDragging) {
        DragSelection(point);
        m_selectionState = kTableDragging;
        return;
    }
    if (LinkAt(point)) {
        // With the mouse captured the pane also hears the pointer leave the link, even across its
        // own edge, and can then release it. Windows sends no WM_SETCURSOR during capture, so the
        // hand stays.
        SetCapture();
        SetCursor(LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kPointingHandCursor)));
    } else if (GetCapture() == this) {
        ReleaseCapture();
    }
}

void CTableTextWin::OnLButtonUp(UINT, CPoint point)
{
    if (m_selectionState == kTablePressed || m_selectionState == kTableDragging)
        EndSelection(point);
}

void CTableTextWin::OnLButtonDblClk(UINT, CPoint)
{
    // The second press of a double click arrives here and not in OnLButtonDown, so the selection
    // left by the first click is still in place.
    const std::optional<TableTextRange> selection = GetSelection();
    if (!m_ready || m_selectionState != kTableSelected || !selection)
        return;
    NavigationOf(*this)->LookUpWord(CString(GetTableLookUpWord(m_streams, *selection)));
}
