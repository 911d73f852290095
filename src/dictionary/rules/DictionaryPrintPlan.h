#pragma once
// The pages of the dictionary's two printouts in numbers, without a
// printer: where the definitions go on a page and which of their print
// lines each page holds, and where the word list's rows go.

#include "platform/core/Geometry.h"

#include <vector>

// Where the text of the printed definitions lies on a page of `width` x
// `height` device units: between margins of 300 from 400 down to 400 above
// the bottom; a page holds its height less 600 in lines 100 apart (at
// least one).
CRect DictionaryDefinitionPrintArea(int width, int height);
int DictionaryDefinitionLinesPerPage(int height);

// A page of the definitions: the print lines from `first` up to `end`.
struct DictionaryPrintPage {
    int first = 0;
    int end = 0;
};
// Each print line wraps on its own into the display lines counted in
// `wrapped` (an empty one takes no room); a page is full once the lines
// printed on it reach `linesPerPage`, and the next print line begins a
// new page (one with none when the last filled its page). With a
// `pageLimit` above 0 no more pages than that are printed.
std::vector<DictionaryPrintPage> PlanDictionaryDefinitionPages(const std::vector<int>& wrapped, int linesPerPage,
                                                               int pageLimit);

// A printed row of the word list: its page and its top.
struct DictionaryPrintRow {
    int page = 0;
    int y = 0;
};
// `rows` rows `rowHeight` apart from `top` on; a row that would reach
// `footerTop` goes on a further page from the same top (a page's first row
// always stays).
std::vector<DictionaryPrintRow> PlaceDictionaryPrintRows(int rows, int top, int rowHeight, int footerTop);
