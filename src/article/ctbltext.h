#pragma once
// CTableTextWin: the "Table Text" grid pane. The title and heading lines
// stay at the top while the body scrolls vertically by lines and
// horizontally by whole columns (the first column never scrolls). The
// mouse selects text word by word, a double click looks the selection up
// in the dictionary tab and a press on one of the table's links opens its
// target.

#include "article/rules/TableLinkAreas.h"
#include "article/ctblpane.h"

#include <algorithm>
#include <optional>

class CArticleDocument;

class CTableTextWin : public CTablePaneWin {
public:
    // Lays the table out for a pane `paneHeight` pixels high.
    void SetTable(const CArticleTable& table, int paneHeight);
    // After the footnote pane was shown or hidden: the range for the new
    // height, with the body scrolled to `position` (kept in the range).
    void Relayout(int paneHeight, int position);

    // The fixed lines below `headerLines` printed lines; the title line
    // at `titleX`.
    void PrintHeadings(CDC& dc, const TablePaneStyle& printer, int headerLines, int titleX) const;
    // Body lines [first, end) of the line table below the header and fixed
    // lines; the y after them and one empty line.
    int PrintRows(CDC& dc, const TablePaneStyle& printer, int headerLines, int first, int end) const;

    bool IsLayoutReady() const { return m_ready; }
    const TableBands& GetBands() const { return m_bands; }
    int GetFirstScrolledColumn() const { return m_firstColumn; }
    int GetScrollPosition() const { return m_position; }
    int GetSelectionState() const { return m_selectionState; }
    // The selection grown to whole words; none unless one is shown.
    std::optional<TableTextRange> GetSelection() const;
    const std::vector<TableLinkArea>& GetLinkAreas() const { return m_links; }

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
    void DoHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    COLORREF GetBarBackgroundColor() override;
    // Mouse work (TableTextMouse.cpp).
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;

private:
    int LineHeight() const { return std::max(1, m_style.lineHeight); }
    int FirstVisibleLine() const { return m_position / LineHeight() + m_bands.fixedLines; }
    int ScrollCells() const;
    int WindowHeight() const;
    // Gives the bar the range 0 to `maximum`; the position, scaled from
    // the old range when `rescale`, is kept on a whole line in the range
    // and the drawn body follows it.
    void SetVerticalRange(int maximum, bool rescale);
    // The character under a client point; none when the grid has no lines.
    std::optional<TableTextEnd> TextAt(CPoint point) const;
    const TableLinkArea* LinkAt(CPoint point) const;
    void FollowLink(const TableLinkArea& area);
    void BeginSelection(CPoint point);
    void DragSelection(CPoint point);
    void EndSelection(CPoint point);

    TableBands m_bands;
    bool m_ready = false;
    CArticleDocument* m_document = nullptr; // the table window's; not owned
    int m_position = 0;
    int m_maximum = 0;
    int m_visibleLines = 0;
    int m_firstColumn = 1;
    bool m_horizontalScroll = false;
    int m_tableWidth = 0; // pixels
    CSize m_lastSize;
    int m_selectionState = kTableNoSelection;
    TableTextEnd m_anchor;
    TableTextEnd m_end;
    std::vector<TableLinkArea> m_links;
};
