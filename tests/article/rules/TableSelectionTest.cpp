// Word-wise selection in the table grid over a small table whose cells are
// set apart by blank runs: the character under a cell (gaps, scrolled
// columns, spanning runs, beyond the text), the growth of a selection to
// whole words, what a click leaves selected, and the dictionary word.

#include "article/rules/TableSelection.h"

#include <gtest/gtest.h>

#include <array>

namespace {

BYTE Blank(int n) { return static_cast<BYTE>(n << 2); }
BYTE TextRun(int n) { return static_cast<BYTE>((n << 2) | 1); }
BYTE LastRun(int n) { return static_cast<BYTE>((n << 2) | 2); }

// Line 0 "Big title" is a spanning run; line 1 has the cells "Germany",
// "83" and "357" in columns 0 to 2 (8, 6 and 6 wide); line 2 is one run.
class TableSelectionTest : public ::testing::Test {
protected:
    static std::array<BYTE, 34> SpanningFirstCode()
    {
        std::array<BYTE, 34> header{};
        header[2] = 1; // range A: code 0, one code
        return header;
    }

    const std::array<BYTE, 34> header = SpanningFirstCode();
    const TableStreams table{header.data(),
                             {LastRun(9), TextRun(7), Blank(1), TextRun(2), Blank(4), LastRun(3), LastRun(16)},
                             std::string("Big title") + "Germany83357" + "(word), and more",
                             {8, 6, 6},
                             {}};
    const std::vector<TableLine> lines = BuildTableLines(table, TableCursor(), 10);
    static constexpr DWORD kGermany = 9;
    static constexpr DWORD kWord = 21;
};

TEST_F(TableSelectionTest, TheCharacterUnderACell)
{
    ASSERT_EQ(lines.size(), 3u);
    struct Case {
        int line;
        int column;
        int scroll;
        DWORD offset;
        bool on;
    };
    const Case cases[] = {
        {1, 0, 0, 0, true},    // "G"
        {1, 8, 0, 7, true},    // "8" in column 1
        {1, 7, 0, 6, false},   // the gap after "Germany" takes its "y"
        {1, 15, 0, 10, true},  // "5" in column 2
        {1, 30, 0, 11, false}, // right of the text: the last character
        {1, -1, 0, 0, false},  // left of the table
        {1, 8, 6, 9, true},    // column 1 scrolled away: "357" starts at cell 8
        {0, 3, 6, 3, true},    // a spanning run does not scroll
        {5, 0, 0, 15, false},  // below the last line: its last character
    };
    for (const Case& c : cases) {
        const TableTextEnd end = PointToTableText(table, lines, c.line, c.column, c.scroll);
        EXPECT_EQ(end.offset, c.offset) << c.line << "," << c.column << "," << c.scroll;
        EXPECT_EQ(end.onCharacter, c.on) << c.line << "," << c.column << "," << c.scroll;
        EXPECT_EQ(end.line, std::min(c.line, 2));
    }
}

TEST_F(TableSelectionTest, EndsGrowToWholeWordsWithinCellsAndLines)
{
    struct Case {
        DWORD first;
        DWORD second;
        DWORD start;
        DWORD end;
    };
    const Case cases[] = {
        {kGermany + 3, kGermany + 3, kGermany, kGermany + 6},   // "Germany", not the "83" drawn apart from it
        {kGermany + 7, kGermany + 7, kGermany + 7, kGermany + 8}, // "83"
        {kWord + 2, kWord + 2, kWord, kWord + 6},               // "(word),"
        {kGermany + 3, kWord + 9, kGermany, kWord + 10},        // from "Germany" across lines into "and"
        {kWord + 9, kGermany + 3, kGermany, kWord + 10},        // the same, dragged backwards
        {kWord + 13, kWord + 13, kWord + 12, kWord + 15},       // "more" stops at its line's end
    };
    for (const Case& c : cases) {
        const TableTextRange range = ExtendToWords(table, lines, c.first, c.second);
        EXPECT_EQ(range.start, c.start) << c.first << "-" << c.second;
        EXPECT_EQ(range.end, c.end) << c.first << "-" << c.second;
    }
}

TEST_F(TableSelectionTest, AClickSelectsOnlyOnALetterThatDoesNotBeginItsLine)
{
    struct Case {
        int line;
        int column;
        TableSelectionState state;
    };
    const Case cases[] = {
        {1, 4, kTableSelected},     // "a" of "Germany"
        {1, 0, kTableNoSelection},  // the line's first character
        {2, 7, kTableNoSelection},  // a space
        {1, 7, kTableNoSelection},  // the blank between two cells
        {1, 40, kTableNoSelection}, // right of the text
    };
    for (const Case& c : cases) {
        const TableTextEnd end = PointToTableText(table, lines, c.line, c.column, 0);
        EXPECT_EQ(GetReleasedSelectionState(table, end, end), c.state) << c.line << "," << c.column;
    }
    // A drag selects, wherever it ends.
    EXPECT_EQ(GetReleasedSelectionState(table, PointToTableText(table, lines, 1, 4, 0),
                                        PointToTableText(table, lines, 2, 7, 0)),
              kTableSelected);
}

TEST_F(TableSelectionTest, TheLookUpWordLosesWhatIsNotALetterOrDigitAtBothEnds)
{
    EXPECT_EQ(GetTableLookUpWord(table, {kWord, kWord + 6}), "word");
    EXPECT_EQ(GetTableLookUpWord(table, {kGermany + 7, kGermany + 8}), "83");
    EXPECT_EQ(GetTableLookUpWord(table, {kWord + 5, kWord + 7}), "") << "nothing but punctuation";
    EXPECT_EQ(GetTableLookUpWord(table, {kWord + 15, kWord + 90}), "e") << "cut at the end of the text";

    const auto header = SpanningFirstCode();
    const TableStreams accented(header.data(), {LastRun(6)}, "\"caf\xE9\"", {10}, {});
    EXPECT_EQ(GetTableLookUpWord(accented, {0, 5}), "caf\xE9") << "letters of the code page stay";
}

// A part entry may name any text offset; the highest ones must not make a
// later sum wrap round to the start of the text.
TEST_F(TableSelectionTest, OffsetsAtTheTopOfTheRangeStayInsideTheText)
{
    std::vector<BYTE> part(TableStreams::kPartEntrySize, 0);
    part[0] = 1;                                         // ends at code 1
    part[2] = part[3] = part[4] = part[5] = 0xFF;        // text offset 0xFFFFFFFF
    const auto header = SpanningFirstCode();
    const TableStreams damaged(header.data(), {LastRun(1), LastRun(5)}, "Alpha!", {10}, part);
    EXPECT_EQ(damaged.GetPartEnd(0).text, 6u) << "taken as the end of the text";

    // A line made from such a cursor by hand wraps to the text's start; a
    // selection end there stays where it is instead of reading beyond the
    // line's cells.
    TableCursor top;
    top.text = 0xFFFFFFFF;
    const std::vector<TableLine> wrapped = BuildTableLines(damaged, top, 10);
    ASSERT_EQ(wrapped.size(), 2u);
    const TableTextRange range = ExtendToWords(damaged, wrapped, 0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(range.start, 0xFFFFFFFFu);
    EXPECT_EQ(range.end, 0xFFFFFFFFu);
    EXPECT_EQ(GetTableLookUpWord(damaged, range), "");
}

} // namespace
