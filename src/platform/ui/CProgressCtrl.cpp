#include "platform/ui/CProgressCtrl.h"

#include "platform/ui/ControlSupport.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>
#include <utility>

namespace {

// PBM_SETRANGE's ends, signed 16-bit halves of its lParam.
SHORT LowWordOf(LPARAM lParam) { return static_cast<SHORT>(LOWORD(static_cast<DWORD>(lParam))); }

SHORT HighWordOf(LPARAM lParam) { return static_cast<SHORT>(HIWORD(static_cast<DWORD>(lParam))); }

} // namespace

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

CProgressCtrl::CProgressCtrl() = default;

CProgressCtrl::~CProgressCtrl()
{
    DestroyWindow();
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(ProgressClassName, nullptr, style, rect, parent, id);
}

BOOL CProgressCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    UseControlClass(cs, ProgressClassName);
    return CWnd::PreCreateWindow(cs);
}

void CProgressCtrl::SetRange(short lower, short upper)
{
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(lower), static_cast<WORD>(upper)));
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    PBRANGE range;
    ::SendMessage(m_hWnd, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    lower = range.iLow;
    upper = range.iHigh;
}

int CProgressCtrl::SetPos(int position)
{
    return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(position), 0));
}

int CProgressCtrl::GetPos() const
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_GETPOS, 0, 0));
}

int CProgressCtrl::OffsetPos(int delta)
{
    return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(delta), 0));
}

int CProgressCtrl::SetStep(int step)
{
    return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step), 0));
}

int CProgressCtrl::StepIt()
{
    return static_cast<int>(SendMessage(PBM_STEPIT, 0, 0));
}

int CProgressCtrl::Move(int position)
{
    const int previous = m_position;
    m_position = std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    if (m_position != previous)
        Invalidate(FALSE);
    return previous;
}

LRESULT CProgressCtrl::ChangeRange(int lower, int upper)
{
    const LRESULT previous = MAKELONG(static_cast<WORD>(m_lower), static_cast<WORD>(m_upper));
    m_lower = lower;
    m_upper = upper;
    Move(m_position);
    Invalidate(FALSE);
    return previous;
}

void CProgressCtrl::Paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_3DFACE));
    dc.Draw3dRect(&client, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    CRect inside = client;
    inside.DeflateRect(2, 2);
    const int span = m_upper - m_lower;
    if (inside.IsRectEmpty() || span == 0)
        return;
    const long long done = static_cast<long long>(m_position - m_lower) * inside.Width() / span;
    CRect bar = inside;
    bar.right = inside.left + static_cast<int>(std::clamp<long long>(done, 0, inside.Width()));
    const COLORREF colour = GetSysColor(COLOR_HIGHLIGHT);
    if (GetStyle() & PBS_SMOOTH) {
        dc.FillSolidRect(&bar, colour);
        return;
    }
    // Blocks two thirds as wide as the bar is high, two pixels apart.
    const int block = std::max(2, inside.Height() * 2 / 3);
    for (int x = bar.left; x < bar.right; x += block + 2)
        dc.FillSolidRect(x, bar.top, std::min(block, bar.right - x), bar.Height(), colour);
}

LRESULT CProgressCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case PBM_SETRANGE: return ChangeRange(LowWordOf(lParam), HighWordOf(lParam));
    case PBM_SETRANGE32: return ChangeRange(static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE: return AnswerRange(wParam != 0, reinterpret_cast<PBRANGE*>(lParam));
    case PBM_SETPOS: return Move(static_cast<int>(wParam));
    case PBM_DELTAPOS: return Move(m_position + static_cast<int>(wParam));
    case PBM_SETSTEP: return std::exchange(m_step, static_cast<int>(wParam));
    case PBM_STEPIT: return Move(StepFrom(m_position));
    case PBM_GETPOS: return m_position;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CProgressCtrl::AnswerRange(bool lower, PBRANGE* range) const
{
    if (range) {
        range->iLow = m_lower;
        range->iHigh = m_upper;
    }
    return lower ? m_lower : m_upper;
}

int CProgressCtrl::StepFrom(int position) const
{
    const int top = std::max(m_lower, m_upper);
    const int bottom = std::min(m_lower, m_upper);
    int next = position + m_step;
    if (next > top)
        next = bottom + (next - top);
    if (next < bottom)
        next = top - (bottom - next);
    return next;
}
