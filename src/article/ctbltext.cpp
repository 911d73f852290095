/*
 * Keeps a table's title and heading lines in place while the body scrolls below them, and draws
 * the same line table on screen and on paper. SetTable has to come first: it takes the streams,
 * builds the bands and sets both scroll ranges; until then resizing and relayout leave the layout
 * alone and OnPaint fills only the background. Scrolling changes m_position, in pixels, or
 * m_firstColumn and invalidates the pane, and OnPaint turns the two into rows and cells. Printing
 * reads the same bands but takes its measures from the caller's style and ignores scroll position
 * and selection.
 */
#include "article/ctbltext.h"

#include "article/rules/ArticleColours.h"
#include "content/carttbl.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>

namespace {

// The offset must lie inside the header; a table without a header reads as 0.
int HeaderByte(const CArticleTable& table, int offset)
{
    const BYTE* header = table.GetHeader();
    return header ? header[offset] : 0;
}

// A table fits the pane when the page holds its lines and three more.
constexpr int kSpareLines = 3;

} // namespace

void CTableTextWin::SetTable(const CArticleTable& table, int paneHeight)
{
    // The streams come first because the bands, and further down the column count, are read from
    // m_streams.
    TakeStreams(table);
    m_document = table.GetDocument();
    m_bands = BuildTableBands(m_streams, HeaderByte(table, kTableTitlePartByte),
                              HeaderByte(table, kTableUpperEndPartByte), HeaderByte(table, kTableHeadingPartByte),
                              HeaderByte(table, kTableBodyEndPartByte), table.GetDisplayLineCount());
    m_position = 0;
    m_firstColumn = 1;
    // The old anchor and end stay behind, but GetSelection ignores them in this state.
    m_selectionState = kTableNoSelection;
    m_tableWidth = table.GetTotalWidth() * m_style.charWidth;
    // The fixed lines and one more are taken off the height: with 3 fixed lines of 16 pixels, a
    // 320 pixel pane leaves 256 for the body.
    m_visibleLines = GetVisibleLineCount(paneHeight - (m_bands.fixedLines + 1) * LineHeight(), LineHeight());
    m_maximum = GetGridScrollMaximum(m_bands.bodyLines, m_bands.fixedLines, paneHeight, LineHeight());
    SetScrollRange(SB_VERT, 0, m_maximum);
    SetScrollPos(SB_VERT, 0);
    // Columns scroll only when the table is at least as wide as the pane.
    CRect client;
    GetClientRect(&client);
    m_lastSize = client.Size();
    m_horizontalScroll = m_tableWidth >= client.Width();
    const int columns = m_streams.GetColumnCount();
    SetScrollRange(SB_HORZ, 0, m_horizontalScroll && columns > 1 ? columns - 1 : 0);
    SetScrollPos(SB_HORZ, 0);
    // Without a document there is nothing to search, so the list of links is empty.
    m_links = m_document ? FindTableLinkAreas(*m_document, table.GetTableNumber()) : std::vector<TableLinkArea>();
    m_ready = true;
    Invalidate();
}

COLORREF CTableTextWin::GetBarBackgroundColor()
{
    return kPageColour;
}

int CTableTextWin::ScrollCells() const
{
    // While the whole width fits, m_firstColumn has no effect on drawing.
    return m_horizontalScroll ? GetTableScrollCells(m_streams, m_firstColumn) : 0;
}

int CTableTextWin::WindowHeight() const
{
    CRect window;
    GetWindowRect(&window);
    return window.Height();
}

void CTableTextWin::SetVerticalRange(int maximum, bool rescale)
{
    int oldMinimum = 0, oldMaximum = 0;
    // The old maximum is the base for rescaling, so it is read before SetScrollRange replaces it.
    // Without rescaling, 0 is passed in its place.
    GetScrollRange(SB_VERT, &oldMinimum, &oldMaximum);
    // The drawn body follows the bar, on a whole line.
    m_position = RescaleScrollPosition(m_position, rescale ? oldMaximum : 0, maximum, LineHeight());
    m_maximum = maximum;
    SetScrollRange(SB_VERT, 0, m_maximum);
    SetScrollPos(SB_VERT, m_position);
}

void CTableTextWin::Relayout(int paneHeight, int position)
{
    if (!m_ready)
        return;
    const int line = LineHeight();
    m_visibleLines = GetVisibleLineCount(paneHeight - m_bands.fixedLines * line, line);
    // Set before the range, because SetVerticalRange starts from m_position and brings it into the
    // new limits.
    m_position = position;
    SetVerticalRange(GetGridRelayoutMaximum(m_bands.bodyLines, m_bands.fixedLines, paneHeight, line), false);
    Invalidate();
    UpdateWindow();
}

void CTableTextWin::OnSize(UINT type, int cx, int cy)
{
    CTablePaneWin::OnSize(type, cx, cy);
    if (!m_ready)
        return;
    if (cy != m_lastSize.cy) {
        // Stored before the bar is touched, so that a nested size message with the same height
        // does not work out the range again.
        m_lastSize.cy = cy;
        // The client height only shows that something changed. The layout uses the window
        // rectangle, which also covers the non-client area, so a scroll bar there does not alter
        // the result.
        const int paneHeight = WindowHeight();
        m_visibleLines = GetVisibleLineCount(paneHeight - (m_bands.fixedLines + 1) * LineHeight(), LineHeight());
        SetVerticalRange(GetGridScrollMaximum(m_bands.bodyLines, m_bands.fixedLines, paneHeight, LineHeight()), true);
    }
    if (cx != m_lastSize.cx) {
        m_lastSize.cx = cx;
        // Scrolling by columns stays possible for as long as the table is
        // wider than the pane, whatever column is shown first.
        const bool scroll = cx < m_tableWidth;
        const int columns = m_streams.GetColumnCount();
        // The column position is reset only when scrolling switches on or off; other width changes
        // keep the first column shown.
        if (scroll != m_horizontalScroll) {
            m_horizontalScroll = scroll;
            m_firstColumn = 1;
            SetScrollRange(SB_HORZ, 0, scroll && columns > 1 ? columns - 1 : 0);
            SetScrollPos(SB_HORZ, 0);
        }
    }
    Invalidate();
}

void CTableTextWin::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    const int line = LineHeight();
    // A page is one line less than the visible lines, so a line of the old page stays in view, and
    // it is never less than one line. With 11 visible lines of 16 pixels it is 160 pixels.
    const int page = std::max(1, m_visibleLines - 1) * line;
    if (page >= (m_bands.fixedLines + m_bands.bodyLines + kSpareLines) * line) {
        // The whole table fits: nothing to scroll.
        Invalidate();
        UpdateWindow();
        return;
    }
    int next = m_position;
    switch (code) {
    case SB_LINEUP: next -= line; break;
    case SB_LINEDOWN: next += line; break;
    case SB_PAGEUP: next -= page; break;
    case SB_PAGEDOWN: next += page; break;
    case SB_THUMBPOSITION:
    // The division drops the part line: thumb position 50 with 16 pixel lines becomes 48.
    case SB_THUMBTRACK: next = static_cast<int>(position) / line * line; break;
    default: break;
    }
    // Steps above may overshoot at either end; other scroll codes leave the position as it was.
    next = std::clamp(next, 0, m_maximum);
    // The bar is set even when the position stays the same, so the thumb snaps back to the whole
    // line.
    SetScrollPos(SB_VERT, next);
    if (next == m_position)
        return;
    m_position = next;
    Invalidate();
    UpdateWindow();
}

void CTableTextWin::DoHScroll(UINT code, UINT position, CScrollBar*)
{
    int minimum = 0, maximum = 0;
    GetScrollRange(SB_HORZ, &minimum, &maximum);
    int next = m_firstColumn;
    switch (code) {
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
    case SB_BOTTOM: ++next; break;
    case SB_LINELEFT:
    case SB_PAGELEFT:
    case SB_TOP: --next; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = static_cast<int>(position); break;
    default: break;
    }
    // A step past either end stores the limit and needs no repaint: with a range of 0 to 4 and
    // column 4 first, a step right gives 5 and goes back to 4.
    if (next < minimum || next > maximum) {
        m_firstColumn = std::clamp(next, minimum, maximum);
        return;
    }
    m_firstColumn = next;
    SetScrollPos(SB_HORZ, m_firstColumn);
    Invalidate();
}

std::optional<TableTextRange> CTableTextWin::GetSelection() const
{
    // The anchor and end count only while dragging or once selected; in other states they may be
    // left over from an earlier selection.
    if (m_selectionState != kTableDragging && m_selectionState != kTableSelected)
        return std::nullopt;
    return ExtendToWords(m_streams, m_bands.lines, m_anchor.Position(), m_end.Position());
}

void CTableTextWin::OnPaint()
{
    // Created even when there is no table yet, because CPaintDC validates the update region;
    // without it Windows would keep sending paint messages.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // OnEraseBkgnd erases nothing, so the whole background is filled here.
    dc.FillSolidRect(&client, m_style.background);
    if (!m_ready)
        return;
    dc.SetBkMode(TRANSPARENT);
    const int line = LineHeight();
    const int scroll = ScrollCells();
    const std::optional<TableTextRange> selection = GetSelection();
    // Points into `selection`, which must therefore live until the last row is drawn.
    const TableTextRange* selected = selection ? &*selection : nullptr;
    const int lines = static_cast<int>(m_bands.lines.size());
    for (int i = 0; i < m_bands.fixedLines && i < lines; ++i)
        DrawRow(dc, m_style, m_bands.lines[static_cast<std::size_t>(i)], i * line, scroll, true, selected);
    const int first = FirstVisibleLine();
    for (int i = first, k = 0; i < lines && i < m_bands.fixedLines + m_bands.bodyLines; ++i, ++k) {
        const int top = (m_bands.fixedLines + k) * line;
        if (top >= client.bottom)
            break;
        DrawRow(dc, m_style, m_bands.lines[static_cast<std::size_t>(i)], top, scroll, true, selected);
    }
}

void CTableTextWin::PrintHeadings(CDC& dc, const TablePaneStyle& printer, int headerLines, int titleX) const
{
    const int lines = std::min(m_bands.fixedLines, static_cast<int>(m_bands.lines.size()));
    for (int i = 0; i < lines; ++i) {
        // A fresh copy for each line keeps the title's margin from reaching the headings.
        TablePaneStyle style = printer;
        if (i == 0)
            style.leftMargin = titleX;
        DrawRow(dc, style, m_bands.lines[static_cast<std::size_t>(i)], (headerLines + i) * printer.lineHeight, 0,
                false);
    }
}

int CTableTextWin::PrintRows(CDC& dc, const TablePaneStyle& printer, int headerLines, int first, int end) const
{
    const int firstTop = (headerLines + m_bands.fixedLines) * printer.lineHeight;
    const int last = std::min(end, static_cast<int>(m_bands.lines.size()));
    int printed = 0;
    for (int i = std::max(0, first); i < last; ++i, ++printed)
        DrawRow(dc, printer, m_bands.lines[static_cast<std::size_t>(i)], firstTop + printed * printer.lineHeight, 0,
                false);
    return firstTop + (printed + 1) * printer.lineHeight;
}
