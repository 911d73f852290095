#pragma once
// CBitmapScrollEdit: a multi-line edit whose scroll bars are the 26-pixel
// drawn bars, painted in the non-client area over the edit's own scroll
// state (a page of 0 counts as 1; maximum - minimum - (page - 1)
// positions; without positions the thumb sits at the top). Asked for with
// WS_BORDER, it draws a one-pixel black frame of its own instead of the
// system border. The bars scroll the text; the text's own scrolling
// (typing, keys) shows in the bars at the next paint.
//
// CStickyNoteEdit is the edit in which a sticky note's text is typed.

#include "platform/ui/CEdit.h"
#include "toolkit/DrawnBarWindow.h"

class CBitmapScrollEdit : public TDrawnBarWindow<CEdit> {
public:
    CBitmapScrollEdit();
    ~CBitmapScrollEdit() override;

    // Remembers WS_BORDER and creates the edit without it.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    // Set the edit's own position and scroll it.
    void DoHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
    // 1 the vertical bar, 0 the horizontal one, 3 both; a bar repaints only
    // when its thumb has moved.
    void RedrawBars(int which);
    BOOL HasBorder() const { return m_border; }

protected:
    // Scroll messages not from the bars scroll the text; each paint first
    // brings the bars up to date.
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNcCreate(LPCREATESTRUCT cs) override;
    void OnNcPaint() override;

private:
    BarFrame GetBarFrame() override;
    BarFormula GetBarFormula() override { return BarFormula::PositionsThumbAtStart; }
    BarState GetBarState(int bar) override;
    int GetPressPosition(int bar) override { return CWnd::GetScrollPos(bar); }

    BOOL m_border = FALSE;
};

class CStickyNoteEdit : public CBitmapScrollEdit {
public:
    CStickyNoteEdit();
    ~CStickyNoteEdit() override;
};
