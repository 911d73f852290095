#pragma once
// CMiniArticleThumbnail: a scrolling child window that shows a short text
// in the simplified markup of the mini-articles (paragraphs, bold, italic,
// underline, red and a few character entities, MiniArticleMarkup.h). It
// cuts the text into word items, wraps them into lines to its width, draws
// them in the text thumbnails' 14-pixel fonts on its background colour and
// scrolls by whole lines with the drawn vertical bar. The user selects a
// word with a press or a run of words by dragging over them; a press inside
// the selection drags it, and its release over the search tab, the
// dictionary tab or their toolbar buttons hands the text to that tab
// (CSearchTabWinBase::SetSearchText, CDictionaryTabWinBase::LookUpWord); a
// double click looks the selected word up in the dictionary.
//
// It previews mini-article references (kind 0x80000, whose URL text is the
// markup), shows the credits pages and the Plus window's text panes, and is
// the base of the caption views. The view owns its items and lines; the
// markup lives in the thumbnail's status text.
//
// Messages: WM_CREATE reads and lays out the text (a shorter text shrinks
// the window), WM_SIZE lays it out again, WM_PAINT draws through a memory
// bitmap, WM_VSCROLL arrives through the drawn bar, the left button's
// press, move, release and double click select, drag and look up, and
// WM_SETCURSOR shows the arrow.

#include "media/rules/MiniArticleMarkup.h"
#include "media/ctxtthmb.h"

#include <vector>

class CFrameServices;
class CFont;

class CMiniArticleThumbnail : public CTextThumbnail {
    DECLARE_DYNAMIC(CMiniArticleThumbnail)
public:
    static constexpr int kThumbnailWidth = 221;
    static constexpr int kThumbnailHeight = 201;
    static constexpr int kLeftMargin = 8;

    // A mini-article reference: its URL text is the markup.
    explicit CMiniArticleThumbnail(const CReference& reference);
    CMiniArticleThumbnail();
    // A copy of the markup; none is an empty text.
    explicit CMiniArticleThumbnail(const char* markup);
    ~CMiniArticleThumbnail() override;

    // 221 pixels wide, 201 cut down to whole lines plus 2 high, bordered,
    // with the vertical bar.
    BOOL Create(CWnd* parent, int x, int y) override;
    // The style given, the rectangle's height cut down to whole lines.
    BOOL CreateInRect(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // A visible child with the vertical bar, the height cut down to whole lines.
    BOOL CreateAt(CWnd* parent, int x, int y, int width, int height);
    int GetWidth() const override;
    int GetHeight() const override;

    // Replaces the text (none: empty) and lays it out; with `shrink` a
    // shorter text shrinks the window to its lines. Answers 1, or -2 when
    // the text could not be laid out (the view is then empty).
    int SetText(const char* markup, BOOL shrink);
    // The background; nothing is repainted.
    void SetBackgroundColor(COLORREF colour) { m_background = colour; }
    COLORREF GetBackgroundColor() const { return m_background; }

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

    // The item under a client point on a line, -1 when none.
    int ItemFromPoint(int line, int x, int y) const;

    const std::vector<MarkupItem>& GetItems() const { return m_items; }
    const std::vector<MarkupLineRange>& GetLines() const { return m_lines; }
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    int GetTopLine() const { return m_topLine; }
    int GetBottomLine() const { return m_bottomLine; }
    int GetLineHeight() const { return m_lineHeight; }
    const CString& GetSelectedText() const { return m_selectedText; }
    // Whether the item is drawn selected.
    bool IsItemSelected(std::size_t item) const;

protected:
    COLORREF GetBarBackgroundColor() override { return m_background; }

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void PaintThumbnail(CDC& dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;
    void OnMove(int, int) override {}
    void OnKeyDown(UINT, UINT, UINT) override {}

    // Cuts the markup into items; false when it could not be read.
    bool ParseMarkup();
    // Wraps the items into lines at the client width; with `shrink` a text
    // shorter than the window shrinks it to its lines.
    void LayoutLines(BOOL shrink);
    void DrawLines(CDC* dc);

private:
    BOOL CreateView(DWORD style, int x, int y, int width, int height, CWnd* parent, UINT id);
    int WholeLines(int height);
    // The font and text colour that exactly these attributes select.
    void ApplyDisplay(CDC& dc, UINT attributes);
    static CFont* Font(MarkupFont font);
    void MeasureLineHeight();
    // The steps of LayoutLines: no items, the items wrapped at the client
    // width, the window shrunk to its lines.
    void ClearLines();
    void WrapItems();
    void ShrinkToLines(int lineCount);
    void Shift(int lines);
    void ShowVerticalBar(bool shown);
    CRect ItemRowRect(std::size_t item) const;
    void SelectPressedItem(int item);
    void MarkRange(int from, int to);
    // The item under a point of a selecting drag, the point held to the
    // window's lines.
    int ItemAtDragPoint(CPoint point);
    void TakeRangeText();
    void DropSelection(CPoint point);
    CFrameServices* Frame() const;

    std::vector<MarkupItem> m_items;
    std::vector<MarkupLineRange> m_lines;
    bool m_parsed = false;
    bool m_dragging = false;
    bool m_layingOut = false;
    bool m_painting = false;
    bool m_hasVerticalBar = false;
    int m_topLine = 0;
    int m_bottomLine = 0;
    int m_scrollPosition = 0;
    COLORREF m_textColour = PALETTERGB(0, 0, 0);
    COLORREF m_background = PALETTERGB(255, 249, 224);
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    int m_laidOutWidth = -1;
    int m_lineHeight = 14;
    int m_selectionMark = 1;
    int m_pressedItem = -1;
    int m_anchorItem = -1;
    int m_endItem = -1;
    int m_dragItem = -1; // the last item a selecting drag reached
    CString m_selectedText;
};
