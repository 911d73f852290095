/*
 * Draws device-independent bitmaps built in memory and reads single pixels back to prove where
 * each one landed. TestDib gives each pixel a colour that tells its column and row, so a wrong
 * flip, offset or scale shows as a wrong colour. Most tests paint the fixture's surface white,
 * draw through its device context and compare; one uses a printer-like context and its image. The
 * expected values turn on the DIB's row order, since rows are normally stored from the bottom up
 * and source rows are counted from there too.
 */
#include "DrawingTestSupport.h"

#include "platform/ui/DibImage.h"

#include <gtest/gtest.h>

#include <vector>

using drawing_test::EnsureApplication;
using drawing_test::PrinterLikeDC;
using drawing_test::SurfaceDC;

namespace {

// An 8-bit DIB whose pixel (x, y), counted from the top, has colour index
// 10 * y + x; colour i of the table is (i, 100 + i, 200).
struct TestDib {
    TestDib(int width, int height, bool bottomUp = true)
    {
        // The block is a packed DIB: a 40-byte header, 256 table entries of 4 bytes and then the
        // padded rows. For 5 by 3 pixels that is 40 + 1024 + 3 * 8 = 1088 bytes.
        block.assign(40 + 4 * 256 + DibRowBytes(width, 8) * height, 0);
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(block.data());
        header->biSize = 40;
        header->biWidth = width;
        // A negative height marks rows stored from the top down.
        header->biHeight = bottomUp ? height : -height;
        header->biPlanes = 1;
        header->biBitCount = 8;
        auto* table = reinterpret_cast<RGBQUAD*>(block.data() + 40);
        // An RGBQUAD begins with blue, so the values stand in the opposite order to RGB in Colour
        // below.
        for (int i = 0; i < 256; ++i)
            table[i] = {200, static_cast<BYTE>(100 + i), static_cast<BYTE>(i), 0};
        BYTE* bits = block.data() + 40 + 4 * 256;
        // In a bottom-up bitmap row y is stored at height - 1 - y. For 5 by 3 pixels, the pixel
        // (1, 0) is in stored row 2, at byte 2 * 8 + 1 = 17.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bits[DibRowBytes(width, 8) * (bottomUp ? height - 1 - y : y) + x] = static_cast<BYTE>(10 * y + x);
    }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(block.data()); }
    const void* Bits() const { return block.data() + 40 + 4 * 256; }
    static COLORREF Colour(int index) { return RGB(index, 100 + index, 200); }

    std::vector<BYTE> block;
};

// QRgb and COLORREF keep red and blue in opposite places, so the channels are taken apart and not
// cast.
COLORREF FromPixel(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }

class DibTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
    // The surface is declared before the device context because the context is built on it and
    // must be destroyed first.
    CSurface surface{40, 40};
    SurfaceDC dc{surface};
};

TEST_F(DibTest, RowsArePaddedToFourBytes)
{
    // Widths are in pixels and results in bytes: 17 pixels of 1 bit need 3 bytes and take 4, and 3
    // pixels of 24 bits need 9 and take 12.
    EXPECT_EQ(DibRowBytes(13, 8), 16u);
    EXPECT_EQ(DibRowBytes(16, 8), 16u);
    EXPECT_EQ(DibRowBytes(17, 1), 4u);
    EXPECT_EQ(DibRowBytes(3, 24), 12u);
}

TEST_F(DibTest, BottomUpAndTopDownBitmapsDrawTheRightWayUp)
{
    for (bool bottomUp : {true, false}) {
        SCOPED_TRACE(bottomUp);
        const TestDib dib(5, 3, bottomUp);
        surface.Fill(RGB(255, 255, 255));
        EXPECT_EQ(dc.SetDIBitsToDevice(2, 4, 5, 3, 0, 0, 0, 3, dib.Bits(), dib.Info(), DIB_RGB_COLORS), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(surface.GetPixel(2 + x, 4 + y), TestDib::Colour(10 * y + x)) << x << "," << y;
        // The picture covers x 2 to 6, so x 7 is the first column beside it and must stay white.
        EXPECT_EQ(surface.GetPixel(7, 4), RGB(255, 255, 255));
    }
}

TEST_F(DibTest, StretchDIBitsTakesSourceRowsFromTheLowerEdge)
{
    const TestDib dib(6, 4);
    // The whole bitmap doubled.
    dc.StretchDIBits(0, 0, 12, 8, 0, 0, 6, 4, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(surface.GetPixel(0, 0), TestDib::Colour(0));
    // At double size the target pixel (11, 7) comes from source (5, 3), which has index 35, and
    // (3, 2) comes from (1, 1), index 11.
    EXPECT_EQ(surface.GetPixel(11, 7), TestDib::Colour(35));
    EXPECT_EQ(surface.GetPixel(3, 2), TestDib::Colour(11));
    // A part: source (1, 0) with height 2 counts from the bottom, so it is
    // the lowest two rows of the picture (top rows 2 and 3).
    surface.Fill(RGB(255, 255, 255));
    dc.StretchDIBits(20, 20, 3, 2, 1, 0, 3, 2, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    // Source column 1 in top row 2 has index 21. The opposite corner of the part is column 3 in
    // row 3, index 33.
    EXPECT_EQ(surface.GetPixel(20, 20), TestDib::Colour(21));
    EXPECT_EQ(surface.GetPixel(22, 21), TestDib::Colour(33));
    EXPECT_EQ(surface.GetPixel(23, 20), RGB(255, 255, 255));
    // A negative width mirrors.
    dc.StretchDIBits(6, 30, -6, 1, 0, 3, 6, 1, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    // The target runs left from x 6 and covers 0 to 5. Source row 3 from the bottom is the top
    // row, with indexes 0 to 5, so its last pixel comes out first.
    EXPECT_EQ(surface.GetPixel(0, 30), TestDib::Colour(5));
    EXPECT_EQ(surface.GetPixel(5, 30), TestDib::Colour(0));
}

// A bitmap changed in place between two draws (its pixels, its colour
// table, its size) draws as it is at the second draw.
TEST_F(DibTest, ABitmapChangedInPlaceDrawsItsNewPixels)
{
    TestDib dib(6, 4);
    BYTE* bits = dib.block.data() + 40 + 4 * 256;
    auto* table = reinterpret_cast<RGBQUAD*>(dib.block.data() + 40);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.block.data());
    // Each call paints the surface white and draws again from the same addresses, so the answer
    // cannot be a pixel left by the draw before.
    const auto drawn = [&](int x, int y) {
        surface.Fill(RGB(255, 255, 255));
        dc.StretchDIBits(0, 0, 6, 4, 0, 0, 6, 4, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
        return surface.GetPixel(x, y);
    };
    EXPECT_EQ(drawn(1, 0), TestDib::Colour(1));
    EXPECT_EQ(drawn(1, 0), TestDib::Colour(1));
    bits[DibRowBytes(6, 8) * 3 + 1] = 30; // the top row is the last one stored
    EXPECT_EQ(drawn(1, 0), TestDib::Colour(30));
    table[30] = {1, 2, 3, 0};
    // The table entry was written blue first, so 1, 2, 3 reads as red 3, green 2, blue 1.
    EXPECT_EQ(drawn(1, 0), RGB(3, 2, 1));
    header->biHeight = -4; // the same bytes read top-down
    // Stored row 3, which was the top row, is now the bottom one and takes the changed pixel to y
    // 3. Stored row 0 moves to the top, where x 1 has index 31.
    EXPECT_EQ(drawn(1, 3), RGB(3, 2, 1));
    EXPECT_EQ(drawn(1, 0), TestDib::Colour(31));
}

TEST_F(DibTest, PrinterDrawsThroughItsOpenPainter)
{
    const TestDib dib(4, 2);
    PrinterLikeDC printer(100, 100, 600);
    printer.StretchDIBits(10, 10, 40, 20, 0, 0, 4, 2, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    printer.FillSolidRect(0, 0, 5, 5, RGB(1, 2, 3));
    EXPECT_EQ(FromPixel(printer.Image().pixel(10, 10)), TestDib::Colour(0));
    // The 4 by 2 bitmap is enlarged ten times and covers x 10 to 49 and y 10 to 29. Its last pixel
    // is source (3, 1), index 13, and x 50 is already outside.
    EXPECT_EQ(FromPixel(printer.Image().pixel(49, 29)), TestDib::Colour(13));
    EXPECT_EQ(FromPixel(printer.Image().pixel(50, 29)), RGB(255, 255, 255));
    EXPECT_EQ(FromPixel(printer.Image().pixel(4, 4)), RGB(1, 2, 3));
}

TEST_F(DibTest, SetDIBitsToDeviceDrawsABandOfScanLines)
{
    // A 4-row bitmap, of which the buffer holds rows 1 and 2 counted from
    // the bottom (top rows 2 and 1).
    const TestDib dib(3, 4);
    const std::size_t row = DibRowBytes(3, 8);
    const BYTE* bits = static_cast<const BYTE*>(dib.Bits()) + row;
    surface.Fill(RGB(255, 255, 255));
    // The result counts the lines drawn, not the height of the bitmap. Top rows 0 and 3 are not in
    // the band and stay white.
    EXPECT_EQ(dc.SetDIBitsToDevice(0, 0, 3, 4, 0, 0, 1, 2, bits, dib.Info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(surface.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(surface.GetPixel(0, 1), TestDib::Colour(10));
    EXPECT_EQ(surface.GetPixel(2, 2), TestDib::Colour(22));
    EXPECT_EQ(surface.GetPixel(0, 3), RGB(255, 255, 255));
}

TEST_F(DibTest, PaletteColoursUseTheSelectedPalette)
{
    // LOGPALETTE itself holds one entry, so two entries need a larger buffer: 4 bytes of header
    // and 4 for each entry.
    std::vector<BYTE> block(4 + 4 * 2);
    auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
    log->palVersion = 0x300;
    log->palNumEntries = 2;
    log->palPalEntry[0] = {1, 2, 3, 0};
    log->palPalEntry[1] = {40, 50, 60, 0};
    CPalette palette;
    palette.CreatePalette(log);
    dc.SelectPalette(&palette, FALSE);
    // A 1 x 1 DIB whose table names palette entry 1.
    std::vector<BYTE> dib(40 + 4 + 4, 0);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    *header = BITMAPINFOHEADER{};
    header->biWidth = header->biHeight = 1;
    header->biBitCount = 8;
    // Without this count an 8-bit bitmap is taken to have a table of 256 entries, far more than
    // this block holds.
    header->biClrUsed = 1;
    // With DIB_PAL_COLORS the table holds 16-bit palette indexes and not colours. The pixel is 0,
    // table entry 0 says 1, and palette entry 1 is (40, 50, 60).
    WriteLE16(dib.data() + 40, 1);
    dc.StretchDIBits(0, 0, 1, 1, 0, 0, 1, 1, dib.data() + 44, reinterpret_cast<const BITMAPINFO*>(dib.data()),
                     DIB_PAL_COLORS, SRCCOPY);
    EXPECT_EQ(surface.GetPixel(0, 0), RGB(40, 50, 60));
}

TEST_F(DibTest, DamagedHeadersDrawNothing)
{
    TestDib dib(4, 4);
    // The plus signs turn the lambdas into plain function pointers of one type, which the list
    // needs. The last two entries aim at arithmetic: the lowest int has no positive counterpart,
    // and a table of 0xFFFFFFFF entries has a byte size beyond 32 bits.
    for (auto damage : {+[](BITMAPINFOHEADER& h) { h.biBitCount = 7; }, +[](BITMAPINFOHEADER& h) { h.biWidth = 0; },
                        +[](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; },
                        +[](BITMAPINFOHEADER& h) { h.biClrUsed = 300; },
                        +[](BITMAPINFOHEADER& h) { h.biHeight = -2147483647 - 1; },
                        +[](BITMAPINFOHEADER& h) { h.biBitCount = 24, h.biClrUsed = 0xFFFFFFFF; }}) {
        // Each kind of damage is done to a new copy, so a refusal is due to that one field.
        TestDib copy = dib;
        damage(*reinterpret_cast<BITMAPINFOHEADER*>(copy.block.data()));
        surface.Fill(RGB(255, 255, 255));
        EXPECT_EQ(dc.StretchDIBits(0, 0, 4, 4, 0, 0, 4, 4, copy.Bits(), copy.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
        EXPECT_EQ(surface.GetPixel(0, 0), RGB(255, 255, 255));
        EXPECT_FALSE(IsValidPackedDib(copy.block.data(), copy.block.size()));
    }
    EXPECT_TRUE(IsValidPackedDib(dib.block.data(), dib.block.size()));
    // The block is exactly as long as its header, table and rows need, so one byte less must be
    // refused.
    EXPECT_FALSE(IsValidPackedDib(dib.block.data(), dib.block.size() - 1));
}

} // namespace
