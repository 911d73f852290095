/*
 * Works out the calendar facts of one month and turns them into pixel rectangles. The constructor
 * fixes cell size, first weekday and day count; the rectangles then go through Column and Row, so
 * they agree on where a day sits.
 */
#include "onlinerules/CalendarGrid.h"

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int FirstWeekday(int year, int month)
{
    // Zeller's congruence over the Gregorian calendar; 0 is Saturday there.
    int m = month;
    int y = year;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the year's end.
    if (m < 3) {
        m += 12;
        --y;
    }
    const int k = y % 100;
    const int j = y / 100;
    const int h = (1 + (13 * (m + 1)) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;
    // Shifts Saturday = 0 to Sunday = 1: March 1997 gives h = 231 % 7 = 0, so 7, a Saturday.
    return (h + 6) % 7 + 1;
}

CalendarGrid::CalendarGrid(CSize client, int year, int month)
    : cellWidth(client.cx / 7), cellHeight(client.cy / 6), firstWeekday(FirstWeekday(year, month)),
      days(DaysInMonth(year, month))
{
}

CRect CalendarGrid::HitCell(int day) const
{
    const int left = Column(day) * cellWidth;
    const int top = Row(day) * cellHeight + 6;
    return {left, top, left + cellWidth, top + cellHeight};
}

CRect CalendarGrid::SelectionFrame(int day) const
{
    const int left = Column(day) * cellWidth + 3;
    const int top = Row(day) * cellHeight + 4;
    return {left, top, left + cellWidth - 4, top + cellHeight - 4};
}

CRect CalendarGrid::SelectionArea(int day) const
{
    const int left = Column(day) * cellWidth + 2;
    // One pixel left of and above the frame; the right and bottom edges come out the same.
    const int top = Row(day) * cellHeight + 3;
    return {left, top, left + cellWidth - 3, top + cellHeight - 3};
}

int CalendarGrid::DayAt(CPoint point) const
{
    for (int day = 1; day <= days; ++day) {
        if (HitCell(day).PtInRect(point))
            return day;
    }
    return 0;
}
