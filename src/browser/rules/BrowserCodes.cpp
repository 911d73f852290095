/*
 * Translates between letters, digits, codes and list numbers by searching short tables whose order
 * carries the meaning, so reordering a table changes the codes. Unknown input gives null, 0, -1 or
 * a default of 1, depending on the function.
 */
#include "browser/rules/BrowserCodes.h"

#include <algorithm>

namespace zozu {

const ContentChoice* ContentChoiceOfLetter(char letter)
{
    for (const ContentChoice& choice : kContentChoices)
        if (choice.letter == letter)
            return &choice;
    return nullptr;
}

char DiscCategoryDigit(const CString& code)
{
    static constexpr const char* kCodes[] = {"GEO", "HIS", "HUM", "IND", "LIF", "PHY", "REC", "SOC"};
    for (int i = 0; i < 8; ++i)
        if (code == kCodes[i])
            return static_cast<char>('1' + i);
    return 0;
}

char OnlineCategoryDigit(int subjectMask)
{
    // Only a single bit matches: 4 gives '3', while 6, two bits together, gives '1'.
    for (int i = 0; i < 8; ++i)
        if (subjectMask == (1 << i))
            return static_cast<char>('1' + i);
    return '1';
}

int DiscContentCode(char letter)
{
    static constexpr char kLetters[] = "NAVPSIQM";
    // The place in the string is the code: 'V' is third and gives 3.
    for (int i = 0; i < 8; ++i)
        if (letter == kLetters[i])
            return i + 1;
    return 1;
}

int OnlineContentCode(const CString& category)
{
    if (category == "OC")
        return 10;
    if (category == "OL")
        return 9;
    return 1;
}

int FilterListNumber(int category, int slot)
{
    if (category < 0 || category >= kCategoryCount || slot < 0 || slot >= kContentSlotCount)
        return -1;
    if (category == 0 && slot == 0)
        return -1;
    // The missing pair (0, 0) shifts every number down by one: (0, 1) gives 0, (2, 5) gives 28 and
    // (8, 11) gives 106.
    return category * kContentSlotCount + slot - 1;
}

std::vector<int> FilterListsOfRecord(int category, int code)
{
    std::vector<int> lists{FilterListNumber(0, code), FilterListNumber(category, 0), FilterListNumber(category, code)};
    // Sounds are listed under pictures too. Category 2 with code 5 gives 3, 4, 10, 23, 27, 28 and
    // 34.
    if (code == kSoundsCode) {
        lists.push_back(FilterListNumber(0, kPicturesSlot));
        lists.push_back(FilterListNumber(category, kPicturesSlot));
    }
    if (code >= 2 && code <= 8) {
        lists.push_back(FilterListNumber(0, kMediaSlot));
        lists.push_back(FilterListNumber(category, kMediaSlot));
    }
    std::sort(lists.begin(), lists.end());
    return lists;
}

} // namespace zozu
