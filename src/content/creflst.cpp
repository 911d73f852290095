/*
 * Keeps references in order, owns them, and walks them with a single cursor shared by GetFirst,
 * GetNext and the removals. Add takes ownership, RemoveAt and PopFirst hand it back, and GetAt and
 * the walk lend plain pointers. The Append methods and Merge put clones into the target, so the
 * source keeps its own items. Null is never stored, which lets callers read a null from PopFirst
 * as an empty list.
 */
#include "content/creflst.h"

IMPLEMENT_DYNAMIC(CReferenceList, CObject)

CReferenceList::~CReferenceList() = default;

void CReferenceList::Add(std::unique_ptr<CReference> reference)
{
    if (reference)
        m_items.push_back(std::move(reference));
}

CReference* CReferenceList::GetFirst()
{
    m_cursor = 0;
    return GetNext();
}

CReference* CReferenceList::GetNext()
{
    if (m_cursor >= m_items.size())
        return nullptr;
    return m_items[m_cursor++].get();
}

std::unique_ptr<CReference> CReferenceList::PopFirst()
{
    return RemoveAt(0);
}

CReference* CReferenceList::GetAt(int index) const
{
    // The cast turns a negative index into a very large one, so one comparison covers both ends.
    return static_cast<UINT>(index) < m_items.size() ? m_items[static_cast<UINT>(index)].get() : nullptr;
}

std::unique_ptr<CReference> CReferenceList::RemoveAt(int index)
{
    if (static_cast<UINT>(index) >= m_items.size())
        return nullptr;
    auto at = m_items.begin() + index;
    std::unique_ptr<CReference> reference = std::move(*at);
    m_items.erase(at);
    // Keeps the walk on the same next item. With the cursor at 3, removing index 1 moves it to 2,
    // where the item from 3 now lies.
    if (m_cursor > static_cast<std::size_t>(index))
        --m_cursor;
    return reference;
}

void CReferenceList::DeleteAll()
{
    m_items.clear();
    m_cursor = 0;
}

BOOL CReferenceList::Contains(const CReference& reference) const
{
    for (const auto& item : m_items) {
        if (item->IsSameTopic(reference))
            return TRUE;
    }
    return FALSE;
}

void CReferenceList::AppendCopiesTo(CReferenceList* target) const
{
    if (!target)
        return;
    // By index over the count at the start: the target may be this list.
    for (std::size_t i = 0, count = m_items.size(); i < count; ++i)
        target->Add(m_items[i]->Clone());
}

int CReferenceList::AppendCopiesByCategory(CReferenceList* target, int mask) const
{
    int matched = 0;
    // The count is fixed before the loop, so clones added to this same list are not visited.
    for (std::size_t i = 0, count = m_items.size(); i < count; ++i) {
        const CReference* item = m_items[i].get();
        if ((item->GetCategory() & mask) == 0)
            continue;
        ++matched;
        if (target)
            target->Add(item->Clone());
    }
    return matched;
}

int CReferenceList::AppendMatching(CReferenceList* target, int mask) const
{
    // Counts clones made, so the result is 0 without a target, unlike the other two filters, which
    // count matches.
    int appended = 0;
    for (std::size_t i = 0, count = m_items.size(); i < count; ++i) {
        const CReference* item = m_items[i].get();
        const int type = item->GetType();
        if ((type & mask) == 0 && !(type == 0 && m_includeUntyped))
            continue;
        if (target) {
            target->Add(item->Clone());
            ++appended;
        }
    }
    return appended;
}

int CReferenceList::AppendMatchingWithHeadings(CReferenceList* target, int mask) const
{
    int matched = 0;
    const CReference* heading = nullptr;
    for (std::size_t i = 0, count = m_items.size(); i < count; ++i) {
        const CReference* item = m_items[i].get();
        const int type = item->GetType();
        if (type == 0) {
            // A later heading replaces an unused one, so a heading with no match under it is left
            // out.
            heading = item;
            continue;
        }
        if ((type & mask) == 0)
            continue;
        if (target) {
            if (heading)
                target->Add(heading->Clone());
            target->Add(item->Clone());
        }
        // Each heading is written once, before its first match. Headings H1, H2, H3 in the order
        // H1 A B H2 H3 C, with A, B and C matching, give H1 A B H3 C and a result of 3.
        heading = nullptr;
        ++matched;
    }
    return matched;
}

void CReferenceList::Merge(const CReferenceList& first, const CReferenceList& second)
{
    // Built apart and moved in at the end: either list may be this one.
    CReferenceList merged;
    first.AppendCopiesTo(&merged);
    for (const auto& item : second.m_items) {
        // Only the first list is checked, so repeats within the second stay: topics 1, 2 merged
        // with 2, 3, 3 give 1, 2, 3, 3.
        if (!first.Contains(*item))
            merged.Add(item->Clone());
    }
    // Appends without clearing, so items already in this list stay in front.
    for (auto& item : merged.m_items)
        m_items.push_back(std::move(item));
}
