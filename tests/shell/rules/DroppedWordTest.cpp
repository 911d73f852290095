/*
 * Checks how a selected text becomes a look-up word of at most 40 characters and which target it
 * is sent to.
 */
#include "shell/rules/DroppedWord.h"

#include <gtest/gtest.h>

#include <string>

TEST(DroppedWordTest, ASelectionIsCutToTheLookUpLengthAsTheViewCutsIt)
{
    const std::string sixty = "Mount Etna erupted; its lava reached the town below the hill";
    const std::string noBreak(60, 'x');
    struct Case {
        std::string selection;
        LookUpCut cut;
        std::string word;
    };
    // The first 40 characters of the long sentence end in "the", but the last break among them is
    // the space at 37, so AfterLastBreak drops that word. In the "one two" text the space is the
    // 40th character and all 40 stay. Punctuation is a break too, and without any break the cut
    // falls at 40.
    const Case cases[] = {
        {"lava", LookUpCut::AtLength, "lava"},
        {"lava", LookUpCut::AfterLastBreak, "lava"},
        {std::string(40, 'a'), LookUpCut::AfterLastBreak, std::string(40, 'a')},
        {sixty, LookUpCut::AtLength, sixty.substr(0, 40)},
        {sixty, LookUpCut::AfterLastBreak, "Mount Etna erupted; its lava reached "},
        {"one two\nthree four five six seven eight nine", LookUpCut::AfterLastBreak,
         "one two\nthree four five six seven eight "},
        {"Etna!" + noBreak, LookUpCut::AfterLastBreak, "Etna!"},
        {noBreak, LookUpCut::AfterLastBreak, noBreak.substr(0, 40)},
        {"", LookUpCut::AtLength, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutLookUpWord(CString(c.selection.c_str()), c.cut).str(), c.word) << c.selection;
}

TEST(DroppedWordTest, AWordGoesToItsTargetAndAnEmptyOneNowhere)
{
    struct Case {
        const char* selection;
        LookupTarget target;
        LookUpCut cut;
        LookupTarget goesTo;
        const char* word;
    };
    // An empty word loses its target, whichever was given. A word without a target is still
    // returned unchanged.
    const Case cases[] = {
        {"lava", LookupTarget::Dictionary, LookUpCut::AtLength, LookupTarget::Dictionary, "lava"},
        {"lava", LookupTarget::Search, LookUpCut::AfterLastBreak, LookupTarget::Search, "lava"},
        {"lava", LookupTarget::None, LookUpCut::AtLength, LookupTarget::None, "lava"},
        {"", LookupTarget::Dictionary, LookUpCut::AtLength, LookupTarget::None, ""},
        {"", LookupTarget::Search, LookUpCut::AfterLastBreak, LookupTarget::None, ""},
    };
    for (const Case& c : cases) {
        const DroppedWord dropped = TakeDroppedWord(CString(c.selection), c.target, c.cut);
        EXPECT_EQ(dropped.target, c.goesTo) << c.selection;
        EXPECT_EQ(dropped.word.str(), c.word) << c.selection;
    }
}
