#pragma once
// CDictionaryWordListWin: the lower half of the dictionary tab while the
// word list shows: one headword a row, as many rows as its height holds (20
// in the panel's first size), from the looked-up entry on. It scrolls by
// line and page (reading headwords forward or backward in the scroll steps;
// painting only draws), jumps to a twentieth of the file with the thumb,
// and looks up the row the mouse releases on. The scrolling
// and reading at either end come from CDictionaryScrollView. The tab owns
// the view.

#include "dictionary/rules/DictionaryLayout.h"
#include "dictionary/DictionaryScrollView.h"
#include "dictionary/rules/DictionaryRowSelection.h"
#include "platform/ui/CFont.h"

#include <vector>

class CDictionaryWordListWin : public CDictionaryScrollView {
public:
    static constexpr UINT kControlId = 8011;
    // The first row's top; rows follow one row height apart.
    static constexpr int kRowsTop = 2;

    explicit CDictionaryWordListWin(CDictionaryViewOwner& owner);
    ~CDictionaryWordListWin() override;

    void ShowFromCursor() override { ShowWordList(); }
    // Starts afresh at the reader's cursor.
    void ShowWordList();
    // Prints the rows on show: one page, or more when a tall pane's rows
    // would reach the footer.
    void Print();
    // The headword of the first entry from the top row on; empty when none,
    // or when the document has no headword record and none can be made
    // (that is reported).
    CString GetWordListHeadword() const;

    int GetRowHeight() const { return m_rowHeight; }
    // The rows on show, without their codes.
    std::vector<CString> GetShownRows() const;

protected:
    void CreateFonts() override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    void ReadEntry(CDictionaryDoc& doc, bool backward) override;
    // Rows read below wrap at the window's width; earlier headwords go in
    // whole, one row each.
    std::vector<CString> LayOutRead(CDC& dc, bool below) override;
    CFont& ScreenFont() override { return m_font; }
    int RowHeight() const override { return m_rowHeight; }
    int RowsTop() const override { return kRowsTop; }
    DictionaryRowMetrics RowMetrics() const { return {m_rowHeight, GetPageRows()}; }

    CFont m_font;
    // The headwords' and the header's print fonts.
    CFont m_printFont;
    CFont m_printHeaderFont;
    int m_rowHeight = 15;
    DictionaryRowSelection m_selection;
};
