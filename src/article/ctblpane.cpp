/*
 * Draws one display line for either pane, on screen or on the printer, depending on the DC and
 * style passed in. TakeStreams has to run first, since DrawRow lays out its items from m_streams
 * and takes the hits from m_hits. Positions are whole character cells times the style's charWidth,
 * so text, rules and selection line up only with a fixed-pitch font.
 */
#include "article/ctblpane.h"

#include "content/carttbl.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"

namespace {

constexpr COLORREF kText = PALETTERGB(0, 0, 0);
constexpr COLORREF kHit = PALETTERGB(255, 0, 0);
constexpr COLORREF kSelectedText = PALETTERGB(0, 0, 255);
constexpr COLORREF kSelectedBack = PALETTERGB(218, 200, 230);

} // namespace

CTablePaneWin::~CTablePaneWin() = default;

void CTablePaneWin::TakeStreams(const CArticleTable& table)
{
    m_streams = TableStreams(table);
    m_hits = table.GetHits();
}

void CTablePaneWin::DrawRow(CDC& dc, const TablePaneStyle& style, const TableLine& line, int top, int scroll,
                            bool marked, const TableTextRange* selection) const
{
    static const std::vector<DWORD> kNoHits;
    const int left = style.leftMargin;
    for (TableRowItem& item : LayOutTableRow(m_streams, line, scroll)) {
        const int x = left + item.cell * style.charWidth;
        if (item.kind == TableRowItem::Rule) {
            dc.MoveTo(x, top + style.ascent / 2);
            dc.LineTo(left + item.ruleEnd * style.charWidth, top + style.ascent / 2);
            continue;
        }
        // One character replaces another, so the offsets used for hits and selection still fit. In
        // an item at offset 40, a marker at 42 goes into text[2]. The first comparison keeps the
        // unsigned subtraction from wrapping.
        for (const auto& [at, marker] : m_leadMarkers)
            if (at >= item.textOffset && at - item.textOffset < item.text.size())
                item.text[at - item.textOffset] = marker;
        // An unknown font number falls back to regular.
        CFont* font = style.fonts[item.font >= 0 && item.font < 3 ? item.font : 0];
        CFont* old = font ? dc.SelectObject(font) : nullptr;
        const DWORD count = static_cast<DWORD>(item.text.size());
        const std::vector<TableRunPiece> pieces =
            SplitTableRun(item.textOffset, count, selection != nullptr, selection ? selection->start : 0,
                          selection ? selection->end : 0, marked ? m_hits : kNoHits);
        for (const TableRunPiece& piece : pieces) {
            // Pieces carry offsets into the whole text; this turns them back into an index within
            // the item.
            const int at = static_cast<int>(piece.offset - item.textOffset);
            const int pieceX = x + at * style.charWidth;
            if (piece.colour == TableRunPiece::Selected) {
                dc.FillSolidRect(pieceX, top, static_cast<int>(piece.count) * style.charWidth, style.lineHeight,
                                 kSelectedBack);
                dc.SetTextColor(kSelectedText);
            } else {
                dc.SetTextColor(piece.colour == TableRunPiece::Hit ? kHit : kText);
            }
            dc.TextOut(pieceX, top, item.text.c_str() + at, static_cast<int>(piece.count));
        }
        dc.SetTextColor(kText);
        if (old)
            dc.SelectObject(old);
    }
}
