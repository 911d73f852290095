#pragma once
// CReferenceList: the owning list of references that searches, browsers and
// overlays return, with its own cursor, filters that append clones by type
// or category, and a merge without duplicates (equal content numbers).
// A reference belongs to the list from Add until it is popped or removed.
// An iteration with GetFirst/GetNext must not be interleaved with another
// iteration of the same list.

#include "content/cref.h"

#include <deque>
#include <memory>

class CReferenceList : public CObject {
    DECLARE_DYNAMIC(CReferenceList)
public:
    CReferenceList() = default;
    CReferenceList(const CReferenceList&) = delete;
    CReferenceList& operator=(const CReferenceList&) = delete;
    ~CReferenceList() override;

    // Appends at the tail; the list owns the reference from then on.
    virtual void Add(std::unique_ptr<CReference> reference);
    void AddReference(std::unique_ptr<CReference> reference) { Add(std::move(reference)); }
    int GetCount() const { return static_cast<int>(m_items.size()); }

    // Cursor := head; the head reference, the cursor moving on; none when empty.
    CReference* GetFirst();
    CReference* GetFirstReference() { return GetFirst(); }
    // The reference at the cursor, the cursor moving on; none at the end.
    CReference* GetNext();

    // Remove the head reference and hand it to the caller; none when empty.
    std::unique_ptr<CReference> PopFirst();
    std::unique_ptr<CReference> PopFirstReference() { return PopFirst(); }

    // The reference at a zero-based index; none when out of range.
    CReference* GetAt(int index) const;
    CReference* ReferenceAt(int index) const { return GetAt(index); }
    // Removes the reference at the index and hands it to the caller.
    std::unique_ptr<CReference> RemoveAt(int index);
    void DeleteAll();

    // TRUE when some reference of the list names the same topic.
    BOOL Contains(const CReference& reference) const;
    // Appends a clone of every reference to the target; nothing when none.
    void AppendCopiesTo(CReferenceList* target) const;
    // Clones of the references whose category bit is in the mask; returns how
    // many matched.
    int AppendCopiesByCategory(CReferenceList* target, int mask) const;
    // Clones of the references whose type has a bit in the mask (and of the
    // untyped ones when the include-untyped flag is set); returns how many
    // were appended.
    int AppendMatching(CReferenceList* target, int mask) const;
    // As AppendMatching, each run of matches preceded by a clone of the
    // last untyped entry (a heading) before it, each heading at most once;
    // returns the number of typed references that matched.
    int AppendMatchingWithHeadings(CReferenceList* target, int mask) const;
    // Appends clones of all references of the first list, then clones of
    // those of the second that the first does not contain. This list is not
    // emptied first.
    void Merge(const CReferenceList& first, const CReferenceList& second);

    void SetIncludeUntyped(BOOL include) { m_includeUntyped = include; }

private:
    std::deque<std::unique_ptr<CReference>> m_items;
    std::size_t m_cursor = 0;
    BOOL m_includeUntyped = FALSE;
};
