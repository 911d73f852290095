#pragma once
// The tree of a tree list and the list lines that show it, without a
// window. Every item whose ancestors are all expanded has one line, in
// depth-first order; the lines live in a TreeLineStore (the list box in
// the window, a vector in tests). A line holds the handle of its item.
//
// Handles are numbers given out once, never reused, so a handle of a
// deleted item names nothing; -1 names the invisible root.

#include "toolkit/CVTListItem.h"
#include "toolkit/TreeViewDefs.h"

#include <optional>
#include <unordered_map>

// The lines of the list: their count, the item each shows, the top line
// and the selection.
class TreeLineStore {
public:
    virtual ~TreeLineStore() = default;
    virtual int GetLineCount() = 0;
    virtual HTREEITEM GetLineItem(int line) = 0;
    virtual void InsertLine(int line, HTREEITEM item) = 0;
    virtual void DeleteLine(int line) = 0;
    virtual void DeleteAllLines() = 0;
    virtual int GetTopLine() = 0;
    virtual void SetTopLine(int line) = 0;
    virtual int GetSelectedLine() = 0;
    virtual void SelectLine(int line) = 0;
    virtual void SetLineRedraw(bool redraw) = 0;
};

inline const HTREEITEM kRootHandle = MakeTreeHandle(-1);

class TreeListModel {
public:
    explicit TreeListModel(TreeLineStore& lines);
    TreeListModel(const TreeListModel&) = delete;
    TreeListModel& operator=(const TreeListModel&) = delete;

    // The new item's handle; 0 when the parent names no item.
    HTREEITEM InsertItem(const TV_INSERTSTRUCT* insert);
    // A text item at the root, sorted or last; the index of its line (-1 none).
    int AddString(const char* text, bool sorted);
    // Removes the item, its subtree and all their lines; FALSE for a handle
    // that names no item (or the root).
    BOOL DeleteItem(HTREEITEM handle);
    void DeleteAllItems();
    // TVE_COLLAPSE, TVE_EXPAND or TVE_TOGGLE; the lines are rebuilt when
    // the item's children change between shown and hidden.
    BOOL Expand(HTREEITEM handle, UINT code);
    // Rebuilds every line, keeping the top line and the selected line number.
    void RefillList();

    // The item of a handle (-1: the root); null when it names none.
    CVTListItem* FindItem(HTREEITEM handle);
    // TVGN_NEXT, TVGN_PREVIOUS, TVGN_PARENT (-1 for a top-level item),
    // TVGN_CHILD, TVGN_ROOT; 0 when there is none.
    HTREEITEM GetNextItem(HTREEITEM handle, UINT code);
    HTREEITEM GetRootItem() { return GetNextItem(kRootHandle, TVGN_CHILD); }
    HTREEITEM GetChildItem(HTREEITEM handle) { return GetNextItem(handle, TVGN_CHILD); }
    // The line showing the item; -1 when it has none.
    int LineOf(HTREEITEM handle);
    // The item shown at a line; 0 for none.
    HTREEITEM GetItemAt(int line);
    // The number of items shown (the number of lines).
    int GetItemCount() { return m_lines.GetLineCount(); }
    // The first line after `line` (-1: from the top), round past the last
    // to `line` itself, whose item's text begins, blanks left out, with
    // `letter` in either case; -1 when none does.
    int FindLineByInitial(int line, char letter);

    CVTListItem& Root() { return m_root; }

    // The selection as the list last drew it: a line number, 0 at first.
    int GetSelectionIndex() const { return m_selectionIndex; }
    // The item of that line; 0 when it shows none.
    HTREEITEM GetSelectedItem() { return GetItemAt(m_selectionIndex); }
    // A selected line is being drawn: TRUE when it is a newly selected one
    // (the list then notifies TVN_SELCHANGED).
    BOOL NoteSelectedLineDrawn(int line);
    // The record of a notification about the remembered selection; none
    // when that line shows no item. For NM_DBLCLK with `toggle` set the
    // item is first expanded or collapsed, so that the owner sees the
    // lines as they now are.
    std::optional<NM_TREEVIEW> MakeNotification(UINT code, POINT point, HWND from, UINT_PTR id, bool toggle);

private:
    HTREEITEM NewHandle();
    // Where a line for the newly placed `item` goes among the lines.
    int LineForNewItem(CVTListItem& item);
    // The last line of the item's block (its line and its descendants' lines).
    int LastLineOfBlock(int line);
    bool IsShown(const CVTListItem& item);
    void Forget(CVTListItem& item);
    void AppendLines(CVTListItem& item);

    TreeLineStore& m_lines;
    CVTListItem m_root;
    std::unordered_map<std::intptr_t, CVTListItem*> m_items;
    std::intptr_t m_nextHandle = 1;
    bool m_refilling = false;
    int m_selectionIndex = 0;
};
