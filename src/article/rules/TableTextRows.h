#pragma once
// A table as rows of plain text, for the printouts that list what a table
// holds: the grid's display lines below its title band (upper band,
// headings, body) laid out in character cells as the grid shows them with
// no column scrolled away, then the footnotes with their markers. A rule
// becomes dashes across its cells; trailing blanks are dropped, leading
// ones kept, so that the columns line up in a fixed-pitch font.

#include "article/rules/TableRows.h"

#include <string>
#include <utility>
#include <vector>

class CArticleTable;

struct TableTextRows {
    std::vector<std::string> rows;
    std::vector<std::string> footnotes;
};

TableTextRows GetTableTextRows(const CArticleTable& table);

// One display line as text, with the `markers` (text offset, marker) put
// into the characters at their offsets.
std::string GetTableRowText(const TableStreams& table, const TableLine& line,
                            const std::vector<std::pair<DWORD, char>>& markers = {});
