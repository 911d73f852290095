/*
 * Looks up the shown lines by point or by key, scanning from the first; the pointers returned stay
 * owned by the array and must not be used after DeleteAll.
 */
#include "toolkit/VisibleRects.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVirtualVisibleRectArray, CObject)

void CVirtualVisibleRectArray::DeleteAll()
{
    while (!m_lines.empty())
        m_lines.pop_back();
}

CVisibleItemRect* CVirtualVisibleRectArray::FindAt(CPoint point) const
{
    for (const auto& line : m_lines)
        if (line->rect.PtInRect(point))
            return line.get();
    return nullptr;
}

CVisibleItemRect* CVirtualVisibleRectArray::FindKey(int key) const
{
    for (const auto& line : m_lines)
        if (line->key == key)
            return line.get();
    return nullptr;
}
