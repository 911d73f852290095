/*
 * Holds one small picture, read before any window exists, and paints it through the picture's own
 * palette.
 */
#include "atlas/catlocat.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

CAtlasLocatorWin::CAtlasLocatorWin(const char* path, long offset) : m_picture(path, offset) {}

CAtlasLocatorWin::~CAtlasLocatorWin()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

void CAtlasLocatorWin::SizeToPicture()
{
    CRect rect(0, 0, m_picture.GetWidth(), m_picture.GetHeight());
    // A 100 by 80 picture with a one-pixel border gives (-1, -1, 101, 81), so the outer size is
    // 102 by 82.
    AdjustWindowRectEx(&rect, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CAtlasLocatorWin::OnPaint()
{
    CPaintDC dc(this);
    if (m_picture.IsEmpty())
        return;
    CPalette palette;
    palette.Attach(m_picture.CreatePalette());
    CAppPaletteSelector selector(&dc, &palette);
    m_picture.Draw(&dc, 0, 0);
}
