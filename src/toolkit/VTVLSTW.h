#pragma once
// CVTVListWnd: a list of text lines that may be far too long to hold in
// memory. It asks its item source for the lines it is about to show, lays
// out only those that fit in the client area, word-wraps each to the
// window's width, paints them in Arial, lets the user pick one with the
// mouse and scrolls with the drawn vertical bar of CVTScrollWnd.
//
// A click selects a line when the button is released (nobody is told; the
// owner reads GetSelectedKey); a double click also posts WM_COMMAND with
// notification code 2 and the list's control id to the parent (or, with no
// parent, to the window given to Create). While it has the focus, a dotted
// frame marks the selected line, or the first line shown when the selected
// one is not on show.

#include "toolkit/CVTLSDAT.h"
#include "toolkit/Cscrlwn.h"
#include "toolkit/VListLayout.h"

class CVTVListWnd : public CVTScrollWnd {
    DECLARE_DYNCREATE(CVTVListWnd)
public:
    CVTVListWnd();
    explicit CVTVListWnd(CVListDataSource* source);
    ~CVTVListWnd() override;

    // The style normally includes WS_VSCROLL. Lays the list out from its
    // first item and sets the bar's range to 0 .. count - 1.
    virtual BOOL Create(DWORD style, DWORD listFlags, const RECT& rect, CWnd* parent, UINT id);
    virtual int GetFirstVisibleIndex();
    virtual int GetNextVisibleKey(int key);
    virtual int GetPrevVisibleIndex(int key);
    virtual int GetLastVisibleIndex();
    virtual int GetFirstVisibleKey();
    // Lays out from item `start`; returns the first visible index (-1 none).
    virtual int LayoutItems(int start, BOOL invalidate);

    // Makes the item the top line and the selection and moves the bar;
    // returns its index.
    int ScrollToItem(int key);
    void SelectTopItem();
    // Tenths of a point; returns the previous size. Takes effect at the
    // next layout and paint.
    int SetFontSize(int tenths);
    // The selected item's key; 0 when nothing is selected.
    int GetSelectedKey();
    CVListDataSource* GetDataSource() const { return m_layout.GetSource(); }
    const VirtualListLayout& Layout() const { return m_layout; }

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

protected:
    void OnPaint() override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    // The line the focus frame goes round: the selected one when shown,
    // else the first; none with no lines.
    const CVisibleItemRect* FocusLine() const;
    void Pick(CPoint point, bool doubleClick);
    CRect ClientArea() const;
    // What the first layout of this window takes off its first line: the
    // bar's width while the client area does not yet leave room for it.
    int FirstLayoutNarrowing() const;

    VirtualListLayout m_layout;
    CWnd* m_notifyWindow = nullptr; // not owned
    int m_pointSize = 90;
    bool m_laidOut = false;
};
