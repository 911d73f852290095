#pragma once
// CCalandarWin: the Plus window's month grid. It shows the day numbers of
// one month in seven columns (Sunday first) and six rows on the pane colour,
// frames the selected day, and when a day is clicked that is not the
// selected one it selects it and posts "VTPPLUS_ParentNotify" (2, day) to
// its parent. The Plus window owns it as a member.

#include "platform/core/CTime.h"
#include "platform/ui/CWnd.h"

class CCalandarWin : public CWnd {
    DECLARE_DYNAMIC(CCalandarWin)
public:
    CCalandarWin();
    ~CCalandarWin() override;

    // A visible child named "CalandarWin" in the default window class.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    // The month of the time (local), the selection cleared.
    void SetDate(const CTime& date);
    void ClearSelection();
    int GetSelectedDay() const { return m_selected; }
    int GetMonth() const { return m_month; }

    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    int m_year = 1970;
    int m_month = 1;
    int m_selected = -1;
};
