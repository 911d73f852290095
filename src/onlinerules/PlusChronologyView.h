#pragma once
// What the Plus window's calendar panes show: the month in brief shows the
// events of a chosen day, and the month's picture shows while the month in
// brief does not, once it has arrived and no day report has hidden it. A
// change of month closes the month in brief; "Chronology Close" does too and
// brings the picture back. The view is the window's state, whether or not
// the window is on show, so that a change made while another window is on
// show is there when it comes back.

class PlusChronologyView {
public:
    // Another month (or the same one again) is on show: no day, no month in brief.
    void MonthChanged();
    // The calendar reported a day: the picture goes; true when the day (1 to
    // 31) is chosen, and then its events are to be shown.
    bool ReportDay(int day);
    // The chosen day's events are in the month in brief.
    void DayShown() { m_monthInBrief = true; }
    // "Chronology Close".
    void Close();
    // The month's picture arrived.
    void PictureArrived() { m_pictureHidden = false; }

    int SelectedDay() const { return m_selectedDay; }
    bool ShowsMonthInBrief() const { return m_monthInBrief; }
    bool ShowsPicture(bool hasPicture) const { return hasPicture && !m_monthInBrief && !m_pictureHidden; }

private:
    int m_selectedDay = -1;
    bool m_monthInBrief = false;
    bool m_pictureHidden = false;
};
