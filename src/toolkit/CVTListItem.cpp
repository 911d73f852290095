/*
 * Copies nodes without handle, parent, expanded flag or children, and creates a child list on
 * first use.
 */
#include "toolkit/CVTListItem.h"

CVTListItem::CVTListItem(const CVTListItem& other)
    : m_text(other.m_text), m_image(other.m_image), m_data(other.m_data), m_state(other.m_state),
      m_level(other.m_level)
{
}

std::list<CVTListItem>& CVTListItem::Children()
{
    if (!m_children)
        m_children.emplace();
    return *m_children;
}
