// What the mouse and the keys find in the laid-out text: the character
// under a point, word bounds, link rectangles, the selected text, the next
// search hit and the line to scroll to.

#include "ArticleTestSupport.h"

#include "article/rules/ArticleLineWalker.h"
#include "article/rules/ArticleLinkRects.h"
#include "article/rules/ArticleNavigation.h"
#include "article/rules/ArticleSelection.h"
#include "article/rules/SelectedText.h"
#include "content/cartsect.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSevenCharacters = 34 + 7 * 6;

class InteractionTest : public ArticleFixture {
protected:
    DWORD HitTest(const CArticleDocument& document, int line, int x)
    {
        const auto section = document.GetSection(layout.GetLine(line).section);
        return HitTestLine(layout.GetLines(), line, *section, false, x, LineColouring{}, 15, metrics);
    }
};

TEST_F(InteractionTest, TheCharacterUnderAPointAndItsWord)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "aaaa bbbb cccc"}})};
    const auto document = Load(spec);
    LayOut(*document, 400);
    const auto section = document->GetSection(0);
    struct Case {
        int x;
        DWORD offset;
        DWORD wordStart;
        DWORD wordEnd;
    } cases[] = {
        {34 + 6 * 6 + 2, 6, 5, 8},   // inside "bbbb"
        {34 + 4 * 6 + 1, 3, 0, 3},   // on a space: the end of the word before it
        {10, 0, 0, 3},               // left of the text
        {399, 13, 10, 13},           // right of the text
        {34 + 5 * 6, 5, 5, 8},       // on a character's left edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const DWORD offset = HitTest(*document, 0, c.x);
        EXPECT_EQ(offset, c.offset);
        DWORD start = 0;
        DWORD end = 0;
        GetWordBounds(*section, offset, 0, layout.GetLine(0).End(), start, end);
        EXPECT_EQ(start, c.wordStart);
        EXPECT_EQ(end, c.wordEnd);
    }
    // The blank line gives the last character of the line above.
    EXPECT_EQ(HitTest(*document, 1, 100), 13u);
}

TEST_F(InteractionTest, AWordStartStopsAtTheStartOfItsElement)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0x01, "Heading"}, {0, "First words"}})};
    const auto document = Load(spec);
    const auto section = document->GetSection(0);
    DWORD start = 0;
    DWORD end = 0;
    GetWordBounds(*section, 9, 7, 18, start, end);
    EXPECT_EQ(start, 7u);
    EXPECT_EQ(end, 11u);
}

TEST_F(InteractionTest, AWordEndStopsAtTheEndOfItsLine)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "well-known"}})};
    const auto document = Load(spec);
    LayOut(*document, kSevenCharacters);
    const auto section = document->GetSection(0);
    DWORD start = 0;
    DWORD end = 0;
    GetWordBounds(*section, 1, 0, layout.GetLine(0).End(), start, end);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
}

TEST_F(InteractionTest, LinkRectanglesOnOneTwoAndThreeLines)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "aaaa bbbb cccc dddd"}})};
    // Lines: "aaaa " 0-4, "bbbb " 5-9, "cccc " 10-14, "dddd" 15-18.
    spec.links = {{7, 1, 0, "vt://000124"}, {8, 1, 1, "vt://000125"}, {9, 1, 2, "vt://000126"}};
    spec.anchors = {CHit(0, 1, 2).GetValue(), CHit(0, 3, 5).GetValue(), CHit(0, 7, 9).GetValue()};
    const auto document = Load(spec);
    LayOut(*document, kSevenCharacters);
    ASSERT_EQ(layout.GetLinks().GetCount(), 3);
    ArticleLinkRects rects;
    const auto section = document->GetSection(0);
    for (int i = 0; i < 4; ++i)
        rects.AddLine(layout.GetLine(i), i * 15, 15, *section, layout.GetLinks(), metrics);
    const std::vector<std::pair<CRect, int>> expected{
        {CRect(40, 0, 52, 15), 7},  // one line
        {CRect(52, 0, 64, 15), 8},  // two lines: the start
        {CRect(34, 15, 52, 30), 8}, // and the end
        {CRect(46, 15, 64, 30), 9}, // three lines: the start,
        {CRect(34, 45, 40, 60), 9}, // nothing on the middle line, the end
    };
    std::vector<std::pair<CRect, int>> found;
    for (const LinkRectangle& r : rects.GetRects())
        found.emplace_back(r.rect, r.link);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(rects.FindLink(CPoint(45, 7)), 7);
    EXPECT_EQ(rects.FindLink(CPoint(36, 50)), 9);
    // On an edge is not inside; the middle line of a long link has none.
    EXPECT_EQ(rects.FindLink(CPoint(40, 7)), -1);
    EXPECT_EQ(rects.FindLink(CPoint(36, 37)), -1);
}

TEST_F(InteractionTest, TheLinkTableStopsAtTheTablesAndAtItsCapacity)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "text"}})};
    spec.links = {{1, 2, 0, "vt://000124"}, {2, 1, 2, "vt://000125"}, {3, 1, 3, "vt://000126"}};
    spec.anchors = {CHit(0, 0, 1).GetValue(), CHit(0, 2, 1).GetValue(), CHit(201, 0, 1).GetValue(),
                    CHit(0, 3, 1).GetValue()};
    const auto document = Load(spec);
    ArticleLinkTable table;
    table.Build(*document);
    // The anchor after link 1's anchors names a table part: link 2 is not read.
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetAnchors()[1].offset, 2u);
    EXPECT_EQ(table.GetAnchors()[1].link, 1);

    ArticleSpec many;
    many.sections = spec.sections;
    many.links = {{1, 1200, 0, "vt://000124"}};
    for (int i = 0; i < 1200; ++i)
        many.anchors.push_back(CHit(0, 0, 1).GetValue());
    const auto big = Load(many);
    table.Build(*big);
    EXPECT_EQ(table.GetCount(), kMaxLinkAnchors);

    // An anchor count beyond the anchor table reads only the anchors there.
    ArticleSpec damaged;
    damaged.sections = spec.sections;
    damaged.links = {{1, 60000, 0, "vt://000124"}};
    damaged.anchors = {CHit(0, 0, 1).GetValue()};
    table.Build(*Load(damaged));
    EXPECT_EQ(table.GetCount(), 1);
}

class SelectedTextTest : public InteractionTest {
protected:
    void SetUp() override
    {
        InteractionTest::SetUp();
        ArticleSpec spec;
        spec.sections = {TextSection({{0, "One two. "}, {0, "Three."}}),
                         TextSection({{0x01, "Heading"}, {0x10, "", 0, 3}, {0, "Body text."}}),
                         TextSection({{0, "Last words here."}})};
        spec.pictures = "GIF";
        document = Load(spec);
    }
    std::string Text(SelectionEnd a, SelectionEnd b, int maximum = -1)
    {
        ArticleSelection selection;
        selection.anchor = a;
        selection.moving = b;
        const auto text = GetSelectedArticleText(*document, selection, maximum);
        return text ? text->str() : "<none>";
    }
    std::unique_ptr<CArticleDocument> document;
};

TEST_F(SelectedTextTest, OneSection)
{
    // "two" to "Three": the break between the elements is copied.
    EXPECT_EQ(Text({0, 5, 4, 7}, {0, 10, 9, 14}), "two. \r\n\r\nThree.");
    // The moving end before the anchor gives the same.
    EXPECT_EQ(Text({0, 10, 9, 14}, {0, 5, 4, 7}), "two. \r\n\r\nThree.");
    EXPECT_EQ(Text({0, 5, 4, 7}, {0, 5, 4, 7}), "two.");
    EXPECT_EQ(Text({-1, 0, 0, 0}, {-1, 0, 0, 0}), "<none>");
}

TEST_F(SelectedTextTest, ThreeSectionsCopyTheMiddleWholeWithCentredPadding)
{
    const std::string expected = "two. \r\n\r\nThree.\r\n\r\n" + std::string(20, ' ') +
                                 "Heading\r\n\r\nBody text.\r\n\r\nLast words";
    EXPECT_EQ(Text({0, 5, 4, 7}, {2, 6, 5, 9}), expected);
    EXPECT_EQ(Text({2, 6, 5, 9}, {0, 5, 4, 7}), expected);
    // A maximum cuts the text after the section that passes it.
    EXPECT_EQ(Text({0, 5, 4, 7}, {2, 6, 5, 9}, 10), "two. \r\n\r\nT");
}

TEST_F(SelectedTextTest, ASelectionBeyondTheSectionsGivesNone)
{
    EXPECT_EQ(Text({0, 5, 4, 7}, {9, 0, 0, 3}), "<none>");
}

class NextHitTest : public ArticleFixture {
protected:
    void SetUp() override
    {
        ArticleFixture::SetUp();
        std::string words;
        for (int i = 0; i < 40; ++i)
            words += "word ";
        ArticleSpec spec;
        spec.sections = {TextSection({{0x08, words}})};
        // One word per line; hits on lines 5, 20 and 35.
        document = Load(spec, {CHit(0, 25, 4), CHit(0, 100, 4), CHit(0, 175, 4)});
        LayOut(*document, kSevenCharacters);
        ASSERT_EQ(layout.GetLineCount(), 40);
    }
    std::unique_ptr<CArticleDocument> document;
};

TEST_F(NextHitTest, FindNextMovesFromHitToHitAQuarterPageDownAndWrapsAround)
{
    // Eight lines on a page; each hit stands two lines below the top.
    int top = 0;
    std::vector<int> tops;
    for (int i = 0; i < 4; ++i) {
        top = FindNextSearchHitTop(layout.GetLines(), document->GetHitList(), top, 8);
        tops.push_back(top);
    }
    EXPECT_EQ(tops, (std::vector<int>{3, 18, 32, 3}));
}

TEST_F(NextHitTest, FindNextDoesNothingForPartLinksOrAShortText)
{
    EXPECT_EQ(FindNextSearchHitTop(layout.GetLines(), nullptr, 0, 8), -1);
    EXPECT_EQ(FindNextSearchHitTop(layout.GetLines(), document->GetHitList(), 0, 40), -1);
    CHitList partLink;
    partLink.Add(CHit(0, 25, 0));
    partLink.Add(CHit(0, 100, 4));
    EXPECT_EQ(FindNextSearchHitTop(layout.GetLines(), &partLink, 0, 8), -1);
}

TEST_F(NextHitTest, LinesToScrollTo)
{
    const auto& lines = layout.GetLines();
    EXPECT_EQ(FindOffsetLine(lines, 0, 100), 20);
    EXPECT_EQ(FindOffsetLine(lines, 0, 101), 21);
    EXPECT_EQ(FindOffsetLine(lines, 1, 0), -1);
    EXPECT_EQ(QuarterPageTop(lines, 20, 8), 18);
    EXPECT_EQ(QuarterPageTop(lines, 39, 8), 32);
    EXPECT_EQ(QuarterPageTop(lines, 1, 8), 0);
    EXPECT_EQ(FindElementLine(lines, 0, 0), 0);
    EXPECT_EQ(FindElementLine(lines, 1, 0), -1);
    EXPECT_EQ(GetStatusSection(lines, 0, 8), 0);
}

TEST_F(InteractionTest, AHitInTheOpeningPictureScrollsToTheVeryTop)
{
    ArticleSpec spec;
    host.pictureSize = CSize(100, 100);
    spec.sections = {TextSection({{0x10 | 0x20, "", 0, 3}, {0, "text"}})};
    spec.pictures = "GIF";
    const auto document = Load(spec);
    LayOut(*document, 400);
    // 100 / 15 + 1 = 7 picture lines, then the text and its blank line.
    ASSERT_EQ(layout.GetLineCount(), 9);
    EXPECT_EQ(QuarterPageTop(layout.GetLines(), 7, 4), 0);
    EXPECT_EQ(QuarterPageTop(layout.GetLines(), 3, 8), 0);
}

} // namespace
