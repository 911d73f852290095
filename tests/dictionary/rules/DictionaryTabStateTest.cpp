// The dictionary tab's decisions without a window: which word a look-up
// shows, which view follows a look-up, the toggle and a dropped thumb, the
// entry line's list, the look-up creation asks for, and the keys.

#include "dictionary/rules/DictionaryTabState.h"
#include "platform/core/ScrollCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each row runs on a fresh state: the first look-up checks which source wins, and a second one
// with "next" shows that the waiting word is gone and no longer outranks the entry.
TEST(DictionaryTabState, ALookUpTakesTheWaitingWordElseTheTrimmedEntryElseA)
{
    // At 100 characters it is past the 79 that a look-up keeps, so both the typed and the waiting
    // word show the cut.
    const std::string longWord(100, 'q');
    // The last row points into longWord, which must therefore outlive the table.
    const struct {
        const char* pending;
        std::string entry;
        std::string shown;
    } cases[] = {
        {"", "  box  ", "box"},
        {"", "   ", "a"},
        {"", "", "a"},
        {"cherry", "box", "cherry"},          // a word handed in goes before what is typed
        {"", longWord, std::string(79, 'q')}, // cut to the longest headword
        {longWord.c_str(), "", std::string(79, 'q')},
    };
    for (const auto& c : cases) {
        DictionaryTabState state;
        state.SetPendingWord(c.pending);
        EXPECT_EQ(std::string(state.LookUp(c.entry.c_str()).GetString()), c.shown) << c.pending << "|" << c.entry;
        EXPECT_EQ(std::string(state.CurrentWord().GetString()), c.shown);
        EXPECT_EQ(state.Shown(), DictionaryView::Definitions);
        // The waiting word is used once.
        EXPECT_EQ(std::string(state.LookUp("next").GetString()), "next");
    }
}

TEST(DictionaryTabState, TheToggleShowsTheOtherViewFromTheHeadwordOnTop)
{
    DictionaryTabState state;
    // Before any look-up the state starts on the word list, so the change to the definitions below
    // comes from LookUp.
    EXPECT_EQ(state.Shown(), DictionaryView::WordList);
    state.LookUp("box");
    // The look-up left the definitions showing, so this toggle goes to the list, and "boxer"
    // replaces "box" as the current word.
    EXPECT_EQ(state.Toggle("boxer"), DictionaryView::WordList);
    EXPECT_EQ(std::string(state.CurrentWord().GetString()), "boxer");
    // A view without a headword on top leaves the word shown as it was.
    EXPECT_EQ(state.Toggle(""), DictionaryView::Definitions);
    EXPECT_EQ(std::string(state.CurrentWord().GetString()), "boxer");
    // Puts the word list back in view; without this step the definitions would already be showing
    // and the next look-up would prove nothing.
    EXPECT_EQ(state.Toggle("cat"), DictionaryView::WordList);
    // Whatever view showed, a look-up shows the definitions.
    state.LookUp("dog");
    EXPECT_EQ(state.Shown(), DictionaryView::Definitions);
}

TEST(DictionaryTabState, ADroppedThumbShowsTheSameViewFromTheReadersHeadword)
{
    // False stays on the definitions that LookUp chose; true toggles once to the word list, with
    // an empty headword so that "box" stays current.
    for (const bool wordList : {false, true}) {
        DictionaryTabState state;
        state.LookUp("box");
        if (wordList)
            state.Toggle("");
        const DictionaryView before = state.Shown();
        EXPECT_EQ(state.Reload("mouse"), before);
        EXPECT_EQ(std::string(state.CurrentWord().GetString()), "mouse");
        // An empty headword changes neither view nor word, so "mouse" from the first reload
        // remains.
        EXPECT_EQ(state.Reload(""), before);
        EXPECT_EQ(std::string(state.CurrentWord().GetString()), "mouse");
    }
}

TEST(DictionaryTabState, AWordPickedInAViewWaitsAndIsShown)
{
    DictionaryTabState state;
    state.PickWord("goose");
    EXPECT_EQ(std::string(state.CurrentWord().GetString()), "goose");
    // A picked word takes the same precedence as one handed in: "goose" is shown although "typed"
    // is in the entry.
    EXPECT_EQ(std::string(state.LookUp("typed").GetString()), "goose");
}

TEST(DictionaryTabState, TheEntryListHoldsEachWordOnceInAnyCase)
{
    DictionaryTabState state;
    EXPECT_TRUE(state.RememberWord("Box"));
    // The result tells whether the word was added; a repeat that differs only in case is refused.
    EXPECT_FALSE(state.RememberWord("box"));
    EXPECT_FALSE(state.RememberWord("BOX"));
    EXPECT_TRUE(state.RememberWord("boxer"));
    ASSERT_EQ(state.EarlierWords().size(), 2U);
    // The first spelling stays; later variants do not overwrite it.
    EXPECT_EQ(std::string(state.EarlierWords()[0].GetString()), "Box");
}

TEST(DictionaryTabState, TheCreationLookUpRunsOnceWhenAskedFor)
{
    DictionaryTabState state;
    EXPECT_FALSE(state.TakeCreationLookUp());
    state.AskForCreationLookUp();
    EXPECT_TRUE(state.TakeCreationLookUp());
    // Taking the request also clears it, so a second call finds nothing.
    EXPECT_FALSE(state.TakeCreationLookUp());
}

TEST(DictionaryKeys, EachKeyMeansItsAction)
{
    using Kind = DictionaryKeyAction::Kind;
    // SB_LINEUP is itself 0, so a scroll of 0 does not mean "no scroll"; only the kind tells Up
    // from Enter and Escape.
    const struct {
        DictionaryKey key;
        Kind kind;
        UINT scroll;
        bool clearsEntry;
    } cases[] = {
        {DictionaryKey::Enter, Kind::LookUp, 0, false},
        {DictionaryKey::Escape, Kind::Close, 0, false},
        {DictionaryKey::PageUp, Kind::Scroll, SB_PAGEUP, true},
        {DictionaryKey::PageDown, Kind::Scroll, SB_PAGEDOWN, true},
        {DictionaryKey::Up, Kind::Scroll, SB_LINEUP, true},
        {DictionaryKey::Down, Kind::Scroll, SB_LINEDOWN, true},
        {DictionaryKey::Home, Kind::Scroll, SB_TOP, false},
        {DictionaryKey::End, Kind::Scroll, SB_BOTTOM, false},
    };
    for (const auto& c : cases) {
        const DictionaryKeyAction action = DictionaryKeyActionOf(c.key);
        EXPECT_EQ(action.kind, c.kind) << static_cast<int>(c.key);
        EXPECT_EQ(action.scroll, c.scroll) << static_cast<int>(c.key);
        EXPECT_EQ(action.clearsEntry, c.clearsEntry) << static_cast<int>(c.key);
    }
}

} // namespace
