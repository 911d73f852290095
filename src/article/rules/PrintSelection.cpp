/*
 * Turns the check states of the print selection into a bit mask, and a mask into the list of parts
 * to print. One table drives both steps: an item's position in it is also its index in the checks
 * array, the ranges fill the first positions, and the bits fall from top to bottom.
 */
#include "article/rules/PrintSelection.h"

// The order matters twice: a range moved out of the first four escapes the one-range rule, and a
// bit out of descending order changes what GetPrintOrder answers.
const std::array<PrintSelectionItem, kPrintSelectionItemCount> kPrintSelectionItems = {{
    {"ENTIRE ARTICLE", CRect(25, 42, 180, 56), true, 101, kSelectEntireArticle, true},
    {"CURRENT SECTION", CRect(25, 58, 180, 72), false, 102, kSelectCurrentSection, true},
    {"CURRENT PAGE", CRect(25, 74, 180, 88), false, 103, kSelectCurrentPage, true},
    {"SELECTED TEXT", CRect(25, 90, 180, 104), false, 104, kSelectSelectedText, false},
    {"ARTICLE OUTLINE", CRect(25, 106, 180, 120), false, 105, kSelectOutline, true},
    {"RELATED ARTICLES", CRect(25, 122, 180, 136), false, 106, kSelectRelatedArticles, false},
    {"QUICK FACTS", CRect(25, 138, 180, 152), false, 107, kSelectQuickFacts, false},
    {"ONLINE EXTRAS", CRect(25, 154, 180, 168), false, 108, kSelectOnlineExtras, false},
    {"SEARCH RESULTS", CRect(25, 170, 180, 184), false, 109, kSelectSearchResults, false},
    {"DICTIONARY", CRect(25, 186, 180, 200), false, 1001, kSelectDictionary, false},
}};

int FindPrintSelectionItem(UINT id)
{
    for (int i = 0; i < kPrintSelectionItemCount; ++i)
        if (kPrintSelectionItems[static_cast<std::size_t>(i)].id == id)
            return i;
    return -1;
}

UINT GetPrintSelectionMask(const PrintSelectionChecks& checks)
{
    // Checks 1, 4 and 9 give 0x100 | 0x20 | 0x01 = 0x121.
    UINT mask = 0;
    for (int i = 0; i < kPrintRangeItemCount; ++i) {
        if (checks[static_cast<std::size_t>(i)]) {
            mask = kPrintSelectionItems[static_cast<std::size_t>(i)].bit;
            break;
        }
    }
    for (int i = kPrintRangeItemCount; i < kPrintSelectionItemCount; ++i)
        if (checks[static_cast<std::size_t>(i)])
            mask |= kPrintSelectionItems[static_cast<std::size_t>(i)].bit;
    return mask;
}

std::vector<int> KeepOneRange(PrintSelectionChecks& checks, int clicked)
{
    std::vector<int> changed;
    // The other items combine freely, so a click on one clears nothing.
    if (clicked < 0 || clicked >= kPrintRangeItemCount)
        return changed;
    for (int i = 0; i < kPrintRangeItemCount; ++i) {
        if (i != clicked && checks[static_cast<std::size_t>(i)]) {
            checks[static_cast<std::size_t>(i)] = false;
            changed.push_back(i);
        }
    }
    return changed;
}

std::vector<UINT> GetPrintOrder(UINT mask)
{
    // 0x121 gives 0x100, 0x20, 0x01; bits that no item has are dropped.
    std::vector<UINT> order;
    for (const PrintSelectionItem& item : kPrintSelectionItems)
        if (mask & item.bit)
            order.push_back(item.bit);
    return order;
}
