/*
 * Paints the shared close box and caption text on a DC, and shapes a window as a box joined with
 * its shadow.
 */
#include "toolkit/CaptionBar.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CRgn.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/GdiConstants.h"

CRect CloseBoxRect()
{
    // This 11-pixel square leaves 6 pixels above and 6 below it in the 23-pixel bar.
    return CRect(8, 6, 19, 17);
}

void DrawCloseBox(CDC& dc)
{
    const CRect box = CloseBoxRect();
    dc.Rectangle(&box);
}

void DrawCaptionText(CDC& dc, const CString& text, COLORREF colour)
{
    CFont font;
    const BOOL haveFont = font.CreatePointFont(100, "Arial", &dc);
    CFont* oldFont = haveFont ? dc.SelectObject(&font) : nullptr;
    const COLORREF oldColour = dc.SetTextColor(colour);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.TextOut(kCaptionTextX, kCaptionTextY, text);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColour);
    // The local font must leave the DC before its destructor deletes it.
    if (oldFont)
        dc.SelectObject(oldFont);
}

void SetShadowRegion(CWnd& window, int width, int height, int shadowWidth, int shadowHeight, BOOL redraw)
{
    CRgn box;
    CRgn shadow;
    if (!box.CreateRectRgn(0, 0, width - shadowWidth, height - shadowHeight) ||
        !shadow.CreateRectRgn(shadowWidth, shadowHeight, width, height))
        return;
    if (box.CombineRgn(&box, &shadow, RGN_OR) == ERROR)
        return;
    // The system owns the region after SetWindowRgn, so Detach keeps `box` from deleting it.
    window.SetWindowRgn(static_cast<HRGN>(box.Detach()), redraw);
}
