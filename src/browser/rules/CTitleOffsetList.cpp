/*
 * Collects title and offset pairs as they come; Sort must follow the last Add before title order
 * holds.
 */
#include "browser/rules/CTitleOffsetList.h"

#include <algorithm>

void CTitleOffsetList::Add(const CString& title, LONG offset) { m_entries.push_back({title, offset}); }

void CTitleOffsetList::Sort()
{
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.title.CompareNoCase(b.title) < 0; });
}
