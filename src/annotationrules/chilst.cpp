/*
 * Walks and copies an article's marks; m_cursor is the index of the next mark to read and equals
 * the count once all are read.
 */
#include "annotationrules/chilst.h"

const CStoredHilite* CHiliteList::GetFirst()
{
    m_cursor = 0;
    return GetNext();
}

const CStoredHilite* CHiliteList::GetNext()
{
    if (m_cursor >= m_marks.size())
        return nullptr;
    return &m_marks[m_cursor++];
}

const CStoredHilite* CHiliteList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return &m_marks[static_cast<std::size_t>(index)];
}

void CHiliteList::RemoveAll()
{
    m_marks.clear();
    m_cursor = 0;
}

void CHiliteList::CopyTo(CHiliteList& other) const
{
    // Copying onto itself would otherwise reset the read cursor.
    if (&other == this)
        return;
    other.m_marks = m_marks;
    other.m_cursor = 0;
}
