/*
 * Keeps a tree of items in nested lists, a map from handle values to those items, and a flat run
 * of lines in the line store that mirrors the expanded part of the tree. Inserting and deleting
 * patch the lines in place, while expanding or collapsing an item with a child list rebuilds them
 * through RefillList. The line arithmetic relies on depth-first order and on each item's level, so
 * tree, map and lines have to change together. m_refilling is set around these line changes and
 * makes a RefillList call that arrives meanwhile return at once.
 */
#include "toolkit/TreeListModel.h"

#include "platform/core/CodePage.h"

#include <algorithm>
#include <iterator>

namespace {

// Sets a flag for the length of a scope.
class FlagScope {
public:
    // The end of a scope clears the flag instead of restoring its earlier value, so two scopes on
    // one flag must not nest.
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

// Compares addresses, not contents, so items with equal texts stay distinct. An item from another
// parent's list gives end().
std::list<CVTListItem>::iterator PositionOf(std::list<CVTListItem>& children, const CVTListItem* item)
{
    return std::find_if(children.begin(), children.end(), [item](const CVTListItem& c) { return &c == item; });
}

} // namespace

TreeListModel::TreeListModel(TreeLineStore& lines) : m_lines(lines)
{
    // Level -1 makes top-level items level 0. The root has to be expanded, or no item would count
    // as shown.
    m_root.m_level = -1;
    m_root.m_handle = kRootHandle;
    m_root.m_expanded = true;
}

HTREEITEM TreeListModel::NewHandle()
{
    return MakeTreeHandle(m_nextHandle++);
}

CVTListItem* TreeListModel::FindItem(HTREEITEM handle)
{
    // The root is not in m_items, so its handle is answered here.
    if (handle == kRootHandle)
        return &m_root;
    const auto found = m_items.find(TreeHandleValue(handle));
    return found == m_items.end() ? nullptr : found->second;
}

bool TreeListModel::IsShown(const CVTListItem& item)
{
    // The walk starts at the parent, because an item's own expanded flag affects only its
    // descendants' lines.
    for (const CVTListItem* a = item.m_parent; a; a = a->m_parent)
        if (!a->m_expanded)
            return false;
    return true;
}

HTREEITEM TreeListModel::InsertItem(const TV_INSERTSTRUCT* insert)
{
    if (!insert)
        return nullptr;
    CVTListItem* parent =
        insert->hParent == nullptr || insert->hParent == TVI_ROOT ? &m_root : FindItem(insert->hParent);
    if (!parent)
        return nullptr;

    CVTListItem item;
    const TV_ITEM& source = insert->item;
    if ((source.mask & TVIF_TEXT) && source.pszText)
        item.m_text = source.pszText;
    if (source.mask & TVIF_IMAGE)
        item.m_image = source.iImage;
    if (source.mask & TVIF_PARAM)
        item.m_data = static_cast<DWORD>(source.lParam);
    // Only the bits named in stateMask are taken: state 0x12 with mask 0x10 stores 0x10.
    if (source.mask & TVIF_STATE)
        item.m_state = source.state & source.stateMask;
    item.m_level = parent->m_level + 1;

    std::list<CVTListItem>& children = parent->Children();
    auto where = children.end();
    const HTREEITEM after = insert->hInsertAfter;
    if (after == TVI_FIRST) {
        where = children.begin();
    } else if (after == TVI_SORT) {
        where = std::find_if(children.begin(), children.end(),
                             [&](const CVTListItem& c) { return c.m_text.CompareNoCase(item.m_text) > 0; });
    } else if (after != TVI_LAST && after != nullptr) {
        // A handle that is not a child of this parent appends.
        const CVTListItem* previous = FindItem(after);
        const auto at = previous ? PositionOf(children, previous) : children.end();
        where = at == children.end() ? at : std::next(at);
    }
    // List nodes do not move when others are added or removed, so the map and the children's
    // m_parent can hold plain pointers to them. Parent and handle are set on the stored copy, not
    // on the local item.
    CVTListItem& placed = *children.emplace(where, item);
    placed.m_parent = parent;
    placed.m_handle = NewHandle();
    m_items[TreeHandleValue(placed.m_handle)] = &placed;

    // Under a collapsed or hidden parent the item gets no line now; a later rebuild adds it once
    // its ancestors are expanded.
    if (parent->m_expanded && IsShown(*parent)) {
        FlagScope refilling(m_refilling);
        m_lines.InsertLine(LineForNewItem(placed), placed.m_handle);
    }
    return placed.m_handle;
}

int TreeListModel::LineForNewItem(CVTListItem& item)
{
    std::list<CVTListItem>& siblings = item.m_parent->Children();
    const auto at = PositionOf(siblings, &item);
    if (at != siblings.begin()) {
        const int previousLine = LineOf(std::prev(at)->m_handle);
        if (previousLine >= 0)
            return LastLineOfBlock(previousLine) + 1;
    }
    if (item.m_parent == &m_root)
        return 0;
    const int parentLine = LineOf(item.m_parent->m_handle);
    return parentLine < 0 ? m_lines.GetLineCount() : parentLine + 1;
}

int TreeListModel::LastLineOfBlock(int line)
{
    const CVTListItem* head = FindItem(m_lines.GetLineItem(line));
    const int count = m_lines.GetLineCount();
    int last = line;
    while (last + 1 < count) {
        const CVTListItem* next = FindItem(m_lines.GetLineItem(last + 1));
        if (!next || !head || next->m_level <= head->m_level)
            break;
        ++last;
    }
    return last;
}

int TreeListModel::AddString(const char* text, bool sorted)
{
    TV_INSERTSTRUCT insert;
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = sorted ? TVI_SORT : TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPSTR>(text ? text : "");
    return LineOf(InsertItem(&insert));
}

// Drops the map entries of the whole subtree but frees no item. This has to come before the list
// node is erased, or handles would lead to destroyed items.
void TreeListModel::Forget(CVTListItem& item)
{
    if (item.HasChildList())
        for (CVTListItem& child : item.Children())
            Forget(child);
    m_items.erase(TreeHandleValue(item.m_handle));
}

BOOL TreeListModel::DeleteItem(HTREEITEM handle)
{
    // The root and unknown handles have no parent and stop here. A top-level item yields the
    // root's handle, which is not null, and passes.
    if (!GetNextItem(handle, TVGN_PARENT))
        return FALSE;
    CVTListItem* item = FindItem(handle);
    CVTListItem* parent = item->m_parent;
    {
        FlagScope refilling(m_refilling);
        const int line = LineOf(handle);
        // Lines go from the bottom up so that the numbers still to be deleted do not shift. The
        // items must still be in the map, since LastLineOfBlock looks up their levels.
        if (line >= 0)
            for (int last = LastLineOfBlock(line); last >= line; --last)
                m_lines.DeleteLine(last);
    }
    Forget(*item);
    std::list<CVTListItem>& siblings = parent->Children();
    siblings.erase(PositionOf(siblings, item));
    return TRUE;
}

void TreeListModel::DeleteAllItems()
{
    m_lines.SetLineRedraw(false);
    {
        FlagScope refilling(m_refilling);
        m_lines.DeleteAllLines();
    }
    if (m_root.HasChildList())
        m_root.Children().clear();
    // The handle counter is not reset, so handles from before the clearing stay unknown.
    m_items.clear();
    m_lines.SetLineRedraw(true);
}

BOOL TreeListModel::Expand(HTREEITEM handle, UINT code)
{
    CVTListItem* item = FindItem(handle);
    if (!item || code < TVE_COLLAPSE || code > TVE_TOGGLE)
        return FALSE;
    const bool expanded = code == TVE_EXPAND || (code == TVE_TOGGLE && !item->m_expanded);
    // Asking for the state the item already has succeeds without a rebuild.
    if (expanded != item->m_expanded) {
        item->m_expanded = expanded;
        if (item->HasChildList())
            RefillList();
    }
    return TRUE;
}

void TreeListModel::AppendLines(CVTListItem& item)
{
    if (!item.m_expanded || !item.HasChildList())
        return;
    for (CVTListItem& child : item.Children()) {
        m_lines.InsertLine(m_lines.GetLineCount(), child.m_handle);
        AppendLines(child);
    }
}

void TreeListModel::RefillList()
{
    if (m_refilling)
        return;
    FlagScope refilling(m_refilling);
    const int top = m_lines.GetTopLine();
    const int selected = m_lines.GetSelectedLine();
    m_lines.SetLineRedraw(false);
    m_lines.DeleteAllLines();
    AppendLines(m_root);
    m_lines.SetTopLine(top);
    m_lines.SelectLine(selected);
    m_lines.SetLineRedraw(true);
}

HTREEITEM TreeListModel::GetNextItem(HTREEITEM handle, UINT code)
{
    CVTListItem* item = code == TVGN_ROOT ? &m_root : FindItem(handle);
    if (!item)
        return nullptr;
    if (code == TVGN_CHILD || code == TVGN_ROOT)
        return item->HasChildList() && !item->Children().empty() ? item->Children().front().m_handle : nullptr;
    // A climb by parents passes through the root's handle and then ends with null.
    if (code == TVGN_PARENT)
        return item->m_parent ? item->m_parent->m_handle : nullptr;
    if (!item->m_parent || (code != TVGN_NEXT && code != TVGN_PREVIOUS))
        return nullptr;
    std::list<CVTListItem>& siblings = item->m_parent->Children();
    const auto at = PositionOf(siblings, item);
    if (code == TVGN_NEXT)
        return std::next(at) == siblings.end() ? nullptr : std::next(at)->m_handle;
    return at == siblings.begin() ? nullptr : std::prev(at)->m_handle;
}

// Searches line by line, so the cost grows with the list. Hidden items and unknown handles both
// give -1.
int TreeListModel::LineOf(HTREEITEM handle)
{
    if (!handle)
        return -1;
    const int count = m_lines.GetLineCount();
    for (int line = 0; line < count; ++line)
        if (m_lines.GetLineItem(line) == handle)
            return line;
    return -1;
}

HTREEITEM TreeListModel::GetItemAt(int line)
{
    if (line < 0 || line >= m_lines.GetLineCount())
        return nullptr;
    return m_lines.GetLineItem(line);
}

BOOL TreeListModel::NoteSelectedLineDrawn(int line)
{
    if (line == m_selectionIndex)
        return FALSE;
    m_selectionIndex = line;
    return TRUE;
}

std::optional<NM_TREEVIEW> TreeListModel::MakeNotification(UINT code, POINT point, HWND from, UINT_PTR id,
                                                           bool toggle)
{
    const HTREEITEM handle = GetSelectedItem();
    if (!handle)
        return std::nullopt;
    // Toggling leaves the lines above the item and its own line in place, so the handle read
    // beforehand still matches the selected line.
    if (code == NM_DBLCLK && toggle)
        Expand(handle, TVE_TOGGLE);
    const CVTListItem* item = FindItem(handle);
    if (!item)
        return std::nullopt;
    NM_TREEVIEW record;
    record.hdr.hwndFrom = from;
    record.hdr.idFrom = id;
    record.hdr.code = code;
    record.action = 0;
    record.itemNew.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    record.itemNew.hItem = handle;
    record.itemNew.state = item->m_state | TVIS_SELECTED;
    record.itemNew.lParam = static_cast<LPARAM>(item->m_data);
    // Both halves describe the same item; the record carries nothing about an earlier selection.
    record.itemOld = record.itemNew;
    record.ptDrag = point;
    return record;
}

int TreeListModel::FindLineByInitial(int line, char letter)
{
    const int count = GetItemCount();
    const auto wanted = codepage::ToUpper(static_cast<unsigned char>(letter));
    for (int n = 1; n <= count; ++n) {
        const int at = ((line + n) % count + count) % count;
        const CVTListItem* item = FindItem(GetItemAt(at));
        if (!item)
            continue;
        CString text = item->m_text;
        text.TrimLeft(' ');
        if (!text.IsEmpty() && codepage::ToUpper(static_cast<unsigned char>(text[0])) == wanted)
            return at;
    }
    return -1;
}
