/*
 * Hands out item indexes for one random set: while Wanted holds and GaveUp does not, the caller
 * draws an index, tries it and accepts it if it worked.
 */
#include "browser/rules/ZozuZavadavRandomDraw.h"

#include <algorithm>

ZozuZavadavRandomDraw::ZozuZavadavRandomDraw(int count, int places) : m_count(count), m_places(places) {}

bool ZozuZavadavRandomDraw::Wanted() const { return Filled() < m_places && Filled() < m_count; }

int ZozuZavadavRandomDraw::Draw(std::mt19937& random)
{
    ++m_attempts;
    // Without an Accept in between, the same index comes back.
    if (m_count <= m_places)
        return Filled();
    // While Wanted holds, fewer indexes are chosen than there are items, so the loop finds a free
    // one.
    std::uniform_int_distribution<int> pick(0, m_count - 1);
    int index = 0;
    do
        index = pick(random);
    while (std::find(m_chosen.begin(), m_chosen.end(), index) != m_chosen.end());
    return index;
}

namespace zozu {

CString RandomThumbnailTitle(const CString& title)
{
    if (title.IsEmpty())
        return title;
    const char last = title[title.GetLength() - 1];
    // "Beta \n" loses the line end but keeps the blank.
    if (last == '\n' || last == ' ' || last == '\r' || last == '\t')
        return title.Left(title.GetLength() - 1);
    return title;
}

} // namespace zozu
