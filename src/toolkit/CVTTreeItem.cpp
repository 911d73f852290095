/*
 * Builds and walks a tree whose ownership runs downwards: deleting an item destroys its child
 * array, whose destructor deletes the items in it, and so on to the leaves. Items therefore must
 * be created with new and sit in one owning array at a time. InsertChild, SetChildren and the
 * constructor keep the children's parent links in step, while the array's own insertion methods
 * leave them to the caller. Each item also keeps an index cursor that GetChildAt, GetNextOf and
 * GetPrevChild share.
 */
#include "toolkit/CVTTreeItem.h"

#include <vector>

IMPLEMENT_DYNCREATE(CVTTreeItem, CObject)
IMPLEMENT_DYNCREATE(CVTTIArray, CObArray)

namespace {

// Whether a child named `name` goes before the placed name `placed`: the
// placed name compares greater over the length of `name`, or starts with
// it (a name goes before the longer names it begins).
bool GoesBefore(const CString& name, const CString& placed)
{
    // For "Ab" against "abc", the first two letters match and 2 <= 3, so "Ab" goes first. Equal
    // names also give true, which puts the later one ahead of the earlier.
    const int order = name.CompareNoCase(placed.Left(name.GetLength()));
    return order < 0 || (order == 0 && name.GetLength() <= placed.GetLength());
}

const CString& EmptyName()
{
    static const CString empty;
    return empty;
}

} // namespace

// --- CVTTreeItem ---------------------------------------------------------------

CVTTreeItem::CVTTreeItem() = default;

// Only records `parent`: the new item does not enter that item's child array, which takes an
// InsertChild call.
CVTTreeItem::CVTTreeItem(CVTTreeItem* parent, CVTTIArray* children, const char* name, std::int32_t value1,
                         std::int32_t value2, BOOL sort)
    : m_value1(value1), m_value2(value2), m_children(children), m_parent(parent),
      m_name(std::make_unique<CString>(name ? name : ""))
{
    AdoptChildren();
    if (sort && m_children)
        SortChildren();
}

CVTTreeItem::~CVTTreeItem() = default;

BOOL CVTTreeItem::HasChildren() const
{
    return m_children && !m_children->IsEmpty();
}

CVTTreeItem* CVTTreeItem::GetChildAt(int index)
{
    if (!m_children || index < 0 || index >= m_children->GetSize())
        return nullptr;
    m_cursor = index;
    return m_children->GetItem(index);
}

CVTTreeItem* CVTTreeItem::GetNextOf(CVTTreeItem* item)
{
    // `item` only picks the array; the place comes from this item's own cursor. With two children
    // and the cursor at -1, calls give child 0, child 1, then null with the cursor at 0, so the
    // next call gives child 1.
    CVTTIArray* siblings = item && item->m_parent ? item->m_parent->m_children.get() : nullptr;
    ++m_cursor;
    if (!siblings || m_cursor >= siblings->GetSize()) {
        m_cursor = 0;
        return nullptr;
    }
    return siblings->GetItem(m_cursor);
}

CVTTreeItem* CVTTreeItem::GetPrevChild(BOOL previous)
{
    if (!previous || !HasChildren())
        return nullptr;
    // At the first child this asks for index -1, which gives null and leaves the cursor where it
    // was.
    return GetChildAt(m_cursor - 1);
}

CVTTIArray* CVTTreeItem::GetChildren() const
{
    return HasChildren() ? m_children.get() : nullptr;
}

void CVTTreeItem::SortChildren()
{
    if (!m_children || m_children->GetSize() < 2)
        return;
    std::vector<CVTTreeItem*> placed;
    for (int i = 0; i < m_children->GetSize(); ++i) {
        CVTTreeItem* child = m_children->GetItem(i);
        auto at = placed.begin();
        // Insertion sort into a scratch list: b, a, B becomes a, B, b, so equal names swap their
        // order with each sort.
        while (at != placed.end() && !GoesBefore(child->GetName(), (*at)->GetName()))
            ++at;
        placed.insert(at, child);
    }
    for (int i = 0; i < static_cast<int>(placed.size()); ++i)
        m_children->SetAt(i, placed[static_cast<std::size_t>(i)]);
}

void CVTTreeItem::SetChildren(CVTTIArray* children)
{
    m_children.reset(children);
    m_cursor = -1;
    AdoptChildren();
    SortChildren();
}

int CVTTreeItem::InsertChild(CVTTreeItem* item, HTREEITEM position)
{
    if (!item)
        return -1;
    if (!m_children)
        m_children = std::make_unique<CVTTIArray>();
    item->m_parent = this;
    if (position == TVI_FIRST) {
        m_children->InsertAt(0, item);
        return 0;
    }
    // The handle is only compared as a pointer, never followed, so TVI_LAST or a foreign handle
    // simply gives -1 and appends.
    const int after = m_children->IndexOf(reinterpret_cast<const CVTTreeItem*>(position));
    if (position == TVI_LAST || after < 0)
        return m_children->Add(item);
    m_children->InsertAt(after + 1, item);
    return after + 1;
}

void CVTTreeItem::DeleteChildren()
{
    m_children.reset();
    m_cursor = -1;
}

BOOL CVTTreeItem::RemoveChild(CVTTreeItem* item)
{
    const int index = m_children ? m_children->IndexOf(item) : -1;
    if (index < 0)
        return FALSE;
    m_children->RemoveAt(index);
    delete item;
    return TRUE;
}

void CVTTreeItem::ClearMarks()
{
    m_mark = FALSE;
    if (!m_children)
        return;
    for (int i = 0; i < m_children->GetSize(); ++i)
        m_children->GetItem(i)->m_mark = FALSE;
}

CObArray* CVTTreeItem::CopyDescendants() const
{
    if (!HasChildren())
        return nullptr;
    auto* out = new CObArray;
    AppendDescendants(*out);
    return out;
}

void CVTTreeItem::AppendDescendants(CObArray& out) const
{
    // m_children must exist; both callers test HasChildren first. For A with child A1, followed by
    // B, the order is A, A1, B.
    for (int i = 0; i < m_children->GetSize(); ++i) {
        CVTTreeItem* child = m_children->GetItem(i);
        out.Add(child);
        if (child->HasChildren())
            child->AppendDescendants(out);
    }
}

const CString& CVTTreeItem::GetName() const
{
    return m_name ? *m_name : EmptyName();
}

void CVTTreeItem::AdoptChildren()
{
    if (!m_children)
        return;
    for (int i = 0; i < m_children->GetSize(); ++i)
        m_children->GetItem(i)->m_parent = this;
}

// --- CVTTIArray ----------------------------------------------------------------

CVTTIArray::~CVTTIArray()
{
    DeleteAll();
}

int CVTTIArray::CountShown() const
{
    // Three items, the first expanded over two leaves, give 3 + 2 = 5; below a collapsed item
    // nothing counts, expanded or not.
    int count = GetSize();
    for (int i = 0; i < GetSize(); ++i) {
        const CVTTreeItem* item = GetItem(i);
        if (item->HasChildren() && !item->m_collapsed)
            count += item->GetChildren()->CountShown();
    }
    return count;
}

int CVTTIArray::IndexOf(const CVTTreeItem* item) const
{
    if (!item)
        return -1;
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i) == item)
            return i;
    return -1;
}

CVTTreeItem* CVTTIArray::GetItem(int index) const
{
    return static_cast<CVTTreeItem*>(GetAt(index));
}

std::int32_t CVTTIArray::GetValue2(int index) const
{
    const CVTTreeItem* item = GetItem(index);
    return item ? item->m_value2 : 0;
}

CVTTreeItem* CVTTIArray::GetNext(const CVTTreeItem* item) const
{
    const int index = IndexOf(item);
    return index < 0 ? nullptr : GetItem(index + 1);
}

CVTTreeItem* CVTTIArray::GetPrev(const CVTTreeItem* item) const
{
    const int index = IndexOf(item);
    return index < 0 ? nullptr : GetItem(index - 1);
}

int CVTTIArray::InsertAfter(CVTTreeItem* item, HTREEITEM position)
{
    if (!item)
        return -1;
    if (!position || position == TVI_LAST)
        return Add(item);
    const int after = IndexOf(reinterpret_cast<const CVTTreeItem*>(position));
    // TVI_FIRST is no item's handle, so it ends here too and the caller keeps the item.
    if (after < 0)
        return -1;
    InsertAt(after + 1, item);
    return after + 1;
}

int CVTTIArray::InsertSorted(CVTTreeItem* item)
{
    if (!item)
        return -1;
    for (int i = 0; i < GetSize(); ++i) {
        // Needs an array already in order. Equal names are passed, so b goes into a, B, c at index
        // 2, behind B.
        if (GetItem(i)->GetName().CompareNoCase(item->GetName()) > 0) {
            InsertAt(i, item);
            return i;
        }
    }
    return Add(item);
}

int CVTTIArray::RemoveItem(CVTTreeItem* item)
{
    const int index = IndexOf(item);
    if (index >= 0) {
        RemoveAt(index);
        delete item;
        return index;
    }
    if (!item)
        return -1;
    for (int i = 0; i < GetSize(); ++i) {
        CVTTreeItem* candidate = GetItem(i);
        if (candidate->HasChildren() && !candidate->m_collapsed) {
            // The index returned is the place in the array that held the item, not in this one.
            // Items under collapsed ones are not found.
            const int found = candidate->GetChildren()->RemoveItem(item);
            if (found >= 0)
                return found;
        }
    }
    return -1;
}

void CVTTIArray::DeleteAll()
{
    // Backwards, so that removing one item shifts none of those still to be deleted.
    for (int i = GetSize() - 1; i >= 0; --i) {
        CVTTreeItem* item = GetItem(i);
        RemoveAt(i);
        delete item;
    }
}

int CVTTIArray::FindContaining(const char* text) const
{
    if (!text)
        return -1;
    // The search starts at index 1: in "Item", "tem" is found at 1, but "Item" is not found.
    for (int i = 0; i < GetSize(); ++i)
        if (GetItem(i)->GetName().Find(text, 1) > 0)
            return i;
    return -1;
}

int CVTTIArray::FindName(const char* text) const
{
    if (!text)
        return -1;
    for (int i = 0; i < GetSize(); ++i)
        if (GetItem(i)->GetName().CompareNoCase(text) == 0)
            return i;
    return -1;
}
