// The printouts' pages in numbers.

#include "dictionary/rules/DictionaryPrintPlan.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Checks the arithmetic that splits printouts into pages: which wrapped lines a definitions page
// takes, its margins and line count, and where word list rows land. The planning functions get
// plain numbers, so no printer is needed. Pages are flattened here into first and end pairs, end
// exclusive, so a whole plan compares at once.
std::vector<std::pair<int, int>> Ranges(const std::vector<DictionaryPrintPage>& pages)
{
    std::vector<std::pair<int, int>> ranges;
    for (const DictionaryPrintPage& page : pages)
        ranges.emplace_back(page.first, page.end);
    return ranges;
}

TEST(DictionaryPrintPlan, DefinitionPagesBreakAfterTheLineThatFillsThem)
{
    using R = std::vector<std::pair<int, int>>;
    // The line whose count reaches linesPerPage stays on the page: 3 + 0 + 6 makes 9 against 8, so
    // the page ends after index 2. A limit of 0 sets no limit.
    const struct {
        std::vector<int> wrapped;
        int linesPerPage;
        int pageLimit;
        R pages;
    } cases[] = {
        {{1, 1, 1}, 10, 0, R{{0, 3}}},
        {{4, 4, 4, 4}, 8, 0, R{{0, 2}, {2, 4}, {4, 4}}}, // the last fills its page: an empty one follows
        {{3, 0, 6, 2}, 8, 0, R{{0, 3}, {3, 4}}},         // an empty line takes no room; a wrapped line overfills
        {{4, 4, 4, 4, 4}, 8, 2, R{{0, 2}, {2, 4}}},      // no more pages than the limit
        {{9, 9}, 8, 1, R{{0, 1}}},
        {{}, 8, 0, R{{0, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ranges(PlanDictionaryDefinitionPages(c.wrapped, c.linesPerPage, c.pageLimit)), c.pages)
            << c.wrapped.size() << " lines, limit " << c.pageLimit;
}

TEST(DictionaryPrintPlan, TheDefinitionsArea)
{
    const CRect area = DictionaryDefinitionPrintArea(4800, 6600);
    EXPECT_EQ(area.left, 300);
    EXPECT_EQ(area.top, 400);
    EXPECT_EQ(area.right, 4500);
    EXPECT_EQ(area.bottom, 6200);
    EXPECT_EQ(DictionaryDefinitionLinesPerPage(6600), 60);
    EXPECT_EQ(DictionaryDefinitionLinesPerPage(650), 1);
    // The height is less than the two 400 margins together, yet one line remains.
    EXPECT_EQ(DictionaryDefinitionLinesPerPage(100), 1);
}

TEST(DictionaryPrintPlan, WordListRowsThatWouldReachTheFooterGoOnAFurtherPage)
{
    // The third row would run from 1400 to 1500, past 1450, so it starts page 1 back at 1200.
    const std::vector<DictionaryPrintRow> rows = PlaceDictionaryPrintRows(5, 1200, 100, 1450);
    ASSERT_EQ(rows.size(), 5U);
    const int pages[] = {0, 0, 1, 1, 2};
    const int tops[] = {1200, 1300, 1200, 1300, 1200};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].page, pages[r]) << r;
        EXPECT_EQ(rows[r].y, tops[r]) << r;
    }
    // A row taller than the page still goes on: one a page.
    const std::vector<DictionaryPrintRow> tall = PlaceDictionaryPrintRows(2, 1200, 500, 1450);
    EXPECT_EQ(tall[0].page, 0);
    EXPECT_EQ(tall[1].page, 1);
    EXPECT_TRUE(PlaceDictionaryPrintRows(0, 1200, 100, 1450).empty());
}

} // namespace
