#pragma once
// CVTListItem: one node of the tree a tree list shows. It owns its
// children, which exist as a list from the first insertion under it (an
// emptied list still counts: the item "has children").

#include "platform/core/CString.h"
#include "toolkit/TreeViewDefs.h"

#include <list>
#include <optional>

class CVTListItem {
public:
    CVTListItem() = default;
    virtual ~CVTListItem() = default;
    // A copy takes text, image, data, state and level, but no children.
    CVTListItem(const CVTListItem& other);
    CVTListItem& operator=(const CVTListItem&) = delete;

    bool HasChildList() const { return m_children.has_value(); }
    std::list<CVTListItem>& Children();

    CString m_text;
    int m_image = 0;   // icon resource id; 0 none
    DWORD m_data = 0;  // the caller's item data
    UINT m_state = 0;  // tree-view state bits; TVIS_BOLD changes the drawing
    int m_level = -1;  // -1 for the root, 0 for top-level items
    HTREEITEM m_handle = nullptr;
    bool m_expanded = false;
    CVTListItem* m_parent = nullptr; // null for the root

private:
    std::optional<std::list<CVTListItem>> m_children;
};
