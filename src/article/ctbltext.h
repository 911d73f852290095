#pragma once
// CTableTextWin: the "Table Text" grid pane. The title and heading lines
// stay at the top while the body scrolls vertically by lines and
// horizontally by whole columns (the first column never scrolls).

#include "article/ctblpane.h"

class CTableTextWin : public CTablePaneWin {
public:
    void SetTable(const CArticleTable& table, int paneHeight);
    // After the footnote pane was shown or hidden.
    void Relayout(int paneHeight);

    // The fixed lines below `headerLines` printed lines; the title line
    // at `titleX`.
    void PrintHeadings(CDC& dc, const TablePaneStyle& printer, int headerLines, int titleX) const;
    // Body lines [first, end) of the line table below the header and fixed
    // lines; the y after them and one empty line.
    int PrintRows(CDC& dc, const TablePaneStyle& printer, int headerLines, int first, int end) const;

    bool IsLayoutReady() const { return m_ready; }
    const TableBands& GetBands() const { return m_bands; }
    int GetFirstScrolledColumn() const { return m_firstColumn; }

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
    void DoHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    TableBands m_bands;
    bool m_ready = false;
    int m_position = 0;
    int m_maximum = 0;
    int m_firstColumn = 1;
    bool m_horizontalScroll = false;
};
