// Painting of the article text view through a recording painter: the
// segments of a line and their colours, pictures, the strip below the last
// whole line, and which thumbnails are asked to repaint.

#include "ArticleTestSupport.h"

#include "article/rules/ArticleColours.h"
#include "article/rules/ArticleLinkRects.h"
#include "article/rules/ArticlePaintPass.h"
#include "article/rules/ArticlePainter.h"
#include "article/rules/ArticleSelection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The tests here load a small article, lay it out, paint it through a pass whose painter,
// thumbnail sink and highlights are test doubles, and compare what was recorded with exact pixel
// positions. The fixture owns the doubles and the layout, so recordings pile up over several
// paints until a test resets them. A layout made beforehand is kept by the paint helper, which
// lets a test choose narrower lines than the 400-pixel client area. Positions follow from the
// metric: the character at offset 5 of an unindented line stands at 34 + 5 * 6 = 64.
struct DrawnText {
    int font;
    int x;
    int y;
    std::string text;
    COLORREF colour;
    COLORREF background;
    bool operator==(const DrawnText&) const = default;
};

// Lets gtest print a failed comparison readably. Colours come out in hexadecimal, and the stream
// is put back to decimal so that coordinates printed next are not affected.
std::ostream& operator<<(std::ostream& out, const DrawnText& t)
{
    return out << "{font " << t.font << " at " << t.x << "," << t.y << " \"" << t.text << "\" " << std::hex
               << t.colour << "/" << t.background << std::dec << "}";
}

class RecordingPainter : public ArticlePainter {
public:
    void FillRect(const CRect& rect, COLORREF colour) override
    {
        fills.push_back({rect, colour});
        // A fill counts as "clear" when it covers exactly the 400 by 150 client area that Paint
        // uses by default. With another height, a fill of the whole area would be recorded as
        // "fill".
        calls.push_back(rect == CRect(0, 0, 400, 150) ? "clear" : "fill");
    }
    void DrawText(int font, int x, int y, const char* text, int count, COLORREF colour, COLORREF background) override
    {
        // Takes exactly `count` characters, as a segment can end in the middle of the text, and
        // copies them so that the record does not depend on the caller's buffer.
        texts.push_back({font, x, y, std::string(text, static_cast<std::size_t>(count)), colour, background});
        calls.push_back("text");
    }
    CSize DrawPicture(const BYTE*, DWORD length, int x, int y) override
    {
        // Records the byte length in place of the data, which is enough to tell which picture was
        // drawn.
        pictures.push_back({x, y, static_cast<int>(length)});
        calls.push_back("picture");
        return pictureSize;
    }

    std::vector<std::pair<CRect, COLORREF>> fills;
    std::vector<DrawnText> texts;
    std::vector<std::array<int, 3>> pictures;
    std::vector<std::string> calls;
    // The expected picture positions assume this size: 100 pixels wide gives x = (400 - 100 + 34)
    // / 2 = 167, and 40 pixels high gives 40 / 15 + 1 = 3 lines.
    CSize pictureSize{100, 40};
};

class RecordingThumbnails : public ArticleThumbnailSink {
public:
    void InvalidateThumbnail(bool media, int slot) override { invalidated.emplace_back(media, slot); }
    std::vector<std::pair<bool, int>> invalidated;
};

class FixedHighlights : public ArticleHighlights {
public:
    // Returns the first mark in list order that touches the asked range, with the mark's own start
    // and length, not cut to that range. Without a match both are zero.
    bool FindHighlight(int section, DWORD offset, DWORD count, DWORD& start, DWORD& length) override
    {
        start = length = 0;
        for (const auto& mark : marks) {
            // Both ends count as touching: mark {0, 5, 3} still matches a range starting at 8,
            // since 5 + 3 >= 8, but not one starting at 9.
            if (mark[0] == static_cast<DWORD>(section) && mark[1] <= offset + count && mark[1] + mark[2] >= offset) {
                start = mark[1];
                length = mark[2];
                return true;
            }
        }
        return false;
    }
    // Section, start offset and length of each mark.
    std::vector<std::array<DWORD, 3>> marks;
};

constexpr COLORREF P = kPlainText;
constexpr COLORREF B = kPageColour;

class PaintTest : public ArticleFixture {
public:
    // Lays out the article and paints it from `top` in a client area of
    // 400 by `height` pixels.
    void Paint(const CArticleDocument& document, int top = 0, int height = 150, int width = 400)
    {
        // Lays out only when there are no lines yet, so `width` has no effect after an earlier
        // layout. A test that changes documents must reset the layout first, or the old lines
        // would be painted.
        if (layout.GetLineCount() == 0)
            LayOut(document, width);
        ArticlePaintRequest request;
        request.document = &document;
        request.layout = &layout;
        request.topLine = top;
        request.client = CRect(0, 0, 400, height);
        request.colouring.selection = &selection;
        request.colouring.marking = &marking;
        request.colouring.highlights = &highlights;
        request.colouring.hits = document.GetHitList();
        request.selecting = selecting;
        CArticlePaintPass pass(painter, metrics, &thumbnails);
        // The pass takes `clearFirst` by reference and turns it off once the clear is done; the
        // returned rectangle is where the opening picture stands.
        openingPicture = pass.Paint(request, links, clearFirst);
    }

    RecordingPainter painter;
    RecordingThumbnails thumbnails;
    FixedHighlights highlights;
    ArticleSelection selection;
    ArticleSelection marking;
    ArticleLinkRects links;
    bool clearFirst = false;
    bool selecting = false;
    CRect openingPicture;
};

TEST_F(PaintTest, SegmentsTakeTheColoursOfHitsMarksAndSelections)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "aaaa bbbb cccc"}})};
    const auto select = [](ArticleSelection& s, DWORD from, DWORD to) {
        // The last offset is included: 0 to 3 colours the four characters "aaaa".
        s.StartAt({0, from, from, to});
    };
    struct Case {
        const char* name;
        std::function<void(PaintTest&)> set;
        std::vector<DrawnText> texts;
    } cases[] = {
        {"plain", [](PaintTest&) {}, {{0, 34, 0, "aaaa bbbb cccc", P, B}}},
        {"hit", [](PaintTest&) {},
         {{0, 34, 0, "aaaa ", P, B}, {0, 64, 0, "bbbb", kHitText, B}, {0, 88, 0, " cccc", P, B}}},
        {"mark (5, 3) covers 5 to 8",
         [](PaintTest& t) { t.highlights.marks = {{0, 5, 3}}; },
         {{0, 34, 0, "aaaa ", P, B}, {0, 64, 0, "bbbb", kMarkText, kMarkBackground}, {0, 88, 0, " cccc", P, B}}},
        {"selection over a mark",
         [&](PaintTest& t) {
             // The mark and the selection leave the space at offset 4 between them, which must
             // come out as a plain segment of its own at 34 + 4 * 6 = 58.
             t.highlights.marks = {{0, 5, 3}};
             select(t.selection, 0, 3);
         },
         {{0, 34, 0, "aaaa", kSelectionText, kSelectionBackground},
          {0, 58, 0, " ", P, B},
          {0, 64, 0, "bbbb", kMarkText, kMarkBackground},
          {0, 88, 0, " cccc", P, B}}},
        {"marking over a selection",
         [&](PaintTest& t) {
             // Both ranges cover 5 to 8, and the marking's colours win there; the selection keeps
             // "aaaa " before it.
             select(t.selection, 0, 8);
             select(t.marking, 5, 8);
         },
         {{0, 34, 0, "aaaa ", kSelectionText, kSelectionBackground},
          {0, 64, 0, "bbbb", kMarkingText, kMarkingBackground},
          {0, 88, 0, " cccc", P, B}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so everything a former case left is cleared, including the
        // layout, which makes Paint lay out the newly loaded document.
        painter = RecordingPainter();
        highlights.marks.clear();
        selection.Clear();
        marking.Clear();
        layout.Reset();
        // Hits belong to the loaded document, not to the fixture, so this case is picked by its
        // name here and its `set` does nothing.
        const auto document = Load(spec, std::string(c.name) == "hit" ? std::vector<CHit>{CHit(0, 5, 4)}
                                                                       : std::vector<CHit>{});
        c.set(*this);
        Paint(*document);
        EXPECT_EQ(painter.texts, c.texts);
    }
}

TEST_F(PaintTest, AHitAcrossTwoLinesIsRedOnBoth)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "aaaa bbbb cccc"}})};
    // Offsets 2 to 6: "aa " ends the first line and "bb" starts the second, so the hit is split at
    // the line break.
    const auto document = Load(spec, {CHit(0, 2, 5)});
    LayOut(*document, 34 + 7 * 6);
    Paint(*document);
    const std::vector<DrawnText> expected{
        {0, 34, 0, "aa", P, B}, {0, 46, 0, "aa ", kHitText, B}, {0, 34, 15, "bb", kHitText, B},
        {0, 46, 15, "bb ", P, B}, {0, 34, 30, "cccc", P, B}};
    EXPECT_EQ(painter.texts, expected);
}

TEST_F(PaintTest, SmallLoweredTextSitsAQuarterLineLower)
{
    ArticleSpec spec;
    // The run lengths 1 + 1 + 3 + 1 cover all six characters. The run of three gives one segment,
    // "O x", across the space.
    auto section = TextSection({{0, "H2O x2"}});
    // "H" plain, "2" style 5 (lowered), "O " plain, "x" plain, "2" style 4 (raised).
    section.formatRuns = {PlainRun(1), StyledRun(5, 1), PlainRun(3), StyledRun(4, 1)};
    spec.sections = {section};
    const auto document = Load(spec);
    Paint(*document);
    const std::vector<DrawnText> expected{{0, 34, 0, "H", P, B},
                                          {kFontSmallLowered, 40, 15 / 4, "2", P, B},
                                          {0, 46, 0, "O x", P, B},
                                          {kFontSmallRaised, 64, 0, "2", P, B}};
    EXPECT_EQ(painter.texts, expected);
}

TEST_F(PaintTest, PreformattedLinesAreDrawnInTheFixedFont)
{
    ArticleSpec spec;
    // No format runs are given, so the fixed font can come only from the element's flag.
    spec.sections = {TextSection({{0x02, "x = y"}})};
    const auto document = Load(spec);
    Paint(*document);
    ASSERT_EQ(painter.texts.size(), 1u);
    EXPECT_EQ(painter.texts[0].font, kFontFixed);
}

TEST_F(PaintTest, APictureStartingAboveTheWindowIsDrawnClippedAndTheLinesFollowIt)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0x10 | 0x20, "", 0, 3}, {0, "after"}})};
    spec.pictures = "GIF";
    spec.furtherStrings = {"open 002001234"};
    const auto document = Load(spec);
    Paint(*document, 1);
    // Three picture lines from line 0; the window starts at line 1.
    ASSERT_EQ(painter.pictures.size(), 1u);
    // The picture's first line is one above the window, so y = (0 - 1) * 15 = -15, and it is drawn
    // whole from there.
    EXPECT_EQ(painter.pictures[0], (std::array<int, 3>{167, -15, 3}));
    ASSERT_FALSE(painter.texts.empty());
    EXPECT_EQ(painter.texts[0], (DrawnText{0, 34, 30, "after", P, B}));
    EXPECT_EQ(openingPicture, CRect(167, -15, 267, 25));
}

TEST_F(PaintTest, OnlyWholeLinesAreDrawnAndTheRestIsBackground)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "aaaa bbbb cccc"}})};
    const auto document = Load(spec);
    LayOut(*document, 34 + 7 * 6);
    // 50 pixels: three whole lines and a 5-pixel strip.
    Paint(*document, 0, 50);
    EXPECT_EQ(painter.texts.size(), 3u);
    EXPECT_EQ(painter.fills.back(), (std::pair<CRect, COLORREF>{CRect(0, 45, 400, 50), B}));

    // From the last line only that line exists to be drawn.
    painter = RecordingPainter();
    // The last line is the blank one after the element, so no text is drawn; it takes the first 15
    // pixels and the background fill starts below it.
    Paint(*document, layout.GetLineCount() - 1, 150);
    EXPECT_TRUE(painter.texts.empty());
    EXPECT_EQ(painter.fills.back(), (std::pair<CRect, COLORREF>{CRect(0, 15, 400, 150), B}));
}

TEST_F(PaintTest, TheFirstLineDrawnAfterAResetClearsTheWholeClientArea)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "text"}})};
    const auto document = Load(spec);
    clearFirst = true;
    Paint(*document);
    ASSERT_FALSE(painter.fills.empty());
    EXPECT_EQ(painter.fills.front(), (std::pair<CRect, COLORREF>{CRect(0, 0, 400, 150), B}));
    // The request to clear is used up, so a following paint would not clear again.
    EXPECT_FALSE(clearFirst);
}

TEST_F(PaintTest, TheClearAfterAResetComesBeforeAPictureAtTheTop)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0x10 | 0x20, "", 0, 3}, {0, "after"}})};
    spec.pictures = "GIF";
    const auto document = Load(spec);
    clearFirst = true;
    Paint(*document);
    ASSERT_FALSE(painter.calls.empty());
    EXPECT_EQ(painter.calls.front(), "clear");
    // A second clear after the picture would wipe it out, so the count matters as well as the
    // order.
    EXPECT_EQ(std::count(painter.calls.begin(), painter.calls.end(), "clear"), 1);
    EXPECT_EQ(std::count(painter.calls.begin(), painter.calls.end(), "picture"), 1);
}

TEST_F(PaintTest, ThumbnailLinesAskTheirThumbnailToRepaintUnlessASelectionIsDragged)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0x40, "abc"}})};
    spec.mediaRins = {1'001'234, 0};
    spec.mediaTitles = {"Crater"};
    const auto document = Load(spec);
    Paint(*document);
    // The thumbnail takes 30 / 15 + 1 = 3 lines, and each of them asks for the repaint of the same
    // slot.
    EXPECT_EQ(thumbnails.invalidated.size(), 3u);
    EXPECT_EQ(thumbnails.invalidated[0], (std::pair<bool, int>{true, 0}));
    thumbnails.invalidated.clear();
    // The layout is kept from the first paint, so the drag state is the one thing that differs.
    selecting = true;
    Paint(*document);
    EXPECT_TRUE(thumbnails.invalidated.empty());
}

} // namespace
