/*
 * Steps a year and month back and forth and converts them from and to a time and from a chronology
 * file name.
 */
#include "onlinerules/CalendarMonth.h"

#include "content/CachePath.h"
#include "onlinerules/MonthNames.h"

#include <cstdlib>

CalendarMonth MonthBefore(CalendarMonth shown)
{
    return shown.month == 1 ? CalendarMonth{shown.year - 1, 12} : CalendarMonth{shown.year, shown.month - 1};
}

CalendarMonth MonthAfter(CalendarMonth shown)
{
    return shown.month == 12 ? CalendarMonth{shown.year + 1, 1} : CalendarMonth{shown.year, shown.month + 1};
}

CalendarMonth LocalMonthOf(std::time_t when)
{
    std::tm parts{};
    localtime_r(&when, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1};
}

std::time_t FirstOfMonth(CalendarMonth month)
{
    std::tm parts{};
    parts.tm_year = month.year - 1900;
    parts.tm_mon = month.month - 1;
    parts.tm_mday = 1;
    // Lets mktime decide whether daylight saving holds on that day; a fixed 0 would miss midnight
    // by the shift in summer months.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

std::optional<CalendarMonth> MonthOfChronologyFile(const CString& name)
{
    const int month = MonthOfAbbreviation(name.Left(3));
    if (month == 0 || !IsCacheFileName(name, CacheFileKind::Chronology))
        return std::nullopt;
    // The name has passed the check by now, so "mar1997.wuc" gives "1997" from offset 3 and the
    // result {1997, 3}.
    return CalendarMonth{std::atoi(name.Mid(3, 4).GetString()), month};
}

bool IsCalendarDay(int day)
{
    return day >= 1 && day <= 31;
}
