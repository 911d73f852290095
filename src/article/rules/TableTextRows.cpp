/*
 * Writes a table's display lines as strings by placing each laid-out run or rule at its cell in a
 * row of blanks. GetTableTextRows builds the bands and footnote lines from the header's part
 * numbers and counts, and passes each line through GetTableRowText, with markers for the footnotes
 * only.
 */
#include "article/rules/TableTextRows.h"

#include "article/rules/TablePageLayout.h"
#include "content/carttbl.h"

#include <algorithm>

namespace {

void PutAt(std::string& row, int cell, const std::string& text)
{
    if (cell < 0 || text.empty())
        return;
    const std::size_t at = static_cast<std::size_t>(cell);
    // The row grows with blanks up to the end of the new piece; where pieces overlap, the later
    // one overwrites the earlier.
    if (row.size() < at + text.size())
        row.resize(at + text.size(), ' ');
    row.replace(at, text.size(), text);
}

} // namespace

std::string GetTableRowText(const TableStreams& table, const TableLine& line,
                            const std::vector<std::pair<DWORD, char>>& markers)
{
    std::string row;
    for (TableRowItem& item : LayOutTableRow(table, line, 0)) {
        if (item.kind == TableRowItem::Rule) {
            // The clamp matters because a negative length would become a huge size_t.
            PutAt(row, item.cell, std::string(static_cast<std::size_t>(std::max(0, item.ruleEnd - item.cell)), '-'));
            continue;
        }
        for (const auto& [at, marker] : markers)
            if (at >= item.textOffset && at - item.textOffset < item.text.size())
                item.text[at - item.textOffset] = marker;
        PutAt(row, item.cell, item.text);
    }
    const std::size_t last = row.find_last_not_of(' ');
    // A row of blanks alone finds no last character and becomes empty, but still counts as a row.
    row.erase(last == std::string::npos ? 0 : last + 1);
    return row;
}

TableTextRows GetTableTextRows(const CArticleTable& table)
{
    TableTextRows text;
    const BYTE* header = table.GetHeader();
    if (!header)
        return text;
    const TableStreams streams(table);
    const TableBands bands = BuildTableBands(streams, header[kTableTitlePartByte], header[kTableUpperEndPartByte],
                                             header[kTableHeadingPartByte], header[kTableBodyEndPartByte],
                                             table.GetDisplayLineCount());
    // The title band's lines come first in bands.lines, so starting at their count skips them.
    for (std::size_t i = static_cast<std::size_t>(bands.titleLines); i < bands.lines.size(); ++i)
        text.rows.push_back(GetTableRowText(streams, bands.lines[i]));
    const int footnotes = header[kTableFootnoteCountByte];
    const std::vector<std::pair<DWORD, char>> markers = GetFootnoteLeadMarkers(streams, footnotes);
    for (const TableLine& line : BuildTableFootnoteLines(streams, footnotes))
        text.footnotes.push_back(GetTableRowText(streams, line, markers));
    return text;
}
