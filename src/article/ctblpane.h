#pragma once
// CTablePaneWin: the common base of the table window's two panes (the
// grid and the footnotes). It holds the table's checked streams and draws
// display lines in the fixed-pitch screen fonts the table window lends it,
// with footnote markers put into the drawn copy, search hits in red and
// the selection in blue on lilac (the selection wins over a hit).

#include "article/rules/TablePageLayout.h"
#include "article/rules/TableSelection.h"
#include "toolkit/Cscrlwn.h"

#include <utility>
#include <vector>

class CArticleTable;
class CDC;
class CFont;

// What the table window lends its panes for drawing.
struct TablePaneStyle {
    CFont* fonts[3] = {nullptr, nullptr, nullptr}; // regular, bold, italic
    int lineHeight = 15;
    int baseline = 12;
    int ascent = 12;
    int charWidth = 9;
    int leftMargin = 30;
    COLORREF background = PALETTERGB(255, 249, 224);
};

class CTablePaneWin : public CVTScrollWnd {
public:
    CTablePaneWin() = default;
    ~CTablePaneWin() override;

    void SetStyle(const TablePaneStyle& style) { m_style = style; }
    const TablePaneStyle& GetStyle() const { return m_style; }
    const TableStreams& GetStreams() const { return m_streams; }

protected:
    void TakeStreams(const CArticleTable& table);
    // One display line in `style` with its text top at `top`; `scroll`
    // cells of columns 1 onwards hidden; hits in red when `marked`; the
    // characters of `selection` (none: no selection) marked as selected.
    void DrawRow(CDC& dc, const TablePaneStyle& style, const TableLine& line, int top, int scroll, bool marked,
                 const TableTextRange* selection = nullptr) const;
    // Footnote markers put into the drawn text at these text offsets.
    void SetLeadMarkers(std::vector<std::pair<DWORD, char>> markers) { m_leadMarkers = std::move(markers); }

    TableStreams m_streams;
    std::vector<DWORD> m_hits;
    TablePaneStyle m_style;
    std::vector<std::pair<DWORD, char>> m_leadMarkers;
};
