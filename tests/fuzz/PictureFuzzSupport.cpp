/*
 * Prepares the process for the picture targets and puts a decoded bitmap through its reads and
 * drawing. The bitmap is checked and read first, then recoloured, and only then drawn, so drawing
 * works on the changed colours.
 */
#include "PictureFuzzSupport.h"

#include "FuzzSupport.h"
#include "HeadlessApplication.h"
#include "ToolkitFuzzSupport.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/WinStyles.h"
#include "toolkit/cdib.h"

namespace fuzz {

void PreparePictures()
{
    if (!EnsureHeadlessApplication())
        return;
    uitest::SetMessageBoxResponder([](const uitest::MessageBoxCall&) { return IDOK; });
    UseQuietToolkitServices();
}

void ExamineBitmap(CDib& dib)
{
    if (dib.IsEmpty()) {
        if (dib.GetWidth() != 0 || dib.GetHeight() != 0 || dib.GetBits())
            Fail("an empty bitmap has a size or rows");
        return;
    }
    const BYTE* bits = dib.GetBits();
    BYTE sum = 0;
    for (DWORD i = 0; i < dib.GetImageSize(); ++i)
        sum = static_cast<BYTE>(sum + bits[i]);
    // The volatile store makes the sum observable, so the reads of the rows are not optimized
    // away.
    volatile BYTE seen = sum;
    (void)seen;
    const RGBQUAD* colours = dib.GetColorTable();
    for (int i = 0; i < dib.GetNumColors(); ++i)
        sum = static_cast<BYTE>(sum + colours[i].rgbRed);
    dib.ReplaceColor(RGB(0, 0, 0), PALETTEINDEX(1));
    if (HPALETTE palette = dib.CreatePalette())
        ::DeleteObject(palette);

    CDC dc;
    CBitmap target;
    if (!dc.CreateCompatibleDC(nullptr) || !target.CreateBitmap(24, 24, 1, 32, nullptr))
        return;
    CBitmap* previous = dc.SelectObject(&target);
    dib.Draw(&dc, 0, 0);
    dib.DrawStretched(&dc, 2, 2, 20, 20);
    const CRect destination(0, 0, 12, 12);
    // Starts one pixel in: a width of 10 gives columns 1 to 6, and a width of 1 gives an empty
    // rectangle.
    const CRect source(1, 1, dib.GetWidth() / 2 + 1, dib.GetHeight() / 2 + 1);
    dib.DrawPart(&dc, &destination, &source);
    // The old bitmap goes back before target is destroyed, as GDI does not delete a bitmap still
    // selected into a device context.
    dc.SelectObject(previous);
}

} // namespace fuzz
