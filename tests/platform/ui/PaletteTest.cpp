/*
 * Checks how palette colours are resolved when drawing, what can be read back from palettes, and
 * how palette resources are decoded. The drawing test paints through the fixture's DC and reads
 * the pixels from the surface under it. The logical palettes hold a ramp in which an entry's
 * colour gives away its index, so a wrong lookup shows in the value. The system palette is tested
 * by itself and also supplies the entries that the resources copy.
 */
#include "DrawingTestSupport.h"

#include "platform/ui/Resources.h"

#include <gtest/gtest.h>

#include <vector>

using drawing_test::EnsureApplication;
using drawing_test::SurfaceDC;

namespace {

// A logical palette block of `count` entries: entry i is (i, 2i, 255 - i).
std::vector<BYTE> RampPalette(int count)
{
    // LOGPALETTE declares a single entry and the others follow it in memory, so the block is sized
    // by hand: 4 bytes plus 4 per entry. The structure lives inside the returned vector, which
    // must outlast every pointer to it.
    std::vector<BYTE> block(4 + 4 * static_cast<std::size_t>(count));
    auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
    log->palVersion = 0x300;
    log->palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i)
        log->palPalEntry[i] = {static_cast<BYTE>(i), static_cast<BYTE>(2 * i), static_cast<BYTE>(255 - i), 0};
    return block;
}

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
    // Declared before the DC, which draws on it, so the surface is created first and destroyed
    // last.
    CSurface surface{20, 20};
    SurfaceDC dc{surface};
};

TEST_F(PaletteTest, PaletteIndexResolvesThroughTheSelectedPalette)
{
    const std::vector<BYTE> block = RampPalette(64);
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data())));
    // Without a palette of the program's the default palette's colours apply.
    dc.FillSolidRect(0, 0, 1, 1, PALETTEINDEX(1));
    EXPECT_EQ(surface.GetPixel(0, 0), RGB(128, 0, 0));

    CPalette* previous = dc.SelectPalette(&palette, FALSE);
    ASSERT_NE(previous, nullptr);
    // Realizing reports the number of entries in the selected palette: 64 here, and 20 once the
    // default palette is back.
    EXPECT_EQ(dc.RealizePalette(), 64u);
    CBrush brush(PALETTEINDEX(10));
    CRect cell(1, 0, 2, 1);
    dc.FillRect(&cell, &brush);
    EXPECT_EQ(surface.GetPixel(1, 0), RGB(10, 20, 245));
    // Brushes resolve when they paint, not when they are made.
    dc.SetTextColor(PALETTEINDEX(5));
    EXPECT_EQ(dc.GetNearestColor(PALETTEINDEX(5)), RGB(5, 10, 250));
    // An index beyond the palette takes its first entry; plain and
    // palette-relative RGB values draw as they are.
    EXPECT_EQ(dc.GetNearestColor(PALETTEINDEX(200)), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetNearestColor(PALETTERGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetNearestColor(RGB(9, 8, 7)), RGB(9, 8, 7));

    // The local palette is destroyed at the end of the test while the DC belongs to the fixture,
    // so the previous palette is selected again first.
    EXPECT_EQ(dc.SelectPalette(previous, TRUE), &palette);
    EXPECT_EQ(dc.RealizePalette(), 20u);
}

TEST_F(PaletteTest, EntriesCanBeRead)
{
    const std::vector<BYTE> block = RampPalette(16);
    CPalette palette;
    palette.CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data()));
    EXPECT_EQ(palette.GetEntryCount(), 16);
    PALETTEENTRY entries[20];
    // Six entries are asked for from 14 on, but only 14 and 15 exist, so two are copied and
    // entries[1] is entry 15.
    EXPECT_EQ(palette.GetPaletteEntries(14, 6, entries), 2u);
    EXPECT_EQ(entries[1].peRed, 15);
    WORD count = 0;
    EXPECT_EQ(palette.GetObject(sizeof count, &count), 2);
    EXPECT_EQ(count, 16);
}

TEST_F(PaletteTest, SystemPaletteHasTheTwentyStaticColours)
{
    PALETTEENTRY entries[256];
    EXPECT_EQ(GetSystemPaletteEntries(nullptr, 0, 256, entries), 256u);
    // The components cannot be negative, so a sum of 0 means each is 0. Likewise 3 * 255 below can
    // only be white.
    EXPECT_EQ(entries[0].peRed + entries[0].peGreen + entries[0].peBlue, 0);
    EXPECT_EQ(entries[7].peRed, 192);
    EXPECT_EQ(entries[255].peRed + entries[255].peGreen + entries[255].peBlue, 3 * 255);
    EXPECT_EQ(entries[249].peRed, 255);
    EXPECT_EQ(entries[249].peGreen, 0);
    // Entry 100 lies between the static colours, which take ten places at either end.
    EXPECT_EQ(entries[100].peRed + entries[100].peGreen, 0);
}

// The palette resources: a count and three 16-bit fields per entry, a
// negative red naming a system palette entry to copy.
TEST_F(PaletteTest, PaletteResourcesBuildTheTwoPalettes)
{
    PALETTEENTRY system[256];
    GetSystemPaletteEntries(nullptr, 0, 256, system);
    struct Case {
        UINT id;
        int count;
    };
    // Filled in the order of the cases: built[0] has 74 entries and built[1] has 256.
    std::vector<PALETTEENTRY> built[2];
    int n = 0;
    for (const Case c : {Case{103, 74}, Case{101, 256}}) {
        SCOPED_TRACE(c.id);
        HRSRC found = FindResource(AfxGetResourceHandle(), MAKEINTRESOURCE(c.id), RT_RCDATA);
        ASSERT_NE(found, nullptr);
        const auto* p = static_cast<const BYTE*>(LockResource(LoadResource(AfxGetResourceHandle(), found)));
        const DWORD size = SizeofResource(AfxGetResourceHandle(), found);
        // The exact size is checked before any entry is read, which keeps the offsets below inside
        // the resource: 446 bytes for 74 entries, 1538 for 256.
        ASSERT_EQ(size, 2u + 6u * c.count);
        ASSERT_EQ(ReadLE16(p), c.count);
        std::vector<PALETTEENTRY>& entries = built[n++];
        for (int i = 0; i < c.count; ++i) {
            // The sign decides the meaning: -255 copies system entry 255 and ignores the other two
            // fields, while 0 and above is a colour of its own. System entry 0 therefore cannot be
            // named this way.
            const auto red = static_cast<SHORT>(ReadLE16(p + 2 + 6 * i));
            entries.push_back(red < 0 ? system[-red]
                                      : PALETTEENTRY{static_cast<BYTE>(red), static_cast<BYTE>(ReadLE16(p + 4 + 6 * i)),
                                                     static_cast<BYTE>(ReadLE16(p + 6 + 6 * i)), 0});
        }
        EXPECT_EQ(entries[47].peRed, 255);
        EXPECT_EQ(entries[47].peGreen, 249);
        EXPECT_EQ(entries[47].peBlue, 224);
        EXPECT_EQ(entries[57].peGreen, 176);
        EXPECT_EQ(entries[c.count - 1].peRed, 255); // system entry 255 is white
        // Entry 9 names the system entry of the same index, so that static colour keeps its place.
        EXPECT_EQ(static_cast<SHORT>(ReadLE16(p + 2 + 6 * 9)), -9);
    }
    // The two palettes agree in red and blue over their first 64 entries.
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(built[0][i].peRed, built[1][i].peRed) << i;
        EXPECT_EQ(built[0][i].peBlue, built[1][i].peBlue) << i;
    }
    EXPECT_EQ(built[1][64].peRed, 132);
    EXPECT_EQ(built[1][245].peBlue, 148);
}

} // namespace
