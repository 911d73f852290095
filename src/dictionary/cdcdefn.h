#pragma once
// CDictionaryDefnWin: the lower half of the dictionary tab while
// definitions show. It lays the entries out as word-wrapped display lines
// in three styles, starting at the looked-up entry, shows 20 rows, reads
// the following entries when scrolled down and the preceding ones when
// scrolled up (the file is read in the scroll steps; painting only draws),
// selects words with the mouse (a click puts the word in the entry line, a
// double click looks it up) and prints the entries it has read. It keeps
// the offset of the entry after its last line and of its first entry apart,
// so that reading at either end never disturbs the other. The tab owns the
// view; the document owns the lines read.

#include "dictionary/DictionaryLayout.h"
#include "platform/ui/CFont.h"
#include "toolkit/Cscrlwn.h"

#include <vector>

class CDictionaryViewOwner;

class CDictionaryDefnWin : public CVTScrollWnd {
public:
    static constexpr int kRows = 20;
    static constexpr UINT kControlId = 8010;
    static constexpr int kSelectionLimit = 40;

    explicit CDictionaryDefnWin(CDictionaryViewOwner& owner);
    ~CDictionaryDefnWin() override;

    virtual BOOL Create(CWnd* parent);
    // Starts afresh at the reader's cursor (the located entry).
    void ShowDefinition();
    void Print();
    // The headword of the first entry from the top row on (else of the
    // first entry read); empty when none.
    CString GetDefinitionHeadword() const;

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

    const std::vector<CString>& GetDisplayLines() const { return m_lines; }
    int GetTopLine() const { return m_top; }
    int GetLineHeight() const { return m_lineHeight; }
    // The selected text, cut to `limit` characters.
    CString GetSelectedText(int limit = kSelectionLimit) const;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    struct TextPoint {
        int line = -1;
        int start = 0;  // the word's first and last byte
        int end = 0;
    };

    DictionaryLayoutMetrics ScreenMetrics(CDC& dc);
    std::vector<CString> LayOutRead(CDC& dc);
    // Reads entries below until 20 lines lie below the top line or the
    // dictionary ends.
    void FillBelow();
    // Reads entries above until the top line is not negative or the first
    // entry is in; false when nothing lies above.
    bool FillAbove(int& top);
    void UpdateScrollBar();
    TextPoint WordAt(CPoint point);
    bool IsSelected(int line, int position) const;
    void PaintRow(CDC& dc, int row, int& style);

    CDictionaryViewOwner& m_owner;
    CFont m_fonts[3];
    CFont m_printFonts[4];  // plain, bold, italic, header
    int m_lineHeight = 15;
    std::vector<CString> m_lines;
    int m_top = 0;
    DWORD m_nextBelow = 0;   // the entry after the last line
    DWORD m_firstAbove = 0;  // the first entry laid out
    bool m_atEnd = false;
    TextPoint m_anchor;
    TextPoint m_focus;
    bool m_selecting = false;
};
