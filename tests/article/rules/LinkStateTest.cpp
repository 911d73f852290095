// The article text view's links as the pointer meets them, without a
// window: the cursor over links and the opening picture, links to the time
// line, and the wait for the article a link press asked for.

#include "ArticleTestSupport.h"

#include "article/rules/ArticleLinkState.h"
#include "content/cartsect.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kSevenCharacters = 34 + 7 * 6;

using Cursor = ArticleLinkState::Cursor;

class LinkStateTest : public ArticleFixture {
protected:
    // Links 7 (one line, to the time line), 8 (two lines) and 9 (three
    // lines) on the lines of "aaaa bbbb cccc dddd", as a paint leaves them.
    void PaintLinks()
    {
        ArticleSpec spec;
        spec.sections = {TextSection({{0, "aaaa bbbb cccc dddd"}})};
        spec.links = {{7, 1, 0, "vt://000124"}, {8, 1, 1, "vt://000125"}, {9, 1, 2, "vt://000126"}};
        spec.anchors = {CHit(0, 1, 2).GetValue(), CHit(0, 3, 5).GetValue(), CHit(0, 7, 9).GetValue()};
        document = Load(spec);
        LayOut(*document, kSevenCharacters);
        const auto section = document->GetSection(0);
        state.ClearAreas();
        for (int i = 0; i < 4; ++i)
            state.Rects().AddLine(layout.GetLine(i), i * 15, 15, *section, layout.GetLinks(), metrics);
        state.SetOpeningPicture(CRect(100, 0, 200, 80));
    }
    Cursor At(CPoint point, DWORD picture = 0, int linkCount = 10)
    {
        const std::map<int, CString> targets{{7, "TF:1492"}, {8, "vt://000125"}, {9, "tf"}};
        return state.CursorAt(point, picture, linkCount, [&](int link) {
            ++targetsAsked;
            const auto found = targets.find(link);
            return found == targets.end() ? CString() : found->second;
        });
    }

    std::unique_ptr<CArticleDocument> document;
    ArticleLinkState state;
    int targetsAsked = 0;
};

TEST_F(LinkStateTest, TheCursorShowsWhatAPressWouldFollow)
{
    PaintLinks();
    struct Case {
        const char* what;
        CPoint point;
        DWORD picture;
        int linkCount;
        Cursor cursor;
    } cases[] = {
        {"a link to the time line", {45, 7}, 0, 10, Cursor::TimeFrame},
        {"a link to an item", {36, 20}, 0, 10, Cursor::PointingHand},
        {"\"tf\" is no time line link", {36, 50}, 0, 10, Cursor::PointingHand},
        {"a link the document does not have", {36, 50}, 0, 9, Cursor::None},
        {"the middle line of a long link", {36, 37}, 0, 10, Cursor::None},
        {"the opening picture", {150, 40}, 123, 10, Cursor::PointingHand},
        {"its edge", {100, 40}, 123, 10, Cursor::None},
        {"an article without one", {150, 40}, 0, 10, Cursor::None},
        {"nothing", {300, 300}, 123, 10, Cursor::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(c.point, c.picture, c.linkCount), c.cursor) << c.what;
    EXPECT_EQ(state.LinkAt(CPoint(45, 7)), 7);
    EXPECT_TRUE(state.IsOnOpeningPicture(CPoint(150, 40), 123));

    targetsAsked = 0;
    At(CPoint(150, 40), 123);
    At(CPoint(36, 50), 0, 9);
    EXPECT_EQ(targetsAsked, 0) << "a target is read only for a link the document has";

    state.ClearAreas();
    EXPECT_EQ(At(CPoint(45, 7)), Cursor::None);
    EXPECT_EQ(At(CPoint(150, 40), 123), Cursor::None);
}

TEST(ArticleLinkState, TimeLineLinksStartWithTf)
{
    struct Case {
        const char* target;
        bool timeFrame;
    } cases[] = {{"tf:1900", true}, {"TF:x", true}, {"Tf:", true}, {"tf", false}, {"vt://tf:1", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ArticleLinkState::IsTimeFrameLink(c.target), c.timeFrame) << c.target;
}

TEST(ArticleLinkState, APressWaitsForTheArticleItAskedFor)
{
    ArticleLinkState state;
    EXPECT_TRUE(state.IsBusy()) << "nothing is laid out yet";
    state.ArticleShown();
    state.Ready();
    EXPECT_FALSE(state.IsBusy());

    // The article window refused the request: its answer ends the wait.
    const unsigned first = state.RequestSent();
    EXPECT_TRUE(state.IsBusy());
    state.RequestDone(first);
    EXPECT_FALSE(state.IsBusy());

    // A new article came: the answer to the old request changes nothing;
    // the new article's layout ends the wait.
    const unsigned second = state.RequestSent();
    state.ArticleShown();
    state.RequestDone(second);
    EXPECT_TRUE(state.IsBusy());
    state.Ready();
    EXPECT_FALSE(state.IsBusy());
}

} // namespace
