#pragma once
// CDictionaryDefnWin: the lower half of the dictionary tab while
// definitions show. It lays the entries out as word-wrapped display lines
// in three styles, starting at the looked-up entry, shows as many rows as
// its height holds (20 in the panel's first size), reads
// the following entries when scrolled down and the preceding ones when
// scrolled up (the file is read in the scroll steps; painting only draws),
// selects words with the mouse (a click puts the word in the entry line, a
// double click looks it up) and prints the entries it has read. The
// scrolling and reading at either end come from CDictionaryScrollView. The
// tab owns the view; the document owns the lines read.

#include "dictionary/rules/DictionaryLayout.h"
#include "dictionary/DictionaryScrollView.h"
#include "dictionary/rules/DictionaryWords.h"
#include "platform/ui/CFont.h"

#include <vector>

class CDictionaryDefnWin : public CDictionaryScrollView {
public:
    static constexpr UINT kControlId = 8010;
    static constexpr int kSelectionLimit = 40;

    explicit CDictionaryDefnWin(CDictionaryViewOwner& owner);
    ~CDictionaryDefnWin() override;

    void ShowFromCursor() override { ShowDefinition(); }
    // Starts afresh at the reader's cursor (the located entry).
    void ShowDefinition();
    void Print();
    // The headword of the first entry from the top row on (else of the
    // first entry read); empty when none, or when the document has no
    // entry-lines record and none can be made (that is reported).
    CString GetDefinitionHeadword() const;

    int GetLineHeight() const { return m_lineHeight; }
    // The selected text, cut to `limit` characters.
    CString GetSelectedText(int limit = kSelectionLimit) const;

protected:
    void CreateFonts() override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    DictionaryLayoutMetrics ScreenMetrics(CDC& dc);
    void ReadEntry(CDictionaryDoc& doc, bool backward) override;
    std::vector<CString> LayOutRead(CDC& dc, bool below) override;
    CFont& ScreenFont() override { return m_fonts[0]; }
    // Keeps the selection on its words when lines go in above.
    void LinesAddedAbove(int added) override;
    // Empties the print lines when a whole page is read above the first line.
    void FillingAbove(int top) override;
    int RowHeight() const override { return m_lineHeight; }
    DictionaryTextPoint WordAt(CPoint point);
    void PaintRow(CDC& dc, int row, int& style);

    // Plain, bold and italic; the print fonts also the header's.
    static constexpr int kPrintHeaderFont = 3;
    CFont m_fonts[3];
    CFont m_printFonts[4];
    int m_lineHeight = 15;
    DictionaryTextSelection m_selection;
};
