// CDib beyond the GIF reader: resource bitmaps used in place and copied on
// change, colour replacement, palettes, BMP files, the empty bitmap, and
// drawing into a memory device context.

#include "GifBuilder.h"
#include "ToolkitTestSupport.h"
#include "toolkit/DrawnBarPainter.h"
#include "toolkit/cdib.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPalette.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds bitmaps from resources, GIF streams and BMP files made byte by byte, then checks their
// colour tables and the pixels they draw. The small GIF gives a table of 16 colours filled up to
// 256, which the colour and palette tests rely on. BmpFile and PatternBmp write the BMP bytes,
// which go through a temporary folder because CDib reads that format from a path. The DibDrawing
// tests paint into a white 20 x 20 surface and read it back with GetPixel, so an untouched place
// stays white.
Bytes SixteenColourGif()
{
    GifPlan plan;
    plan.width = 4;
    plan.height = 3;
    plan.colours = TestColours(16);
    plan.minimumCodeSize = 4;
    plan.pixels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    return BuildGif(plan);
}

CDib FromMemory(const Bytes& gif)
{
    return CDib(gif.data(), static_cast<UINT>(gif.size()));
}

// RGBQUAD keeps blue first, so the members are picked by name to give red, green, blue. The result
// is a copy, which lets a test hold a colour while the table changes. The index is not checked.
Rgb ColourAt(const CDib& dib, int index)
{
    const RGBQUAD& c = dib.GetColorTable()[index];
    return {c.rgbRed, c.rgbGreen, c.rgbBlue};
}

// A BMP file: the 14-byte file header and a packed 8-bit DIB of 3 x 2
// pixels with a 4-entry colour table, rows bottom-up.
Bytes BmpFile(int declaredWidth = 3, std::size_t cutTo = 0)
{
    // Header 40, four colours of 4 bytes, and two rows of 3 pixels padded to 4 bytes: 64 bytes in
    // all.
    Bytes dib(40 + 16 + 8, 0);
    WriteLE32(dib.data() + 0, 40);
    // Only the declared width follows the parameter; the rows keep their 4 bytes, so a larger
    // value promises data the file does not have.
    WriteLE32(dib.data() + 4, static_cast<DWORD>(declaredWidth));
    WriteLE32(dib.data() + 8, 2);
    WriteLE16(dib.data() + 12, 1);
    WriteLE16(dib.data() + 14, 8);
    WriteLE32(dib.data() + 32, 4);
    // Each entry is blue, green, red and a zero byte, so index 0 is red, 1 green, 2 blue and 3 a
    // dark grey.
    const BYTE colours[16] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 9, 9, 9, 0};
    std::copy(std::begin(colours), std::end(colours), dib.begin() + 40);
    const BYTE rows[8] = {2, 2, 2, 0, 0, 1, 2, 0}; // bottom row, then top row
    std::copy(std::begin(rows), std::end(rows), dib.begin() + 56);
    // Apart from the signature the file header stays zero, including the offset of the pixels. The
    // rows must be found from the DIB header and the number of colours.
    Bytes file(14 + dib.size(), 0);
    file[0] = 'B';
    file[1] = 'M';
    std::copy(dib.begin(), dib.end(), file.begin() + 14);
    // Zero keeps the whole file; any other value cuts it to that many bytes, file header included.
    if (cutTo)
        file.resize(cutTo);
    return file;
}

TEST(CDib, AResourceBitmapIsUsedInPlaceUntilItIsChanged)
{
    CDib thumb(IDB_BAR_THUMB);
    EXPECT_EQ(thumb.GetWidth(), 13);
    EXPECT_EQ(thumb.GetHeight(), 11);
    EXPECT_TRUE(thumb.IsResourceMemory());
    ASSERT_GT(thumb.GetNumColors(), 0);
    EXPECT_EQ(ColourAt(thumb, 0), (Rgb{195, 176, 108}));

    // Entry 0 holds the key colour, so this call changes it and has to move the bitmap out of
    // resource memory first.
    EXPECT_EQ(thumb.ReplaceColor(kThumbKeyColour, PALETTERGB(10, 20, 30)), kThumbKeyColour);
    EXPECT_FALSE(thumb.IsResourceMemory());
    EXPECT_EQ(ColourAt(thumb, 0), (Rgb{10, 20, 30}));
    EXPECT_EQ(thumb.GetWidth(), 13);

    // Loading the resource again shows that the change went into a private copy and not into the
    // shared bitmap.
    const CDib fresh(IDB_BAR_THUMB);
    EXPECT_EQ(ColourAt(fresh, 0), (Rgb{195, 176, 108}));
}

TEST(CDib, TheFiveBarBitmapsHaveTheirSizes)
{
    struct Case {
        UINT id;
        int width;
        int height;
    };
    for (const Case& c : {Case{7391, 13, 11}, Case{7392, 13, 17}, Case{7393, 17, 13}, Case{7394, 17, 13},
                          Case{7395, 13, 17}}) {
        const CDib dib(c.id);
        EXPECT_EQ(dib.GetWidth(), c.width) << c.id;
        EXPECT_EQ(dib.GetHeight(), c.height) << c.id;
    }
}

TEST(CDib, AMissingResourceRaisesTheResourceException)
{
    EXPECT_TRUE(Throws<CResourceException>([] { CDib dib(60001); }));
}

TEST(CDib, ReplaceColorMatchesRedGreenAndBlueAndTakesPaletteIndexesFromItsOwnTable)
{
    CDib dib = FromMemory(SixteenColourGif());
    // Both colours are taken before the change, so the check compares with what entry 5 held at
    // the start.
    const Rgb two = ColourAt(dib, 2);
    const Rgb five = ColourAt(dib, 5);
    // The high byte of `from` is not compared.
    dib.ReplaceColor(PALETTERGB(two[0], two[1], two[2]), PALETTEINDEX(5));
    EXPECT_EQ(ColourAt(dib, 2), five);
    // An index beyond the table changes nothing.
    const Rgb three = ColourAt(dib, 3);
    dib.ReplaceColor(RGB(three[0], three[1], three[2]), PALETTEINDEX(300));
    EXPECT_EQ(ColourAt(dib, 3), three);
    // Every matching entry changes: the 240 black ones too.
    dib.ReplaceColor(RGB(0, 0, 0), RGB(1, 1, 1));
    EXPECT_EQ(ColourAt(dib, 255), (Rgb{1, 1, 1}));
}

TEST(CDib, CreatePaletteGivesAlways256Entries)
{
    const CDib dib = FromMemory(SixteenColourGif());
    const HPALETTE handle = dib.CreatePalette();
    ASSERT_NE(handle, nullptr);
    CPalette* palette = CPalette::FromHandle(handle);
    ASSERT_EQ(palette->GetEntryCount(), 256);
    PALETTEENTRY entries[256];
    palette->GetPaletteEntries(0, 256, entries);
    for (int i = 0; i < 256; ++i) {
        const Rgb expected = i < 16 ? ColourAt(dib, i) : Rgb{0, 0, 0};
        EXPECT_EQ((Rgb{entries[i].peRed, entries[i].peGreen, entries[i].peBlue}), expected) << i;
        EXPECT_EQ(entries[i].peFlags, 0) << i;
    }
    // The caller owns the palette that CreatePalette returns and must delete it, after the last
    // use of the object from FromHandle.
    DeleteObject(handle);
}

TEST(CDib, BmpFilesAreReadAndDamagedOnesLeaveAnEmptyBitmap)
{
    TempFolder folder;
    const CDib good(folder.Write("good.bmp", BmpFile()).c_str());
    ASSERT_FALSE(good.IsEmpty());
    EXPECT_EQ(good.GetWidth(), 3);
    EXPECT_EQ(good.GetHeight(), 2);
    EXPECT_EQ(good.GetNumColors(), 4);
    // Rows are 4 bytes and the top one is stored second, so its second pixel is byte 4 + 1, which
    // holds index 1.
    EXPECT_EQ(good.GetBits()[4 + 1], 1); // top row, second pixel

    Bytes notBmp = BmpFile();
    notBmp[0] = 'X';
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The cuts leave 3 of the 8 row bytes in the second case and 4 of the 16 colour bytes in the
    // last. Width 300 would need 600 bytes of rows where 8 exist.
    const Case damaged[] = {{"no signature", notBmp},
                            {"rows missing", BmpFile(3, 14 + 40 + 16 + 3)},
                            {"wider than its rows", BmpFile(300)},
                            {"colour table missing", BmpFile(3, 14 + 44)}};
    for (const Case& c : damaged) {
        MessageRecorder messages;
        const CDib dib(folder.Write("damaged.bmp", c.bytes).c_str());
        EXPECT_TRUE(dib.IsEmpty()) << c.name;
        EXPECT_EQ(messages.texts, std::vector<std::string>{"Not a bitmap file"}) << c.name;
    }

    EXPECT_EQ(FileExceptionCause([&] { CDib dib(folder.File("none.bmp").c_str()); }), CFileException::fileNotFound);
    // Four bytes do not even fill the file header. That raises a file exception, whatever its
    // cause, and not the message of the damaged files above.
    EXPECT_NE(FileExceptionCause([&] { CDib dib(folder.Write("short.bmp", std::string("BM12")).c_str()); }), -1);
}

// A BMP file of a `width` x `height` picture at `bits` bits a pixel (1, 4,
// 8 or 24), rows bottom-up or top-down, every pixel a colour of its own as
// far as the depth allows.
Bytes PatternBmp(int bits, int width, int height, bool topDown)
{
    const int colours = bits <= 8 ? 1 << bits : 0;
    // Rows are rounded up to 32 bits: 5 pixels at 1 bit take 4 bytes, and at 24 bits 120 bits
    // become 16 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(bits * width) + 31) / 32 * 4;
    const std::size_t bitsOffset = 40 + 4 * static_cast<std::size_t>(colours);
    Bytes dib(bitsOffset + rowBytes * static_cast<std::size_t>(height), 0);
    WriteLE32(dib.data() + 0, 40);
    WriteLE32(dib.data() + 4, static_cast<DWORD>(width));
    // A negative height marks rows stored from the top down. The colour count at offset 32 stays
    // zero, which in a BMP means the full table for the depth.
    WriteLE32(dib.data() + 8, static_cast<DWORD>(topDown ? -height : height));
    WriteLE16(dib.data() + 12, 1);
    WriteLE16(dib.data() + 14, static_cast<WORD>(bits));
    for (int i = 0; i < colours; ++i) {
        // The products wrap at 256. As 37 is odd, the first byte differs for all 256 entries, so
        // no two indexes share a colour.
        dib[40 + 4 * static_cast<std::size_t>(i)] = static_cast<BYTE>(i * 37);
        dib[41 + 4 * static_cast<std::size_t>(i)] = static_cast<BYTE>(255 - i * 11);
        dib[42 + 4 * static_cast<std::size_t>(i)] = static_cast<BYTE>(i * 5 + 3);
    }
    for (int y = 0; y < height; ++y) {
        BYTE* row = dib.data() + bitsOffset + rowBytes * static_cast<std::size_t>(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const int value = y * width + x;
            if (bits == 24) {
                row[3 * x] = static_cast<BYTE>(value * 13);
                row[3 * x + 1] = static_cast<BYTE>(value * 29);
                row[3 * x + 2] = static_cast<BYTE>(value);
            } else {
                const int perByte = 8 / bits;
                const int index = value % colours;
                // The leftmost pixel takes the highest bits. At 4 bits x = 0 shifts by 4 and x = 1
                // by 0; at 1 bit x = 0 shifts by 7; at 8 bits the shift is 0.
                row[x / perByte] = static_cast<BYTE>(row[x / perByte] | index << (8 - bits * (x % perByte + 1)));
            }
        }
    }
    Bytes file(14 + dib.size(), 0);
    file[0] = 'B';
    file[1] = 'M';
    std::copy(dib.begin(), dib.end(), file.begin() + 14);
    return file;
}

class DibDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        // With 32 bits a pixel, GetPixel returns the painted colours unchanged, so the tests can
        // compare exactly.
        ASSERT_TRUE(bitmap.CreateBitmap(20, 20, 1, 32, nullptr));
        previous = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 20, 20, RGB(255, 255, 255));
    }
    // The bitmap is declared after the device context and is destroyed before it, so it must be
    // selected out first.
    void TearDown() override { dc.SelectObject(previous); }

    CDC dc;
    CBitmap bitmap;
    CBitmap* previous = nullptr;
};

TEST_F(DibDrawing, DrawPutsTheTopRowAtTheTop)
{
    TempFolder folder;
    const CDib dib(folder.Write("pic.bmp", BmpFile()).c_str());
    dib.Draw(&dc, 2, 3);
    EXPECT_EQ(dc.GetPixel(2, 3), RGB(255, 0, 0));  // top row: 0 1 2
    EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(4, 3), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(2, 4), RGB(0, 0, 255));  // bottom row: 2 2 2
    EXPECT_EQ(dc.GetPixel(5, 3), RGB(255, 255, 255));

    // The picture covers x 10 to 15 and y 10 to 13. Point (11, 11) is still the first pixel, (12,
    // 10) starts the second, and (15, 13) is the last one of the bottom row.
    dib.DrawStretched(&dc, 10, 10, 6, 4); // each pixel 2 x 2
    EXPECT_EQ(dc.GetPixel(11, 11), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(12, 10), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(15, 13), RGB(0, 0, 255));

    // DrawInBox takes the last two members as a size. Read as edges, bottom 2 would lie above top
    // 14.
    const RECT box{0, 14, 3, 2}; // left, top, width, height
    dib.DrawInBox(&dc, &box);
    EXPECT_EQ(dc.GetPixel(1, 14), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(3, 14), RGB(255, 255, 255));
}

TEST_F(DibDrawing, ATiledBitmapPaintsWhatTheTileDrawnAtEachPlacePaints)
{
    struct Case {
        int bits;
        bool topDown;
        int width;
        int height;
        int right;
    };
    const Case cases[] = {{8, false, 20, 20, 20}, {8, true, 17, 19, 20}, {1, false, 20, 13, 7},
                          {4, false, 19, 20, 3},  {4, true, 20, 20, 25},  {24, false, 20, 11, -4},
                          {24, true, 9, 20, 9}};
    TempFolder folder;
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.bits) + " bits, " + (c.topDown ? "top-down" : "bottom-up") +
                                 ", right at " + std::to_string(c.right);
        const CDib tile(folder.Write("tile.bmp", PatternBmp(c.bits, 5, 3, c.topDown)).c_str());
        ASSERT_FALSE(tile.IsEmpty()) << name;
        dc.FillSolidRect(0, 0, 20, 20, RGB(255, 255, 255));
        // The copies' places, rightmost first, as far right as the area goes.
        int right = c.right;
        // `right` is the right edge of one copy and may lie anywhere. From 7 with width 20 it
        // steps over 12 and 17 to 22, so the copies start at 17, 12, 7, 2 and -3, the last one
        // partly cut off. From -4 it reaches 21.
        while (right < c.width)
            right += tile.GetWidth();
        for (int x = right - tile.GetWidth(); x > -tile.GetWidth(); x -= tile.GetWidth())
            for (int y = 0; y < c.height; y += 3)
                tile.Draw(&dc, x, y);
        // Only the area of the tiled bitmap is read back, since copies drawn one by one may reach
        // past its width.
        std::vector<COLORREF> expected;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                expected.push_back(dc.GetPixel(x, y));

        const CDib tiled(tile, c.width, c.height, c.right);
        ASSERT_EQ(tiled.GetWidth(), c.width) << name;
        dc.FillSolidRect(0, 0, 20, 20, RGB(255, 255, 255));
        tiled.Draw(&dc, 0, 0);
        // Differences are counted so that a wrong case gives one failure and not hundreds.
        int differing = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                differing += dc.GetPixel(x, y) != expected[static_cast<std::size_t>(y * c.width + x)];
        EXPECT_EQ(differing, 0) << name;
        // A narrower bitmap must leave the column next to it white. At width 20 the surface has no
        // such column.
        if (c.width < 20) {
            EXPECT_EQ(dc.GetPixel(c.width, 0), RGB(255, 255, 255)) << name;
        }
    }
    const CDib tile(folder.Write("tile.bmp", PatternBmp(8, 5, 3, false)).c_str());
    EXPECT_TRUE(CDib(tile, 0, 10, 0).IsEmpty());
    EXPECT_TRUE(CDib(tile, 10, 0, 0).IsEmpty());
}

TEST_F(DibDrawing, AnEmptyBitmapDrawsNothing)
{
    const Bytes gif = SixteenColourGif();
    // The header takes 13 bytes and the 16 colours 48, so the table ends at 61 and the cut at 40
    // falls inside it.
    const Bytes truncated(gif.begin(), gif.begin() + 40); // inside the colour table
    MessageRecorder messages;
    const CDib empty = FromMemory(truncated);
    ASSERT_TRUE(empty.IsEmpty());
    empty.Draw(&dc, 0, 0);
    empty.DrawStretched(&dc, 0, 0, 20, 20);
    const CRect all(0, 0, 20, 20);
    empty.DrawInRect(&dc, &all);
    empty.DrawPart(&dc, &all, &all);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));
    EXPECT_EQ(empty.GetNumColors(), 0);
    EXPECT_EQ(empty.GetImageSize(), 0u);
    // Even without a colour table the palette has its 256 entries, and the caller still has to
    // delete it.
    const HPALETTE palette = empty.CreatePalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(CPalette::FromHandle(palette)->GetEntryCount(), 256);
    DeleteObject(palette);
}

} // namespace
