#pragma once
// CHiliteList: the highlighter marks of one article, kept by value in order,
// with a read cursor for GetFirst/GetNext. Pointers handed out stay valid
// until the list next changes.

#include "annotationrules/cstrhlt.h"

#include <vector>

class CHiliteList : public CObject {
public:
    CHiliteList() = default;
    CHiliteList(const CHiliteList&) = delete;
    CHiliteList& operator=(const CHiliteList&) = delete;

    int GetCount() const { return static_cast<int>(m_marks.size()); }
    // Resets the cursor and returns the first mark, or null when the list
    // is empty.
    const CStoredHilite* GetFirst();
    // The mark at the cursor, advancing it, or null after the last.
    const CStoredHilite* GetNext();
    // The mark at the index, or null outside 0 to count - 1.
    const CStoredHilite* GetAt(int index) const;

    void AddCopy(const CStoredHilite& mark) { m_marks.push_back(mark); }
    void RemoveAll();
    // Gives the other list a copy of this list's marks, in place of its own.
    void CopyTo(CHiliteList& other) const;

private:
    std::vector<CStoredHilite> m_marks;
    std::size_t m_cursor = 0;
};
