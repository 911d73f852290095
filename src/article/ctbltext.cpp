#include "article/ctbltext.h"

#include "content/carttbl.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>

namespace {

int HeaderByte(const CArticleTable& table, int offset)
{
    const BYTE* header = table.GetHeader();
    return header ? header[offset] : 0;
}

} // namespace

void CTableTextWin::SetTable(const CArticleTable& table, int paneHeight)
{
    TakeStreams(table);
    m_bands = BuildTableBands(m_streams, HeaderByte(table, 24), HeaderByte(table, 25), HeaderByte(table, 26),
                              HeaderByte(table, 27), table.GetDisplayLineCount());
    m_position = 0;
    m_firstColumn = 1;
    m_maximum = GetGridScrollMaximum(m_bands.bodyLines, m_bands.fixedLines, paneHeight, m_style.lineHeight);
    SetScrollRange(SB_VERT, 0, m_maximum);
    SetScrollPos(SB_VERT, 0);
    // Columns scroll only when the table is at least as wide as the pane.
    CRect client;
    GetClientRect(&client);
    m_horizontalScroll = table.GetTotalWidth() * m_style.charWidth >= client.Width();
    const int columns = table.GetColumnCount();
    SetScrollRange(SB_HORZ, 0, m_horizontalScroll && columns > 1 ? columns - 1 : 0);
    SetScrollPos(SB_HORZ, 0);
    m_ready = true;
    Invalidate();
}

void CTableTextWin::Relayout(int paneHeight)
{
    m_maximum = GetGridRelayoutMaximum(m_bands.bodyLines, m_bands.fixedLines, paneHeight, m_style.lineHeight);
    m_position = std::clamp(m_position, 0, m_maximum);
    SetScrollRange(SB_VERT, 0, m_maximum);
    SetScrollPos(SB_VERT, m_position);
    Invalidate();
}

void CTableTextWin::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    const int line = std::max(1, m_style.lineHeight);
    int next = m_position;
    switch (code) {
    case SB_LINEUP: next -= line; break;
    case SB_LINEDOWN: next += line; break;
    case SB_PAGEUP: next -= 5 * line; break;
    case SB_PAGEDOWN: next += 5 * line; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = static_cast<int>(position) / line * line; break;
    default: break;
    }
    next = std::clamp(next, 0, m_maximum);
    if (next == m_position)
        return;
    m_position = next;
    SetScrollPos(SB_VERT, m_position);
    Invalidate();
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
    if (next < minimum || next > maximum) {
        m_firstColumn = std::clamp(next, minimum, maximum);
        return;
    }
    m_firstColumn = next;
    SetScrollPos(SB_HORZ, m_firstColumn);
    Invalidate();
}

void CTableTextWin::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_style.background);
    if (!m_ready)
        return;
    dc.SetBkMode(TRANSPARENT);
    const int line = std::max(1, m_style.lineHeight);
    const int scroll = m_horizontalScroll ? GetTableScrollCells(m_streams, m_firstColumn) : 0;
    const int lines = static_cast<int>(m_bands.lines.size());
    for (int i = 0; i < m_bands.fixedLines && i < lines; ++i)
        DrawRow(dc, m_style, m_bands.lines[static_cast<std::size_t>(i)], i * line, 0, true);
    const int first = m_position / line + m_bands.fixedLines;
    for (int i = first, k = 0; i < lines && i < m_bands.fixedLines + m_bands.bodyLines; ++i, ++k) {
        const int top = (m_bands.fixedLines + k) * line;
        if (top >= client.bottom)
            break;
        DrawRow(dc, m_style, m_bands.lines[static_cast<std::size_t>(i)], top, scroll, true);
    }
}

void CTableTextWin::PrintHeadings(CDC& dc, const TablePaneStyle& printer, int headerLines, int titleX) const
{
    const int lines = std::min(m_bands.fixedLines, static_cast<int>(m_bands.lines.size()));
    for (int i = 0; i < lines; ++i) {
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
