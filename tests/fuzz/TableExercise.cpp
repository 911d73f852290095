/*
 * Builds a table's lines, lays them out and selects over them, failing the run when a drawn
 * character's offset is not inside the text or when a range grown to words no longer covers both
 * points it came from. ExerciseTable chooses the lines, with the header deciding between bands
 * plus footnotes and plain lines, and hands each set to LayOutLines and then SelectWords. Nothing
 * is kept between calls.
 */
#include "TableExercise.h"

#include "FuzzSupport.h"

#include "article/rules/TablePageLayout.h"
#include "article/rules/TableSelection.h"

#include <algorithm>

namespace fuzz {

namespace {

constexpr int kMostLines = 40;

void LayOutLines(const TableStreams& table, const std::vector<TableLine>& lines)
{
    const int scrolled = GetTableScrollCells(table, 2);
    for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(kMostLines); ++i) {
        for (int scroll : {0, scrolled}) {
            LayOutTableRow(table, lines[i], scroll);
            for (const TableCharCell& cell : GetTableRowCells(table, lines[i], scroll))
                if (cell.offset >= table.GetText().size())
                    Fail("a drawn character lies beyond the text");
        }
    }
}

void SelectWords(const TableStreams& table, const std::vector<TableLine>& lines)
{
    if (lines.empty())
        return;
    const int count = std::min<int>(static_cast<int>(lines.size()), kMostLines);
    const int width = table.GetTotalWidth();
    const int columns[] = {-1, 0, 1, 5, width / 2, width - 1, width + 3};
    for (int line = 0; line <= count; line += std::max(1, count / 4)) {
        for (int column : columns) {
            const TableTextEnd anchor = PointToTableText(table, lines, line, column, 0);
            const TableTextEnd end = PointToTableText(table, lines, count - line, width - column, 0);
            GetReleasedSelectionState(table, anchor, anchor);
            GetReleasedSelectionState(table, anchor, end);
            const TableTextRange range = ExtendToWords(table, lines, anchor.Position(), end.Position());
            if (range.start > std::min(anchor.Position(), end.Position()) ||
                range.end < std::max(anchor.Position(), end.Position()))
                Fail("a selection grown to words lost one of its ends");
            GetTableLookUpWord(table, range);
            SplitTableRun(lines[0].start.text, 40, true, range.start, range.end,
                          {anchor.Position() << 8 | 3u << 25, end.Position() << 8 | 1u << 25});
        }
    }
}

} // namespace

void ExerciseTable(const TableStreams& table, const BYTE* header)
{
    std::vector<TableLine> lines;
    if (header) {
        const TableBands bands = BuildTableBands(table, header[24], header[25], header[26], header[27],
                                                 header[28] | header[29] << 8);
        lines = bands.lines;
        const std::vector<TableLine> footnotes = BuildTableFootnoteLines(table, header[17]);
        // The header's count can exceed the parts decoded, so both bound the index.
        for (int i = 0; i < header[17] && i < table.GetPartCount(); ++i)
            table.GetPartEnd(i);
        LayOutLines(table, footnotes);
        SelectWords(table, footnotes);
    } else {
        lines = BuildTableLines(table, TableCursor(), kMostLines);
    }
    LayOutLines(table, lines);
    SelectWords(table, lines);
}

} // namespace fuzz
