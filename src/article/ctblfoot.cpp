/*
 * Shows the footnotes of a table as a list of prepared lines that scrolls by whole lines, and
 * draws the same lines for the printer. SetTable builds the lines and resets the scroll state, and
 * has to run before a resize has any effect. Scrolling and resizing change m_position, which is in
 * pixels, and derive m_firstLine from it; painting and printing both start at that line.
 */
#include "article/ctblfoot.h"

#include "content/carttbl.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>

namespace {

constexpr COLORREF kFootnoteBackground = PALETTERGB(255, 238, 166);

} // namespace

void CTableFootnotesWin::SetTable(const CArticleTable& table, int paneHeight)
{
    // The streams come first, since both the lines and the lead markers are built from them. A
    // table without a header counts as having no footnotes.
    TakeStreams(table);
    const BYTE* header = table.GetHeader();
    const int footnotes = header ? header[kTableFootnoteCountByte] : 0;
    m_lines = BuildTableFootnoteLines(m_streams, footnotes);
    SetLeadMarkers(GetFootnoteLeadMarkers(m_streams, footnotes));
    m_firstLine = 0;
    m_position = 0;
    m_maximum = GetFootnoteScrollMaximum(static_cast<int>(m_lines.size()), paneHeight, m_style.lineHeight);
    SetScrollRange(SB_VERT, 0, m_maximum);
    SetScrollPos(SB_VERT, 0);
    CRect client;
    GetClientRect(&client);
    // OnSize compares against this height, so only a later change of height rescales the position.
    m_lastHeight = client.Height();
    m_ready = true;
    Invalidate();
}

COLORREF CTableFootnotesWin::GetBarBackgroundColor()
{
    return kFootnoteBackground;
}

void CTableFootnotesWin::OnSize(UINT type, int cx, int cy)
{
    CTablePaneWin::OnSize(type, cx, cy);
    if (!m_ready || cy == m_lastHeight)
        return;
    m_lastHeight = cy;
    CRect window;
    GetWindowRect(&window);
    // At least 1, because the position is divided by it below.
    const int line = std::max(1, m_style.lineHeight);
    const int oldMaximum = m_maximum;
    m_maximum = GetFootnoteScrollMaximum(static_cast<int>(m_lines.size()), window.Height(), line);
    // The shown lines follow the bar's scaled position.
    m_position = oldMaximum > 0 ? RescaleScrollPosition(m_position, oldMaximum, m_maximum, line) : 0;
    m_firstLine = m_position / line;
    SetScrollRange(SB_VERT, 0, m_maximum);
    SetScrollPos(SB_VERT, m_position);
    Invalidate();
}

void CTableFootnotesWin::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    const int line = std::max(1, m_style.lineHeight);
    int next = m_position;
    switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP: next -= line; break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN: next += line; break;
    case SB_THUMBPOSITION:
    // Thumb positions are rounded down to a whole line: with 16-pixel lines, 50 becomes 48. The
    // page codes above move by one line, like the arrows.
    case SB_THUMBTRACK: next = static_cast<int>(position) / line * line; break;
    default: break;
    }
    next = std::clamp(next, 0, m_maximum);
    if (next == m_position)
        return;
    m_position = next;
    m_firstLine = m_position / line;
    SetScrollPos(SB_VERT, m_position);
    Invalidate();
}

void CTableFootnotesWin::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kFootnoteBackground);
    dc.SetBkMode(TRANSPARENT);
    const int line = std::max(1, m_style.lineHeight);
    const int lines = static_cast<int>(m_lines.size());
    // A line cut off by the lower edge is still drawn: a height of 50 with 16-pixel lines gives
    // rows at 0, 16, 32 and 48.
    for (int i = m_firstLine, k = 0; i < lines && k * line < client.bottom; ++i, ++k)
        DrawRow(dc, m_style, m_lines[static_cast<std::size_t>(i)], k * line, 0, true);
}

void CTableFootnotesWin::PrintFootnotes(CDC& dc, const TablePaneStyle& printer, int top) const
{
    const int lines = static_cast<int>(m_lines.size());
    // Rows are spaced by the printer's line height, not the screen's: from top 100 with height 40,
    // the third row lands at 180.
    for (int i = m_firstLine, k = 0; i < lines; ++i, ++k)
        DrawRow(dc, printer, m_lines[static_cast<std::size_t>(i)], top + k * printer.lineHeight, 0, false);
}
