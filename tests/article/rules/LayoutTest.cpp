// The layout passes and the line breaking of the article text view, with a
// fixed-width metric: every character 6 pixels, lines 15 pixels, the text
// starting at 34 (icon width 32 + 2).

#include "ArticleTestSupport.h"

#include "article/rules/ArticleLineWalker.h"
#include "article/rules/FormatRunCursor.h"
#include "content/cartsect.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// 7 characters of 6 pixels fit beside the 34-pixel margin.
constexpr int kSevenCharacters = 34 + 7 * 6;

class LayoutTest : public ArticleFixture {
protected:
    Lines Break(WORD flags, const std::string& text, int width)
    {
        ArticleSpec spec;
        spec.sections = {TextSection({{flags, text}})};
        const auto document = Load(spec);
        LayOut(*document, width);
        return LineTexts(*document);
    }
};

TEST_F(LayoutTest, LinesBreakAtSpacesAndHyphens)
{
    struct Case {
        const char* text;
        Lines lines;
    } cases[] = {
        {"aaaa bbbb cccc", {"aaaa ", "bbbb ", "cccc", ""}},
        {"well-known fact", {"well-", "known ", "fact", ""}},
        // A run of spaces stays with the line before it.
        {"ab   cdefgh", {"ab   ", "cdefgh", ""}},
        // A word longer than the line stands alone, unbroken, with its spaces.
        {"a extraordinarily long", {"a ", "extraordinarily ", "long", ""}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        layout.Reset();
        EXPECT_EQ(Break(0, c.text, kSevenCharacters), c.lines);
    }
}

TEST_F(LayoutTest, ElementFlagsShapeTheLines)
{
    // Preformatted text is one line however wide; 0x08 drops the blank
    // line; hidden elements make none.
    EXPECT_EQ(Break(0x02, "one two three four five", kSevenCharacters), (Lines{"one two three four five", ""}));
    layout.Reset();
    EXPECT_EQ(Break(0x08, "aaaa bbbb", kSevenCharacters), (Lines{"aaaa ", "bbbb"}));
    layout.Reset();
    EXPECT_EQ(Break(0x0F, "hidden", kSevenCharacters), Lines{});
}

TEST_F(LayoutTest, TheTextWidthNeverFallsTo268OrBelow)
{
    EXPECT_EQ(CArticleLayout::GetTextWidth(100), 268);
    EXPECT_EQ(CArticleLayout::GetTextWidth(280), 268);
    EXPECT_EQ(CArticleLayout::GetTextWidth(281), 269);
    EXPECT_EQ(CArticleLayout::GetTextWidth(812), 800);
}

TEST_F(LayoutTest, CentredLinesStandBetweenTheMarginAndTheTextWidth)
{
    metrics.width = 10;
    ArticleSpec spec;
    spec.sections = {TextSection({{0x01, "0123456789"}, {0x01, std::string(60, 'x')}})};
    const auto document = Load(spec);
    LayOut(*document, 400);
    // A 100-pixel line in 400: (400 - 100 + 34) / 2.
    EXPECT_EQ(layout.GetLine(0).x, 167);
    // A line too wide to centre keeps the margin.
    EXPECT_EQ(layout.GetLine(2).x, 34);
}

TEST_F(LayoutTest, IndentRangesMoveFirstAndContinuationLines)
{
    ArticleSpec spec;
    auto section = TextSection({{0, "plain"}, {0x04, "aaaa bbbb cccc"}});
    section.indents = {{1, 1, 3, 1}};
    spec.sections = {section};
    const auto document = Load(spec);
    LayOut(*document, 34 + 12 + 7 * 6);
    const auto& lines = layout.GetLines();
    EXPECT_EQ(lines[0].x, 34);
    // A space of the default font is 4 pixels: 3 and 1 spaces.
    EXPECT_EQ(lines[2].x, 34 + 12);
    EXPECT_EQ(lines[3].x, 34 + 4);
}

TEST_F(LayoutTest, AMediaItemSetsItsTextBesideItsThumbnail)
{
    // A thumbnail 30 pixels high takes 30 / 15 + 1 = 3 lines.
    for (const WORD flags : {WORD(0x40), WORD(0x40 | 0x80), WORD(0x40 | 0x08)}) {
        SCOPED_TRACE(flags);
        layout.Reset();
        ArticleSpec spec;
        spec.sections = {TextSection({{flags, "abc"}})};
        spec.mediaRins = {1'001'234, 0};
        spec.mediaTitles = {"Crater"};
        const auto document = Load(spec);
        LayOut(*document, 400);
        ASSERT_EQ(layout.GetLineCount(), 3);
        const bool right = (flags & 0x80) != 0;
        for (int i = 0; i < 3; ++i) {
            const ArticleLine& line = layout.GetLine(i);
            EXPECT_EQ(line.kind, right ? ArticleLineKind::MediaRight : ArticleLineKind::MediaLeft);
            EXPECT_EQ(line.elementLines, 3);
            EXPECT_EQ(line.lineInElement, i);
        }
        EXPECT_EQ(layout.GetLine(0).characters, 3u);
        // Left: after the thumbnail and 5 pixels; right: at the margin.
        EXPECT_EQ(layout.GetLine(0).x, right ? 34 : 34 + 140 + 5);
        ASSERT_EQ(host.mediaPlaced.size(), 1u);
        EXPECT_EQ(host.mediaPlaced[0].rin, 1'001'234u);
        EXPECT_EQ(host.mediaPlaced[0].at, CPoint(34, 0));
        host.mediaPlaced.clear();
    }
}

TEST_F(LayoutTest, TextBesideARightThumbnailIsNarrowedAndTextBelowItIsPlain)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0x40 | 0x80, std::string(200, 'a') + " " + std::string(10, 'b')}})};
    spec.mediaRins = {1'001'234, 0};
    spec.mediaTitles = {"Crater"};
    const auto document = Load(spec);
    // 400 - 34 - 145 = 221 pixels beside the thumbnail: 36 characters.
    host.mediaSize = CSize(140, 0);
    LayOut(*document, 400);
    ASSERT_GE(layout.GetLineCount(), 2);
    EXPECT_EQ(layout.GetLine(0).kind, ArticleLineKind::MediaRight);
    EXPECT_EQ(layout.GetLine(0).x, 34);
    // The long word is put on the thumbnail's line whole.
    EXPECT_EQ(layout.GetLine(0).characters, 201u);
    EXPECT_EQ(layout.GetLine(1).kind, ArticleLineKind::Text);
    EXPECT_EQ(layout.GetLine(1).x, 34);
}

TEST_F(LayoutTest, AThumbnailThatCannotBeMadeLeavesPlainText)
{
    host.mediaSize = CSize(0, 0);
    ArticleSpec spec;
    // The second media element has no media entry left.
    spec.sections = {TextSection({{0x40, "abc"}, {0x40, "def"}})};
    spec.mediaRins = {1'001'234, 0};
    spec.mediaTitles = {"Crater"};
    const auto document = Load(spec);
    LayOut(*document, 400);
    EXPECT_EQ(LineTexts(*document), (Lines{"abc", "", "def", ""}));
    EXPECT_EQ(layout.GetLine(0).kind, ArticleLineKind::Text);
    EXPECT_EQ(host.mediaPlaced.size(), 1u);
    EXPECT_EQ(layout.GetMediaCount(), 2);
}

TEST_F(LayoutTest, OnlineExtrasAlternateLeftAndRightAndStopAtTheListEnd)
{
    host.extras = 2;
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "one"}, {0x01, "centred"}, {0, "two"}, {0, "three"}})};
    const auto document = Load(spec);
    layout.SetNarrowExtras(true);
    LayOut(*document, 400);
    ASSERT_EQ(host.extrasPlaced.size(), 2u);
    EXPECT_EQ(layout.GetLine(0).kind, ArticleLineKind::ExtraLeft);
    EXPECT_EQ(layout.GetLine(0).x, 34 + 161 + 5);
    // The centred element takes no extra; the next one stands at the right.
    const int second = layout.GetLine(0).elementLines + 2;
    EXPECT_EQ(layout.GetLine(second).kind, ArticleLineKind::ExtraRight);
    EXPECT_EQ(layout.GetLine(second).thumbnail, 1);
    EXPECT_EQ(layout.GetLines().back().kind, ArticleLineKind::Text);
    EXPECT_EQ(layout.GetExtraCount(), 2);
}

TEST_F(LayoutTest, InlinePicturesTakeTheirLinesAndTheFirstNamesTheOpeningPicture)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0x10 | 0x20, "", 0, 11}, {0, "text"}, {0x10, "", 0, 10}})};
    spec.pictures = "GIF89a-one-GIF87a-two";
    spec.furtherStrings = {"open 002001234"};
    const auto document = Load(spec);
    LayOut(*document, 400);
    // 40 pixels high: 40 / 15 + 1 = 3 lines, centred: (400 - 100 + 34) / 2.
    const Lines expected{"<picture>", "<picture>", "<picture>", "text", "", "<picture>", "<picture>", "<picture>"};
    EXPECT_EQ(LineTexts(*document), expected);
    EXPECT_EQ(layout.GetLine(0).x, 167);
    EXPECT_EQ(layout.GetLine(0).offset, 0u);
    EXPECT_EQ(layout.GetLine(0).characters, 11u);
    EXPECT_EQ(layout.GetLine(5).offset, 11u);
    EXPECT_EQ(layout.GetLine(5).characters, 10u);
    EXPECT_EQ(host.pictures, (std::vector<std::string>{"GIF89a-one-", "GIF87a-two"}));
    EXPECT_EQ(layout.GetOpeningPictureNumber(), 2'001'234u);
}

TEST_F(LayoutTest, MorePictureElementsThanPicturesGiveNoPictureLines)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0x10, "", 0, 3}, {0x10, "", 0, 3}})};
    spec.pictures = "GIF";
    const auto document = Load(spec);
    LayOut(*document, 400);
    EXPECT_EQ(layout.GetLineCount(), 3);
    EXPECT_EQ(host.pictures.size(), 1u);
}

TEST_F(LayoutTest, PassesLaySevenSectionsFirstAndOneMoreAtATime)
{
    ArticleSpec spec;
    for (int s = 0; s < 20; ++s)
        spec.sections.push_back(TextSection({{0, "section " + std::to_string(s)}}));
    const auto document = Load(spec);
    LayOut(*document, 400, CArticleLayout::kFirstSections);
    EXPECT_EQ(layout.GetSectionsLaidOut(), 7);
    EXPECT_EQ(layout.GetLineCount(), 14);

    // Idle calls lay out one section on every tenth call, at count mod 10 = 5.
    for (long count = 0; count < 30; ++count) {
        if (CArticleLayout::IsIdleLayoutCall(count))
            LayOut(*document, 400, CArticleLayout::kOneMoreSection);
    }
    EXPECT_EQ(layout.GetSectionsLaidOut(), 10);
    EXPECT_EQ(layout.GetLine(layout.GetLineCount() - 2).section, 9);

    LayOut(*document, 400, 10000);
    EXPECT_EQ(layout.GetSectionsLaidOut(), 20);
    LayOut(*document, 400, CArticleLayout::kOneMoreSection);
    EXPECT_EQ(layout.GetLineCount(), 40);
}

TEST_F(LayoutTest, TheLineTableStopsAt7000Lines)
{
    ArticleSpec spec;
    std::string words;
    for (int i = 0; i < 8000; ++i)
        words += "aaaa ";
    spec.sections = {TextSection({{0, words}}), TextSection({{0, "never shown"}})};
    const auto document = Load(spec);
    LayOut(*document, kSevenCharacters);
    ASSERT_EQ(layout.GetLineCount(), kMaxArticleLines);
    EXPECT_EQ(layout.GetSectionsLaidOut(), 2);
    const ArticleLine& last = layout.GetLine(kMaxArticleLines - 1);
    EXPECT_EQ(last.section, 0);
    // The last line takes the rest of its element.
    EXPECT_EQ(last.offset, 6999u * 5);
    EXPECT_EQ(last.End(), 40000u);
    EXPECT_EQ(last.elementLines, kMaxArticleLines);
}

TEST_F(LayoutTest, HitIndexesAndTheFirstHitLine)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "aaaa bbbb cccc"}}), TextSection({{0, "dddd eeee"}})};
    // Hits in section 0 on "cccc" and in section 1 on "eeee".
    const auto document = Load(spec, {CHit(0, 10, 4), CHit(1, 5, 4)});
    LayOut(*document, kSevenCharacters);
    const auto& lines = layout.GetLines();
    EXPECT_EQ(lines[0].hit, 0);
    EXPECT_EQ(lines[2].hit, 0);
    // The blank line after "cccc" starts after the hit: the next one.
    EXPECT_EQ(lines[3].hit, 1);
    EXPECT_EQ(lines[4].hit, 1);
    EXPECT_EQ(layout.GetFirstHitLine(), 2);
}

TEST_F(LayoutTest, ASinglePartLinkMarksTheLineThatHoldsItsOffset)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "aaaa bbbb cccc"}})};
    const auto document = Load(spec, {CHit(0, 6, 0)});
    LayOut(*document, kSevenCharacters);
    EXPECT_EQ(layout.GetFirstHitLine(), 1);
}

TEST_F(LayoutTest, FitTextMeasuresThreeQuartersAndGivesBack)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "aWWWWW"}})};
    const auto document = Load(spec);
    const auto section = document->GetSection(0);
    metrics.charWidths['W'] = 20;
    const CArticleLayout::Fit fit =
        CArticleLayout::FitText(50, section->GetText(), 6, FormatRunCursor(*section, 0), 0, metrics, false);
    EXPECT_EQ(fit.characters, 3u);
    EXPECT_EQ(fit.width, 46);

    // With even widths the estimate converges without giving back.
    metrics.charWidths.clear();
    metrics.extentCalls = 0;
    const CArticleLayout::Fit even =
        CArticleLayout::FitText(30, section->GetText(), 6, FormatRunCursor(*section, 0), 0, metrics, false);
    EXPECT_EQ(even.characters, 5u);
    EXPECT_EQ(even.width, 30);
    EXPECT_LE(metrics.extentCalls, 4);
}

TEST_F(LayoutTest, FitTextFollowsTheRunFontsAndTakesZeroWidthMathCharacters)
{
    ArticleSpec spec;
    auto section = TextSection({{0, "ab\x01" "cd"}});
    // "ab" bold (style 0), then three characters of the mathematics font.
    section.formatRuns = {StyledRun(0, 2), StyledRun(7, 3)};
    spec.sections = {section};
    const auto document = Load(spec);
    const auto view = document->GetSection(0);
    metrics.fontWidths[kFontBold] = 10;
    metrics.charWidths['\x01'] = 0;
    const auto fit = [&](bool print) {
        return CArticleLayout::FitText(100, view->GetText(), 5, FormatRunCursor(*view, 0), 0, metrics, print);
    };
    EXPECT_EQ(fit(false).characters, 5u);
    EXPECT_EQ(fit(false).width, 10 + 10 + 0 + 6 + 6);
    // Printing stops at a character without width.
    EXPECT_EQ(fit(true).characters, 2u);
}

TEST_F(LayoutTest, ACursorGoesOnFromAPlaceBeforeItsOffsetAndElseFromTheFirstRun)
{
    ArticleSpec spec;
    auto section = TextSection({{0, std::string(40, 'x')}});
    // Runs [0,10) bold, [10,10) empty, [10,25) italic, [25,40) plain; past them unstyled.
    section.formatRuns = {StyledRun(0, 10), StyledRun(2, 0), StyledRun(2, 15), PlainRun(15)};
    spec.sections = {section};
    const auto document = Load(spec);
    const auto view = document->GetSection(0);
    const struct {
        int run;
        DWORD runStart;
        DWORD offset;
        int index;
        DWORD start;
    } cases[] = {
        {0, 0, 30, 3, 25},  // from the first run
        {2, 10, 12, 2, 10}, // already there
        {2, 10, 26, 3, 25}, // on from a run before the offset
        {3, 25, 12, 2, 10}, // a run after the offset: from the first run
        {9, 25, 30, 3, 25}, // outside the run table: from the first run
        {-1, 0, 5, 0, 0},
        {4, 40, 45, 4, 40}, // past the last run
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.run << " " << c.runStart << " " << c.offset);
        const FormatRunCursor cursor(*view, c.run, c.runStart, c.offset);
        EXPECT_EQ(cursor.GetIndex(), c.index);
        EXPECT_EQ(cursor.GetStart(), c.start);
        const FormatRunCursor walked(*view, c.offset);
        EXPECT_EQ(cursor.GetFont(), walked.GetFont());
    }
}

TEST_F(LayoutTest, LinesOfALongSectionWithManyRunsKeepTheRunsOfTheirText)
{
    // Many elements whose runs do not line up with them, fonts of different
    // widths (so the breaks depend on the runs) and a few empty runs.
    std::vector<ArticleSpec::Element> elements;
    std::string all;
    for (int e = 0; e < 120; ++e) {
        std::string text;
        for (int w = 0; w < 12; ++w)
            text += std::string(1 + (e + w) % 6, static_cast<char>('a' + w)) + " ";
        elements.push_back({0, text});
        all += text;
    }
    auto section = TextSection(elements);
    const unsigned styles[] = {0, 2, 1, 2, 0, 4};
    for (std::size_t done = 0, i = 0; done < all.size(); ++i) {
        const unsigned length = i % 17 == 5 ? 0 : 3 + static_cast<unsigned>(i % 11);
        section.formatRuns.push_back(StyledRun(styles[i % 6], length));
        done += length;
    }
    ArticleSpec spec;
    spec.sections = {section};
    const auto document = Load(spec);
    metrics.fontWidths[kFontBold] = 9;
    metrics.fontWidths[kFontItalic] = 5;
    metrics.fontWidths[kFontSmallRaised] = 4;
    LayOut(*document, 34 + 30 * 6);

    const auto view = document->GetSection(0);
    ASSERT_GT(layout.GetLineCount(), 240);
    DWORD covered = 0;
    for (int i = 0; i < layout.GetLineCount(); ++i) {
        const ArticleLine& line = layout.GetLine(i);
        SCOPED_TRACE(i);
        const FormatRunCursor walked(*view, line.offset);
        EXPECT_EQ(line.run, walked.GetIndex());
        EXPECT_EQ(line.runStart, walked.GetStart());
        // The width of the line's text in its own fonts fits the line.
        const int width = CArticleLayout::MeasureText(*view, FormatRunCursor(*view, 0), line.offset,
                                                      line.offset + line.characters, metrics);
        DWORD end = line.offset + line.characters;
        while (end > line.offset && view->GetText()[end - 1] == ' ')
            --end;
        EXPECT_LE(CArticleLayout::MeasureText(*view, FormatRunCursor(*view, 0), line.offset, end, metrics),
                  30 * 6);
        int walkedWidth = 0;
        for (const TextSegment& segment : WalkTextLine(line, *view, false, LineColouring{}, 15, metrics)) {
            EXPECT_EQ(segment.font, FormatRunCursor(*view, segment.offset).GetFont());
            walkedWidth += segment.width;
        }
        EXPECT_EQ(walkedWidth, width);
        covered += line.characters;
    }
    EXPECT_EQ(covered, all.size());
}

TEST_F(LayoutTest, EndSectionsOfThePassTargets)
{
    EXPECT_EQ(layout.GetEndSection(CArticleLayout::kFirstSections, 20), 7);
    EXPECT_EQ(layout.GetEndSection(CArticleLayout::kFirstSections, 3), 3);
    EXPECT_EQ(layout.GetEndSection(CArticleLayout::kOneMoreSection, 20), 1);
    EXPECT_EQ(layout.GetEndSection(10000, 20), 20);
    EXPECT_EQ(layout.GetEndSection(12, 20), 12);
}

} // namespace
