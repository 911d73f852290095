/*
 * Draws and runs the frame of a floating panel in the non-client area. OnNcCalcSize reserves the
 * room for caption and shadow, OnNcPaint fills it, and OnNcHitTest decides which parts send
 * non-client mouse messages, so the three must agree on the same sizes. A press in the close box
 * goes through OnNcLButtonDown, which informs the main window and posts WM_CLOSE, and OnClose then
 * hides the panel. The corner brushes are owned by the panel and painted over the shadow.
 */
#include "toolkit/CGENTAB.h"

#include "content/WindowProtocol.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/CaptionBar.h"
#include "toolkit/palsel.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CGenericTabWin, CWnd)

CGenericTabWin::CGenericTabWin() = default;

CGenericTabWin::~CGenericTabWin()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CGenericTabWin::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                            UINT id, CCreateContext* context)
{
    return CWnd::Create(className, windowName, style | WS_CHILD | WS_CLIPSIBLINGS, rect, parent, id, context);
}

COLORREF CGenericTabWin::GetCaptionColor()
{
    // This indexes the palette selected into the DC, so painting code sets up CAppPaletteDC before
    // it uses the colour.
    return PALETTEINDEX(42);
}

COLORREF CGenericTabWin::GetCaptionTextColor()
{
    return PALETTEINDEX(21);
}

COLORREF CGenericTabWin::GetShadowColor()
{
    return PALETTEINDEX(21);
}

void CGenericTabWin::SetShadowCorners(CBrush* topRight, CBrush* bottomLeft)
{
    // The panel owns the brushes it is given. Passing the current one again must be ignored,
    // because reset would delete the very brush it then keeps.
    if (topRight && topRight != m_topRightBrush.get()) {
        m_topRightBrush.reset(topRight);
        PaintCorners(true, false);
    }
    if (bottomLeft && bottomLeft != m_bottomLeftBrush.get()) {
        m_bottomLeftBrush.reset(bottomLeft);
        PaintCorners(false, true);
    }
}

void CGenericTabWin::PaintCorners(bool topRight, bool bottomLeft)
{
    // Before the window exists the brushes are just kept; OnNcPaint uses them later.
    if (!GetSafeHwnd())
        return;
    CWindowDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    PaintCorners(dc, topRight, bottomLeft);
}

void CGenericTabWin::PaintCorners(CDC& dc, bool topRight, bool bottomLeft)
{
    CRect window;
    GetWindowRect(&window);
    const int w = window.Width();
    const int h = window.Height();
    if (topRight && m_topRightBrush) {
        const CRect corner(w - kShadowSize, 0, w, kShadowSize);
        dc.FillRect(&corner, m_topRightBrush.get());
    }
    if (bottomLeft && m_bottomLeftBrush) {
        const CRect corner(0, h - kShadowSize, kShadowSize, h);
        dc.FillRect(&corner, m_bottomLeftBrush.get());
    }
}

void CGenericTabWin::OnClose()
{
    // The base handler is not called, since the default answer to WM_CLOSE destroys the window.
    ShowWindow(SW_HIDE);
}

void CGenericTabWin::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params)
{
    if (!params)
        return;
    RECT& r = params->rgrc[0];
    // The limits keep a tiny window's client area empty instead of inverted: at a height of 10,
    // top and bottom both end at 10.
    r.top = std::min(r.top + kCaptionBarHeight, r.bottom);
    r.right = std::max(r.right - kShadowSize, r.left);
    r.bottom = std::max(r.bottom - kShadowSize, r.top);
}

void CGenericTabWin::OnNcPaint()
{
    CWindowDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    CRect window;
    GetWindowRect(&window);
    const int w = window.Width();
    const int h = window.Height();
    dc.FillSolidRect(CRect(0, 0, w - kShadowSize, kCaptionBarHeight), GetCaptionColor());
    DrawCloseBox(dc);
    const COLORREF shadow = GetShadowColor();
    dc.FillSolidRect(CRect(w - kShadowSize, 0, w, h), shadow);
    dc.FillSolidRect(CRect(0, h - kShadowSize, w, h), shadow);
    CString caption;
    GetWindowText(caption);
    caption.MakeUpper();
    DrawCaptionText(dc, caption, GetCaptionTextColor());
    // Comes last because the two shadow strips run through the corner squares and would cover the
    // brushes.
    PaintCorners(dc, true, true);
}

CPoint CGenericTabWin::ToWindow(CPoint screen) const
{
    CRect window;
    GetWindowRect(&window);
    return CPoint(screen.x - window.left, screen.y - window.top);
}

LRESULT CGenericTabWin::OnNcHitTest(CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    const CPoint p = ToWindow(point);
    const int w = window.Width();
    const int h = window.Height();
    // Tested before the caption bar, which would otherwise claim the presses meant for the close
    // box.
    if (CloseBoxRect().PtInRect(p))
        return HTSYSMENU;
    if (CRect(0, 0, w - kShadowSize, kCaptionBarHeight).PtInRect(p))
        return HTCLIENT;
    if (CRect(w - kShadowSize, 0, w, h).PtInRect(p) || CRect(0, h - kShadowSize, w, h).PtInRect(p))
        return HTBORDER;
    return CWnd::OnNcHitTest(point);
}

void CGenericTabWin::OnNcLButtonDown(UINT hitTest, CPoint point)
{
    CWnd::OnNcLButtonDown(hitTest, point);
    if (!CloseBoxRect().PtInRect(ToWindow(point)))
        return;
    if (CWnd* mainWindow = AfxGetMainWnd())
        mainWindow->SendMessage(VTM_TABCLOSED, 0, kBothTabsKind);
    // Posted, not sent, so the panel closes only after this handler has returned and the main
    // window has been told.
    PostMessage(WM_CLOSE);
}

void CGenericTabWin::OnWindowPosChanged(WINDOWPOS* pos)
{
    const bool resized = pos && !(pos->flags & SWP_NOSIZE);
    // The size in WINDOWPOS counts only without SWP_NOSIZE, so a mere move leaves the region
    // alone.
    if (resized)
        SetShadowRegion(*this, pos->cx, pos->cy, kShadowSize, kShadowSize, FALSE);
    CWnd::OnWindowPosChanged(pos);
    // The caption bar and the shadow strips follow the new size at once:
    // none of the old bar's paint is left where the strip used to be.
    if (resized && GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}
