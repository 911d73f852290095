/*
 * Draws one month as a grid of day numbers and turns clicks into a chosen day. Painting and hit
 * testing each build a CalendarGrid from the current client size, year and month, so they agree on
 * where a day lies without a stored layout. SetDate and ClearSelection change the shared fields
 * and invalidate the whole window if it exists, while a click repaints just the cells whose frame
 * changes.
 */
#include "online/ccalwin.h"

#include "online/PlusMessages.h"
#include "onlinerules/CalendarGrid.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/GdiConstants.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/ClientFill.h"
#include "toolkit/palsel.h"

#include <ctime>
#include <new>

IMPLEMENT_DYNAMIC(CCalandarWin, CWnd)

namespace {

constexpr WORD kPaneFill = 43;
constexpr WORD kGridLines = 37;
constexpr WORD kSelection = 10;

} // namespace

CCalandarWin::CCalandarWin() = default;

CCalandarWin::~CCalandarWin()
{
    DestroyWindow();
}

BOOL CCalandarWin::Create(const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, "CalandarWin", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, parent, id);
}

int CCalandarWin::DaysInMonth(int year, int month)
{
    // The leading :: picks the free function; without it the member would call itself without end.
    return ::DaysInMonth(year, month);
}

bool CCalandarWin::IsLeapYear(int year)
{
    return ::IsLeapYear(year);
}

void CCalandarWin::SetDate(const CTime& date)
{
    const std::time_t when = date.GetTime();
    std::tm parts{};
    localtime_r(&when, &parts);
    // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2 and is
    // stored as 2024 and 3.
    m_year = parts.tm_year + 1900;
    m_month = parts.tm_mon + 1;
    m_selected = -1;
    if (GetSafeHwnd())
        Invalidate();
}

void CCalandarWin::ClearSelection()
{
    m_selected = -1;
    if (GetSafeHwnd())
        Invalidate();
}

BOOL CCalandarWin::OnEraseBkgnd(CDC* dc) { return FillClientInAppPalette(*this, dc, PALETTEINDEX(kPaneFill)); }

void CCalandarWin::OnPaint()
{
    CPaintDC dc(this);
    try {
        // The colours below are palette indexes, so the application palette has to be selected
        // before anything is drawn.
        CAppPaletteDC palette(&dc);
        CRect client;
        GetClientRect(&client);
        const CalendarGrid grid(client.Size(), m_year, m_month);
        CPen gridPen(PS_SOLID, 1, PALETTEINDEX(kGridLines));
        CPen* previousPen = dc.SelectObject(&gridPen);
        // Seven columns need six lines between them: with cells 30 wide they stand at 30, 60 and
        // so on up to 180.
        for (int column = 1; column <= 6; ++column) {
            dc.MoveTo(column * grid.cellWidth, 0);
            dc.LineTo(column * grid.cellWidth, client.bottom);
        }
        CFont font;
        if (!font.CreateFont(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial"))
            AfxThrowResourceException();
        CFont* previousFont = dc.SelectObject(&font);
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        dc.SetBkMode(TRANSPARENT);
        for (int day = 1; day <= grid.days; ++day) {
            CString number;
            number.Format("%d", day);
            // TA_CENTER makes x the middle of the number: with cells 30 wide, column 2 gives 60 +
            // 15 = 75.
            dc.TextOut(grid.Column(day) * grid.cellWidth + grid.cellWidth / 2, grid.Row(day) * grid.cellHeight + 6,
                       number);
        }
        dc.SelectObject(previousFont);
        if (m_selected >= 1 && m_selected <= grid.days) {
            CPen framePen(PS_SOLID, 2, PALETTEINDEX(kSelection));
            dc.SelectObject(&framePen);
            CGdiObject* previousBrush = dc.SelectStockObject(NULL_BRUSH);
            dc.Rectangle(grid.SelectionFrame(m_selected));
            dc.SelectObject(previousBrush);
            // framePen ends with this block, so the grid pen goes back first; a pen must not be
            // deleted while it is selected.
            dc.SelectObject(&gridPen);
        }
        dc.SelectObject(previousPen);
    } catch (CResourceException* e) {
        e->Delete();
        AfxMessageBox("Unable to update calender display: insufficient resources.");
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Unable to update calender display: insufficient memory.");
    } catch (CException* e) {
        e->Delete();
        AfxMessageBox("Unable to update calender display: unknown or unexpected reason.");
    }
}

void CCalandarWin::OnLButtonDown(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    const CalendarGrid grid(client.Size(), m_year, m_month);
    const int day = grid.DayAt(point);
    // DayAt gives 0 for a point on no day.
    if (day == 0 || day == m_selected)
        return;
    if (m_selected >= 1 && m_selected <= grid.days)
        InvalidateRect(grid.SelectionArea(m_selected));
    InvalidateRect(grid.SelectionArea(day));
    m_selected = day;
    // Paints at once, so the new frame is on screen before the parent takes up the message.
    UpdateWindow();
    if (CWnd* parent = GetParent())
        parent->PostMessage(PlusParentNotifyMessage(), kPlusDayChosen, day);
}
