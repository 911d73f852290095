/*
 * Decides whether a press of Search runs a new search, shows stored results or empties the list,
 * and tracks mode, scope and mask for that. The window asks PlanSearch, and reports a search that
 * ran through Searched, which files the query under the current mode. A mode switch is bracketed
 * by BeginSwitch and EndSwitch; in between, the other mode's query replaces the entry's.
 */
#include "search/rules/SearchTabModel.h"

#include "search/rules/SearchQueryText.h"

#include <algorithm>

namespace {

constexpr int kFindWithinChoices = 4;

} // namespace

ChoicePress PressChoice(SearchChoice pressed)
{
    ChoicePress press;
    press.closes.fill(true);
    press.closes[static_cast<std::size_t>(pressed)] = false;
    press.checksFindWithin = pressed == SearchChoice::findWithin;
    return press;
}

int SearchTabModel::ScopeOf(bool byWords, int findWithinChoice)
{
    if (byWords)
        return kWordsScope;
    // Choices 0 to 3 give scopes 2 to 5; a value outside is pulled to the nearest end, so -1 gives
    // 2.
    return kFirstScope + std::clamp(findWithinChoice, 0, kFindWithinChoices - 1);
}

SearchPlan SearchTabModel::PlanSearch(const CString& built) const
{
    CString query = built;
    if (m_switching) {
        query = m_queries[Index(Other())];
        if (HoldsWildcard(query.str()))
            return {SearchStep::emptyList, CString()};
    }
    if (query.IsEmpty())
        return {SearchStep::nothing, CString()};
    const std::size_t mode = Index(m_mode);
    if (m_scope != m_searchedScopes[mode] || query.CompareNoCase(m_queries[mode]) != 0)
        return {SearchStep::searchNew, query};
    return {SearchStep::showStored, query};
}

void SearchTabModel::Searched(const CString& query, bool cancelled)
{
    const std::size_t mode = Index(m_mode);
    m_queries[mode] = query;
    // Scope 0 equals none of the values ScopeOf gives, so PlanSearch does not take a cancelled
    // search's results for stored ones.
    m_searchedScopes[mode] = cancelled ? 0 : m_scope;
}

ModeSwitch SearchTabModel::BeginSwitch()
{
    m_switching = true;
    // The cut must come before the mode flips, while m_mode still names the mode being left.
    // Afterwards Other() names it, and there PlanSearch and CarriedQuery find the query.
    CString& left = m_queries[Index(m_mode)];
    left = CString(CutAtOperator(left.str()).c_str());
    m_mode = Other();
    const bool words = InWordSearch();
    return {m_mode, words ? "WORD SEARCH" : "Topic Search", !words};
}

CString SearchTabModel::CarriedQuery() const
{
    if (!m_switching)
        return CString();
    const CString& carried = m_queries[Index(Other())];
    if (carried.IsEmpty() || HoldsWildcard(carried.str()))
        return CString();
    return carried;
}

void SearchTabModel::Clear()
{
    // The searched scopes can stay: an empty remembered query equals no query that gets as far as
    // the comparison in PlanSearch.
    for (CString& query : m_queries)
        query.Empty();
}

MaskChange SearchTabModel::ApplyMask(DWORD mask)
{
    MaskChange change;
    const bool on = mask != kNoFilterMask;
    change.labelChanged = on != m_filtersOn;
    m_filtersOn = on;
    // Compared before m_mask is overwritten; afterwards the two would always be equal.
    change.searchAgain = mask == m_mask;
    m_mask = mask;
    return change;
}

SearchNotice SearchTabModel::NoticeOf(SearchTabMode mode)
{
    if (mode == SearchTabMode::words)
        return {"No Matches Found.", "WORD SEARCH"};
    return {"No Topics Found.", "TOPIC SEARCH"};
}
