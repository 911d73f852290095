// The definition view's words without a window: the walk over a line's
// words and styles, the word under a point and the selection's text.

#include "dictionary/rules/DictionaryWords.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every byte 10 wide, bold ones 20 (so that the styles show in the widths).
int FakeWidth(std::string_view text, int style)
{
    return static_cast<int>(text.size()) * (style == 1 ? 20 : 10);
}

TEST(DictionaryWords, EachWordComesWithItsStyleAndTrailingBlanks)
{
    const CString line("\xB3" "box\xB4 a  case\xB6 of");
    std::vector<std::pair<std::string, int>> words;
    int style = 0;
    ForEachDictionaryWord(line, style, [&](int start, int end, int wordStyle) {
        words.emplace_back(std::string(line.GetString() + start, static_cast<std::size_t>(end - start)), wordStyle);
    });
    const std::vector<std::pair<std::string, int>> expected = {{"box", 1}, {" ", 0}, {"a  ", 0}, {"case", 0}, {" ", 2}, {"of", 2}};
    EXPECT_EQ(words, expected);
    EXPECT_EQ(style, 2) << "the style reaches the next line";
}

TEST(DictionaryWords, TheWordUnderAPoint)
{
    // "\xB3" then "box" bold (2 to 62), "\xB4", then "in " (to 92), "a " (to
    // 112) and "case" plain.
    const CString line("\xB3" "box\xB4" "in a case");
    const struct {
        int x;
        std::string word;
    } cases[] = {
        {10, "box"}, {61, "box"}, {62, "in"}, {91, "in"}, {92, "a"}, {200, "case"}, // right of the text: the last word
        {0, "box"}, {2, "box"},                                         // left of the text: the first word past two bytes
    };
    for (const auto& c : cases) {
        const DictionaryTextPoint word = DictionaryWordAt(line, c.x, 2, FakeWidth);
        EXPECT_EQ(std::string(line.GetString() + word.start, static_cast<std::size_t>(word.end - word.start + 1)),
                  c.word)
            << "at " << c.x;
    }
    // Left of the text a short first word is still the one taken, without
    // its blank.
    const CString shortFirst("a box");
    const DictionaryTextPoint word = DictionaryWordAt(shortFirst, 0, 2, FakeWidth);
    EXPECT_EQ(word.start, 0);
    EXPECT_EQ(word.end, 0);
}

TEST(DictionaryWords, TheLineUnderAHeightStaysWithinThePageAndTheLines)
{
    EXPECT_EQ(DictionaryLineAt(0, 15, 20, 4, 100), 4);
    EXPECT_EQ(DictionaryLineAt(31, 15, 20, 4, 100), 6);
    EXPECT_EQ(DictionaryLineAt(-40, 15, 20, 4, 100), 4);
    EXPECT_EQ(DictionaryLineAt(10000, 15, 20, 4, 100), 23);
    EXPECT_EQ(DictionaryLineAt(10000, 15, 20, 4, 10), 9);
}

TEST(DictionaryTextSelection, TheTextBetweenAnchorAndFocusInEitherOrder)
{
    const std::vector<CString> lines = {CString("\xBD" "box, n."), CString("\xB3" "1.\xB4 a case "), CString("for things")};
    const DictionaryTextPoint box{0, 1, 3};
    const DictionaryTextPoint aCase{1, 5, 10};
    const DictionaryTextPoint things{2, 4, 9};
    const struct {
        DictionaryTextPoint anchor;
        DictionaryTextPoint focus;
        int limit;
        std::string text;
    } cases[] = {
        {box, box, 40, "box"},
        {box, aCase, 40, "box, n.1. a case"},
        {things, box, 40, "box, n.1. a case for things"}, // dragged upward
        {box, things, 10, "box, n.1. "}, // cut after the outer blanks went
    };
    for (const auto& c : cases) {
        DictionaryTextSelection selection;
        selection.Begin(c.anchor);
        selection.Extend(c.focus);
        EXPECT_EQ(std::string(selection.Text(lines, c.limit).GetString()), c.text);
    }
}

TEST(DictionaryTextSelection, ContainsWhatLiesBetweenAndFollowsLinesAddedAbove)
{
    DictionaryTextSelection selection;
    EXPECT_FALSE(selection.Contains(0, 0));
    selection.Begin({3, 4, 7});
    selection.Extend({1, 2, 5});
    EXPECT_TRUE(selection.IsSelecting());
    for (const auto& [line, position, inside] :
         std::vector<std::tuple<int, int, bool>>{{1, 1, false}, {1, 2, true}, {2, 0, true}, {3, 7, true}, {3, 8, false}, {0, 5, false}, {4, 0, false}})
        EXPECT_EQ(selection.Contains(line, position), inside) << line << ":" << position;
    selection.LinesAddedAbove(2);
    EXPECT_FALSE(selection.Contains(1, 2));
    EXPECT_TRUE(selection.Contains(3, 2));
    EXPECT_TRUE(selection.End());
    EXPECT_FALSE(selection.End());
    selection.Clear();
    EXPECT_FALSE(selection.Contains(3, 2));
}

} // namespace
