#pragma once
// The codes the media browser's files use for categories and content: the
// category digits '1' to '8' (and '0', all categories, which never occurs
// in a record), the two-digit content codes 01 to 10 of a record and the
// content slots of the filter index (0 all content, 11 media), and the
// filter lists a record belongs to, and the Content choices the browser
// offers over them. Pure functions and constant tables, no state.

#include "platform/core/CString.h"

#include <vector>

namespace zozu {

inline constexpr int kCategoryCount = 9;     // 0 all, 1 .. 8
inline constexpr int kContentSlotCount = 12; // 0 all, 1 .. 10 codes, 11 media
inline constexpr int kMediaSlot = 11;
inline constexpr int kSoundsCode = 5;
inline constexpr int kPicturesSlot = 4;
// Every (category, slot) pair but (0, 0) has a list in jlfilter.ndx.
inline constexpr int kFilterListCount = kCategoryCount * kContentSlotCount - 1;

// A Content choice: its caption, the letter the browser keeps for it (in
// its Go Back entries too) and its content slot.
struct ContentChoice {
    const char* caption;
    char letter;
    long slot;
};
// The choices in the order of the Content list.
inline constexpr ContentChoice kContentChoices[] = {
    {"All content", '0', 0}, {"Media", 'E', 11},   {"Pictures", 'P', 4},       {"Videos", 'V', 3},
    {"Animations", 'A', 2},  {"Sounds", 'S', 5},   {"Simulations", 'I', 6},    {"Virtual Realities", 'Q', 7},
    {"Maps", 'M', 8},        {"Articles", 'N', 1}, {"Online Library", 'L', 9}, {"Aeonfold", 'C', 10},
};

// The choice whose letter is `letter`; null for a letter no choice has.
const ContentChoice* ContentChoiceOfLetter(char letter);

// The names of the Category list, by category digit ('0' all categories).
inline constexpr const char* kCategoryNames[] = {"All categories", "Geography",      "History",
                                                 "Humanities",     "Industry/Tech.", "Life Science",
                                                 "Phys. Sci/Math", "Recreation",     "Social Science"};

// The category digit of a disc code ("GEO" .. "SOC", compared exactly);
// 0 when the code is not one of them.
char DiscCategoryDigit(const CString& code);
// The category digit of an online record's subject bit: '1' .. '8' for the
// eight single bits, '1' for anything else.
char OnlineCategoryDigit(int subjectMask);
// The content code of a disc content letter (N A V P S I Q M, any other
// letter 1).
int DiscContentCode(char letter);
// The content code of an online record's category field ("OC" 10, "OL" 9,
// any other 1).
int OnlineContentCode(const CString& category);

// The number (0 .. 106) of the list of a (category, slot) pair in file
// order; -1 for (0, 0) and for pairs out of range.
int FilterListNumber(int category, int slot);
// The lists a record with category digit index c (1 .. 8) and content code
// k (1 .. 10) belongs to, as list numbers in ascending order.
std::vector<int> FilterListsOfRecord(int category, int code);

} // namespace zozu
