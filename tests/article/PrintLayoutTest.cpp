// The printed article without a printer: page units and limits, the range
// and captions of each request, the lines laid out for the printer and
// how they are cut into pages.

#include "rules/ArticleTestSupport.h"

#include "article/rules/ArticlePrintLayout.h"
#include "article/rules/ArticleSelection.h"
#include "article/PrintPageScheme.h"
#include "article/PrintedList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each unit value is multiplied by the device size before it is divided by the page's units.
// Dividing first would give 4792 / 4887 = 0 in whole numbers, and everything on the page would
// collapse to position 0.
TEST(PrintPageSchemeTest, UnitsScaleInOneStepSoNarrowDevicesStillGetAPage)
{
    // A4 at 600 dpi is narrower than a page's 4887 units.
    const PageUnits a4(4792, 6775);
    EXPECT_EQ(a4.X(PageUnits::kAcross), 4792);
    // 100 * 4792 / 4887 is 98.06, cut to 98.
    EXPECT_EQ(a4.X(100), 98);
    EXPECT_EQ(a4.Y(PageUnits::kDown), 6775);
    EXPECT_GT(a4.Y(10), 0);
}

TEST(PrintPageSchemeTest, PageLimitLetsTheFirstPageThroughAlways)
{
    struct Case {
        bool limit;
        int pages;
        int allowed; // -1: unlimited
    };
    // A limit of 0 or -3 still lets one page through, so a limit that is switched on can't stop a
    // print job before it starts.
    const Case cases[] = {{false, 0, -1}, {true, 0, 1}, {true, 2, 2}, {true, -3, 1}};
    for (const Case& c : cases) {
        PrintPreferences preferences;
        preferences.limitPages = c.limit;
        preferences.pageLimit = c.pages;
        int allowed = 0;
        // AllowsPage is asked with the number of pages already let through, starting at 0. The cap
        // of 50 ends the loop when there is no limit, so a count of 50 stands for unlimited below.
        while (preferences.AllowsPage(allowed) && allowed < 50)
            ++allowed;
        EXPECT_EQ(allowed, c.allowed < 0 ? 50 : c.allowed) << c.limit << " " << c.pages;
    }
}

TEST(ArticlePrintRangeTest, EachRequestHasItsSectionsAndCaption)
{
    ArticleSelection selection;
    selection.anchor = {2, 10, 10, 15};
    selection.moving = {3, 4, 0, 6};
    struct Case {
        int mode;
        int first;
        int end;
        const char* caption;
        bool firstPageOnly;
    };
    // Sections are half-open, from first up to but not including end, with section 4 of 6 as the
    // current one. The selection runs from section 2 into section 3, so its end is 4. The current
    // page keeps every section from 4 on, because firstPageOnly, not the section range, is what
    // ends it.
    const Case cases[] = {
        {kPrintEntireArticle, 0, 6, "", false},
        {kPrintCurrentSection, 4, 5, "(Print Current Section)", false},
        {kPrintCurrentPage, 4, 6, "(Print Current Page)", true},
        {kPrintSelectedText, 2, 4, "(Print Selected Text)", false},
    };
    for (const Case& c : cases) {
        const ArticlePrintRange range = GetArticlePrintRange(c.mode, 4, 6, selection);
        EXPECT_EQ(range.firstSection, c.first) << c.mode;
        EXPECT_EQ(range.endSection, c.end) << c.mode;
        EXPECT_EQ(range.caption.str(), c.caption) << c.mode;
        EXPECT_EQ(range.firstPageOnly, c.firstPageOnly) << c.mode;
    }
    const ArticlePrintRange whole = GetArticlePrintRange(kPrintEntireArticle, 0, 6, selection);
    // Only a range with an empty caption gets page numbers, and then not on page 1. A range with
    // its own caption repeats it on later pages too, as page 3 shows below.
    EXPECT_EQ(GetArticlePageCaption(whole, 1).str(), "");
    EXPECT_EQ(GetArticlePageCaption(whole, 3).str(), "Page 3");
    const ArticlePrintRange section = GetArticlePrintRange(kPrintCurrentSection, 0, 6, selection);
    EXPECT_EQ(GetArticlePageCaption(section, 3).str(), "(Print Current Section)");

    // No selection: nothing to print.
    const ArticlePrintRange none = GetArticlePrintRange(kPrintSelectedText, 4, 6, ArticleSelection());
    EXPECT_EQ(none.firstSection, none.endSection);
}

// Lines of text, and pictures of a given line count, as the layout makes them.
std::vector<ArticleLine> Lines(std::initializer_list<int> elements)
{
    std::vector<ArticleLine> lines;
    int e = 0;
    for (int element : elements) {
        const bool picture = element < 0;
        const int count = picture ? -element : element;
        for (int i = 0; i < count; ++i) {
            ArticleLine line;
            line.element = e;
            // The position within the element and the element's full line count travel with each
            // line, so a picture's start and height can be told from any of its lines.
            line.lineInElement = i;
            line.elementLines = count;
            line.kind = picture ? ArticleLineKind::Picture : ArticleLineKind::Text;
            lines.push_back(line);
        }
        ++e;
    }
    return lines;
}

TEST(PaginateArticleTest, PagesAreCutWheneverTheirLinesAreThere)
{
    using Pages = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        std::vector<ArticleLine> lines;
        int perPage;
        int maxPages;
        Pages pages;
    };
    const Case cases[] = {
        {"one long element", Lines({25}), 10, -1, {{0, 10}, {10, 20}, {20, 25}}},
        {"page limit", Lines({25}), 10, 2, {{0, 10}, {10, 20}}},
        {"a picture crossing the end moves on", Lines({8, -4, 3}), 10, -1, {{0, 8}, {8, 15}}},
        {"a picture that fits stays", Lines({6, -4, 3}), 10, -1, {{0, 10}, {10, 13}}},
        {"a picture taller than a page takes one", Lines({-15, 2}), 10, -1, {{0, 15}, {15, 17}}},
        {"no room still makes progress", Lines({3}), 0, -1, {{0, 1}, {1, 2}, {2, 3}}},
        {"nothing to print", Lines({}), 10, -1, {}},
    };
    for (const Case& c : cases) {
        Pages pages;
        for (const ArticlePrintPage& page : PaginateArticle(c.lines, c.perPage, c.maxPages))
            pages.emplace_back(page.first, page.end);
        EXPECT_EQ(pages, c.pages) << c.what;
    }
}

class PrintLayoutTest : public ArticleFixture {};

TEST_F(PrintLayoutTest, SelectedTextPrintsTheWholeParagraphsItTouches)
{
    ArticleSpec spec;
    spec.sections = {TextSection({{0, "First paragraph here."}, {0, "Second paragraph with the selection."},
                                  {0, "Third paragraph."}})};
    const auto document = Load(spec);
    ArticleSelection selection;
    // "with" inside the second paragraph (it starts at 21).
    selection.anchor = {0, 40, 39, 43};
    selection.moving = {0, 42, 39, 43};
    const ArticlePrintRange range = GetArticlePrintRange(kPrintSelectedText, 0, 1, selection);
    const std::vector<ArticleLine> lines = LayoutArticleForPrint(*document, range, 2000, false, 15, metrics, host);
    // Stops here on an empty layout, since the loop would then check nothing and lines[0] would
    // not exist.
    ASSERT_FALSE(lines.empty());
    for (const ArticleLine& line : lines)
        EXPECT_EQ(line.element, 1);
    EXPECT_EQ(lines[0].x, kPrintMargin);
    // The selection begins at 40, but printing goes back to the start of its paragraph.
    EXPECT_EQ(lines[0].offset, 21u);
}

TEST_F(PrintLayoutTest, PicturesTheOpeningOneTooTakeTheirScreenLines)
{
    ArticleSpec spec;
    ArticleSpec::Element opening{0x10, ""};
    // The three picture elements, two in section 0 and one in section 1, match the three GIF
    // signatures in the picture data.
    spec.sections = {TextSection({opening, {0, "Text."}, opening}), TextSection({{0, "Later."}, opening})};
    spec.pictures = "GIF89a-oneGIF89a-twoGIF89a-three";
    const auto document = Load(spec);
    // The two heights differ so that the result shows which one was used: 40 / 45 + 1 would give
    // one line a picture, 3 in all instead of 9.
    metrics.lineHeight = 45; // the printer's; the screen's is 15
    host.pictureSize = CSize(100, 40);

    const ArticlePrintRange whole = GetArticlePrintRange(kPrintEntireArticle, 0, 2, ArticleSelection());
    std::vector<ArticleLine> lines = LayoutArticleForPrint(*document, whole, 2000, false, 15, metrics, host);
    std::vector<int> shown;
    int pictureLines = 0;
    for (const ArticleLine& line : lines) {
        // Counting only a picture's first line records its section once, however many lines it
        // takes.
        if (line.IsPicture() && line.lineInElement == 0)
            shown.push_back(line.section);
        pictureLines += line.IsPicture();
    }
    // Every picture, the opening one first, 40 / 15 + 1 = 3 lines each.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(pictureLines, 9);
    ASSERT_TRUE(lines.front().IsPicture());
    EXPECT_EQ(lines.front().element, 0);

    // No pictures with the preference, nor from a later section.
    lines = LayoutArticleForPrint(*document, whole, 2000, true, 15, metrics, host);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const ArticleLine& l) { return l.IsPicture(); }));
    // Section 1 does hold a picture, which the whole-article print above shows, so its absence
    // here comes from the range starting after section 0.
    const ArticlePrintRange later = GetArticlePrintRange(kPrintCurrentSection, 1, 2, ArticleSelection());
    lines = LayoutArticleForPrint(*document, later, 2000, false, 15, metrics, host);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const ArticleLine& l) { return l.IsPicture(); }));
}

TEST(PrintedListTest, LongEntriesWrapBeforeASpace)
{
    // Stands in for measuring on the printer: a line holds 10 characters.
    const auto fits = [](const CString& text) { return text.GetLength() <= 10; };
    struct Case {
        const char* text;
        const char* first;
        const char* rest;
    };
    // "Population" fills the 10 characters exactly, so the cut falls at the space after it, and
    // all spaces at the cut are dropped, one or three. Where no space lies within reach, as in
    // "Unbreakablewords", the word itself is cut after 10 characters.
    const Case cases[] = {
        {"Short", "Short", ""},
        {"Population by region", "Population", "by region"},
        {"Population   of the land", "Population", "of the land"},
        {"Unbreakablewords here", "Unbreakabl", "ewords here"},
        {"Supercalifragilistic", "Supercalif", "ragilistic"},
    };
    for (const Case& c : cases) {
        const SplitLine split = SplitFirstLine(c.text, fits);
        EXPECT_EQ(split.first.str(), c.first) << c.text;
        EXPECT_EQ(split.rest.str(), c.rest) << c.text;
    }
    // Even where no character fits, every line takes one, so printing moves on.
    const SplitLine narrow = SplitFirstLine("Word", [](const CString&) { return false; });
    // Taking one character leaves a shorter rest each time, so a caller that keeps splitting the
    // rest finishes "Word" after four lines.
    EXPECT_EQ(narrow.first.str(), "W");
    EXPECT_EQ(narrow.rest.str(), "ord");
}

TEST(PrintedListTest, EveryPageTakesAnEntryEvenOneTallerThanThePage)
{
    using Pages = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        std::vector<int> heights;
        int maxPages;
        Pages pages;
    };
    // From 100, two entries of 40 reach 180 and a third would reach 220, past 190, so it opens the
    // next page. An entry of 500 fits nowhere and gets a page to itself. With a limit of two
    // pages, the fifth entry of 40 is left out.
    const Case cases[] = {
        {"fits on one page", {10, 10, 10}, -1, {{0, 3}}},
        {"the entry that would pass the bottom starts the next page", {40, 40, 40}, -1, {{0, 2}, {2, 3}}},
        {"an entry taller than a page", {500, 10}, -1, {{0, 1}, {1, 2}}},
        {"page limit", {40, 40, 40, 40, 40}, 2, {{0, 2}, {2, 4}}},
        {"nothing", {}, -1, {}},
    };
    for (const Case& c : cases) {
        Pages pages;
        for (const PrintedListPage& page : PaginateList(c.heights, 100, 190, c.maxPages))
            pages.emplace_back(page.first, page.end);
        EXPECT_EQ(pages, c.pages) << c.what;
    }
}

} // namespace
