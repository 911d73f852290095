// The browser window's decisions without a window: the captions and Go
// Back entries of the two choices, what applying the filter does, what Go
// Back brings back, what an activation does to the item source's file and
// to a rebuild, what a key in the search line does and how many items new
// random thumbnails draw from.

#include "browser/rules/ZozuZavadavBrowserState.h"
#include "browser/rules/cjlhist.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using State = ZozuZavadavBrowserState;

constexpr std::size_t kAllContent = 0; // lines of the Content list
constexpr std::size_t kPictures = 2;
constexpr std::size_t kMaps = 8;
constexpr int kAllCategories = 0; // lines of the Category list
constexpr int kHistory = 2;

std::string Text(const std::optional<CString>& caption) { return caption ? caption->GetString() : "<stays>"; }

TEST(ZozuZavadavBrowserState, AChoiceNamesItsCaptionAndOnlyAChangeMakesAnEntry)
{
    // Steps in order over one state: a Content line (category -1) or a
    // Category line.
    struct Step {
        bool content;
        long line;
        const char* caption;
        bool changed;
    } steps[] = {
        {true, kAllContent, "Content", false}, // already all content: the caption says "Content" again
        {true, kPictures, "Pictures", true},
        {true, kPictures, "<stays>", false},
        {true, kMaps, "Maps", true},
        {true, kAllContent, "Content", true},
        {true, 99, "Content", false}, // a line beyond the list is all content
        {false, kHistory, "History", true},
        {false, kHistory, "<stays>", false},
        {false, kAllCategories, "Categories", true},
        {false, -1, "Categories", false}, // no line selected: all categories
        {false, 8, "Social Science", true},
        {false, 9, "Categories", true},
    };
    State state;
    int i = 0;
    for (const Step& s : steps) {
        const State::Choice choice = s.content ? state.ChooseContent(static_cast<std::size_t>(s.line))
                                               : state.ChooseCategory(static_cast<int>(s.line));
        EXPECT_EQ(Text(choice.caption), s.caption) << "step " << i;
        EXPECT_EQ(choice.changed, s.changed) << "step " << i;
        ++i;
    }
}

TEST(ZozuZavadavBrowserState, TheFilterIsAppliedOnlyAfterAChange)
{
    State state;
    EXPECT_EQ(state.ApplyFilter(), State::FilterStep::Keep);
    state.ChooseContent(kPictures);
    EXPECT_EQ(state.ApplyFilter(), State::FilterStep::ReadList);
    EXPECT_EQ(state.ApplyFilter(), State::FilterStep::Keep) << "applying takes the change";
    state.ChooseCategory(kHistory);
    state.ChooseContent(kAllContent);
    EXPECT_EQ(state.ApplyFilter(), State::FilterStep::ReadList) << "all content of History is a list";
    state.ChooseCategory(kAllCategories);
    EXPECT_EQ(state.ApplyFilter(), State::FilterStep::MatchEverything);
    state.ChooseContent(kAllContent);
    EXPECT_EQ(state.ApplyFilter(), State::FilterStep::Keep);
    // After a rebuild both choices count as changed.
    state.Filter().MarkChanged();
    EXPECT_EQ(state.ApplyFilter(), State::FilterStep::MatchEverything);
}

TEST(ZozuZavadavBrowserState, GoBackShowsTheListsTextsOfTheChoicesThatDiffer)
{
    const auto entry = [](char letter, char digit, long slot, long index) {
        return ZozuZavadavPositionEntry({}, letter, digit, slot, index);
    };
    State state;
    state.ChooseContent(kPictures);
    state.ChooseCategory(kHistory);
    state.ApplyFilter();

    State::RestoredCaptions same = state.Restore(entry('P', '2', 4, 2));
    EXPECT_EQ(Text(same.content), "<stays>");
    EXPECT_EQ(Text(same.category), "<stays>");
    EXPECT_EQ(state.ApplyFilter(), State::FilterStep::Keep);

    // Everything reads as the lists' first lines, not "Content" and
    // "Categories".
    State::RestoredCaptions all = state.Restore(entry('0', '0', 0, 0));
    EXPECT_EQ(Text(all.content), "All content");
    EXPECT_EQ(Text(all.category), "All categories");
    EXPECT_EQ(state.ApplyFilter(), State::FilterStep::MatchEverything);

    // A category of the same content letter is applied alone.
    State::RestoredCaptions category = state.Restore(entry('0', '7', 0, 7));
    EXPECT_EQ(Text(category.content), "<stays>");
    EXPECT_EQ(Text(category.category), "Recreation");
    EXPECT_EQ(state.ApplyFilter(), State::FilterStep::ReadList);

    // A letter no choice has is all content; an index out of range is kept
    // within the list.
    State::RestoredCaptions odd = state.Restore(entry('Z', '8', 0, 99));
    EXPECT_EQ(Text(odd.content), "All content");
    EXPECT_EQ(Text(odd.category), "Social Science");
    EXPECT_EQ(state.Filter().ContentLetter(), '0');
    EXPECT_EQ(state.Filter().CategoryIndex(), 8);
}

TEST(ZozuZavadavBrowserState, TheItemFileIsClosedWhileTheWindowIsNotCurrent)
{
    struct Step {
        bool becomingCurrent;
        State::DataFile file;
    } steps[] = {
        {false, State::DataFile::Keep}, // never current: nothing is open
        {true, State::DataFile::Keep},  // the first activation: the file was just opened
        {true, State::DataFile::Keep},  // current already
        {false, State::DataFile::Close}, {false, State::DataFile::Keep}, // closed already
        {true, State::DataFile::Reopen},
    };
    State state;
    int i = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(state.Activate(s.becomingCurrent), s.file) << "step " << i;
        EXPECT_EQ(state.IsCurrent(), s.becomingCurrent) << "step " << i;
        // The files are not rebuilt under the find list of the current
        // window.
        EXPECT_EQ(state.MayRebuild(), !s.becomingCurrent) << "step " << i;
        ++i;
    }
}

TEST(ZozuZavadavBrowserState, EnterOpensTheSelectedLineAndOtherKeysWaitForAPause)
{
    struct Case {
        bool enter;
        bool searchWaiting;
        bool openSelected, searchNow, startPause;
    } cases[] = {
        {true, false, true, false, false},
        {true, true, true, true, false},
        {false, false, false, false, true},
        {false, true, false, false, true},
    };
    for (const Case& c : cases) {
        const State::Key key = State::KeyOf(c.enter, c.searchWaiting);
        EXPECT_EQ(key.openSelected, c.openSelected) << c.enter << c.searchWaiting;
        EXPECT_EQ(key.searchNow, c.searchNow) << c.enter << c.searchWaiting;
        EXPECT_EQ(key.startPause, c.startPause) << c.enter << c.searchWaiting;
    }
}

TEST(ZozuZavadavBrowserState, RandomThumbnailsDrawFromTheMatchingItemsTheSourceLists)
{
    State state;
    EXPECT_FALSE(state.HasItemsToDraw()) << "no total yet";
    state.Filter().SetTotal(11);
    state.Filter().MatchEverything();
    EXPECT_TRUE(state.HasItemsToDraw());
    EXPECT_EQ(state.ItemsToDraw(20), 11);
    EXPECT_EQ(state.ItemsToDraw(5), 5);
    EXPECT_EQ(state.ItemsToDraw(0), 0);
}

TEST(ZozuZavadavBrowserState, MarksAreTakenOnce)
{
    State state;
    EXPECT_FALSE(state.TakeRandomDue());
    state.MarkRandomDue();
    EXPECT_TRUE(state.TakeRandomDue());
    EXPECT_FALSE(state.TakeRandomDue()) << "only the first showing draws";

    EXPECT_FALSE(state.TakeIndexRebuildPending());
    state.SetIndexRebuildPending(true);
    EXPECT_TRUE(state.TakeIndexRebuildPending());
    EXPECT_FALSE(state.TakeIndexRebuildPending());
    state.SetIndexRebuildPending(true);
    state.SetIndexRebuildPending(false);
    EXPECT_FALSE(state.TakeIndexRebuildPending());
}

} // namespace
