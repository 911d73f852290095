#pragma once
// The month the Plus calendar shows, and the steps of its "<<" and ">>"
// buttons: a year and a month (1 to 12), taken in local time, with the
// month before January in the year before and the month after December in
// the year after. A month's chronology file names its month ("mar1997.wuc").

#include "platform/core/CString.h"

#include <ctime>
#include <optional>

struct CalendarMonth {
    int year = 1970;
    int month = 1;
    bool operator==(const CalendarMonth&) const = default;
};

CalendarMonth MonthBefore(CalendarMonth shown);
CalendarMonth MonthAfter(CalendarMonth shown);
// The month of a time, in local time.
CalendarMonth LocalMonthOf(std::time_t when);
// The month's first day, 00:00 local time.
std::time_t FirstOfMonth(CalendarMonth month);
// The month a chronology file's cache name stands for; none when the name
// is not a chronology file's or its letters name no month.
std::optional<CalendarMonth> MonthOfChronologyFile(const CString& name);
// A calendar report of a day (1 to 31) chooses that day; anything else
// chooses none.
bool IsCalendarDay(int day);
