// Table row codes over a small table: display lines (kind 2 and rule
// ends, the indent rule, part flags), the row's runs (the scroll split of
// a run, zero-count runs, fonts, footnote markers put into the drawn copy
// only, arguments out of range) and the colours of a run.

#include "article/rules/TableRows.h"
#include "article/rules/TableTextRows.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <array>

namespace {

// Code bytes.
BYTE Blank(int n) { return static_cast<BYTE>(n << 2); }
BYTE TextRun(int n) { return static_cast<BYTE>((n << 2) | 1); }
BYTE LastRun(int n) { return static_cast<BYTE>((n << 2) | 2); }
BYTE Control(int sub, int argument) { return static_cast<BYTE>((argument << 4) | sub | 3); }
const BYTE kRule = Control(11, 0);

// One part boundary entry: the end code and text offset of the part, its flags.
void AddPart(std::vector<BYTE>& parts, WORD endCode, DWORD text, WORD flags)
{
    const BYTE entry[16] = {static_cast<BYTE>(endCode), static_cast<BYTE>(endCode >> 8),
                            static_cast<BYTE>(text),    static_cast<BYTE>(text >> 8),
                            static_cast<BYTE>(text >> 16), static_cast<BYTE>(text >> 24),
                            0, 0, 0, 0, 0, 0,
                            static_cast<BYTE>(flags),   static_cast<BYTE>(flags >> 8), 0, 0};
    parts.insert(parts.end(), entry, entry + 16);
}

std::array<BYTE, 34> Header() { return {}; }

TEST(TableLinesTest, LinesEndAfterALastRunOrARuleAndTakeTheirPartsFlags)
{
    // Table part 0: "ab" "cd|" (line 1), rule (line 2); table part 1: "ef|" (line 3), "g" to the end (line 4).
    const std::vector<BYTE> codes = {TextRun(2), LastRun(2), kRule, LastRun(2), TextRun(1)};
    std::vector<BYTE> parts;
    AddPart(parts, 3, 4, 0x0020);
    AddPart(parts, 5, 7, 0x8010);
    const auto header = Header();
    const TableStreams table(header.data(), codes, "abcdefg", {5, 10, 10}, parts);

    const std::vector<TableLine> lines = BuildTableLines(table, TableCursor(), 10);
    ASSERT_EQ(lines.size(), 4u);
    const int ends[] = {2, 3, 4, 5};
    const DWORD texts[] = {4, 4, 6, 7};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].end.code, ends[i]) << i;
        EXPECT_EQ(lines[i].end.text, texts[i]) << i;
    }
    EXPECT_EQ(lines[1].flags, 0x20);
    EXPECT_EQ(lines[3].flags, static_cast<LONG>(static_cast<int16_t>(0x8010))) << "sign-extended";
    EXPECT_EQ(lines[2].start.part, 1);
    // Total width 25 with flag 0x20: (70 - 25) / 2.
    EXPECT_EQ(lines[0].indent, 22);
    EXPECT_EQ(lines[2].indent, 0);

    EXPECT_EQ(BuildTableLines(table, TableCursor(), 2).size(), 2u);
    EXPECT_EQ(BuildTableLines(table, TableCursor(), 10, 3).size(), 2u);
}

TEST(TableLinesTest, TheIndentOnlyForNarrowTablesWithTheFlag)
{
    struct Case {
        BYTE width;
        WORD flags;
        int indent;
    };
    const Case cases[] = {{69, 0x20, 0}, {70, 0x20, 0}, {90, 0x20, 0}, {60, 0x20, 5}, {60, 0, 0}};
    for (const Case& c : cases) {
        std::vector<BYTE> parts;
        AddPart(parts, 1, 1, c.flags);
        const auto header = Header();
        const TableStreams table(header.data(), {LastRun(1)}, "a", {c.width}, parts);
        const auto lines = BuildTableLines(table, TableCursor(), 1);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].indent, c.indent) << int(c.width);
    }
}

TEST(TableLinesTest, DamagedIndexesAreIgnored)
{
    // No part entries, a start cursor naming part 9, an end code past the codes.
    const auto header = Header();
    const TableStreams table(header.data(), {TextRun(40), LastRun(2)}, "short", {3}, {});
    TableCursor start;
    start.part = 9;
    const auto lines = BuildTableLines(table, start, 5, 200);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].flags, 0);
    // The row draws what the text stream holds and no more.
    const auto items = LayOutTableRow(table, lines[0], 0);
    std::string drawn;
    for (const TableRowItem& item : items)
        drawn += item.text;
    EXPECT_EQ(drawn, "short");
}

std::string Describe(const std::vector<TableRowItem>& items)
{
    std::string text;
    for (const TableRowItem& item : items) {
        char part[64];
        if (item.kind == TableRowItem::Rule) {
            std::snprintf(part, sizeof part, "[rule %d-%d]", static_cast<int>(item.cell), static_cast<int>(item.ruleEnd));
            text += part;
        } else {
            std::snprintf(part, sizeof part, "[%d:%d:", static_cast<int>(item.cell), static_cast<int>(item.font));
            text.append(part).append(item.text).push_back(']');
        }
    }
    return text;
}

TEST(TableRowTest, RunsSplitAtTheFrozenColumnAndTheScroll)
{
    // Column 0 is 4 wide, columns 1 and 2 are 6 wide. A run of 8 starting
    // at column 2: "ab" in column 0, "cdefgh" beyond.
    const std::vector<BYTE> codes = {Blank(2), TextRun(8), TextRun(0), Blank(3), LastRun(2)};
    const auto header = Header();
    const TableStreams table(header.data(), codes, "abcdefghij", {4, 6, 6}, {});
    const TableLine line = BuildTableLines(table, TableCursor(), 1).at(0);

    struct Case {
        int scroll;
        const char* items;
    };
    const Case cases[] = {
        {0, "[2:0:ab][4:0:cdefgh][13:0:ij]"},
        // Scrolled by 3 cells: "cde" hidden, "fgh" resumes at the left edge of the scrolled area.
        {3, "[2:0:ab][4:0:fgh][10:0:ij]"},
        // Scrolled by 6: the rest of the run is wholly hidden.
        {6, "[2:0:ab][7:0:ij]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(LayOutTableRow(table, line, c.scroll)), c.items) << c.scroll;
    EXPECT_EQ(GetTableScrollCells(table, 3), 12);
    EXPECT_EQ(GetTableScrollCells(table, 1), 0);
}

TEST(TableRowTest, SpanningRangesFontsMarkersAndRules)
{
    // Code 0 (a spanning title run) is drawn whole; then bold, a marker, a
    // run, an italic run after an unknown font kind and marker, and a rule.
    auto header = Header();
    header[0] = 0; // range A: code 0, one code
    header[2] = 1;
    const std::vector<BYTE> codes = {TextRun(10), Control(3, 0), Control(7, 2), TextRun(2),
                                     Control(3, 1), Control(3, 9), Control(7, 12), Blank(1), LastRun(1),
                                     Control(7, 0), LastRun(1), kRule};
    std::string text = "A long one" "_x" "y" "_";
    const TableStreams table(header.data(), codes, text, {4, 8}, {});
    const auto lines = BuildTableLines(table, TableCursor(), 5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Describe(LayOutTableRow(table, lines[0], 0)), "[0:0:A long one][10:1:%x][13:2:y]");
    // Every line starts in the regular font; the marker goes into the drawn copy only.
    EXPECT_EQ(Describe(LayOutTableRow(table, lines[1], 0)), "[0:0:#]");
    EXPECT_EQ(Describe(LayOutTableRow(table, lines[2], 0)), "[rule 0-12]");
    EXPECT_EQ(table.GetText(), text);
}

TEST(TableRowTest, FootnoteMarkersForThreeFootnotes)
{
    const std::vector<BYTE> codes = {Control(7, 0), TextRun(2), Control(7, 1), TextRun(2), Control(7, 2), LastRun(2)};
    const auto header = Header();
    const TableStreams table(header.data(), codes, "_1_2_3", {20}, {});
    const auto items = LayOutTableRow(table, BuildTableLines(table, TableCursor(), 1).at(0), 0);
    EXPECT_EQ(Describe(items), "[0:0:#1][2:0:@2][4:0:%3]");
}

TEST(TableRowTextTest, RunsKeepTheirCellsAndRulesBecomeDashes)
{
    // The runs of the frozen-column table: "ab" at cell 2, "cdefgh" at 4,
    // "ij" at 13; leading blanks stay, so the columns line up.
    const std::vector<BYTE> codes = {Blank(2), TextRun(8), TextRun(0), Blank(3), LastRun(2), kRule,
                                     Control(7, 0), LastRun(4)};
    const auto header = Header();
    const TableStreams table(header.data(), codes, "abcdefghij_ote", {4, 6, 6}, {});
    const auto lines = BuildTableLines(table, TableCursor(), 5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(GetTableRowText(table, lines[0]), "  abcdefgh   ij");
    EXPECT_EQ(GetTableRowText(table, lines[1]), std::string(16, '-'));
    // The row's own marker, and a lead marker put over the placeholder.
    EXPECT_EQ(GetTableRowText(table, lines[2]), "#ote");
    EXPECT_EQ(GetTableRowText(table, lines[2], {{10, '@'}}), "@ote");
    EXPECT_EQ(table.GetText(), "abcdefghij_ote") << "the table's text stays as it is";
}

TEST(TableRunTest, SelectionWinsOverHitsAndHitsOverPlainText)
{
    // Hit at 4 for 4 characters: bits 8-24 offset, 25-31 length.
    const std::vector<DWORD> hits = {(4u << 8) | (4u << 25) | 200u};
    struct Case {
        bool selecting;
        DWORD start;
        DWORD end;
        const char* pieces;
    };
    const Case cases[] = {
        {false, 0, 0, "P2-4 H4-8 P8-10"},
        {true, 6, 8, "P2-4 H4-6 S6-9 P9-10"},
        {true, 0, 20, "S2-10"},
    };
    for (const Case& c : cases) {
        std::string text;
        for (const TableRunPiece& piece : SplitTableRun(2, 8, c.selecting, c.start, c.end, hits)) {
            if (!text.empty())
                text += " ";
            text += piece.colour == TableRunPiece::Selected ? "S" : piece.colour == TableRunPiece::Hit ? "H" : "P";
            text += std::to_string(piece.offset) + "-" + std::to_string(piece.offset + piece.count);
        }
        EXPECT_EQ(text, c.pieces);
    }
}

} // namespace
