#pragma once
// CVTListCtrl: a list box with variable-height owner-drawn lines whose
// scroll bars are the 26-pixel drawn bars of the scroll window, painted in
// the non-client area over the list box's own scroll state (a page of 0
// counts as 1; a bar has maximum - minimum - (page - 1) positions). The
// base of the tree list; not used on its own.
//
// The drawn vertical bar follows the list after every press on it, every
// change of selection and every non-client paint.

#include "platform/ui/CListBox.h"
#include "toolkit/DrawnBarWindow.h"

class CVTListCtrl : public TDrawnBarWindow<CListBox> {
    DECLARE_DYNAMIC(CVTListCtrl)
public:
    CVTListCtrl();

    // The list box with LBS_OWNERDRAWVARIABLE added.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    // A border band of that width instead of the plain frame.
    void SetBorderWidth(int width);
    // The list box's own scroll information; a page of 0 comes back as 1.
    BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL);

    // Selects a line and redraws the drawn vertical bar.
    virtual int SetCurSel(int index);
    // Background of unselected lines and of the empty client area.
    virtual COLORREF GetItemBkColor();
    // Move the list box's own position and scroll it.
    void DoHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;
    int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }

protected:
    const CMessageMap* GetMessageMap() const override;
    // Scroll messages not from the bars go straight to the list box itself.
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNcCreate(LPCREATESTRUCT cs) override;
    void OnNcPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSelChange();

private:
    BarFormula GetBarFormula() override { return BarFormula::Positions; }
    BarState GetBarState(int bar) override;
    int GetPressPosition(int bar) override { return CWnd::GetScrollPos(bar); }
};
