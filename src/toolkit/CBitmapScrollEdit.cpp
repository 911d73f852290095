/*
 * Joins an edit control to drawn scroll bars that replace the system's. A move on a bar arrives in
 * DoHScroll or DoVScroll, which store the position and then send the edit a scroll message. In the
 * other direction, PassOn refreshes the bars before each paint of the text, reading the edit's own
 * scroll state through GetBarState.
 */
#include "toolkit/CBitmapScrollEdit.h"

#include "toolkit/palsel.h"

CBitmapScrollEdit::CBitmapScrollEdit() = default;

CBitmapScrollEdit::~CBitmapScrollEdit()
{
    // Destroyed here, while this class's overrides still answer the messages that destruction
    // sends.
    DestroyWindow();
}

BOOL CBitmapScrollEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    m_border = (style & WS_BORDER) != 0;
    return CEdit::Create(style & ~WS_BORDER, rect, parent, id);
}

void CBitmapScrollEdit::DoHScroll(UINT code, UINT position, CScrollBar*)
{
    CWnd::SetScrollPos(SB_HORZ, static_cast<int>(position), FALSE);
    // The message holds only the low 16 bits of the position (70000 travels as 4464); the full
    // value was stored by the line above.
    SendMessage(WM_HSCROLL, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(position)), 0);
}

void CBitmapScrollEdit::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    CWnd::SetScrollPos(SB_VERT, static_cast<int>(position), FALSE);
    SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(position)), 0);
}

void CBitmapScrollEdit::RedrawBars(int which)
{
    if (which == 1 || which == 3)
        RedrawBar(SB_VERT);
    if (which == 0 || which == 3)
        RedrawBar(SB_HORZ);
}

LRESULT CBitmapScrollEdit::PassOn(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_VSCROLL || message == WM_HSCROLL)
        return DefWindowProc(message, wParam, lParam);
    if (message == WM_PAINT)
        RedrawBars(3);
    return CEdit::WindowProc(message, wParam, lParam);
}

BOOL CBitmapScrollEdit::OnNcCreate(LPCREATESTRUCT cs)
{
    m_bitmaps.EnsureAll(GetBarBackgroundColor(), GetThumbColor());
    return CEdit::OnNcCreate(cs);
}

void CBitmapScrollEdit::OnNcPaint()
{
    CWindowDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    PaintNonClient(dc, BarFill::WholeBar);
}

BarFrame CBitmapScrollEdit::GetBarFrame()
{
    BarFrame frame = GetFrameForBars();
    // Create took WS_BORDER out of the window style, so the frame must learn of the border from
    // m_border.
    frame.border = m_border != FALSE;
    return frame;
}

BarState CBitmapScrollEdit::GetBarState(int bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    if (!CWnd::GetScrollInfo(bar, &info, SIF_ALL))
        return {};
    return {info.nMin, info.nMax, info.nPage == 0 ? 1 : static_cast<int>(info.nPage), info.nPos};
}

CStickyNoteEdit::CStickyNoteEdit() = default;

CStickyNoteEdit::~CStickyNoteEdit() = default;
