/*
 * Keeps a clamped position and draws it as a bar. SetPos and GetPos go through window messages, so
 * method calls and messages from elsewhere meet in DefWindowProc, where Move stores the position
 * and asks for the repaint that Paint carries out.
 */
#include "platform/ui/CProgressCtrl.h"

#include "platform/ui/ControlSupport.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

CProgressCtrl::CProgressCtrl() = default;

CProgressCtrl::~CProgressCtrl()
{
    // Destroyed here because once the base destructor runs, virtual calls no longer reach this
    // class.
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

int CProgressCtrl::SetPos(int position)
{
    return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(position), 0));
}

int CProgressCtrl::GetPos() const
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_GETPOS, 0, 0));
}

int CProgressCtrl::Move(int position)
{
    const int previous = m_position;
    // With 40 stored, 150 stores 100 and returns 40; a second 150 returns 100 and repaints
    // nothing.
    m_position = std::clamp(position, kLower, kUpper);
    if (m_position != previous)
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
    if (inside.IsRectEmpty())
        return;
    // Multiplying first, in 64 bits, keeps the fraction and cannot overflow: position 45 in a
    // width of 200 gives 90 pixels.
    const long long done = static_cast<long long>(m_position - kLower) * inside.Width() / (kUpper - kLower);
    CRect bar = inside;
    bar.right = inside.left + static_cast<int>(std::clamp<long long>(done, 0, inside.Width()));
    const COLORREF colour = GetSysColor(COLOR_HIGHLIGHT);
    if (GetStyle() & PBS_SMOOTH) {
        dc.FillSolidRect(&bar, colour);
        return;
    }
    // Blocks two thirds as wide as the bar is high, two pixels apart.
    const int block = std::max(2, inside.Height() * 2 / 3);
    // The last block is cut at the bar's end: with blocks of 10 and a bar of 30 they start at 0,
    // 12 and 24, the last 6 wide.
    for (int x = bar.left; x < bar.right; x += block + 2)
        dc.FillSolidRect(x, bar.top, std::min(block, bar.right - x), bar.Height(), colour);
}

LRESULT CProgressCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: Paint(); return 0;
    // Paint fills the whole client area, so erasing first would only add flicker.
    case WM_ERASEBKGND: return TRUE;
    case PBM_SETPOS: return Move(static_cast<int>(wParam));
    case PBM_GETPOS: return m_position;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
