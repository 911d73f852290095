// The search tab's modes without a window: when Search runs a new search
// and when it shows the stored results again, what the mode switch cuts,
// carries and shows, the scope of the FIND WITHIN choices and the WORDS
// option, and what the filter popup's mask turns on.

#include "search/rules/SearchTabModel.h"

#include <gtest/gtest.h>

namespace {

// The model after a search for the query at the scope.
SearchTabModel SearchedFor(const char* query, int scope = SearchTabModel::kFirstScope)
{
    SearchTabModel model;
    model.SetScope(scope);
    EXPECT_EQ(model.PlanSearch(query).step, SearchStep::searchNew);
    model.Searched(query);
    return model;
}

TEST(SearchTabModelTest, TheSameQueryAndScopeShowTheStoredResultsAndAnyChangeSearchesAgain)
{
    SearchTabModel model = SearchedFor("France");
    EXPECT_EQ(model.RememberedQuery(SearchTabMode::topic), CString("France"));

    const SearchPlan again = model.PlanSearch("FRANCE");
    EXPECT_EQ(again.step, SearchStep::showStored);
    EXPECT_EQ(model.PlanSearch("Spain").step, SearchStep::searchNew);
    EXPECT_EQ(model.PlanSearch("").step, SearchStep::nothing);

    model.SetScope(SearchTabModel::ScopeOf(false, 1));
    const SearchPlan wider = model.PlanSearch("France");
    EXPECT_EQ(wider.step, SearchStep::searchNew);
    EXPECT_EQ(wider.query, CString("France"));
}

TEST(SearchTabModelTest, AScopeChangedWithoutASearchStillMakesTheNextSearchRunAgain)
{
    // The stored results were found within sentences; the choice moves to
    // paragraphs while the boxes are empty, so nothing is searched, and
    // back to the same words: the stored results belong to another scope.
    SearchTabModel model = SearchedFor("cat", SearchTabModel::ScopeOf(false, 0));
    model.SetScope(SearchTabModel::ScopeOf(false, 1));
    EXPECT_EQ(model.PlanSearch("").step, SearchStep::nothing);
    model.SetScope(SearchTabModel::ScopeOf(false, 1));
    EXPECT_EQ(model.PlanSearch("cat").step, SearchStep::searchNew);
    model.Searched("cat");
    EXPECT_EQ(model.PlanSearch("cat").step, SearchStep::showStored);
}

TEST(SearchTabModelTest, ASearchWhoseChoiceWasCancelledRunsAgainForTheSameQuery)
{
    SearchTabModel model;
    model.BeginSwitch();
    model.EndSwitch();
    ASSERT_TRUE(model.InWordSearch());
    ASSERT_EQ(model.PlanSearch("*ogen").step, SearchStep::searchNew);
    model.Searched("*ogen", true);
    // The query stays for the printout and the mode switch.
    EXPECT_EQ(model.RememberedQuery(SearchTabMode::words), CString("*ogen"));
    EXPECT_EQ(model.PlanSearch("*OGEN").step, SearchStep::searchNew);
    // Searched to its end, it is shown from the stored results again.
    model.Searched("*ogen");
    EXPECT_EQ(model.PlanSearch("*ogen").step, SearchStep::showStored);
}

TEST(SearchTabModelTest, TheScopeComesFromTheWordsOptionOrTheFindWithinChoice)
{
    const struct {
        bool byWords;
        int choice;
        int scope;
    } cases[] = {{true, 2, 1}, {false, 0, 2}, {false, 1, 3}, {false, 2, 4}, {false, 3, 5}, {false, -1, 2}, {false, 9, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(SearchTabModel::ScopeOf(c.byWords, c.choice), c.scope) << c.byWords << " " << c.choice;
}

TEST(SearchTabModelTest, TheSwitchCarriesTheQueryCutBeforeItsFirstOperatorWord)
{
    const struct {
        const char* searched;  // in Word Search
        const char* carried;   // into Topic Search, and searched there
    } cases[] = {
        {"cat near5 dog", "cat"},
        {"andes near5 peru", "andes"},
        {"volcano", "volcano"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.searched);
        SearchTabModel model;
        model.BeginSwitch();
        model.EndSwitch();
        model.Searched(c.searched);

        const ModeSwitch change = model.BeginSwitch();
        EXPECT_EQ(change.mode, SearchTabMode::topic);
        EXPECT_STREQ(change.caption, "Topic Search");
        EXPECT_TRUE(change.emptiesLowerWordBoxes);
        EXPECT_EQ(model.RememberedQuery(SearchTabMode::words), CString(c.carried));
        EXPECT_EQ(model.CarriedQuery(), CString(c.carried));
        // Whatever the entry holds, the carried query is searched.
        const SearchPlan plan = model.PlanSearch("typed earlier");
        EXPECT_EQ(plan.step, SearchStep::searchNew);
        EXPECT_EQ(plan.query, CString(c.carried));
        model.EndSwitch();
        EXPECT_TRUE(model.CarriedQuery().IsEmpty());
        EXPECT_EQ(model.PlanSearch("typed earlier").query, CString("typed earlier"));
    }
}

TEST(SearchTabModelTest, AWildcardQueryIsNotCarriedAndEmptiesTheList)
{
    SearchTabModel model;
    const ModeSwitch toWords = model.BeginSwitch();
    EXPECT_EQ(toWords.mode, SearchTabMode::words);
    EXPECT_STREQ(toWords.caption, "WORD SEARCH");
    EXPECT_FALSE(toWords.emptiesLowerWordBoxes);
    // Nothing searched in Topic Search: nothing carried, nothing searched.
    EXPECT_TRUE(model.CarriedQuery().IsEmpty());
    EXPECT_EQ(model.PlanSearch("").step, SearchStep::nothing);
    model.EndSwitch();
    model.Searched("*ium");

    model.BeginSwitch();
    EXPECT_TRUE(model.CarriedQuery().IsEmpty());
    EXPECT_EQ(model.PlanSearch("France").step, SearchStep::emptyList);
    model.EndSwitch();
}

TEST(SearchTabModelTest, EachModeKeepsItsOwnQueryAndClearForgetsBoth)
{
    SearchTabModel model = SearchedFor("France");
    model.BeginSwitch();
    model.EndSwitch();
    model.Searched("river and delta");
    EXPECT_EQ(model.RememberedQuery(SearchTabMode::topic), CString("France"));
    model.BeginSwitch();
    // Back in Topic Search the carried "river" is searched and replaces France.
    const SearchPlan carried = model.PlanSearch("France");
    ASSERT_EQ(carried.step, SearchStep::searchNew);
    model.Searched(carried.query);
    model.EndSwitch();
    EXPECT_EQ(model.RememberedQuery(SearchTabMode::words), CString("river"));
    EXPECT_EQ(model.RememberedQuery(SearchTabMode::topic), CString("river"));
    EXPECT_EQ(model.PlanSearch("France").step, SearchStep::searchNew);
    EXPECT_EQ(model.PlanSearch("River").step, SearchStep::showStored);

    model.Clear();
    EXPECT_TRUE(model.RememberedQuery(SearchTabMode::topic).IsEmpty());
    EXPECT_TRUE(model.RememberedQuery(SearchTabMode::words).IsEmpty());
}

TEST(SearchTabModelTest, AMaskTurnsTheFiltersOnAndTheSameMaskSearchesAgain)
{
    SearchTabModel model;
    EXPECT_STREQ(model.FiltersLabel(), "FILTERS OFF");
    EXPECT_EQ(model.ShownMask(), kNoFilterMask);

    const struct {
        DWORD mask;
        bool labelChanged, searchAgain, on;
    } steps[] = {
        {0x4000, true, false, true},
        {0x4000, false, true, true},
        {0x4800, false, false, true},
        {kNoFilterMask, true, false, false},
        {kNoFilterMask, false, true, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mask);
        const MaskChange change = model.ApplyMask(step.mask);
        EXPECT_EQ(change.labelChanged, step.labelChanged);
        EXPECT_EQ(change.searchAgain, step.searchAgain);
        EXPECT_EQ(model.FiltersOn(), step.on);
        EXPECT_STREQ(model.FiltersLabel(), step.on ? "FILTERS ON" : "FILTERS OFF");
        EXPECT_EQ(model.ShownMask(), step.mask);
    }
}

TEST(SearchTabModelTest, APressOnAChoiceClosesTheOthersAndFindWithinChecksItsOption)
{
    const struct {
        SearchChoice pressed;
        std::array<bool, 3> closes;
        bool checksFindWithin;
    } cases[] = {
        {SearchChoice::firstConnector, {false, true, true}, false},
        {SearchChoice::secondConnector, {true, false, true}, false},
        {SearchChoice::findWithin, {true, true, false}, true},
    };
    for (const auto& c : cases) {
        const ChoicePress press = PressChoice(c.pressed);
        EXPECT_EQ(press.closes, c.closes) << static_cast<int>(c.pressed);
        EXPECT_EQ(press.checksFindWithin, c.checksFindWithin) << static_cast<int>(c.pressed);
    }
}

TEST(SearchTabModelTest, TheNoticeNamesTheMode)
{
    EXPECT_STREQ(SearchTabModel::NoticeOf(SearchTabMode::topic).text, "No Topics Found.");
    EXPECT_STREQ(SearchTabModel::NoticeOf(SearchTabMode::topic).caption, "TOPIC SEARCH");
    EXPECT_STREQ(SearchTabModel::NoticeOf(SearchTabMode::words).text, "No Matches Found.");
    EXPECT_STREQ(SearchTabModel::NoticeOf(SearchTabMode::words).caption, "WORD SEARCH");
}

} // namespace
