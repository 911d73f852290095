/*
 * Puts the two ends of a selection in text order, whichever way it was made, and tests ranges
 * against the result. Ends in different sections are compared by section alone; word bounds are
 * compared only when both share one section.
 */
#include "article/rules/ArticleSelection.h"

#include <algorithm>

int ArticleSelection::GetFirstSection() const
{
    return std::min(anchor.section, moving.section);
}

int ArticleSelection::GetLastSection() const
{
    return std::max(anchor.section, moving.section);
}

DWORD ArticleSelection::GetStartOffset() const
{
    if (anchor.section == moving.section)
        return std::min(anchor.wordStart, moving.wordStart);
    return anchor.section < moving.section ? anchor.wordStart : moving.wordStart;
}

DWORD ArticleSelection::GetEndOffset() const
{
    if (anchor.section == moving.section)
        return std::max(anchor.wordEnd, moving.wordEnd);
    return anchor.section > moving.section ? anchor.wordEnd : moving.wordEnd;
}

bool ArticleSelection::IsSelected(int s, DWORD offset, DWORD count) const
{
    // Exists comes first because an unset end has section -1, which would pass as the first
    // section.
    if (!Exists() || s < GetFirstSection() || s > GetLastSection())
        return false;
    // With start offset 10, offset 5 and count 5 still touch, as 10 < 10 fails.
    if (s == GetFirstSection() && offset + count < GetStartOffset())
        return false;
    return !(s == GetLastSection() && GetEndOffset() < offset);
}
