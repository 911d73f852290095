// The thumbnail view's arithmetic: slots shared out of 100, the grid walk of
// the two kinds at every width, the scroll maximum and the scroll actions.

#include "timeline/rules/TimeFrameLayout.h"

#include "platform/core/ScrollCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The kinds of the cells in order: 'A' article, 'M' medium.
std::string Kinds(const std::vector<TimeFrameCell>& cells)
{
    std::string kinds;
    for (const TimeFrameCell& cell : cells)
        kinds += cell.article ? 'A' : 'M';
    return kinds;
}

// When the two counts add up to more than 100, a kind gets count * 100 / total with the fraction
// dropped, so the shares may add up to less than 100: 1 and 200 give 100 / 201 = 0 and 20000 / 201
// = 99. A total of 100 or less passes unchanged, and that includes two zeros, where there is no
// total to divide by.
TEST(TimeFrameLayoutTest, AtMostOneHundredSlotsSharedInProportion)
{
    struct Case {
        int media, articles, mediaSlots, articleSlots;
    };
    const Case cases[] = {
        {150, 50, 75, 25}, {67, 67, 50, 50}, {1, 200, 0, 99}, {40, 60, 40, 60}, {0, 0, 0, 0}, {0, 130, 0, 100},
    };
    for (const Case& c : cases) {
        const TimeFrameSlotCounts counts = CutToSlots(c.media, c.articles);
        EXPECT_EQ(counts.media, c.mediaSlots) << c.media << " media, " << c.articles << " articles";
        EXPECT_EQ(counts.articles, c.articleSlots) << c.media << " media, " << c.articles << " articles";
    }
}

TEST(TimeFrameLayoutTest, KindsAlternateAndTheOtherKindFillsIn)
{
    struct Case {
        const char* what;
        int media, articles, width;
        const char* kinds;
    };
    // In two columns the starting kind swaps from row to row: AM, MA, AM. In three it does not,
    // and the third row ends in M because the five articles are used up. With one medium and four
    // articles the second row should start with a medium, but that one is already placed, so an
    // article takes the cell.
    const Case cases[] = {
        {"one column: all articles, then all media", 2, 3, 300, "AAAMM"},
        {"two columns: a checkerboard", 3, 3, 320, "AMMAAM"},
        {"three columns: columns of one kind", 4, 5, 480, "AMAAMAAMM"},
        {"a kind that runs out leaves the cells to the other", 1, 4, 320, "AMAAA"},
        {"only articles", 0, 3, 640, "AAA"},
        {"only media, the first cell included", 3, 0, 640, "MMM"},
        {"nothing", 0, 0, 640, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Kinds(PlaceSlots({c.media, c.articles}, c.width)), c.kinds);
    }
}

TEST(TimeFrameLayoutTest, CellsLieOnTheGridInReadingOrder)
{
    const std::vector<TimeFrameCell> cells = PlaceSlots({3, 3}, 320);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0].x, 10);
    EXPECT_EQ(cells[0].y, 10);
    EXPECT_EQ(cells[1].x, 170);
    EXPECT_EQ(cells[2].x, 10);
    EXPECT_EQ(cells[2].y, 180);
    EXPECT_EQ(cells[5].y, 350);
    // Each slot of a kind is placed once, in order.
    EXPECT_EQ(cells[1].index, 0);
    // The kinds here run A M M A A M. An index counts within its own kind, so cell 2 is medium 1
    // and cell 3 is article 1.
    EXPECT_EQ(cells[2].index, 1);
    EXPECT_EQ(cells[3].index, 1);
}

TEST(TimeFrameLayoutTest, ARowSpansTheWholeWidthWithEvenGaps)
{
    // The thumbnail's own width in its cell: 160 less the margins each side.
    constexpr int kThumb = kTimeFrameCellWidth - 2 * kTimeFrameCellMargin;
    struct Case {
        int width, columns;
    };
    // The columns are the whole 160-wide cells that fit, at least one: 479 holds two, 1264 holds
    // seven (1120) and 1280 exactly eight. What is left over widens the steps between the cells.
    const Case cases[] = {{100, 1}, {330, 2}, {479, 2}, {1000, 6}, {1264, 7}, {1280, 8}, {1599, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const std::vector<TimeFrameCell> cells = PlaceSlots({20, 20}, c.width);
        ASSERT_GT(cells.size(), static_cast<std::size_t>(c.columns));
        const int last = c.columns - 1;
        EXPECT_EQ(cells[static_cast<std::size_t>(c.columns)].y, cells[0].y + kTimeFrameCellHeight)
            << "a new row after " << c.columns << " cells";
        const int left = cells[0].x;
        const int right = std::max(c.width, kTimeFrameCellWidth) - (cells[static_cast<std::size_t>(last)].x + kThumb);
        EXPECT_LE(std::abs(left - right), 2) << "left band " << left << ", right band " << right;
        for (int n = 1; n < c.columns; ++n) {
            const int step = cells[static_cast<std::size_t>(n)].x - cells[static_cast<std::size_t>(n - 1)].x;
            // Whole pixels cannot share the width exactly: 1000 / 6 is 166.67, so steps of 166 and
            // 167 both pass.
            EXPECT_LE(std::abs(step - std::max(c.width, kTimeFrameCellWidth) / c.columns), 1) << "column " << n;
        }
    }
    // A width of whole cells is the plain grid: 10 in from each cell's edge.
    const std::vector<TimeFrameCell> whole = PlaceSlots({4, 4}, 640);
    for (std::size_t n = 0; n < 4; ++n)
        EXPECT_EQ(whole[n].x, static_cast<int>(n) * kTimeFrameCellWidth + kTimeFrameCellMargin);
}

TEST(TimeFrameLayoutTest, TheScrollMaximumReachesBelowTheLastRow)
{
    // The last row starts at 350 and 180 is added to that start, so a view 300 high scrolls to
    // 230. A view 800 high holds the whole 530, and the maximum stops at 0 instead of going
    // negative.
    EXPECT_EQ(TimeFrameScrollMaximum(PlaceSlots({3, 3}, 330), 300), 350 + 180 - 300);
    EXPECT_EQ(TimeFrameScrollMaximum(PlaceSlots({3, 3}, 330), 800), 0);
    // An empty view: the last position counts as 0.
    EXPECT_EQ(TimeFrameScrollMaximum({}, 100), 80);
    EXPECT_EQ(TimeFrameScrollMaximum({}, 400), 0);
}

TEST(TimeFrameLayoutTest, ScrollActionsStayInsideTheRange)
{
    struct Case {
        UINT code;
        int current, position, expected;
    };
    const int maximum = 500;
    const int height = 300;
    // A line is 25 and a page is half the view height, here 150, both cut off at 0 and 500: page
    // down from 400 gives 500, not 550. The thumb's position counts when it is let go; while it is
    // dragged the view stays where it is.
    const Case cases[] = {
        {SB_LINEUP, 10, 0, 0},          {SB_LINEUP, 100, 0, 75},     {SB_LINEDOWN, 490, 0, 500},
        {SB_LINEDOWN, 100, 0, 125},     {SB_PAGEUP, 100, 0, 0},      {SB_PAGEUP, 400, 0, 250},
        {SB_PAGEDOWN, 100, 0, 250},     {SB_PAGEDOWN, 400, 0, 500},  {SB_THUMBPOSITION, 100, 321, 321},
        {SB_THUMBTRACK, 100, 321, 100}, {SB_ENDSCROLL, 100, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeFrameScrollTarget(c.code, c.current, c.position, maximum, height), c.expected)
            << "code " << c.code << " from " << c.current;
}

// A scroll action carried out: the content moves by the step, never to a
// negative position.
TEST(TimeFrameLayoutTest, AScrollMovesTheContentByItsStep)
{
    struct Case {
        UINT code;
        int current, position, expectedPosition, expectedDelta;
    };
    const Case cases[] = {
        {SB_LINEDOWN, 100, 0, 125, 25},
        {SB_PAGEUP, 100, 0, 0, -100},
        {SB_THUMBPOSITION, 100, 100, 100, 0},
        {SB_THUMBPOSITION, 100, -20, 0, -120},
    };
    for (const Case& c : cases) {
        // A page up from 100 is cut off at 0 first, so its delta is -100 and not the full page of
        // -150.
        const TimeFrameScrollStep step = TimeFrameScrollBy(c.code, c.current, c.position, 500, 300);
        EXPECT_EQ(step.position, c.expectedPosition) << "code " << c.code;
        EXPECT_EQ(step.delta, c.expectedDelta) << "code " << c.code;
    }
}

TEST(TimeFrameLayoutTest, ThumbnailsAreMadeForTheCellsWhoseTopIsWellInView)
{
    const CRect area = TimeFrameThumbnailArea(CRect(0, 0, 640, 500), 170);
    EXPECT_EQ(area, CRect(0, 170, 640, 513));
    // The first cell of the third row (y 350) is made, the fourth row's not.
    const std::vector<TimeFrameCell> cells = PlaceSlots({8, 8}, 640);
    // Four columns fit in 640, so cells 0, 8 and 12 open the rows at 10, 350 and 520. The area
    // runs from 170 to 513, which takes in 350 and leaves out the other two.
    EXPECT_TRUE(area.PtInRect(CPoint(cells[8].x, cells[8].y)));
    EXPECT_FALSE(area.PtInRect(CPoint(cells[12].x, cells[12].y)));
    EXPECT_FALSE(area.PtInRect(CPoint(cells[0].x, cells[0].y))) << "scrolled away above";
}

TEST(TimeFrameLayoutTest, TheBackgroundTilesMoveWithTheContent)
{
    const std::vector<CPoint> still = TimeFrameTileCorners(CSize(250, 150), CSize(100, 100), 0);
    EXPECT_EQ(still, (std::vector<CPoint>{{0, 0}, {100, 0}, {200, 0}, {0, 100}, {100, 100}, {200, 100}}));
    // 230 % 100 leaves 30, so the first row starts 30 above the view, and the second, at 70,
    // reaches down to 170, past the height of 150. Two rows are still enough.
    const std::vector<CPoint> scrolled = TimeFrameTileCorners(CSize(250, 150), CSize(100, 100), 230);
    ASSERT_EQ(scrolled.size(), 6u);
    EXPECT_EQ(scrolled.front(), CPoint(0, -30));
    EXPECT_EQ(scrolled.back(), CPoint(200, 70));
    // A tile without a width could not step across the view, so it gives no corners.
    EXPECT_TRUE(TimeFrameTileCorners(CSize(250, 150), CSize(0, 100), 0).empty());
}

} // namespace
