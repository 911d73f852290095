/*
 * Sets or resets three display fields on calendar events.
 */
#include "onlinerules/PlusChronologyView.h"

#include "onlinerules/CalendarMonth.h"

void PlusChronologyView::MonthChanged()
{
    m_selectedDay = -1;
    m_monthInBrief = false;
    m_pictureHidden = false;
}

bool PlusChronologyView::ReportDay(int day)
{
    // This comes before the day is checked, so a day that is not chosen hides the picture too.
    m_pictureHidden = true;
    const bool chosen = IsCalendarDay(day);
    m_selectedDay = chosen ? day : -1;
    return chosen;
}

void PlusChronologyView::Close()
{
    m_selectedDay = -1;
    m_monthInBrief = false;
    m_pictureHidden = false;
}
