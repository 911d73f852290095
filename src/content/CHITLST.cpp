/*
 * Walks and copies an array of hits: a loop calls GetFirst, then GetNext until null, both going
 * through the bounds check in GetAt.
 */
#include "content/CHITLST.h"

IMPLEMENT_DYNAMIC(CHitList, CObject)

void CHitList::SetSize(int count, int growBy)
{
    m_hits.resize(static_cast<std::size_t>(count > 0 ? count : 0));
}

CHit* CHitList::GetFirst()
{
    m_cursor = 0;
    return GetNext();
}

CHit* CHitList::GetNext()
{
    CHit* hit = GetAt(m_cursor);
    if (hit)
        ++m_cursor;
    return hit;
}

CHit* CHitList::GetAt(int index)
{
    // A negative index becomes a huge unsigned number, so -1 fails the same test as an index past
    // the end.
    return static_cast<UINT>(index) < m_hits.size() ? &m_hits[static_cast<UINT>(index)] : nullptr;
}

const CHit* CHitList::GetAt(int index) const
{
    return static_cast<UINT>(index) < m_hits.size() ? &m_hits[static_cast<UINT>(index)] : nullptr;
}

void CHitList::CopyTo(CHitList* other) const
{
    if (other && other != this)
        other->m_hits = m_hits;
}
