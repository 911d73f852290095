#pragma once
// SearchTabModel: the search tab's rules without its window. The tab is in
// Topic Search or Word Search; each mode remembers the query and the scope
// its stored results (the window's) were found for, so that
// pressing Search again with the same query (in any case) and the same
// scope shows the stored results without a new search; a search whose
// word list or spell check was cancelled runs again. The mode switch
// cuts the remembered query of the mode left before its first operator
// word and carries it into the other mode's entry and search, unless it
// holds a wildcard. A media mask other than kNoFilterMask turns the filters
// on. The model also answers the caption, the notice and the FILTERS label
// that go with the state.

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "search/rules/MediaFilterState.h"

#include <array>

// The values are those of the tab's base class.
enum class SearchTabMode { topic = 0, words = 1 };

// What a press of Search does with the query the entry gives.
enum class SearchStep {
    nothing,    // no query
    emptyList,  // the carried query holds a wildcard: the list is emptied
    showStored, // the mode's stored results are shown again
    searchNew,  // the query is spell checked and searched, then shown
};

struct SearchPlan {
    SearchStep step = SearchStep::nothing;
    CString query; // the query searched for (searchNew) or shown again (showStored)
};

// What the tab shows when nothing is found.
struct SearchNotice {
    const char* text;
    const char* caption;
};

// What follows the filter popup's OK.
struct MaskChange {
    bool labelChanged = false; // FILTERS ON / OFF is to be drawn again
    bool searchAgain = false;  // the same mask: the search runs again
};

// What the window does when the mode switches.
struct ModeSwitch {
    SearchTabMode mode;
    const char* caption;
    bool emptiesLowerWordBoxes; // going to Topic Search empties word boxes 2 and 3
};

// The drop-down choices of Word Search: the two connectors and the FIND
// WITHIN choice.
enum class SearchChoice { firstConnector, secondConnector, findWithin };

// What a press on one of them does to the others.
struct ChoicePress {
    std::array<bool, 3> closes{}; // by SearchChoice: its open list closes
    bool checksFindWithin = false; // the FIND WITHIN option is checked, WORDS unchecked
};

// A press on a choice closes the others; the FIND WITHIN choice also
// checks its option.
ChoicePress PressChoice(SearchChoice pressed);

class SearchTabModel {
public:
    // The FIND WITHIN choices, top to bottom, and the WORDS option.
    static constexpr int kWordsScope = 1;
    static constexpr int kFirstScope = 2;

    SearchTabMode Mode() const { return m_mode; }
    bool InWordSearch() const { return m_mode == SearchTabMode::words; }
    const CString& RememberedQuery(SearchTabMode mode) const { return m_queries[Index(mode)]; }
    int Scope() const { return m_scope; }
    DWORD Mask() const { return m_mask; }
    bool FiltersOn() const { return m_filtersOn; }
    // The mask the mode's stored results are shown through.
    DWORD ShownMask() const { return m_filtersOn ? m_mask : kNoFilterMask; }

    // The scope of Word Search: 1 with the WORDS option, else 2 sentence,
    // 3 paragraph, 4 sub-heading and 5 article by the FIND WITHIN choice.
    static int ScopeOf(bool byWords, int findWithinChoice);
    void SetScope(int scope) { m_scope = scope; }

    // What Search does with the query built from the entry; while the
    // mode switches, the query carried from the other mode is used.
    SearchPlan PlanSearch(const CString& built) const;
    // A new search ran: its query and scope belong to the mode's results.
    // The query is remembered even when the user cancelled a choice of the
    // search (a word list or the spell check), but then the (empty) results
    // belong to no scope, so the same query searches and offers its choice
    // again.
    void Searched(const CString& query, bool cancelled = false);

    // The mode switch: flips the mode and cuts the query of the mode left.
    // Until EndSwitch, PlanSearch uses that query.
    ModeSwitch BeginSwitch();
    void EndSwitch() { m_switching = false; }
    // The query that goes into the new mode's entry while switching; empty
    // when there is none or it holds a wildcard.
    CString CarriedQuery() const;

    // Edit Find: both remembered queries are forgotten.
    void Clear();

    // The filter popup's OK with this mask.
    MaskChange ApplyMask(DWORD mask);
    const char* FiltersLabel() const { return m_filtersOn ? "FILTERS ON" : "FILTERS OFF"; }
    static SearchNotice NoticeOf(SearchTabMode mode);

private:
    static std::size_t Index(SearchTabMode mode) { return static_cast<std::size_t>(mode); }
    SearchTabMode Other() const { return InWordSearch() ? SearchTabMode::topic : SearchTabMode::words; }

    SearchTabMode m_mode = SearchTabMode::topic;
    std::array<CString, 2> m_queries;
    // The scope each mode's stored results were found within; 0 for none.
    std::array<int, 2> m_searchedScopes{};
    int m_scope = kFirstScope;
    DWORD m_mask = kNoFilterMask;
    bool m_filtersOn = false;
    bool m_switching = false;
};
