#pragma once
// CDictionaryWordListWin: the lower half of the dictionary tab while the
// word list shows: one headword a row, 20 rows, from the looked-up entry
// on. It scrolls by line and page (reading headwords forward or backward in
// the scroll steps; painting only draws), jumps to a twentieth of the file
// with the thumb, and looks up the row the mouse releases on. Like the
// definition view it keeps the offset of the entry after its last row and
// of its first entry apart. The tab owns the view.

#include "dictionary/DictionaryLayout.h"
#include "platform/ui/CFont.h"
#include "toolkit/Cscrlwn.h"

#include <vector>

class CDictionaryViewOwner;

class CDictionaryWordListWin : public CVTScrollWnd {
public:
    static constexpr int kRows = 20;
    static constexpr UINT kControlId = 8011;

    explicit CDictionaryWordListWin(CDictionaryViewOwner& owner);
    ~CDictionaryWordListWin() override;

    virtual BOOL Create(CWnd* parent);
    // Starts afresh at the reader's cursor.
    void ShowWordList();
    // Prints the rows on show.
    void Print();
    // The headword of the first entry from the top row on; empty when none.
    CString GetWordListHeadword() const;

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

    const std::vector<CString>& GetDisplayLines() const { return m_lines; }
    int GetTopLine() const { return m_top; }
    int GetRowHeight() const { return m_rowHeight; }
    // The rows on show, without their codes.
    std::vector<CString> GetShownRows() const;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    std::vector<CString> LayOutRead(CDC& dc, bool wrap);
    void FillBelow();
    bool FillAbove(int& top);
    void UpdateScrollBar();
    void SelectRowAt(CPoint point);

    CDictionaryViewOwner& m_owner;
    CFont m_font;
    int m_rowHeight = 15;
    std::vector<CString> m_lines;
    int m_top = 0;
    int m_selectedRow = -1;
    DWORD m_nextBelow = 0;
    DWORD m_firstAbove = 0;
    bool m_atEnd = false;
    bool m_pressed = false;
};
