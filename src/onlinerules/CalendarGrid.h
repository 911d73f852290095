#pragma once
// The month grid of the Plus calendar: seven columns (Sunday first) and six
// rows of cells over the control's client area; day k of a month whose
// first day falls on weekday f (1 Sunday ... 7 Saturday) sits in column
// (f - 2 + k) mod 7 and row (f - 2 + k) div 7.

#include "platform/core/Geometry.h"

bool IsLeapYear(int year);
// Days of month 1 to 12 of the year.
int DaysInMonth(int year, int month);
// The weekday of the first of the month, 1 Sunday ... 7 Saturday.
int FirstWeekday(int year, int month);

struct CalendarGrid {
    int cellWidth = 0;
    int cellHeight = 0;
    int firstWeekday = 1;
    int days = 31;

    CalendarGrid(CSize client, int year, int month);
    int Column(int day) const { return (firstWeekday - 2 + day) % 7; }
    int Row(int day) const { return (firstWeekday - 2 + day) / 7; }
    // The cell a click finds the day in: from 6 pixels below the row's top.
    CRect HitCell(int day) const;
    // The frame drawn around the selected day.
    CRect SelectionFrame(int day) const;
    // What to repaint when the selection leaves or reaches the day.
    CRect SelectionArea(int day) const;
    // The day whose cell holds the point, in day order; 0 for none.
    int DayAt(CPoint point) const;
};
