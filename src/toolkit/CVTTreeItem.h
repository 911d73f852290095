#pragma once
// CVTTreeItem and CVTTIArray: a small generic tree of named items. Each
// item owns the array of its children; the array owns its items. Items
// carry a mark, a collapsed flag and two values for the caller; nothing is
// drawn and nothing is stored in files.
//
// Positions are the tree-view insertion constants (TVI_FIRST, TVI_LAST) or
// the handle of an item (HandleOf).

#include "platform/core/CObArray.h"
#include "platform/core/CString.h"
#include "toolkit/TreeViewDefs.h"

#include <cstdint>
#include <memory>

class CVTTIArray;

class CVTTreeItem : public CObject {
    DECLARE_DYNCREATE(CVTTreeItem)
public:
    CVTTreeItem();
    // Takes `children` (may be null); with `sort` they are sorted at once.
    // The children's parent becomes this item.
    CVTTreeItem(CVTTreeItem* parent, CVTTIArray* children, const char* name, std::int32_t value1,
                std::int32_t value2, BOOL sort);
    ~CVTTreeItem() override;
    CVTTreeItem(const CVTTreeItem&) = delete;
    CVTTreeItem& operator=(const CVTTreeItem&) = delete;

    // The handle an item is named by as a position.
    static HTREEITEM HandleOf(CVTTreeItem* item) { return reinterpret_cast<HTREEITEM>(item); }

    virtual BOOL HasChildren() const;
    // The child at `index` (and the cursor moves there); null outside.
    virtual CVTTreeItem* GetChildAt(int index);
    // Moves this item's cursor on by one and returns that child of `item`'s
    // parent; past the last child the cursor goes back to 0 and the result
    // is null.
    virtual CVTTreeItem* GetNextOf(CVTTreeItem* item);
    // With `previous` and children: the child before the cursor.
    virtual CVTTreeItem* GetPrevChild(BOOL previous);
    // The children array when it is not empty, else null.
    virtual CVTTIArray* GetChildren() const;
    // Sorts the children by name, case-insensitively (see the .cpp).
    virtual void SortChildren();
    // Replaces the children (the old ones are deleted) and sorts them.
    virtual void SetChildren(CVTTIArray* children);
    // Takes `item` as a child: TVI_FIRST puts it first, TVI_LAST, null or a
    // handle that names no child append it, the handle of a child puts it
    // behind that child. Returns its index.
    virtual int InsertChild(CVTTreeItem* item, HTREEITEM position);
    virtual void DeleteChildren();
    // Deletes the child; FALSE when it is not one.
    virtual BOOL RemoveChild(CVTTreeItem* item);
    // Clears the mark of this item and of each child.
    virtual void ClearMarks();

    // Every child and, after each child that has children, its descendants,
    // depth first; a new array that does not own them. Null without children.
    CObArray* CopyDescendants() const;

    const CString& GetName() const;
    CVTTreeItem* GetParent() const { return m_parent; }
    void SetParent(CVTTreeItem* parent) { m_parent = parent; }
    int GetCursor() const { return m_cursor; }
    BOOL m_mark = FALSE;
    BOOL m_collapsed = FALSE;
    std::int32_t m_value1 = 0;
    std::int32_t m_value2 = 0;

private:
    void AdoptChildren();
    void AppendDescendants(CObArray& out) const;

    std::unique_ptr<CVTTIArray> m_children;
    int m_cursor = -1;
    CVTTreeItem* m_parent = nullptr;
    std::unique_ptr<CString> m_name;
};

class CVTTIArray : public CObArray {
    DECLARE_DYNCREATE(CVTTIArray)
public:
    CVTTIArray() = default;
    ~CVTTIArray() override;
    CVTTIArray(const CVTTIArray&) = delete;
    CVTTIArray& operator=(const CVTTIArray&) = delete;

    // The items plus, for each expanded item with children, those shown
    // below it.
    int CountShown() const;
    int IndexOf(const CVTTreeItem* item) const;
    CVTTreeItem* GetItem(int index) const;
    // The item's second value; 0 when there is no item at `index`.
    std::int32_t GetValue2(int index) const;
    CVTTreeItem* GetNext(const CVTTreeItem* item) const;
    CVTTreeItem* GetPrev(const CVTTreeItem* item) const;
    // Appends for TVI_LAST or null, else puts the item behind the item
    // `position` names; -1 (nothing taken) when that is not here.
    int InsertAfter(CVTTreeItem* item, HTREEITEM position);
    // Before the first name that compares greater, ignoring case.
    int InsertSorted(CVTTreeItem* item);
    // Deletes the item when it is here (its index), else asks each expanded
    // item with children; -1 when it is nowhere.
    int RemoveItem(CVTTreeItem* item);
    // Deletes every item, last first.
    void DeleteAll();
    // The first item whose name holds `text` after its first character.
    int FindContaining(const char* text) const;
    // The first item whose name equals `text`, ignoring case.
    int FindName(const char* text) const;
};
