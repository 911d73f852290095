#pragma once
// CHitList: the owning array of hits a reference carries, with its own
// cursor. Pointers it returns stay valid until the list changes.

#include "content/chit.h"
#include "platform/core/CObject.h"

#include <vector>

class CHitList : public CObject {
    DECLARE_DYNAMIC(CHitList)
public:
    CHitList() = default;
    CHitList(const CHitList&) = default;
    CHitList& operator=(const CHitList&) = default;

    // Resizes the array (new hits are empty). The growth step is accepted
    // for the framework's calls; the storage grows geometrically whatever it is.
    void SetSize(int count, int growBy = -1);
    int GetCount() const { return static_cast<int>(m_hits.size()); }
    int GetHitCount() const { return GetCount(); }
    void Add(const CHit& hit) { m_hits.push_back(hit); }

    // Cursor := 0, then as GetNext.
    CHit* GetFirst();
    // The hit at the cursor, the cursor moving on; none at the end.
    CHit* GetNext();
    // None when the index (taken as unsigned) is not below the count.
    CHit* GetAt(int index);
    const CHit* GetAt(int index) const;

    // The other list becomes an exact copy of this one; nothing when none.
    void CopyTo(CHitList* other) const;
    void RemoveAll() { m_hits.clear(); }

private:
    std::vector<CHit> m_hits;
    int m_cursor = 0;
};
