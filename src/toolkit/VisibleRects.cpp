#include "toolkit/VisibleRects.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVirtualVisibleRectArray, CObject)

void CVirtualVisibleRectArray::DeleteAll()
{
    while (!m_lines.empty())
        m_lines.pop_back();
}

void CVirtualVisibleRectArray::DeleteRange(int first, int count)
{
    const int size = GetSize();
    if (first < 0 || first >= size || count <= 0)
        return;
    const int end = std::min(size, first + count);
    m_lines.erase(m_lines.begin() + first, m_lines.begin() + end);
}

void CVirtualVisibleRectArray::ResetKeys()
{
    for (auto& line : m_lines)
        line->index = line->key = 0;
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

BOOL CVirtualVisibleRectArray::HasIndex(int index) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [index](const auto& line) { return line->index == index; });
}
