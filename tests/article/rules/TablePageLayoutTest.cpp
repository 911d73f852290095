// The table window's arithmetic: bands with and without an upper band,
// the fifteen-line footnote cap, the scroll ranges, the pane split and the
// printed page plan, which always keeps one body line per page.

#include "article/rules/TablePageLayout.h"

#include <gtest/gtest.h>

#include <array>

namespace {

BYTE LastRun(int n) { return static_cast<BYTE>((n << 2) | 2); }

void AddPart(std::vector<BYTE>& parts, WORD endCode, DWORD text)
{
    const BYTE entry[16] = {static_cast<BYTE>(endCode), static_cast<BYTE>(endCode >> 8), static_cast<BYTE>(text),
                            static_cast<BYTE>(text >> 8), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    parts.insert(parts.end(), entry, entry + 16);
}

// Parts of one-character lines: part k ends after `ends[k]` lines.
TableStreams Table(const std::vector<int>& ends)
{
    const int lines = ends.empty() ? 0 : ends.back();
    std::vector<BYTE> codes(static_cast<std::size_t>(lines), LastRun(1));
    std::vector<BYTE> parts;
    for (int end : ends)
        AddPart(parts, static_cast<WORD>(end), static_cast<DWORD>(end));
    static const std::array<BYTE, 34> header{};
    return TableStreams(header.data(), codes, std::string(static_cast<std::size_t>(lines), 'x'), {10, 10}, parts);
}

TEST(TableBandsTest, TheUpperBandScrollsWithTheBody)
{
    // Parts: 0 footnote (1 line), 1 title (1), 2 upper (2), 3 headings (1), 4 body (4).
    const TableStreams table = Table({1, 2, 4, 5, 9});
    const TableBands plain = BuildTableBands(table, 1, 255, 3, 4, 100);
    EXPECT_EQ(plain.titleLines, 1);
    EXPECT_EQ(plain.headingLines, 1);
    EXPECT_EQ(plain.fixedLines, 2);
    EXPECT_EQ(plain.bodyLines, 4);
    EXPECT_EQ(plain.upperBandStart, -1);
    EXPECT_EQ(plain.lines[0].start.code, 1);

    const TableBands upper = BuildTableBands(table, 1, 2, 3, 4, 100);
    EXPECT_EQ(upper.fixedLines, 1);
    EXPECT_EQ(upper.bodyLines, 2 + 1 + 4);
    EXPECT_EQ(upper.upperBandStart, 3);

    // Part numbers beyond the list and a line table too small are safe.
    EXPECT_EQ(BuildTableBands(table, 40, 255, 41, 42, 100).lines.size(), 0u);
    EXPECT_EQ(BuildTableBands(table, 1, 255, 3, 4, 2).lines.size(), 2u);
}

TEST(TableFootnotesTest, AtMostFifteenLinesAndMarkersByIndex)
{
    EXPECT_EQ(BuildTableFootnoteLines(Table({3, 40}), 2).size(), 15u);
    EXPECT_EQ(BuildTableFootnoteLines(Table({3, 40}), 1).size(), 3u);
    EXPECT_TRUE(BuildTableFootnoteLines(Table({3, 40}), 0).empty());
    EXPECT_EQ(BuildTableFootnoteLines(Table({3, 5}), 9).size(), 5u) << "a count beyond the parts";
    const std::string markers = {GetFootnoteMarker(0), GetFootnoteMarker(1), GetFootnoteMarker(2),
                                 GetFootnoteMarker(8)};
    EXPECT_EQ(markers, "#@%#");
}

TEST(TableRangesTest, TheFormulas)
{
    struct Case {
        int body, fixed, height, line, grid, relayout;
    };
    // Grid: visible = (height - (fixed + 1) line) / line; relayout: (height - fixed line) / line, + 3 lines.
    const Case cases[] = {
        {20, 2, 150, 15, (20 - 7) * 15, (20 - 8 + 3) * 15},
        {5, 2, 150, 15, 0, 0},
        {20, 30, 150, 15, 20 * 15, 23 * 15}, // headings taller than the pane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetGridScrollMaximum(c.body, c.fixed, c.height, c.line), c.grid) << c.body;
        EXPECT_EQ(GetGridRelayoutMaximum(c.body, c.fixed, c.height, c.line), c.relayout) << c.body;
    }
    EXPECT_EQ(GetFootnoteScrollMaximum(15, 60, 15), (15 - 4 + 1) * 15);
    EXPECT_EQ(GetFootnoteScrollMaximum(4, 60, 15), 0);
    EXPECT_EQ(GetGridPaneHeight(600) + GetFootnotePaneHeight(600), 600 - kTableButtonBand - 1);
    EXPECT_EQ(GetTableLeftMargin(300, 640, 255, 30), 170);
    EXPECT_EQ(GetTableLeftMargin(300, 640, 3, 30), 30);
    EXPECT_EQ(GetTableLeftMargin(700, 640, 255, 30), 30);
    // A position carried to a new range keeps its share, on a whole line.
    EXPECT_EQ(RescaleScrollPosition(150, 300, 200, 15), 90);
    EXPECT_EQ(RescaleScrollPosition(150, 0, 200, 15), 150) << "an empty old range keeps the position";
    EXPECT_EQ(RescaleScrollPosition(150, 0, 60, 15), 60) << "within the new range";
}

TEST(TablePrintPlanTest, PagesAndAtLeastOneBodyLinePerPage)
{
    struct Case {
        int pageHeight, lineHeight, fixed, footnotes, body;
        int perPage, pages, last;
    };
    const Case cases[] = {
        {600, 10, 4, 0, 100, 50, 3, 0},  // exact multiple: a last page without body lines
        {600, 10, 4, 10, 45, 40, 2, 5},
        {100, 10, 4, 0, 7, 1, 8, 0},     // 10 - 4 - 6 = 0 lines: one per page
        {100, 10, 20, 5, 3, 1, 4, 0},    // a tall header: negative
        {100, 0, 2, 0, 3, 1, 4, 0},      // no line height
    };
    for (const Case& c : cases) {
        const TablePrintPlan plan = PlanTablePrint(c.pageHeight, c.lineHeight, c.fixed, c.footnotes, c.body);
        EXPECT_EQ(plan.bodyLinesPerPage, c.perPage) << c.pageHeight << " " << c.fixed;
        EXPECT_EQ(plan.pageCount, c.pages) << c.pageHeight << " " << c.fixed;
        EXPECT_EQ(plan.linesOnLastPage, c.last) << c.pageHeight << " " << c.fixed;
    }
}

} // namespace
