/*
 * Paints push buttons, check boxes, radio buttons and group boxes from a ButtonLook snapshot,
 * without touching the control itself. The three entry points draw their own frame or box first
 * and then share DrawCaption, which takes its enabled text colour from the DC, so that colour has
 * to be set before the call. DrawCaption also answers where the text landed, which the check
 * button uses to place its focus frame. Text colour and background mode are put back after the
 * caption is drawn.
 */
#include "platform/ui/ButtonLook.h"

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>

namespace {

// Side of the check box or radio circle in pixels. The fixed offsets of the tick and the radio dot
// are laid out for 13, so they have to change along with it.
constexpr int kBoxSize = 13;
constexpr int kTextGap = 4;

// Horizontal placement of a caption from the BS_LEFT / BS_RIGHT / BS_CENTER bits.
UINT HorizontalFormat(DWORD style, UINT fallback)
{
    // BS_CENTER is both alignment bits together, so it works as the mask here; with neither bit
    // set the button kind's own default applies.
    switch (style & BS_CENTER) {
    case BS_LEFT: return DT_LEFT;
    case BS_RIGHT: return DT_RIGHT;
    case BS_CENTER: return DT_CENTER;
    default: return fallback;
    }
}

UINT CaptionFormat(DWORD style, UINT horizontalFallback)
{
    UINT format = HorizontalFormat(style, horizontalFallback);
    // DrawText centres vertically only for single-line text, so a multiline caption starts at the
    // top of its area.
    format |= (style & BS_MULTILINE) ? DT_WORDBREAK : (DT_SINGLELINE | DT_VCENTER);
    return format;
}

// Draws a caption (with '&' marking the mnemonic) and answers the
// rectangle it covers, for the focus frame.
CRect DrawCaption(CDC& dc, const CRect& area, const ButtonLook& look, UINT format)
{
    // The empty rectangle tells DrawCheckButton that there is no caption to put a focus frame
    // around.
    if (look.text.IsEmpty())
        return CRect();
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    // An enabled caption sets the DC's present colour again, which changes nothing but lets both
    // cases share the same restore below.
    const COLORREF oldColour = dc.SetTextColor(look.enabled ? dc.GetTextColor() : GetSysColor(COLOR_GRAYTEXT));
    CRect measured = area;
    // DT_CALCRECT draws nothing and changes the rectangle it is given, so the measuring is done on
    // a copy of the area.
    dc.DrawText(look.text, &measured, format | DT_CALCRECT);
    CRect drawn = area;
    dc.DrawText(look.text, &drawn, format);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    // Where the measured text lies inside the area.
    const int width = measured.Width();
    const int height = std::min(measured.Height(), area.Height());
    // The measured rectangle is used for its size, and the alignment is worked out again here. In
    // an area from 10 to 110, a centred caption 40 wide starts at 10 + (100 - 40) / 2 = 40.
    int left = area.left;
    if (format & DT_CENTER)
        left = area.left + (area.Width() - width) / 2;
    else if (format & DT_RIGHT)
        left = area.right - width;
    int top = area.top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        top = area.top + (area.Height() - height) / 2;
    return CRect(left, top, left + width, top + height);
}

void FocusFrame(CDC& dc, CRect around, const CRect& limit)
{
    around.InflateRect(1, 1);
    // Keeps the grown frame inside the control when the caption reaches its edge.
    around.IntersectRect(around, limit);
    if (!around.IsRectEmpty())
        dc.DrawFocusRect(&around);
}

void CheckMark(CDC& dc, const CRect& box, COLORREF colour)
{
    // A tick of three strokes, two pixels thick.
    const int x = box.left + 3;
    const int y = box.top + 5;
    // dy runs 0, 1, 2, 1, 0, -1, -2: down for three columns, then up for four. With the three
    // pixels drawn per column, the tick covers columns 3 to 9 and rows 3 to 9 of the 13-pixel box,
    // leaving an equal margin all round.
    for (int i = 0; i < 7; ++i) {
        const int dy = i < 3 ? i : 4 - i;
        for (int thick = 0; thick < 3; ++thick)
            dc.SetPixel(x + i, y + dy + thick, colour);
    }
}

} // namespace

void DrawPushButton(CDC& dc, const CRect& rect, const ButtonLook& look)
{
    CRect face = rect;
    // The dark frame takes the outermost pixel and pushes everything else inwards, so a default or
    // focused button has a slightly smaller face.
    if (look.isDefault || look.focused) {
        dc.Draw3dRect(&face, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        face.DeflateRect(1, 1);
    }
    dc.FillSolidRect(&face, GetSysColor(COLOR_3DFACE));
    CRect edge = face;
    // A pushed button gets one flat shadow rim; a raised one gets two nested rims, light at the
    // top left and dark at the bottom right.
    if (look.pushed) {
        dc.Draw3dRect(&edge, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
    } else {
        dc.Draw3dRect(&edge, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW));
        edge.DeflateRect(1, 1);
        dc.Draw3dRect(&edge, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DSHADOW));
    }
    CRect area = face;
    area.DeflateRect(3, 2);
    // Moving the caption one pixel right and down makes the face seem to sink.
    if (look.pushed)
        area.OffsetRect(1, 1);
    // Set before DrawCaption, which draws an enabled caption in the DC's current colour.
    const COLORREF oldColour = dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    DrawCaption(dc, area, look, CaptionFormat(look.style, DT_CENTER));
    dc.SetTextColor(oldColour);
    if (look.focused) {
        CRect inner = face;
        inner.DeflateRect(3, 3);
        if (!inner.IsRectEmpty())
            dc.DrawFocusRect(&inner);
    }
}

void DrawCheckButton(CDC& dc, const CRect& rect, const ButtonLook& look, bool radio)
{
    const bool textLeft = (look.style & BS_LEFTTEXT) != 0;
    // Centres the box, in a height of 21 at (21 - 13) / 2 = 4; in a rectangle lower than the box
    // it stays at the top edge.
    const int top = rect.top + std::max(0, (rect.Height() - kBoxSize) / 2);
    const int left = textLeft ? rect.right - kBoxSize : rect.left;
    const CRect box(left, top, left + kBoxSize, top + kBoxSize);
    const COLORREF inside = look.pushed || !look.enabled ? GetSysColor(COLOR_3DFACE) : GetSysColor(COLOR_WINDOW);
    const COLORREF mark = look.enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
    if (radio) {
        CBrush fill(inside);
        CPen outline(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
        CBrush* oldBrush = dc.SelectObject(&fill);
        CPen* oldPen = dc.SelectObject(&outline);
        // With the box at 0 the circle is given 0 to 12 and the dot below 4 to 8, so both are
        // centred on 6.
        dc.Ellipse(box.left, box.top, box.right - 1, box.bottom - 1);
        if (look.check == BST_CHECKED) {
            CBrush dot(mark);
            CPen dotPen(PS_SOLID, 1, mark);
            dc.SelectObject(&dot);
            dc.SelectObject(&dotPen);
            dc.Ellipse(box.left + 4, box.top + 4, box.right - 5, box.bottom - 5);
        }
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    } else {
        dc.FillSolidRect(&box, inside);
        CRect edge = box;
        dc.Draw3dRect(&edge, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
        edge.DeflateRect(1, 1);
        dc.Draw3dRect(&edge, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
        // An indeterminate box shows the same tick in the shadow colour; an unchecked one stays
        // empty.
        if (look.check == BST_CHECKED)
            CheckMark(dc, box, mark);
        else if (look.check == BST_INDETERMINATE)
            CheckMark(dc, box, GetSysColor(COLOR_3DSHADOW));
    }
    CRect area = rect;
    if (textLeft)
        area.right = box.left - kTextGap;
    else
        area.left = box.right + kTextGap;
    // Without an alignment style the caption keeps to the side next to the box.
    const CRect caption = DrawCaption(dc, area, look, CaptionFormat(look.style, textLeft ? DT_RIGHT : DT_LEFT));
    if (look.focused && !caption.IsRectEmpty())
        FocusFrame(dc, caption, rect);
}

void DrawGroupBox(CDC& dc, const CRect& rect, const ButtonLook& look)
{
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // The frame's top line runs through the middle of the caption line: with a text height of 16
    // it lies 8 pixels below the rectangle's top.
    const int half = static_cast<int>(metrics.tmHeight) / 2;
    CRect frame(rect.left, rect.top + half, rect.right, rect.bottom);
    // An etched frame: a shadow line with a highlight line inside it.
    CRect outer(frame.left, frame.top, frame.right - 1, frame.bottom - 1);
    dc.Draw3dRect(&outer, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
    CRect inner(frame.left + 1, frame.top + 1, frame.right, frame.bottom);
    dc.Draw3dRect(&inner, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DHILIGHT));
    if (look.text.IsEmpty())
        return;
    CRect label(rect.left + 8, rect.top, rect.right - 8, rect.top + metrics.tmHeight);
    CRect measured = label;
    dc.DrawText(look.text, &measured, DT_SINGLELINE | DT_CALCRECT);
    measured.InflateRect(2, 0);
    // Stops the gap short of the right corner, so a long caption does not wipe out the frame
    // there.
    measured.right = std::min(measured.right, rect.right - 6);
    // Interrupts the frame line behind the caption. The fill is the DC's background colour, so
    // that has to match the surroundings before the call.
    dc.FillSolidRect(&measured, dc.GetBkColor());
    DrawCaption(dc, label, look, DT_SINGLELINE | DT_LEFT | DT_TOP);
}
