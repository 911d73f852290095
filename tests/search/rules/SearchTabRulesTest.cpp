// The search tab's rules without a window: the word query built from the
// boxes, the query carried over when the mode switches, the layouts of both
// modes on tall, short and narrow clients with the band painted above the
// list, the media filter's ticks, masks and keys, and the wildcard word
// list's lines and reported choices.

#include "content/cref.h"
#include "content/creflst.h"
#include "search/rules/MediaFilterState.h"
#include "search/rules/SearchQueryText.h"
#include "search/rules/SearchTabLayout.h"
#include "search/rules/WildcardWords.h"

#include <gtest/gtest.h>

namespace {

// An empty box drops out together with the connector in front of it, but an empty first box
// empties the whole query, however many others are filled.
TEST(SearchQueryTextTest, WordBoxesJoinWithTheirConnectors)
{
    WordQueryBoxes boxes;
    boxes.words = {"cat", "dog", ""};
    EXPECT_EQ(BuildWordQuery(boxes), "cat and dog");
    boxes.byDistance = true;
    EXPECT_EQ(BuildWordQuery(boxes), "cat and8 dog");
    boxes.words = {"cat", "", "bird"};
    boxes.connectors = {"and", "not"};
    // The connector used is the one directly before the filled box, here the second, and
    // byDistance is still set from above: not8 rather than and8.
    EXPECT_EQ(BuildWordQuery(boxes), "cat not8 bird");
    boxes.words = {"", "dog", "bird"};
    EXPECT_EQ(BuildWordQuery(boxes), "");
}

TEST(SearchQueryTextTest, CutsBeforeTheFirstOperatorWordAfterTheFirst)
{
    // The first word is exempt, so "and or" keeps "and", and "ornate cathedral" stays whole
    // although it begins with "or". The blank before the operator goes with the cut: "cat and dog"
    // gives "cat" without a trailing blank.
    const struct {
        const char* query;
        const char* cut;
    } cases[] = {
        {"cat and dog", "cat"},
        {"sand and gravel", "sand"},
        {"andes near5 peru", "andes"},
        {"cat near5 dog", "cat"},
        {"and or", "and"},
        {"ornate cathedral", "ornate cathedral"},
        {"red orange", "red"},  // any word beginning with an operator word
        {"a b & c", "a b"},
        {"cat\ndog", "cat\ndog"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutAtOperator(c.query), c.cut) << c.query;
    EXPECT_TRUE(HoldsWildcard("cat*"));
    EXPECT_TRUE(HoldsWildcard("199#"));
    EXPECT_FALSE(HoldsWildcard("cat dog"));
}

TEST(SearchTabLayoutTest, WordSearchControlsSitOnTheirRowsAndMoveUpOnAShortClient)
{
    // Heights 252 and 253 are the two sides of the limit: at 252 the controls move up 16 pixels,
    // at 253 they stay. The margin has no part in it, since margin 3 appears with both shifts.
    struct Case {
        int width, height, margin, shift;
    } cases[] = {{213, 383, 12, 0}, {213, 383, 3, 0}, {213, 252, 12, -16}, {213, 253, 3, 0}, {150, 200, 3, -16}};
    for (const Case& c : cases) {
        const WordSearchLayout l = GetWordSearchLayout(c.width, c.height, c.margin);
        const int m = c.margin, d = c.shift;
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " margin " << m);
        EXPECT_EQ(l.shift, d);
        EXPECT_EQ(l.wordBoxes[0], CRect(m, 21 + d, c.width - m, 40 + d));
        for (std::size_t i = 0; i < 2; ++i) {
            const int top = 41 + 20 * static_cast<int>(i) + d;
            EXPECT_EQ(l.connectors[i].left, m);
            EXPECT_EQ(l.connectors[i].top, top);
            EXPECT_EQ(l.wordBoxes[i + 1].top, top);
            EXPECT_EQ(l.wordBoxes[i + 1].Height(), 19);
            EXPECT_EQ(l.wordBoxes[i + 1].right, c.width - m);
            // Side by side, never over each other.
            EXPECT_LT(l.connectors[i].right, l.wordBoxes[i + 1].left);
        }
        EXPECT_EQ(l.wordBoxes[1].left, m == 3 ? 66 : m + 63);
        // Only the top of the label follows the shift. Its bottom stays at 96, so the label is 14
        // pixels high on a tall client and 30 on a short one.
        EXPECT_EQ(l.label, CRect(m, 82 + d, m + 100, 96));
        EXPECT_EQ(l.findWithin.TopLeft(), CPoint(m + 15, 102 + d));
        EXPECT_EQ(l.scopeChoice.TopLeft(), CPoint(m + 33, 98 + d));
        EXPECT_EQ(l.scopeChoice.Width(), c.width - 2 * m - 35);
        EXPECT_EQ(l.wordsOption.TopLeft(), CPoint(m + 15, 124 + d));
        EXPECT_EQ(l.distance.TopLeft(), CPoint(m + 33, 120 + d));
        EXPECT_EQ(l.upperButtonsY, 150 + d);
        EXPECT_EQ(l.lowerButtonsY, 173 + d);
        EXPECT_EQ(l.bandHeight, 202 + d);
        // Band and list together fill the client: 202 + 181 = 383, and with the shift 186 + 66 =
        // 252. The 16 pixels the controls give up go to the list.
        EXPECT_EQ(l.listHeight, std::max(1, c.height - 202 - d));
    }
}

TEST(SearchTabLayoutTest, TopicSearchKeepsItsRowsAndAListOfAtLeastFiftyPixels)
{
    // The list takes what the band of 114 leaves, 383 - 114 = 269, but no less than 50. At height
    // 150 only 36 would remain, so the list runs down to 164, past the client's bottom edge.
    const struct {
        int width, height, margin, listHeight;
    } cases[] = {{213, 383, 12, 269}, {213, 150, 3, 50}, {100, 90, 12, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const TopicSearchLayout l = GetTopicSearchLayout(c.width, c.height, c.margin);
        EXPECT_EQ(l.entryLine.TopLeft(), CPoint(c.margin, 22));
        EXPECT_EQ(l.entryLine.Width(), c.width - 2 * c.margin);
        EXPECT_EQ(l.upperButtonsY, 62);
        EXPECT_EQ(l.closeY, 87);
        EXPECT_EQ(l.searchY, 85);
        EXPECT_EQ(l.bandHeight, 114);
        EXPECT_EQ(l.list, CRect(0, 114, c.width, 114 + c.listHeight));
    }
    // Two margins of 12 exceed a width of 20 and would give -4; holding the width at 1 keeps the
    // rectangle from turning inside out.
    EXPECT_EQ(GetTopicSearchLayout(20, 300, 12).entryLine.Width(), 1);
}

TEST(SearchTabLayoutTest, TheMarginNarrowsOnASmallScreen)
{
    EXPECT_EQ(SearchTabMargin(1280), 12);
    EXPECT_EQ(SearchTabMargin(641), 12);
    EXPECT_EQ(SearchTabMargin(640), 3);
}

TEST(SearchTabLayoutTest, ButtonsMoveToTwoPixelsFromTheEdgesOnANarrowClient)
{
    // The limit in these cases is both button widths plus both margins: 80 + 66 + 24 = 170 at
    // margin 12, and 152 at margin 3. A client of exactly that width keeps its margin; one pixel
    // less drops it to 2.
    const struct {
        int width, margin, left;
    } cases[] = {{213, 12, 12}, {170, 12, 12}, {169, 12, 2}, {152, 3, 3}, {151, 3, 2}};
    for (const auto& c : cases) {
        const ButtonColumns columns = GetButtonColumns(c.width, c.margin, 80, 66);
        EXPECT_EQ(columns.left, c.left) << c.width;
        EXPECT_EQ(columns.RightButtonX(c.width, 80), c.width - 80 - c.left) << c.width;
    }
}

TEST(SearchTabLayoutTest, TheBandFramesTheEntryAndWritesItsLabelsOnTheirLines)
{
    const SearchBand topic = GetSearchBand(false, 213, 383, 12);
    EXPECT_EQ(topic.height, 114);
    // The frame runs 3 pixels outside the entry line: 12 - 3 = 9 on the left, 22 - 3 = 19 on top,
    // 213 - 12 + 3 = 204 on the right. The band's height has to match GetTopicSearchLayout, where
    // the list starts at 114.
    EXPECT_EQ(topic.entryFrame, CRect(9, 19, 204, 45));
    EXPECT_TRUE(topic.showsTitle);
    EXPECT_EQ(topic.labelY, 48);

    const SearchBand words = GetSearchBand(true, 213, 383, 12);
    EXPECT_EQ(words.height, 202);
    EXPECT_EQ(words.entryFrame, CRect(9, 18, 204, 83));
    EXPECT_TRUE(words.showsTitle);
    EXPECT_EQ(words.labelY, 82);

    // On a short client the word boxes move up under the title's line.
    const SearchBand shortWords = GetSearchBand(true, 213, 252, 12);
    // The shift of -16 reaches the painting too: 202 becomes 186, 18 becomes 2 and 82 becomes 66.
    // A frame starting at 2 leaves no room for the title above it.
    EXPECT_EQ(shortWords.height, 186);
    EXPECT_EQ(shortWords.entryFrame.top, 2);
    EXPECT_FALSE(shortWords.showsTitle);
    EXPECT_EQ(shortWords.labelY, 66);
}

TEST(MediaFilterStateTest, TicksAndMasks)
{
    MediaFilterState state;
    EXPECT_TRUE(state.IsChecked(kFilterNoneId));
    EXPECT_EQ(state.Mask(), kNoFilterMask);

    state.Press(103);  // SOUNDS
    state.Press(108);  // MAPS
    EXPECT_FALSE(state.IsChecked(kFilterNoneId));
    // The masks of the ticked kinds are joined: 0x11000 for 103 and 0x4000 for 108. Accept leaves
    // the ticks alone, so the next presses go on from these two.
    EXPECT_EQ(state.Accept(), 0x15000u);

    // 108 is still ticked after this press, so NONE stays off and the result is false.
    EXPECT_FALSE(state.Press(103));
    EXPECT_TRUE(state.Press(108));  // the last ticked kind unticked: NONE again, with the focus
    EXPECT_TRUE(state.IsChecked(kFilterNoneId));
    EXPECT_EQ(state.Accept(), kNoFilterMask);

    EXPECT_FALSE(state.Press(kFilterNoneId));
    EXPECT_FALSE(state.Press(102));
    EXPECT_FALSE(state.Press(kFilterNoneId));  // NONE clears the kinds
    EXPECT_FALSE(state.IsChecked(102));
    EXPECT_EQ(state.Accept(), kNoFilterMask);
}

// The masks OK hands on, in figures, so that naming the kinds another way
// cannot move them: NONE, each kind alone, two kinds, and every kind ticked,
// which is a filter of its own (picture and sound is no part of NONE).
TEST(MediaFilterStateTest, OkHandsOnTheMaskOfTheTickedKinds)
{
    // All eight kinds joined give 0x1FF00, which differs from NONE's 0x1EF00 by 0x1000 alone, so a
    // state with everything ticked must not be taken for NONE. A kind pressed twice is unticked
    // again and falls back to NONE.
    const struct {
        std::vector<UINT> pressed;
        DWORD mask;
        bool none;  // NONE ticked after OK
    } cases[] = {
        {{}, 0x1EF00, true},
        {{104}, 0x200, false},
        {{107}, 0x100, false},
        {{108}, 0x4000, false},
        {{106}, 0x800, false},
        {{105}, 0x2000, false},
        {{103}, 0x11000, false},
        {{102}, 0x400, false},
        {{109}, 0x8000, false},
        {{103, 108}, 0x15000, false},
        {{104, 107, 108, 106, 105, 103, 102, 109}, 0x1FF00, false},
        {{103, 103}, 0x1EF00, true},
        {{102, kFilterNoneId}, 0x1EF00, true},
    };
    for (const auto& c : cases) {
        MediaFilterState state;
        for (const UINT id : c.pressed)
            state.Press(id);
        EXPECT_EQ(state.Accept(), c.mask) << ::testing::PrintToString(c.pressed);
        EXPECT_EQ(state.IsChecked(kFilterNoneId), c.none) << ::testing::PrintToString(c.pressed);
    }
    EXPECT_EQ(kMediaFilterKinds[0].mask, 0x1EF00u);
    EXPECT_EQ(kNoFilterMask, 0x1EF00u);
}

TEST(MediaFilterStateTest, ThePopupTakesTabEnterAndEscAndLetsTheirReleasesGoOn)
{
    // Tab and Esc act on the press. Their release gives swallow instead, so one stroke does not
    // act twice, while other keys pass on both ways.
    const struct {
        FilterPopupKey key;
        bool released;
        FilterKeyAction action;
    } cases[] = {
        {FilterPopupKey::tab, false, FilterKeyAction::nextCheck},
        {FilterPopupKey::enter, false, FilterKeyAction::ok},
        {FilterPopupKey::escape, false, FilterKeyAction::cancel},
        {FilterPopupKey::tab, true, FilterKeyAction::swallow},
        {FilterPopupKey::escape, true, FilterKeyAction::swallow},
        {FilterPopupKey::other, false, FilterKeyAction::passOn},
        {FilterPopupKey::other, true, FilterKeyAction::passOn},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterActionOf(c.key, c.released), c.action) << static_cast<int>(c.key) << " " << c.released;
    // From -1, before the first check, the step lands on index 0; from the last index it wraps
    // round to 0 again.
    EXPECT_EQ(NextCheckIndex(-1), 0u);
    EXPECT_EQ(NextCheckIndex(3), 4u);
    EXPECT_EQ(NextCheckIndex(static_cast<int>(kMediaFilterKinds.size()) - 1), 0u);
}

std::vector<int> KindsOf(const CReferenceList& list)
{
    std::vector<int> kinds;
    for (int i = 0; i < list.GetCount(); ++i)
        kinds.push_back(list.GetAt(i)->GetType());
    return kinds;
}

TEST(MediaFilterStateTest, NoFilterKeepsEveryKindAndAMaskKeepsItsKindsUnderTheirHeadings)
{
    // Type 0 at level 0 is a heading, and the items after it belong to it. Two groups are built:
    // 0x100, 0x1000 and 0x20000 under the first heading, 0x4000 and 0x10000 under the second.
    CReferenceList found;
    for (const int kind : {0, 0x100, 0x1000, 0x20000, 0, 0x4000, 0x10000}) {
        auto reference = std::make_unique<CReference>(100 + static_cast<DWORD>(found.GetCount()), CString("item"));
        reference->SetType(kind);
        reference->SetLevel(kind == 0 ? 0 : 3);
        found.Add(std::move(reference));
    }
    // The mask of NONE names neither picture and sound (0x1000) nor tables
    // (0x20000); no filter keeps them all the same.
    EXPECT_EQ(KindsOf(*FilterByKinds(found, kNoFilterMask)), KindsOf(found));
    // Each group has one item under this mask, so both headings stay. With 0x4000 the first group
    // is left empty and loses its heading, and with 0x8000 nothing remains, not even a heading.
    EXPECT_EQ(KindsOf(*FilterByKinds(found, 0x11000)), (std::vector<int>{0, 0x1000, 0, 0x10000}));
    EXPECT_EQ(KindsOf(*FilterByKinds(found, 0x4000)), (std::vector<int>{0, 0x4000}));
    EXPECT_TRUE(KindsOf(*FilterByKinds(found, 0x8000)).empty());
}

TEST(WildcardWordsTest, LinesInMatchOrderAndEverySelectionReported)
{
    // Bars and line ends both separate words, and empty pieces are dropped. The order is that of
    // the text, not the alphabet: CATTLE stays before CATERPILLAR.
    EXPECT_EQ(SplitWildcardWords("CATS|CAT||CATTLE\r\nCATERPILLAR|"),
              (std::vector<std::string>{"CATS", "CAT", "CATTLE", "CATERPILLAR"}));
    EXPECT_TRUE(SplitWildcardWords("||").empty());

    std::vector<int> flags(4, 0);
    EXPECT_EQ(ReportWildcardSelection({0, 3}, flags), 2);
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 0, 1}));

    // More lines than any fixed table: every one reported, nothing beyond
    // the flags written.
    std::vector<int> many(600, 0);
    std::vector<int> lines;
    for (int i = 0; i < 600; ++i)
        lines.push_back(i);
    // 600 is one past the last flag and -1 one before the first. Neither may be written or
    // counted, so 602 lines still report 600.
    lines.push_back(600);
    lines.push_back(-1);
    EXPECT_EQ(ReportWildcardSelection(lines, many), 600);
    EXPECT_EQ(many.front() + many.back(), 2);
}

} // namespace
