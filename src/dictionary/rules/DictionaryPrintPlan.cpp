/*
 * Divides print lines and list rows over pages by running totals, each function working from its
 * arguments alone.
 */
#include "dictionary/rules/DictionaryPrintPlan.h"

#include <algorithm>

namespace {

constexpr int kPrintMargin = 300;
constexpr int kPrintTop = 400;
constexpr int kPrintLinesReserve = 600;
constexpr int kPrintLinePitch = 100;

} // namespace

CRect DictionaryDefinitionPrintArea(int width, int height)
{
    return CRect(kPrintMargin, kPrintTop, width - kPrintMargin, height - kPrintTop);
}

int DictionaryDefinitionLinesPerPage(int height)
{
    return std::max(1, (height - kPrintLinesReserve) / kPrintLinePitch);
}

std::vector<DictionaryPrintPage> PlanDictionaryDefinitionPages(const std::vector<int>& wrapped, int linesPerPage,
                                                               int pageLimit)
{
    std::vector<DictionaryPrintPage> pages(1);
    int printedOnPage = 0;
    for (int i = 0; i < static_cast<int>(wrapped.size()); ++i) {
        pages.back().end = i + 1;
        printedOnPage += wrapped[static_cast<std::size_t>(i)];
        // The line that reaches the limit stays whole on its page: wrapped {3, 2, 4} with 5 lines
        // a page gives the pages 0 to 2 and 2 to 3, `end` excluded.
        if (printedOnPage < linesPerPage)
            continue;
        if (pageLimit > 0 && static_cast<int>(pages.size()) >= pageLimit)
            break;
        pages.push_back({i + 1, i + 1});
        printedOnPage = 0;
    }
    return pages;
}

std::vector<DictionaryPrintRow> PlaceDictionaryPrintRows(int rows, int top, int rowHeight, int footerTop)
{
    std::vector<DictionaryPrintRow> placed;
    int page = 0;
    int y = top;
    for (int r = 0; r < rows; ++r) {
        // A row may end exactly at footerTop. With top 100, height 40 and footerTop 200, rows lie
        // at 100 and 140 and the third starts page 1 at 100. Without y > top, a row taller than
        // the page would leave an empty page before it.
        if (y > top && y + rowHeight > footerTop) {
            ++page;
            y = top;
        }
        placed.push_back({page, y});
        y += rowHeight;
    }
    return placed;
}
