/*
 * Converts between month numbers from 1 to 12 and two tables of English names indexed from 0, so
 * each direction shifts by one.
 */
#include "onlinerules/MonthNames.h"

#include <array>

namespace {

constexpr std::array<const char*, 12> kAbbreviations = {"jan", "feb", "mar", "apr", "may", "jun",
                                                        "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<const char*, 12> kNames = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};

} // namespace

const char* MonthAbbreviation(int month)
{
    // The range is tested before the cast, so month 0 gives an empty text instead of wrapping to a
    // huge index.
    return month >= 1 && month <= 12 ? kAbbreviations[static_cast<size_t>(month - 1)] : "";
}

const char* MonthName(int month)
{
    return month >= 1 && month <= 12 ? kNames[static_cast<size_t>(month - 1)] : "";
}

CString MonthCaption(int year, int month)
{
    CString text;
    text.Format("%s %d", MonthName(month), year);
    return text;
}

int MonthOfAbbreviation(const CString& text)
{
    if (text.GetLength() < 3)
        return 0;
    // Only three characters are compared: "feb1997.wum" gives 2, but "Feb" gives 0.
    const CString letters = text.Left(3);
    for (size_t m = 0; m < kAbbreviations.size(); ++m) {
        if (letters == kAbbreviations[m])
            return static_cast<int>(m) + 1;
    }
    return 0;
}
