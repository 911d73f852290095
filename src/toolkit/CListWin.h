#pragma once
// CVTListWindow: an owner-drawn list box that behaves as a tree view.
// Callers build a tree with the tree-view records and codes and hear of it
// through WM_NOTIFY with NM_TREEVIEW records (TVN_SELCHANGED when a newly
// selected line is drawn or the selected line is clicked again, NM_DBLCLK
// for a double click); the window shows the expanded part of the tree, one
// line per shown item, indented by level, with an optional 16 x 16 icon and
// word-wrapped Arial text. CVTListWnd is the same window with its vertical
// bar always present.

#include "toolkit/CVTListCtrl.h"
#include "toolkit/TreeListModel.h"

class CVTListWindow : public CVTListCtrl, private TreeLineStore {
    DECLARE_DYNCREATE(CVTListWindow)
public:
    CVTListWindow();

    // LBS_SORT makes AddString sort; the list box itself never sorts.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    HTREEITEM InsertItem(const TV_INSERTSTRUCT* insert);
    // A text item at the root; the index of its line (-1 none).
    int AddString(LPCTSTR text);
    BOOL DeleteItem(HTREEITEM item);
    void DeleteAllItems();
    BOOL Expand(HTREEITEM item, UINT code);
    // Selects the item's line; FALSE (and no selection) when it has none.
    BOOL SelectItem(HTREEITEM item);
    // The item of the line last drawn selected; 0 when that line shows none.
    HTREEITEM GetSelectedItem();
    HTREEITEM GetItemAt(int line);
    // Moves the selection as the list box's own key does (Up, Down, Page
    // Up, Page Down, Home, End) without a report: the line reached counts
    // as drawn selected, so no TVN_SELCHANGED follows. A drop-down list
    // moved from its entry line is chosen from only when the line says so.
    void MoveSelectionQuietly(UINT key);

    // Handles that name no item give 0, an empty text and FALSE.
    DWORD GetItemData(HTREEITEM item);
    BOOL SetItemData(HTREEITEM item, DWORD data);
    CString GetItemText(HTREEITEM item);
    int GetItemImage(HTREEITEM item);
    // The item's state bits under `mask` (TVIS_BOLD, ...).
    UINT GetItemState(HTREEITEM item, UINT mask);
    BOOL ItemHasChildren(HTREEITEM item);
    HTREEITEM GetChildItem(HTREEITEM item);
    HTREEITEM GetRootItem();
    HTREEITEM GetNextSiblingItem(HTREEITEM item) { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetNextItem(HTREEITEM item, UINT code);
    // The number of items shown (lines).
    int GetItemCount();
    // The next line whose text begins with `letter` (TreeListModel).
    int FindLineByInitial(int line, char letter) { return m_model.FindLineByInitial(line, letter); }

    // Tenths of a point; returns the previous size.
    int SetFontSize(int tenths);
    void SetDblClkToggles(BOOL toggles) { m_toggleOnDoubleClick = toggles; }
    // Notifies the owner (else the parent) about the remembered selection;
    // a double click first draws a newly selected line, so that it is the
    // one remembered.
    void SendTreeNotify(POINT point, UINT code);
    void RefillList();

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    // TreeLineStore over the list box's lines.
    int GetLineCount() override { return GetCount(); }
    HTREEITEM GetLineItem(int line) override;
    void InsertLine(int line, HTREEITEM item) override;
    void DeleteLine(int line) override { DeleteString(static_cast<UINT>(line)); }
    void DeleteAllLines() override { ResetContent(); }
    int GetTopLine() override { return GetTopIndex(); }
    void SetTopLine(int line) override { SetTopIndex(line); }
    int GetSelectedLine() override { return GetCurSel(); }
    void SelectLine(int line) override { SetCurSel(line); }
    void SetLineRedraw(bool redraw) override { CWnd::SetRedraw(redraw ? TRUE : FALSE); }

    // Lays one line out in `rect` (and draws it when asked); the rectangle's
    // bottom becomes the line's.
    void LayoutLine(CDC& dc, const CVTListItem& item, CRect& rect, bool draw);
    // The width lines are laid out in: the client area's, less the bar's
    // when the window has no WS_VSCROLL.
    CRect LineArea();

    TreeListModel m_model;
    BOOL m_toggleOnDoubleClick = TRUE;
    int m_fontSize = 110;
    int m_indent = 16;
    int m_lastWidth = -1;
    int m_lastHeight = -1;
    BOOL m_sorted = FALSE;
};

class CVTListWnd : public CVTListWindow {
    DECLARE_DYNCREATE(CVTListWnd)
public:
    // CVTListWindow::Create with WS_VSCROLL added; the second argument is not used.
    virtual BOOL Create(DWORD style, DWORD unused, const RECT& rect, CWnd* parent, UINT id);
    HTREEITEM GetSelection() { return GetSelectedItem(); }
};
