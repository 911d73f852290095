#pragma once
// The row codes of an article table, without a window: the code stream
// broken into display lines, and one display line laid out as the runs
// and rules to draw, in character cells from the table's left edge. Every
// index taken from the table data (part entries, codes, text offsets,
// column widths, font kinds and marker numbers) is checked against the
// table's real counts; what is out of range is ignored. Footnote markers
// are put into the drawn copy of the text, never into the article data.

#include "platform/core/Types.h"

#include <string>
#include <vector>

class CArticleTable;

struct TableCursor {
    WORD code = 0;
    DWORD text = 0;
    WORD carried[2] = {0, 0};
    WORD part = 0;
};

struct TableLine {
    TableCursor start;
    TableCursor end;
    LONG flags = 0; // the part's flag word, sign-extended
    LONG width = 0;
    BYTE indent = 0; // character cells
};

enum TableFont : int { kTableRegular = 0, kTableBold = 1, kTableItalic = 2 };

// The streams and counts of one table, bounds-checked.
class TableStreams {
public:
    static constexpr int kPartEntrySize = 16;
    static constexpr WORD kToEnd = 0xFFFF;

    TableStreams() = default;
    explicit TableStreams(const CArticleTable& table);
    // For tests: the blocks given directly. `header` is the 34-byte header.
    TableStreams(const BYTE* header, std::vector<BYTE> codes, std::string text, std::vector<BYTE> columnWidths,
                 std::vector<BYTE> parts);

    int GetCodeCount() const { return static_cast<int>(m_codes.size()); }
    BYTE GetCode(int index) const { return m_codes[static_cast<std::size_t>(index)]; }
    const std::string& GetText() const { return m_text; }
    int GetColumnWidth(int column) const;
    int GetColumnCount() const { return static_cast<int>(m_columnWidths.size()); }
    int GetTotalWidth() const { return m_totalWidth; }
    int GetPartCount() const { return static_cast<int>(m_parts.size()) / kPartEntrySize; }
    // The cursor at which part k ends; its flag word.
    TableCursor GetPartEnd(int part) const;
    WORD GetPartFlags(int part) const;
    bool IsInSpanningRange(int code) const;

private:
    void ReadHeader(const BYTE* header);

    std::vector<BYTE> m_codes;
    std::string m_text;
    std::vector<BYTE> m_columnWidths;
    std::vector<BYTE> m_parts;
    int m_totalWidth = 0;
    struct Range {
        WORD first = 0;
        WORD count = 0;
    };
    Range m_spans[3];
};

// Display lines from `start`, at most `maximum`, up to the end code
// (TableStreams::kToEnd: the code count).
std::vector<TableLine> BuildTableLines(const TableStreams& table, TableCursor start, int maximum,
                                       WORD endCode = TableStreams::kToEnd);

// The character that marks footnote `index` (the eight markers repeat for
// a ninth and further footnote).
char GetFootnoteMarker(int index);

// What to draw for a display line: text at a cell, or a rule.
struct TableRowItem {
    enum Kind { Text, Rule } kind = Text;
    int font = kTableRegular;
    int cell = 0;          // x in character cells; the rule's start
    DWORD textOffset = 0;  // in the text stream
    std::string text;      // the characters, markers put in
    int ruleEnd = 0;       // the rule's end cell
    bool grid = false;     // a grid cell run (not a spanning range)
    bool firstColumn = false; // the part of a grid run inside column 0
};

// The items of one display line with `scroll` cells of columns 1 onwards
// scrolled away (0 for printing).
std::vector<TableRowItem> LayOutTableRow(const TableStreams& table, const TableLine& line, int scroll);
// The cells scrolled away when column `firstScrolled` is the first shown.
int GetTableScrollCells(const TableStreams& table, int firstScrolled);

// Where one character of a display line is drawn.
struct TableCharCell {
    DWORD offset = 0; // in the text stream
    int cell = 0;     // x in character cells
};
// The drawn characters of a display line in text order, with `scroll`
// cells scrolled away (the hidden characters are left out).
std::vector<TableCharCell> GetTableRowCells(const TableStreams& table, const TableLine& line, int scroll);

// A piece of a drawn run and how it is coloured.
struct TableRunPiece {
    enum Colour { Plain, Selected, Hit } colour = Plain;
    DWORD offset = 0;
    DWORD count = 0;
};
// A run [offset, offset + count) cut by the selection (inclusive ends;
// none when `selecting` is clear), which wins, and by the hits (packed
// words: bits 8-24 offset, 25-31 length).
std::vector<TableRunPiece> SplitTableRun(DWORD offset, DWORD count, bool selecting, DWORD selectionStart,
                                         DWORD selectionEnd, const std::vector<DWORD>& hits);
