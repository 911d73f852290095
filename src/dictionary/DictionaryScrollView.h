#pragma once
// CDictionaryScrollView: what the definition view and the word-list view of
// the dictionary tab share. The lines read, the top line and the offsets of
// the entries at either end are a DictionaryScrollState; the view reads
// entries for it through the document and lays them out in its font (the
// view is the state's DictionaryEntrySource). It carries out the scroll
// steps (the thumb, top and bottom hand over to the tab), keeps the scroll
// bar at the top entry's share of the file, passes keys on to the tab and
// repaints when resized, reading further entries when a taller pane shows
// more rows and laying the entries out anew, from the one on top, when the
// width changes. The views say how one entry is read and laid out; the tab
// owns the views.

#include "dictionary/rules/DictionaryScrollState.h"
#include "platform/ui/CFont.h"
#include "toolkit/Cscrlwn.h"

#include <vector>

class CDictionaryDoc;
class CDictionaryViewOwner;

class CDictionaryScrollView : public CVTScrollWnd, private DictionaryEntrySource {
public:
    // `windowName` and `controlId` name the view's window.
    CDictionaryScrollView(CDictionaryViewOwner& owner, const char* windowName, UINT controlId);

    // A child below the tab's entry line, as wide as the tab.
    BOOL Create(CWnd* parent);

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

    const std::vector<CString>& GetDisplayLines() const { return m_scroll.Lines(); }
    int GetTopLine() const { return m_scroll.Top(); }
    // The rows of a page: as many whole rows as the pane's height holds
    // below the text's top, at least one.
    int GetPageRows() const;
    // Starts afresh at the reader's cursor (ShowDefinition, ShowWordList).
    virtual void ShowFromCursor() = 0;

protected:
    // Makes the view's fonts and sets its row height, as its window is
    // created; the window fails when the screen font could not be made.
    int OnCreate(LPCREATESTRUCT cs) override;
    virtual void CreateFonts() = 0;
    // The text metrics of the view's screen font.
    TEXTMETRIC ScreenMetricsOf(CFont& font);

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
    // LayOutRead measured in the screen font on the view's own surface.
    std::vector<CString> LaidOutLines(bool below);
    // The height of a row and the top of the first one.
    virtual int RowHeight() const = 0;
    virtual int RowsTop() const { return 0; }

    // Starts the lines afresh at `entry`, laid out at the window's width.
    void StartLines(DWORD entry);
    // Reads entries below until a page of lines lies below the top line or
    // the dictionary ends.
    void FillBelow();
    void UpdateScrollBar();

    // DictionaryEntrySource: the hooks a view may add to.
    void FillingAbove(int top) override { (void)top; }
    void LinesAddedAbove(int added) override { (void)added; }

    CDictionaryViewOwner& m_owner;
    DictionaryScrollState m_scroll;
    bool m_shown = false; // a look-up has filled the view

private:
    const char* m_windowName;
    UINT m_controlId;

    Below ReadBelow(DWORD entry) override;
    Above ReadAbove(DWORD first) override;
    void FilledAbove(DWORD first) override;
    int ClientWidth() const;
};
