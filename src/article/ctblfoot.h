#pragma once
// CTableFootnotesWin: the "Table Footnotes" pane below the grid. It shows
// at most fifteen footnote lines, each footnote introduced by its marker,
// and scrolls them by lines.

#include "article/ctblpane.h"

class CTableFootnotesWin : public CTablePaneWin {
public:
    void SetTable(const CArticleTable& table, int paneHeight);
    // The footnotes from the first line visible on screen, from `top`.
    void PrintFootnotes(CDC& dc, const TablePaneStyle& printer, int top) const;
    const std::vector<TableLine>& GetLines() const { return m_lines; }
    int GetFirstVisibleLine() const { return m_firstLine; }

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    COLORREF GetBarBackgroundColor() override;

private:
    std::vector<TableLine> m_lines;
    int m_firstLine = 0;
    int m_position = 0;
    int m_maximum = 0;
    int m_lastHeight = 0;
    bool m_ready = false;
};
