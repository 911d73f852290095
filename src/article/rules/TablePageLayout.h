#pragma once
// The arithmetic of the table window, without a window: the bands of the
// grid (title, optional upper band, headings, body), the split of the
// window between the grid and the footnotes, the scroll ranges of both
// panes and the page plan of a printed table.

#include "article/rules/TableRows.h"

#include <utility>
#include <vector>

// The grid's display lines in band order and how many are fixed at the top.
struct TableBands {
    std::vector<TableLine> lines;
    int titleLines = 0;
    int headingLines = 0;
    int fixedLines = 0; // drawn at the top, not scrolled
    int bodyLines = 0;  // scrolled below the fixed lines
    int upperBandStart = -1;
};

// The table header's bytes: the footnote count, then the title part, the
// upper-band end part (255: none), the heading part and the body end part.
inline constexpr int kTableFootnoteCountByte = 17;
inline constexpr int kTableTitlePartByte = 24;
inline constexpr int kTableUpperEndPartByte = 25;
inline constexpr int kTableHeadingPartByte = 26;
inline constexpr int kTableBodyEndPartByte = 27;

// The bands from the parts the header names. A part number beyond the part
// list gives an empty band.
TableBands BuildTableBands(const TableStreams& table, int titlePart, int upperEndPart, int headingPart,
                           int bodyEndPart, int maximumLines);

// At most this many footnote lines are shown.
inline constexpr int kMaxFootnoteLines = 15;
// The footnote lines of a table with `footnotes` footnotes.
std::vector<TableLine> BuildTableFootnoteLines(const TableStreams& table, int footnotes);
// Each footnote begins with a placeholder for its marker: the text offset
// of each placeholder and the marker drawn there.
std::vector<std::pair<DWORD, char>> GetFootnoteLeadMarkers(const TableStreams& table, int footnotes);

// The window's split of its client height above the 57-pixel button band.
inline constexpr int kTableButtonBand = 57;
inline int GetGridPaneHeight(int clientHeight) { return (8 * clientHeight - 456) / 10; }
inline int GetFootnotePaneHeight(int clientHeight) { return (2 * clientHeight - 114) / 10; }

// The whole lines that fit into `height`; never negative.
int GetVisibleLineCount(int height, int lineHeight);
// The vertical ranges' maxima in pixels.
int GetGridScrollMaximum(int bodyLines, int fixedLines, int paneHeight, int lineHeight);
int GetGridRelayoutMaximum(int bodyLines, int fixedLines, int paneHeight, int lineHeight);
int GetFootnoteScrollMaximum(int footnoteLines, int paneHeight, int lineHeight);
// A scroll position carried from the range 0..oldMaximum to 0..newMaximum
// (scaled when the old range was not empty), on a whole line.
int RescaleScrollPosition(int position, int oldMaximum, int newMaximum, int lineHeight);

// The left edge of the table: centred when it is narrower than the width
// and has no upper band, else `margin`.
int GetTableLeftMargin(int tableWidth, int width, int upperEndPart, int margin);

// A printed table's pages: three header lines, the fixed lines, the body,
// the footnotes and the footer. Every page holds at least one body line,
// however small the page or tall the header.
struct TablePrintPlan {
    int linesPerPage = 0;
    int bodyLinesPerPage = 1;
    int pageCount = 1;
    int linesOnLastPage = 0;
};
TablePrintPlan PlanTablePrint(int pageHeight, int lineHeight, int fixedLines, int footnoteLines, int bodyLines);
