/*
 * Computes, hit-tests and paints the part of a window outside its client area. FrameWidth and
 * MenuBarHeight give the sizes from which NonClientInsets derives the client area's distance from
 * each edge. The scroll bar rectangles are then placed against the client rectangle in
 * WindowState, so that must be up to date before hit-testing or painting. PaintStandardFrame draws
 * the borders from the outside in, and its steps must add up to the widths FrameWidth reports.
 */
#include "platform/ui/NonClient.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowState.h"

#include <QMenuBar>

#include <algorithm>

namespace {

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so it is compared whole; either bit
// alone asks for a border that is drawn here.
bool FramedByWindowSystem(DWORD style)
{
    return !(style & WS_CHILD) && ((style & WS_CAPTION) == WS_CAPTION || (style & WS_THICKFRAME));
}

int FrameWidth(DWORD style, DWORD exStyle)
{
    // One border style counts, the widest first, and the extended edges add to it: WS_BORDER with
    // WS_EX_CLIENTEDGE gives 1 + 2 = 3. A top-level window framed by the window system gets only
    // the extended edges.
    int width = 0;
    if (!FramedByWindowSystem(style)) {
        if (style & WS_THICKFRAME)
            width = 4;
        else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
            width = 3;
        else if (style & WS_BORDER)
            width = 1;
    }
    if (exStyle & WS_EX_CLIENTEDGE)
        width += 2;
    if (exStyle & WS_EX_STATICEDGE)
        width += 1;
    return width;
}

// A raised or sunken 3D frame, `depth` pixels wide, shrinking `r`.
void Edge(CDC& dc, CRect& r, bool raised, int depth)
{
    // A sunken edge swaps the light and dark sides. Depth 1 draws the outer ring only, and a depth
    // above 2 still draws two rings. The caller's rectangle is left just inside what was drawn.
    const COLORREF outerLight = GetSysColor(raised ? COLOR_3DLIGHT : COLOR_3DSHADOW);
    const COLORREF outerDark = GetSysColor(raised ? COLOR_3DDKSHADOW : COLOR_3DHILIGHT);
    const COLORREF innerLight = GetSysColor(raised ? COLOR_3DHILIGHT : COLOR_3DDKSHADOW);
    const COLORREF innerDark = GetSysColor(raised ? COLOR_3DSHADOW : COLOR_3DLIGHT);
    if (depth >= 1) {
        dc.Draw3dRect(r, outerLight, outerDark);
        r.DeflateRect(1, 1);
    }
    if (depth >= 2) {
        dc.Draw3dRect(r, innerLight, innerDark);
        r.DeflateRect(1, 1);
    }
}

void Arrow(CDC& dc, const CRect& box, int direction)
{
    // direction: 0 up, 1 down, 2 left, 3 right
    const CPoint c = box.CenterPoint();
    // Each triangle reaches 3 pixels to both sides of the centre along its base, and its tip lies
    // 3 pixels from the base.
    POINT p[3];
    switch (direction) {
    case 0: p[0] = {c.x - 3, c.y + 1}; p[1] = {c.x + 3, c.y + 1}; p[2] = {c.x, c.y - 2}; break;
    case 1: p[0] = {c.x - 3, c.y - 1}; p[1] = {c.x + 3, c.y - 1}; p[2] = {c.x, c.y + 2}; break;
    case 2: p[0] = {c.x + 1, c.y - 3}; p[1] = {c.x + 1, c.y + 3}; p[2] = {c.x - 2, c.y}; break;
    default: p[0] = {c.x - 1, c.y - 3}; p[1] = {c.x - 1, c.y + 3}; p[2] = {c.x + 2, c.y}; break;
    }
    CBrush brush(GetSysColor(COLOR_BTNTEXT));
    CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.Polygon(p, 3);
    // The old pen and brush go back before the local ones are destroyed, so the DC is not left
    // holding objects that are gone.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void Button(CDC& dc, CRect box, int direction)
{
    dc.FillSolidRect(box, GetSysColor(COLOR_3DFACE));
    // Edge shrinks the rectangle it is given, so it works on a copy and the arrow is centred in
    // the full box. A negative direction draws no arrow, as for the thumb.
    CRect frame = box;
    Edge(dc, frame, true, 2);
    if (direction >= 0)
        Arrow(dc, box, direction);
}

void PaintBar(CDC& dc, const SCROLLINFO& info, const CRect& bar, bool vertical)
{
    const int length = vertical ? bar.Height() : bar.Width();
    // On a bar shorter than two full arrows, each arrow takes half: a length of 20 gives two of 10
    // and an empty track.
    const int arrow = std::min(StandardScrollBarSize, length / 2);
    CRect first = bar, second = bar;
    if (vertical) {
        first.bottom = bar.top + arrow;
        second.top = bar.bottom - arrow;
    } else {
        first.right = bar.left + arrow;
        second.left = bar.right - arrow;
    }
    CRect track = bar;
    if (vertical)
        track.DeflateRect(0, arrow);
    else
        track.DeflateRect(arrow, 0);
    dc.FillSolidRect(track, GetSysColor(COLOR_SCROLLBAR));
    Button(dc, first, vertical ? 0 : 2);
    Button(dc, second, vertical ? 1 : 3);

    const int trackLength = vertical ? track.Height() : track.Width();
    const int page = std::max(0, static_cast<int>(info.nPage));
    // The number of steps the thumb can travel, since the last page starts page - 1 before nMax: 0
    // to 99 with a page of 10 gives 90. At 0 or below everything fits on one page and no thumb is
    // drawn; nor is one on a track shorter than the smallest thumb, 8 pixels.
    const int range = info.nMax - info.nMin - std::max(page - 1, 0);
    if (range <= 0 || trackLength < 8)
        return;
    // A positive range means nMax is above nMin, so the divisor is not zero. On a bar of 134
    // pixels the track is 100, and a page of 10 out of 100 gives a thumb of 10.
    const int thumb = page ? std::max(8, std::min(trackLength, trackLength * page / (info.nMax - info.nMin + 1)))
                           : std::min(StandardScrollBarSize, trackLength);
    const int pos = std::clamp(info.nPos - info.nMin, 0, range);
    // Scales the position to the space the thumb leaves free: position 45 of 90 gives 90 * 45 / 90
    // = 45, and position 90 puts the thumb's end exactly at the track's end.
    const int offset = (trackLength - thumb) * pos / range;
    CRect box = track;
    if (vertical) {
        box.top = track.top + offset;
        box.bottom = box.top + thumb;
    } else {
        box.left = track.left + offset;
        box.right = box.left + thumb;
    }
    Button(dc, box, -1);
}

} // namespace

CRect NonClientInsets(DWORD style, DWORD exStyle, int menuHeight, bool vertBarShown, bool horzBarShown)
{
    const int frame = FrameWidth(style, exStyle);
    // The four members hold distances from the window's sides, not corners. WS_BORDER with a
    // vertical bar shown gives 18 on the right and 1 elsewhere, before any menu height.
    CRect insets(frame, frame, frame, frame);
    insets.top += menuHeight;
    if ((style & WS_VSCROLL) && vertBarShown)
        insets.right += StandardScrollBarSize;
    if ((style & WS_HSCROLL) && horzBarShown)
        insets.bottom += StandardScrollBarSize;
    return insets;
}

CRect NonClientInsets(const WindowState& s)
{
    return NonClientInsets(s.style, s.exStyle, MenuBarHeight(s), s.barShown[SB_VERT], s.barShown[SB_HORZ]);
}

int MenuBarHeight(const WindowState& s)
{
    // A child window has no menu bar, whatever its menu field holds. Until the QMenuBar exists, a
    // fixed height stands in for its size hint.
    if (!s.menu || s.IsChild())
        return 0;
    return s.menuBar ? s.menuBar->sizeHint().height() : 19;
}

CRect VerticalBarRect(const WindowState& s)
{
    if (!(s.style & WS_VSCROLL) || !s.barShown[SB_VERT])
        return CRect();
    // Lies just outside the client area and is only as tall as it, which leaves the corner below
    // free when both bars are shown.
    return CRect(s.client.right, s.client.top, s.client.right + StandardScrollBarSize, s.client.bottom);
}

CRect HorizontalBarRect(const WindowState& s)
{
    if (!(s.style & WS_HSCROLL) || !s.barShown[SB_HORZ])
        return CRect();
    return CRect(s.client.left, s.client.bottom, s.client.right, s.client.bottom + StandardScrollBarSize);
}

int StandardHitTest(const WindowState& s, POINT pt)
{
    if (!CRect(0, 0, s.rect.Width(), s.rect.Height()).PtInRect(pt))
        return HTNOWHERE;
    if (s.region && !s.region->contains(QPoint(pt.x, pt.y)))
        return HTNOWHERE;
    if (s.client.PtInRect(pt))
        return HTCLIENT;
    const CRect vbar = VerticalBarRect(s);
    const CRect hbar = HorizontalBarRect(s);
    if (vbar.PtInRect(pt))
        return HTVSCROLL;
    if (hbar.PtInRect(pt))
        return HTHSCROLL;
    // The corner between two bars belongs to neither.
    if (!vbar.IsRectEmpty() && !hbar.IsRectEmpty() && CRect(vbar.left, hbar.top, vbar.right, hbar.bottom).PtInRect(pt))
        return HTNOWHERE;
    // Only the height is checked for the menu, so the side borders beside it answer HTMENU too.
    const int frame = FrameWidth(s.style, s.exStyle);
    const int menu = MenuBarHeight(s);
    if (menu && pt.y >= frame && pt.y < frame + menu)
        return HTMENU;
    // Sizing codes are given only where the thick frame is drawn here. With a width of 100 and a
    // frame of 4, x from 0 to 3 is left and 96 to 99 is right; a corner needs both directions
    // within the frame.
    if ((s.style & WS_THICKFRAME) && !FramedByWindowSystem(s.style)) {
        const bool left = pt.x < frame, right = pt.x >= s.rect.Width() - frame;
        const bool top = pt.y < frame, bottom = pt.y >= s.rect.Height() - frame;
        if (top)
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (bottom)
            return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
    }
    return HTBORDER;
}

void PaintStandardFrame(WindowState& s)
{
    CWindowDC dc(s.wnd);
    CRect r(0, 0, s.rect.Width(), s.rect.Height());
    if (!FramedByWindowSystem(s.style)) {
        if (s.style & WS_THICKFRAME) {
            // Two pixels of edge and two of face colour make the 4 of FrameWidth. The face is
            // filled as four strips, so nothing inside the frame is painted over.
            Edge(dc, r, true, 2);
            dc.FillSolidRect(CRect(r.left, r.top, r.right, r.top + 2), GetSysColor(COLOR_3DFACE));
            dc.FillSolidRect(CRect(r.left, r.bottom - 2, r.right, r.bottom), GetSysColor(COLOR_3DFACE));
            dc.FillSolidRect(CRect(r.left, r.top, r.left + 2, r.bottom), GetSysColor(COLOR_3DFACE));
            dc.FillSolidRect(CRect(r.right - 2, r.top, r.right, r.bottom), GetSysColor(COLOR_3DFACE));
            r.DeflateRect(2, 2);
        } else if ((s.style & WS_DLGFRAME) || (s.exStyle & WS_EX_DLGMODALFRAME)) {
            Edge(dc, r, true, 2);
            dc.Draw3dRect(r, GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE));
            r.DeflateRect(1, 1);
        } else if (s.style & WS_BORDER) {
            dc.Draw3dRect(r, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
            r.DeflateRect(1, 1);
        }
    }
    if (s.exStyle & WS_EX_CLIENTEDGE)
        Edge(dc, r, false, 2);
    if (s.exStyle & WS_EX_STATICEDGE) {
        dc.Draw3dRect(r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
        r.DeflateRect(1, 1);
    }
    // The rectangle has now shrunk by the full frame width, so the menu strip starts where
    // StandardHitTest expects it.
    if (const int menu = MenuBarHeight(s))
        dc.FillSolidRect(CRect(r.left, r.top, r.right, r.top + menu), GetSysColor(COLOR_MENU));
    const CRect vbar = VerticalBarRect(s);
    const CRect hbar = HorizontalBarRect(s);
    if (!vbar.IsRectEmpty())
        PaintBar(dc, s.bars[SB_VERT], vbar, true);
    if (!hbar.IsRectEmpty())
        PaintBar(dc, s.bars[SB_HORZ], hbar, false);
    if (!vbar.IsRectEmpty() && !hbar.IsRectEmpty())
        dc.FillSolidRect(CRect(vbar.left, hbar.top, vbar.right, hbar.bottom), GetSysColor(COLOR_3DFACE));
}
