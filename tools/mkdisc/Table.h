// A Quick Facts table as the builder composes it, before it is encoded into
// the row codes and text stream that the table window reads. All text is
// Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mkdisc {

enum class CellFont { Regular, Bold, Italic };

struct TableCell {
    std::string text;
    CellFont font = CellFont::Regular;
    int footnote = -1;       // index of the footnote whose marker precedes the text
    std::string linkTarget;  // "vt://" link followed from this cell, or empty
};

enum class RowKind {
    Cells,    // one cell per column
    Spanning, // one text across the whole table
    Rule,     // a horizontal line
};

struct TableRow {
    RowKind kind = RowKind::Cells;
    std::vector<TableCell> cells;  // Spanning rows use cells[0]
};

struct Table {
    std::string title;
    std::uint8_t outlinePosition = 0;
    std::vector<std::uint8_t> columnWidths;  // in character cells, column 0 the row headings
    std::vector<TableRow> upperBand;         // optional rows between title and headings
    std::vector<TableRow> headings;
    std::vector<TableRow> body;
    std::vector<std::string> footnotes;      // at most eight, each without its marker
};

// A link inside an encoded table: the characters of the text stream it covers.
struct TableLinkSpan {
    std::uint32_t textOffset = 0;
    std::uint32_t length = 0;
    std::string target;
};

struct EncodedTable {
    std::vector<std::uint8_t> bytes;  // header, blocks, code stream, text stream
    std::vector<TableLinkSpan> links;
    std::string text;  // the text stream alone, as the search index reads it
};

EncodedTable EncodeTable(const Table& table);

}  // namespace mkdisc
