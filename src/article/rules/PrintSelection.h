#pragma once
// What the print selection offers: ten check items, four of them ranges
// of the article text of which at most one is checked, and the bit mask
// they answer. The chosen parts print one after another in bit order,
// highest first.

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <array>
#include <vector>

enum PrintSelectionBit : UINT {
    kSelectEntireArticle = 0x200,
    kSelectCurrentSection = 0x100,
    kSelectCurrentPage = 0x80,
    kSelectSelectedText = 0x40,
    kSelectOutline = 0x20,
    kSelectRelatedArticles = 0x10,
    kSelectQuickFacts = 0x08,
    kSelectOnlineExtras = 0x04,
    kSelectSearchResults = 0x02,
    kSelectDictionary = 0x01,
};

struct PrintSelectionItem {
    const char* text;
    CRect rect; // client pixels of the dialog
    bool checkedAtStart;
    UINT id;
    UINT bit;
    bool alwaysEnabled;
};

inline constexpr int kPrintSelectionItemCount = 10;
inline constexpr int kPrintRangeItemCount = 4; // the first four items
extern const std::array<PrintSelectionItem, kPrintSelectionItemCount> kPrintSelectionItems;

using PrintSelectionChecks = std::array<bool, kPrintSelectionItemCount>;

// The index of the item with control id `id`; -1 for none.
int FindPrintSelectionItem(UINT id);
// The first checked range gives its bit (the later ranges are not looked
// at); every other checked item adds its bit.
UINT GetPrintSelectionMask(const PrintSelectionChecks& checks);
// After range item `clicked` toggled itself: the other ranges are cleared.
// Answers the items whose state changed.
std::vector<int> KeepOneRange(PrintSelectionChecks& checks, int clicked);
// The bits of the mask in printing order.
std::vector<UINT> GetPrintOrder(UINT mask);
