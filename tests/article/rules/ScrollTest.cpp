// The whole-line scroll codes of the article text view.

#include "article/rules/ArticleScroll.h"
#include "platform/core/ScrollCodes.h"

#include <gtest/gtest.h>

namespace {

// 100 lines of 15 pixels in a window of 8 lines and 5 pixels: the range
// ends at (100 - 8) lines.
ArticleScrollState At(int top, int lineCount = 100)
{
    ArticleScrollState state;
    state.lineCount = lineCount;
    state.lineHeight = 15;
    state.clientHeight = 125;
    // For 8 lines or fewer the subtraction would give zero or less, so the range is the full text
    // height: 5 lines give 75.
    state.rangeMax = lineCount > 8 ? (lineCount - 8) * 15 : lineCount * 15;
    state.offset = state.applied = top * 15;
    state.top = top;
    return state;
}

TEST(ArticleScroll, EachCodeMovesByWholeLines)
{
    struct Case {
        const char* name;
        int top;
        UINT code;
        UINT position;
        int delta;
        int newTop;
        int stripTop;
        int stripBottom;
    } cases[] = {
        {"line up", 10, SB_LINEUP, 0, -15, 9, 105, 125},
        {"line up at the top", 0, SB_LINEUP, 0, 0, 0, 0, 0},
        {"line down", 10, SB_LINEDOWN, 0, 15, 11, 105, 125},
        {"line down at the end", 92, SB_LINEDOWN, 0, 0, 92, 0, 0},
        {"page up", 10, SB_PAGEUP, 0, -120, 2, 105, 125},
        {"page up near the top", 3, SB_PAGEUP, 0, -45, 0, 105, 125},
        {"page down", 10, SB_PAGEDOWN, 0, 120, 18, 0, 15},
        {"page down to the end", 88, SB_PAGEDOWN, 0, 60, 92, 0, 125},
        {"thumb down", 10, SB_THUMBTRACK, 20 * 15 + 7, 150, 20, 0, 125},
        {"thumb up", 20, SB_THUMBPOSITION, 17 * 15, -45, 17, 0, 45},
        {"thumb past the end", 10, SB_THUMBTRACK, 100000, 82 * 15, 92, 0, 125},
        {"other codes", 10, SB_ENDSCROLL, 0, 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArticleScrollStep step = ComputeArticleScroll(At(c.top), c.code, c.position);
        EXPECT_FALSE(step.ignored);
        EXPECT_EQ(step.delta, c.delta);
        EXPECT_EQ(step.top, c.newTop);
        EXPECT_EQ(step.offset, c.newTop * 15);
        // The strip is compared only when the text moves; the 0, 0 in rows without a move is
        // filler.
        if (step.delta != 0) {
            EXPECT_EQ(step.stripTop, c.stripTop);
            EXPECT_EQ(step.stripBottom, c.stripBottom);
        }
    }
}

TEST(ArticleScroll, AShortTextOnlyFollowsTheThumbBackToTheTop)
{
    // These steps come back as ignored, unlike a line down at the end of a long text, which is a
    // normal step with delta 0.
    ArticleScrollState state = At(0, 5);
    EXPECT_TRUE(ComputeArticleScroll(state, SB_LINEDOWN, 0).ignored);
    EXPECT_TRUE(ComputeArticleScroll(state, SB_PAGEDOWN, 0).ignored);
    state.offset = state.applied = 30;
    state.top = 2;
    const ArticleScrollStep step = ComputeArticleScroll(state, SB_THUMBTRACK, 60);
    EXPECT_FALSE(step.ignored);
    EXPECT_EQ(step.top, 0);
    EXPECT_EQ(step.delta, -30);
}

} // namespace
