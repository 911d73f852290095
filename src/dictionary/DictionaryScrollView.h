#pragma once
// CDictionaryScrollView: what the definition view and the word-list view of
// the dictionary tab share. It holds the display lines read so far and the
// top line on show, and keeps the offset of the entry after the last line
// and of the first entry read apart, so that reading at either end never
// disturbs the other. It reads further entries in the scroll steps (line
// and page up and down; the thumb, top and bottom hand over to the tab),
// keeps the scroll bar at the top entry's share of the file, passes keys on
// to the tab and repaints when resized, reading further entries when a
// taller pane shows more rows and laying the entries out anew, from the one
// on top, when the width changes. The views say how one entry is read
// and laid out; the tab owns the views.

#include "platform/ui/CFont.h"
#include "toolkit/Cscrlwn.h"

#include <vector>

class CDictionaryDoc;
class CDictionaryViewOwner;

class CDictionaryScrollView : public CVTScrollWnd {
public:
    explicit CDictionaryScrollView(CDictionaryViewOwner& owner);

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

    const std::vector<CString>& GetDisplayLines() const { return m_lines; }
    int GetTopLine() const { return m_top; }
    // The rows of a page: as many whole rows as the pane's height holds
    // below the text's top, at least one.
    int GetPageRows() const;

protected:
    // A child below the tab's entry line, as wide as the tab.
    BOOL CreateView(CWnd* parent, const char* windowName, UINT controlId);

    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;

    // Reads the entry at the reader's position, or with `backward` the one
    // before its current entry offset.
    virtual void ReadEntry(CDictionaryDoc& doc, bool backward) = 0;
    // The display lines of the entry just read; `below` tells whether they
    // go after the last line or before the first.
    virtual std::vector<CString> LayOutRead(CDC& dc, bool below) = 0;
    // The font the lines are measured in.
    virtual CFont& ScreenFont() = 0;
    // `added` lines went in before the first one.
    virtual void OnLinesAddedAbove(int added) { (void)added; }
    // The height of a row and the top of the first one.
    virtual int RowHeight() const = 0;
    virtual int RowsTop() const { return 0; }
    // Entries are about to be read above for the top line `top` (negative).
    virtual void OnFillingAbove(int top) { (void)top; }
    // Starts afresh at the reader's cursor (ShowDefinition, ShowWordList).
    virtual void ShowFromCursor() = 0;

    // Empties the display lines; the width they are laid out in is now the
    // window's.
    void ClearLines();
    // Puts an entry's display lines after the last line or before the first.
    void PlaceLines(const std::vector<CString>& lines, DWORD entry, bool below);

    // Reads entries below until a page of lines lies below the top line or
    // the dictionary ends.
    void FillBelow();
    // Reads entries above until the top line is not negative or the first
    // entry is in; false when nothing lies above.
    bool FillAbove(int& top);
    void UpdateScrollBar();

    CDictionaryViewOwner& m_owner;
    std::vector<CString> m_lines;
    std::vector<DWORD> m_lineEntries;  // the offset of each line's entry
    int m_laidOutWidth = -1;
    int m_top = 0;
    DWORD m_nextBelow = 0;   // the entry after the last line
    DWORD m_firstAbove = 0;  // the first entry laid out
    bool m_atEnd = false;
    bool m_shown = false;    // a look-up has filled the view
};
