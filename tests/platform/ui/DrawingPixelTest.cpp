/*
 * Checks the drawing layer pixel by pixel: lines, shapes, fills, raster operations, blits,
 * clipping, saved state and text. Each test draws through a device context bound to a 40 by 40
 * surface and reads the result from the surface itself, by single pixels or by counting a colour
 * in a rectangle. Pens, brushes and fonts made in a test die before the fixture's context, so
 * several tests end by selecting stock objects.
 */
#include "DrawingTestSupport.h"

#include <gtest/gtest.h>

using drawing_test::EnsureApplication;
using drawing_test::SurfaceDC;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class DrawingPixelTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }

    // Pixels of colour `c` inside the rectangle.
    int Count(const CRect& r, COLORREF c) const
    {
        // Right and bottom are left out, as in the rectangles being tested, so CRect(0, 5, 40, 6)
        // is row 5 alone.
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += surface.GetPixel(x, y) == c;
        return n;
    }

    // Must stay ahead of the DC, whose initialiser binds to it. Tests also rely on a new surface
    // being white.
    CSurface surface{40, 40};
    SurfaceDC dc{surface};
};

TEST_F(DrawingPixelTest, LinesLeaveOutTheirLastPoint)
{
    dc.MoveTo(2, 5);
    dc.LineTo(10, 5);
    // Columns 2 to 9 are drawn; column 10 is only the new current position.
    EXPECT_EQ(Count(CRect(0, 5, 40, 6), kBlack), 8);
    EXPECT_EQ(surface.GetPixel(10, 5), kWhite);
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(10, 5));
    dc.LineTo(10, 9);
    // The second line starts at (10, 5), the point the first left out, and covers rows 5 to 8.
    EXPECT_EQ(Count(CRect(10, 0, 11, 40), kBlack), 4);
    // A diagonal: one pixel per step.
    dc.MoveTo(20, 20);
    dc.LineTo(25, 25);
    EXPECT_EQ(Count(CRect(20, 20, 26, 26), kBlack), 5);
    EXPECT_EQ(surface.GetPixel(24, 24), kBlack);
}

TEST_F(DrawingPixelTest, RectangleOutlineAndFillFollowThePen)
{
    CBrush red(kRed);
    dc.SelectObject(&red);
    dc.Rectangle(5, 5, 15, 12);
    EXPECT_EQ(surface.GetPixel(5, 5), kBlack);
    EXPECT_EQ(surface.GetPixel(14, 11), kBlack);
    EXPECT_EQ(surface.GetPixel(15, 11), kWhite);
    // The outline takes columns 5 to 14 and rows 5 to 11, which leaves columns 6 to 13 and rows 6
    // to 10 for the brush.
    EXPECT_EQ(Count(CRect(6, 6, 14, 11), kRed), 8 * 5);

    // A null pen fills one pixel less to the right and bottom.
    surface.Fill(kWhite);
    dc.SelectStockObject(NULL_PEN);
    dc.Rectangle(5, 5, 15, 12);
    // Columns 5 to 13 and rows 5 to 10 are filled.
    EXPECT_EQ(Count(CRect(0, 0, 40, 40), kRed), 9 * 6);
    EXPECT_EQ(surface.GetPixel(14, 5), kWhite);

    // An inside-frame pen keeps its width inside the rectangle; a solid
    // wide pen is centred on the outline.
    surface.Fill(kWhite);
    CPen inside(PS_INSIDEFRAME, 3, kBlue);
    dc.SelectObject(&inside);
    dc.Rectangle(5, 5, 25, 25);
    // The frame covers columns 5, 6 and 7, so red begins at 8.
    EXPECT_EQ(surface.GetPixel(4, 10), kWhite);
    EXPECT_EQ(surface.GetPixel(7, 10), kBlue);
    EXPECT_EQ(surface.GetPixel(8, 10), kRed);
    surface.Fill(kWhite);
    CPen wide(PS_SOLID, 3, kBlue);
    dc.SelectObject(&wide);
    dc.Rectangle(5, 5, 25, 25);
    // Centred on column 5, the pen covers columns 4, 5 and 6, so red begins at 7.
    EXPECT_EQ(surface.GetPixel(4, 10), kBlue);
    EXPECT_EQ(surface.GetPixel(6, 10), kBlue);
    EXPECT_EQ(surface.GetPixel(7, 10), kRed);
    // The pens and the brush are locals; the DC outlives them and must not keep them selected.
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
}

TEST_F(DrawingPixelTest, FillsAndFramesCoverHalfOpenRectangles)
{
    CBrush blue(kBlue);
    CRect r(3, 4, 9, 7);
    dc.FillRect(&r, &blue);
    EXPECT_EQ(Count(CRect(0, 0, 40, 40), kBlue), 6 * 3);
    surface.Fill(kWhite);
    dc.FrameRect(&r, &blue);
    // The frame is one pixel thick: two full rows of six, and the two end pixels of the row
    // between.
    EXPECT_EQ(Count(CRect(0, 0, 40, 40), kBlue), 2 * 6 + 2 * 1);
    // FillSolidRect leaves the background colour set to its colour.
    dc.FillSolidRect(20, 20, 2, 2, kRed);
    EXPECT_EQ(dc.GetBkColor(), kRed);
    EXPECT_EQ(Count(CRect(20, 20, 22, 22), kRed), 4);
    surface.Fill(kWhite);
    dc.Draw3dRect(10, 10, 5, 4, kRed, kBlue);
    EXPECT_EQ(surface.GetPixel(10, 10), kRed);
    EXPECT_EQ(surface.GetPixel(14, 13), kBlue);
    // The top right corner belongs to the second colour, which draws the right and bottom sides.
    EXPECT_EQ(surface.GetPixel(14, 10), kBlue);
    EXPECT_EQ(surface.GetPixel(11, 11), kWhite);
}

TEST_F(DrawingPixelTest, InvertingTwiceRestores)
{
    dc.FillSolidRect(0, 0, 40, 40, RGB(10, 200, 30));
    CRect r(5, 5, 20, 15);
    dc.InvertRect(&r);
    // Each channel becomes 255 minus itself: 10, 200 and 30 give 245, 55 and 225.
    EXPECT_EQ(surface.GetPixel(5, 5), RGB(245, 55, 225));
    dc.InvertRect(&r);
    EXPECT_EQ(surface.GetPixel(5, 5), RGB(10, 200, 30));
    dc.DrawFocusRect(&r);
    const int dotted = Count(CRect(0, 0, 40, 40), RGB(245, 55, 225));
    EXPECT_GT(dotted, 10);
    // The focus rectangle inverts only some pixels of the outline, so the count stays below the 50
    // of its four sides.
    EXPECT_LT(dotted, 2 * 15 + 2 * 10);
    EXPECT_EQ(surface.GetPixel(10, 10), RGB(10, 200, 30));
    // Drawing the same rectangle again inverts the same dots back, which is how a focus mark is
    // removed.
    dc.DrawFocusRect(&r);
    EXPECT_EQ(Count(CRect(0, 0, 40, 40), RGB(10, 200, 30)), 40 * 40);
}

TEST_F(DrawingPixelTest, RasterOperationsCombinePixels)
{
    struct Case {
        DWORD rop;
        COLORREF destination, brush, expected;
    };
    // PATINVERT is an exclusive or per channel: FF with 0F gives F0, 00 with F0 gives F0, 33 with
    // 33 gives 00. DSTINVERT, BLACKNESS and WHITENESS do not depend on the brush.
    const Case cases[] = {
        {PATCOPY, RGB(1, 2, 3), RGB(0x0F, 0xF0, 0x33), RGB(0x0F, 0xF0, 0x33)},
        {PATINVERT, RGB(0xFF, 0x00, 0x33), RGB(0x0F, 0xF0, 0x33), RGB(0xF0, 0xF0, 0x00)},
        {DSTINVERT, RGB(0xFF, 0x00, 0x33), RGB(0, 0, 0), RGB(0x00, 0xFF, 0xCC)},
        {BLACKNESS, RGB(9, 9, 9), RGB(1, 1, 1), kBlack},
        {WHITENESS, RGB(9, 9, 9), RGB(1, 1, 1), kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rop);
        dc.FillSolidRect(0, 0, 10, 10, c.destination);
        CBrush brush(c.brush);
        CBrush* old = dc.SelectObject(&brush);
        dc.PatBlt(2, 2, 3, 3, c.rop);
        // The brush lives for one round only, so the old one goes back before it is destroyed.
        dc.SelectObject(old);
        EXPECT_EQ(surface.GetPixel(3, 3), c.expected);
        // The block covers 2 to 4 both ways; (5, 5) is the first pixel past it.
        EXPECT_EQ(surface.GetPixel(5, 5), c.destination);
    }
    // An XOR pen drawn twice leaves nothing.
    dc.FillSolidRect(0, 0, 40, 40, RGB(100, 100, 100));
    CPen pen(PS_SOLID, 1, RGB(0xFF, 0, 0xFF));
    dc.SelectObject(&pen);
    dc.SetROP2(R2_XORPEN);
    for (int pass = 0; pass < 2; ++pass) {
        dc.MoveTo(5, 30);
        dc.LineTo(30, 30);
        if (pass == 0) {
            // 100 becomes 155 in red and blue; green is combined with 0 and stays 100. The second
            // pass turns 155 back into 100.
            EXPECT_EQ(surface.GetPixel(10, 30), RGB(100 ^ 0xFF, 100, 100 ^ 0xFF));
        }
    }
    EXPECT_EQ(Count(CRect(0, 0, 40, 40), RGB(100, 100, 100)), 40 * 40);
    dc.SetROP2(R2_COPYPEN);
    dc.SelectStockObject(BLACK_PEN);
}

TEST_F(DrawingPixelTest, MemoryDCsBlitAndConvertMonochrome)
{
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&dc));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 8, 8));
    CBitmap* old = memory.SelectObject(&bitmap);
    ASSERT_NE(old, nullptr);
    memory.FillSolidRect(0, 0, 8, 8, kRed);
    memory.FillSolidRect(2, 2, 2, 2, kBlue);
    EXPECT_TRUE(dc.BitBlt(10, 10, 8, 8, &memory, 0, 0, SRCCOPY));
    EXPECT_EQ(surface.GetPixel(10, 10), kRed);
    EXPECT_EQ(surface.GetPixel(12, 12), kBlue);
    // The copy ends at 17, so (18, 18) is untouched.
    EXPECT_EQ(surface.GetPixel(18, 18), kWhite);
    // SRCAND and SRCPAINT.
    dc.FillSolidRect(0, 0, 4, 1, RGB(0x0F, 0x0F, 0x0F));
    dc.BitBlt(0, 0, 2, 1, &memory, 0, 0, SRCAND);
    // The source is red here: 0F and FF keep 0F, 0F and 00 give 00. With SRCPAINT below, 0F or FF
    // gives FF and 0F or 00 stays 0F.
    EXPECT_EQ(surface.GetPixel(0, 0), RGB(0x0F, 0, 0));
    dc.BitBlt(2, 0, 2, 1, &memory, 0, 0, SRCPAINT);
    EXPECT_EQ(surface.GetPixel(2, 0), RGB(0xFF, 0x0F, 0x0F));

    // A colour picture into a monochrome bitmap: the source background
    // colour becomes white; back into colour, white takes the background
    // colour and black the text colour.
    CDC maskDC;
    maskDC.CreateCompatibleDC(&dc);
    CBitmap mask;
    ASSERT_TRUE(mask.CreateBitmap(8, 8, 1, 1, nullptr));
    maskDC.SelectObject(&mask);
    // The background colour of the source DC, not of the mask's, decides which pixels turn white.
    // Here red does, and the blue square turns black.
    memory.SetBkColor(kRed);
    maskDC.BitBlt(0, 0, 8, 8, &memory, 0, 0, SRCCOPY);
    EXPECT_EQ(maskDC.GetPixel(0, 0), kWhite);
    EXPECT_EQ(maskDC.GetPixel(2, 2), kBlack);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkColor(RGB(4, 5, 6));
    dc.BitBlt(30, 0, 8, 8, &maskDC, 0, 0, SRCCOPY);
    EXPECT_EQ(surface.GetPixel(30, 0), RGB(4, 5, 6));
    EXPECT_EQ(surface.GetPixel(32, 2), RGB(1, 2, 3));
    // A bitmap is in one DC at a time.
    CDC other;
    other.CreateCompatibleDC(&dc);
    EXPECT_EQ(other.SelectObject(&bitmap), nullptr);
    // Putting the old bitmap back frees this one for the other DC.
    memory.SelectObject(old);
    EXPECT_NE(other.SelectObject(&bitmap), nullptr);
}

TEST_F(DrawingPixelTest, ClippingAndOriginsShiftAndLimitDrawing)
{
    dc.IntersectClipRect(10, 10, 20, 20);
    dc.FillSolidRect(0, 0, 40, 40, kRed);
    EXPECT_EQ(Count(CRect(0, 0, 40, 40), kRed), 100);
    CRect box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(10, 10, 20, 20));
    // A rectangle with a hole is no longer a simple region.
    EXPECT_EQ(dc.ExcludeClipRect(12, 12, 14, 14), COMPLEXREGION);
    EXPECT_FALSE(dc.PtVisible(12, 12));
    EXPECT_TRUE(dc.PtVisible(15, 15));
    dc.SelectClipRgn(nullptr);
    EXPECT_TRUE(dc.PtVisible(0, 0));

    // A DC bound at an origin inside its surface (a client DC) starts there.
    surface.Fill(kWhite);
    // The clip region is given in surface coordinates, while drawing and GetClipBox count from the
    // origin: the fill from -3 starts at surface pixel 0, is cut to 3 to 22, and the clip box
    // reads 0 to 20.
    SurfaceDC client(surface, POINT{3, 3}, QRegion(3, 3, 20, 20));
    client.FillSolidRect(-3, -3, 40, 40, kRed);
    EXPECT_EQ(surface.GetPixel(2, 2), kWhite);
    EXPECT_EQ(surface.GetPixel(3, 3), kRed);
    EXPECT_EQ(surface.GetPixel(23, 23), kWhite);
    client.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 20, 20));
}

TEST_F(DrawingPixelTest, SaveDCRestoresObjectsColoursAndClip)
{
    CPen red(PS_SOLID, 1, kRed);
    const int saved = dc.SaveDC();
    dc.SelectObject(&red);
    dc.SetTextColor(kBlue);
    dc.SetBkMode(TRANSPARENT);
    dc.IntersectClipRect(0, 0, 1, 1);
    dc.SaveDC();
    dc.SetTextColor(kRed);
    // -1 undoes the latest save only, so the text colour returns to blue and the first saved level
    // remains.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetTextColor(), kBlue);
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetTextColor(), kBlack);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_NE(dc.GetCurrentPen(), &red);
    EXPECT_TRUE(dc.PtVisible(30, 30));
    // Restoring a level uses it up, so the same number fails the second time.
    EXPECT_FALSE(dc.RestoreDC(saved));
}

TEST_F(DrawingPixelTest, TextOutAlignsAndPaintsItsBackground)
{
    CFont font;
    font.CreatePointFont(90, "Arial", &dc);
    dc.SelectObject(&font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int width = dc.GetTextExtent("MW", 2).cx;
    dc.SetBkColor(kBlue);
    dc.TextOut(2, 2, "MW", 2);
    EXPECT_EQ(surface.GetPixel(2 + width - 1, 2), kBlue);
    EXPECT_EQ(surface.GetPixel(2 + width, 2), kWhite);
    EXPECT_EQ(surface.GetPixel(2, 2 + tm.tmHeight), kWhite);
    // Centred on x with the baseline on y.
    surface.Fill(kWhite);
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.TextOut(20, 30, "MW", 2);
    // With a width of 20 and an ascent of 12 the background starts at x 10 and y 18; the next two
    // checks look one pixel to the left and one above.
    EXPECT_EQ(surface.GetPixel(20 - width / 2, 30 - tm.tmAscent), kBlue);
    EXPECT_EQ(surface.GetPixel(20 - width / 2 - 1, 30 - tm.tmAscent), kWhite);
    EXPECT_EQ(surface.GetPixel(20, 30 - tm.tmAscent - 1), kWhite);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    // Text ink is drawn in the text colour; transparent mode leaves the rest.
    surface.Fill(kWhite);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kRed);
    dc.TextOut(0, 0, "MW", 2);
    // Red ink on white keeps the red channel at 255, so the ink is found by its low green.
    int ink = 0;
    for (int y = 0; y < tm.tmHeight; ++y)
        for (int x = 0; x < width; ++x)
            ink += GetGValue(surface.GetPixel(x, y)) < 128;
    EXPECT_GT(ink, 20);
    // The background colour is still blue but must not be painted in transparent mode.
    EXPECT_EQ(Count(CRect(0, 0, width, tm.tmHeight), kBlue), 0);
    dc.SelectStockObject(SYSTEM_FONT);
}

} // namespace
