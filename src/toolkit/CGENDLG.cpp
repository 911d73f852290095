/*
 * Draws a dialog's frame inside its own client area, because the window has no system caption.
 * ComputeGeometry derives the shadow strips from the client size, and OnSize repeats it, cuts the
 * window region to match and repaints. Painting is split: OnEraseBkgnd fills the body, and OnPaint
 * lays caption, close box and shadow over it. Sizes and colours are asked for through virtual
 * getters on each use, so a derived class can change them.
 */
#include "toolkit/CGENDLG.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/CaptionBar.h"
#include "toolkit/palsel.h"

CGenericDlg::CGenericDlg(UINT templateId, LPCTSTR caption, CWnd* parent)
    : CDialog(templateId, parent), m_closeBox(CloseBoxRect()), m_caption(caption ? caption : "")
{
}

CGenericDlg::~CGenericDlg()
{
    // A window that still exists is destroyed before the members its handlers use are gone.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CGenericDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template has no system caption: the window text, which names the
    // window in task bars and window switchers, is the painted caption.
    if (!m_caption.IsEmpty())
        SetWindowText(m_caption);
    ComputeGeometry();
    return TRUE;
}

COLORREF CGenericDlg::GetCaptionColor()
{
    return PALETTERGB(80, 40, 68);
}

COLORREF CGenericDlg::GetCaptionTextColor()
{
    return PALETTERGB(255, 255, 255);
}

COLORREF CGenericDlg::GetBackgroundColor()
{
    return PALETTERGB(255, 249, 224);
}

COLORREF CGenericDlg::GetShadowColor()
{
    return PALETTERGB(80, 40, 68);
}

int CGenericDlg::GetCaptionHeight()
{
    return kCaptionBarHeight;
}

int CGenericDlg::GetShadowWidth()
{
    return kShadowSize;
}

int CGenericDlg::GetShadowHeight()
{
    return kShadowSize;
}

void CGenericDlg::ComputeGeometry()
{
    CRect client;
    GetClientRect(&client);
    const int w = GetShadowWidth();
    const int h = GetShadowHeight();
    m_closeBox = CloseBoxRect();
    // The strips meet without overlapping. With a 200 x 100 client and 5-pixel shadows, the right
    // one is (195, 5)-(200, 100) and the bottom one (5, 95)-(195, 100).
    m_rightShadow = CRect(client.right - w, h, client.right, client.bottom);
    m_bottomShadow = CRect(w, client.bottom - h, client.right - w, client.bottom);
}

void CGenericDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    ComputeGeometry();
    CRect window;
    GetWindowRect(&window);
    SetShadowRegion(*this, window.Width(), window.Height(), GetShadowWidth(), GetShadowHeight(), TRUE);
    Invalidate(TRUE);
}

BOOL CGenericDlg::OnEraseBkgnd(CDC* dc)
{
    if (!dc)
        return FALSE;
    CAppPaletteDC palette(dc, TRUE);
    CRect client;
    GetClientRect(&client);
    CBrush brush(GetBackgroundColor());
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->PatBlt(0, 0, client.Width() - GetShadowWidth(), client.Height() - GetShadowHeight(), PATCOPY);
    // The old brush goes back before the local one is destroyed, as GDI must not lose a brush that
    // is still selected.
    dc->SelectObject(oldBrush);
    return TRUE;
}

void CGenericDlg::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    DrawCaption(&dc);
}

void CGenericDlg::DrawCaption(CDC* dc)
{
    if (!dc)
        return;
    CRect client;
    GetClientRect(&client);
    // The bar is filled first, since it would otherwise cover the close box and the text.
    dc->FillSolidRect(CRect(0, 0, client.Width() - GetShadowWidth(), GetCaptionHeight()), GetCaptionColor());
    dc->Rectangle(&m_closeBox);
    const COLORREF shadow = GetShadowColor();
    dc->FillSolidRect(&m_rightShadow, shadow);
    dc->FillSolidRect(&m_bottomShadow, shadow);
    DrawCaptionText(*dc, m_caption, GetCaptionTextColor());
}

void CGenericDlg::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_closeBox.PtInRect(point)) {
        OnCancel();
        // The press ends here: after OnCancel the dialog may be closing, so the base class does
        // not get it.
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}
