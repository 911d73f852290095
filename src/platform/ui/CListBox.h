#pragma once
// CListBox: a list of lines drawn by the control itself or by its owner
// (LBS_OWNERDRAWFIXED, LBS_OWNERDRAWVARIABLE), with single, multiple
// (LBS_MULTIPLESEL) or extended (LBS_EXTENDEDSEL) selection, sorting
// (LBS_SORT), keyboard and mouse selection and its own vertical scroll
// state (range 0 to count - 1, the page the lines shown at the bottom
// end, the position the top line), which WM_VSCROLL moves.
//
// Owner-drawn lines are measured (WM_MEASUREITEM: each line of a
// variable-height list when it is added, the common height of a fixed
// one at creation), drawn (WM_DRAWITEM), sorted (WM_COMPAREITEM, for
// lists without strings) and deleted (WM_DELETEITEM) by the owner, which
// hands these requests back to the control's MeasureItem, DrawItem,
// CompareItem and DeleteItem unless it handles them itself. A list
// without LBS_HASSTRINGS that is owner-drawn keeps item data only.
//
// The owner hears of LBN_SETFOCUS and LBN_KILLFOCUS always, and with
// LBS_NOTIFY of LBN_SELCHANGE (the user changed the selection) and
// LBN_DBLCLK. Messages and results are those of ListBoxDefs.h.

#include "platform/ui/CWnd.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/ListBoxItems.h"
#include "platform/ui/StandardBarPress.h"

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();
    ~CListBox() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int GetTopIndex() const;
    int SetTopIndex(int index);
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int GetItemRect(int index, LPRECT rect) const;
    // The line at a client point; `outside` when the point is past the lines.
    UINT ItemFromPoint(CPoint point, BOOL& outside) const;
    int GetItemHeight(int index) const;
    int GetSel(int index) const;
    // Lists without strings give an empty text.
    int GetText(int index, LPTSTR buffer) const;
    void GetText(int index, CString& text) const;

    // Single selection.
    int GetCurSel() const;
    int SetCurSel(int select);
    // Multiple and extended selection.
    int SetSel(int index, BOOL select = TRUE);
    int GetCaretIndex() const;
    int GetSelCount() const;
    int GetSelItems(int maxItems, LPINT items) const;
    int SelItemRange(BOOL select, int first, int last);

    int AddString(LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int FindString(int startAfter, LPCTSTR prefix) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR prefix);

    // Owner-drawn lists: the owner's requests handed back to the control.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT item);
    virtual void DeleteItem(LPDELETEITEMSTRUCT item);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // ListBoxMessages.cpp: the LB_* messages.
    bool HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool HasStrings() const;
    bool IsOwnerDrawn() const;
    bool IsVariable() const;
    bool IsMultiple() const;
    bool IsExtended() const;
    bool Notifies() const { return (GetStyle() & LBS_NOTIFY) != 0; }
    LRESULT Add(int index, LPARAM value, bool sorted);
    LRESULT Remove(int index);
    void RemoveAll();
    int MeasureLine(int index);
    int ComparePlaced(int existing, const ListBoxItems::Item& item);
    void SendDeleteItem(int index);
    // The LB_* requests that take more than one line; LB_ERR when refused.
    LRESULT OnSetTopIndex(int index);
    LRESULT OnSetItemData(int index, LPARAM data);
    LRESULT OnGetText(int index, LPARAM buffer) const;
    LRESULT OnGetTextLength(int index) const;
    LRESULT OnGetItemRect(int index, RECT* rect) const;
    LRESULT OnSetItemHeight(int index, int height);
    LRESULT OnGetItemHeight(int index) const;
    LRESULT OnItemFromPoint(CPoint point) const;
    LRESULT OnSetCurSel(int index);
    LRESULT OnSetSel(bool select, int line);
    LRESULT OnSelItemRange(bool select, DWORD range);
    LRESULT OnGetSelItems(int maxItems, int* items) const;
    LRESULT OnSetCaretIndex(int index, bool scrollIntoView);
    LRESULT OnSetAnchorIndex(int index);
    LRESULT OnFind(UINT message, int startAfter, LPARAM wanted);

    // CListBox.cpp: the window messages' handlers.
    void FitOnCreate();
    void Relayout();
    LRESULT ChangeFont(WPARAM wParam, LPARAM lParam);
    void EraseBackground(CDC* dc);
    // The mouse and capture messages, the standard bar's first.
    LRESULT OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowFocus(bool focused);

    // ListBoxView.cpp: geometry, scrolling and painting.
    CRect LineRect(int index) const;
    int LineAt(int y) const;
    int ClientHeight() const;
    int MaxTop() const;
    // Lines wholly shown from the top line down (at least 1).
    int PageLines() const;
    void ScrollTo(int top);
    void EnsureVisible(int index);
    void UpdateScrollState();
    void OnScroll(UINT code, int position);
    void InvalidateLine(int index);
    void InvalidateLines(const std::vector<int>& lines);
    void Paint();
    void PaintLine(CDC& dc, int index, const CRect& rect, HBRUSH background);
    void MeasureFixedHeight();
    void KeepIntegralHeight(WINDOWPOS* pos);

    // ListBoxInput.cpp: keyboard and mouse.
    void OnKey(UINT key);
    void OnCharacter(char ch);
    void OnMousePress(CPoint point, UINT flags, bool doubleClick);
    // While a press is tracked: the line under the pointer, scrolling past the ends.
    void OnMouseDrag(CPoint point);
    // The capture went elsewhere: the press is no longer tracked.
    void OnCaptureTaken(HWND taker);
    void EndTracking();
    void OnWheel(short delta);
    // Moves the caret to a line as the user did, with the selection
    // following as the style and modifier keys say.
    void MoveCaret(int index, bool shift, bool control);
    void SelectionChangedByUser(bool changed);

    ListBoxItems m_items;
    StandardBarPress m_barPress;
    int m_top = 0;
    int m_itemHeight = 0; // fixed and plain lists
    bool m_focused = false;
    bool m_tracking = false;
    int m_wheelRemainder = 0;
};
