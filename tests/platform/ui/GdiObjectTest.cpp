/*
 * Checks the rules that GDI objects and their wrappers keep: who owns a handle, what selecting an
 * object into a DC returns and holds, and how regions, brushes, system colours and surfaces
 * behave. Most drawing results are judged by reading pixels back from the fixture's 20 by 20
 * surface, which the DC draws on. Ownership is checked through handle identity and through the
 * return values of attach, detach and delete. The surface tests at the end use their own CSurface
 * objects and no DC.
 */
#include "DrawingTestSupport.h"

#include "platform/ui/SysColors.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using drawing_test::EnsureApplication;
using drawing_test::SurfaceDC;

namespace {

class GdiObjectTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
    CSurface surface{20, 20};
    SurfaceDC dc{surface};
};

TEST_F(GdiObjectTest, HandlesNameTheirOwners)
{
    CPen pen(PS_DASH, 5, RGB(1, 2, 3));
    // While a CPen holds the handle, the lookup leads back to that very object, not to a second
    // wrapper.
    EXPECT_EQ(CPen::FromHandle(pen), &pen);
    EXPECT_EQ(CGdiObject::FromHandle(pen.m_hObject), &pen);
    EXPECT_EQ(pen.GetObjectType(), OBJ_PEN);
    LOGPEN log;
    // The return value is the number of bytes written, so equality with the structure's size means
    // it was filled completely.
    EXPECT_EQ(pen.GetObject(sizeof log, &log), static_cast<int>(sizeof log));
    EXPECT_EQ(log.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(log.lopnWidth.x, 1); // styled pens are one pixel wide
    EXPECT_EQ(log.lopnColor, RGB(1, 2, 3));

    // A detached handle gets a wrapper that lives as long as the handle.
    HGDIOBJ handle = pen.Detach();
    EXPECT_EQ(pen.m_hObject, nullptr);
    CPen* wrapper = CPen::FromHandle(static_cast<HPEN>(handle));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->m_hObject, handle);
    // Asking twice gives the same wrapper, so pointers obtained this way can be compared. The pen
    // no longer owns the handle, which is why the test deletes it directly.
    EXPECT_EQ(CPen::FromHandle(static_cast<HPEN>(handle)), wrapper);
    EXPECT_TRUE(::DeleteObject(handle));

    CBrush adopted;
    EXPECT_TRUE(adopted.Attach(::CreateSolidBrush(RGB(9, 9, 9))));
    HBRUSH refused = ::CreateSolidBrush(RGB(9, 9, 9));
    EXPECT_FALSE(adopted.Attach(refused)); // holds one already; the caller keeps it
    EXPECT_TRUE(::DeleteObject(refused));
    EXPECT_TRUE(adopted.DeleteObject());
    // The first delete also emptied the wrapper, so there is nothing left to delete and the call
    // reports failure.
    EXPECT_FALSE(adopted.DeleteObject());
}

TEST_F(GdiObjectTest, StockObjectsAreSharedAndNeverDeleted)
{
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(GetObjectType(white), OBJ_BRUSH);
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_GUI_FONT)), OBJ_FONT);
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_PALETTE)), OBJ_PAL);
    // Index 9 is a gap in the numbering of stock objects.
    EXPECT_EQ(GetStockObject(9), nullptr);
    // Deleting a stock object reports success but has no effect; the reads that follow prove that
    // the brush is still there.
    EXPECT_TRUE(::DeleteObject(white));
    LOGBRUSH log;
    EXPECT_EQ(GetObject(white, sizeof log, &log), static_cast<int>(sizeof log));
    EXPECT_EQ(log.lbColor, RGB(255, 255, 255));
    // A new DC starts with the stock pen, brush and font.
    EXPECT_EQ(dc.GetCurrentBrush()->m_hObject, white);
    EXPECT_EQ(dc.GetCurrentPen()->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.GetCurrentFont()->m_hObject, GetStockObject(SYSTEM_FONT));
}

TEST_F(GdiObjectTest, SelectObjectReturnsWhatWasSelected)
{
    CFont a, b;
    a.CreatePointFont(90, "Arial", &dc);
    b.CreatePointFont(120, "Arial", &dc);
    CFont* original = dc.SelectObject(&a);
    EXPECT_EQ(original->m_hObject, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(dc.SelectObject(&b), &a);
    EXPECT_EQ(dc.SelectObject(original), &b);
    // Each kind of object has its own slot: selecting a brush returns the earlier brush, here the
    // stock white one, and leaves the font alone.
    EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH)->m_hObject, GetStockObject(WHITE_BRUSH));
    // Through the base class pointer the object's actual type picks the slot, so the font selected
    // before comes back.
    EXPECT_EQ(dc.SelectObject(static_cast<CGdiObject*>(&a)), original);
    EXPECT_EQ(CDC::FromHandle(dc.GetSafeHdc()), &dc);
}

// A font deleted while selected stays usable until the DC lets it go, as
// GDI refuses to delete selected objects.
TEST_F(GdiObjectTest, ObjectDeletedWhileSelectedLivesUntilDeselected)
{
    // Held by pointer so that the font can be destroyed in the middle of the test while the DC
    // still uses it.
    auto font = std::make_unique<CFont>();
    font->CreatePointFont(90, "Courier New", &dc);
    dc.SelectObject(font.get());
    const CSize before = dc.GetTextExtent("abc", 3);
    // The saved state takes its own hold on the font, so two holds must be released before the
    // font can go.
    const int saved = dc.SaveDC();
    font.reset();
    EXPECT_EQ(dc.GetTextExtent("abc", 3), before);
    dc.SelectStockObject(SYSTEM_FONT);
    dc.RestoreDC(saved); // the saved state still held it
    EXPECT_EQ(dc.GetTextExtent("abc", 3), before);
    dc.SelectStockObject(SYSTEM_FONT);
    // The stock font measures differently, which also shows that the equal extents above did not
    // come from the stock font.
    EXPECT_NE(dc.GetTextExtent("abc", 3), before);
}

TEST_F(GdiObjectTest, RegionsCombineOffsetAndHitTest)
{
    CRgn a, b, both;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 15, 15);
    // CombineRgn writes into a region that already exists, so the target starts as an empty
    // rectangle.
    both.CreateRectRgn(0, 0, 0, 0);
    struct Case {
        int mode;
        int kind;
        POINT inside, outside;
    };
    // The squares overlap from 5 to 10 on both axes. Their intersection is one rectangle and so
    // simple, while union, exclusive or and difference need several rectangles. Right and bottom
    // edges are outside, so the copy of the first square contains (9, 9) but not (10, 10).
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {7, 7}, {2, 2}},     {RGN_OR, COMPLEXREGION, {12, 12}, {12, 2}},
        {RGN_XOR, COMPLEXREGION, {2, 2}, {7, 7}},    {RGN_DIFF, COMPLEXREGION, {2, 7}, {7, 7}},
        {RGN_COPY, SIMPLEREGION, {9, 9}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(both.CombineRgn(&a, &b, c.mode), c.kind);
        EXPECT_TRUE(both.PtInRegion(c.inside));
        EXPECT_FALSE(both.PtInRegion(c.outside));
    }
    // Depends on the last case having been RGN_COPY, which leaves the 0 to 10 square here; moved
    // by 100 it gives the box checked below. Reordering the cases changes that box.
    EXPECT_EQ(both.OffsetRgn(100, 0), SIMPLEREGION);
    CRect box;
    EXPECT_EQ(both.GetRgnBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(100, 0, 110, 10));
    CRgn empty;
    // Left and right are equal, so the rectangle has no area and the region counts as null.
    empty.CreateRectRgn(5, 5, 5, 9);
    EXPECT_EQ(empty.GetRgnBox(&box), NULLREGION);
    // A selected clip region is a copy: changing the region later does not
    // change the clip.
    CRgn clip;
    clip.CreateRectRgn(0, 0, 5, 5);
    dc.SelectClipRgn(&clip);
    clip.OffsetRgn(10, 10);
    EXPECT_TRUE(dc.PtVisible(1, 1));
    EXPECT_FALSE(dc.PtVisible(12, 12));
}

TEST_F(GdiObjectTest, PatternAndHatchBrushesRepeat)
{
    // Rows of 16-bit aligned bits: 0x55 then 0xAA, alternately.
    const BYTE rows[16] = {0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0};
    CBitmap pattern;
    ASSERT_TRUE(pattern.CreateBitmap(8, 8, 1, 1, rows));
    CBrush brush(&pattern);
    // A one-bit pattern has no colours of its own; it takes them from the DC when it is drawn, so
    // both are set before the fill.
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SetBkColor(RGB(0, 0, 255));
    CRect r(0, 0, 16, 16);
    dc.FillRect(&r, &brush);
    // Bits 0 take the text colour, bits 1 the background colour.
    EXPECT_EQ(surface.GetPixel(0, 0), RGB(255, 0, 0));
    // 0x55 is 01010101 with the leftmost pixel in the highest bit, so x 0 is a 0 bit (red) and x 1
    // a 1 bit (blue). At x 8 the pattern starts again, and the next row, 0xAA, is the inverse.
    EXPECT_EQ(surface.GetPixel(1, 0), RGB(0, 0, 255));
    EXPECT_EQ(surface.GetPixel(8, 0), RGB(255, 0, 0));
    EXPECT_EQ(surface.GetPixel(0, 1), RGB(0, 0, 255));
    CBrush hatch(HS_CROSS, RGB(0, 128, 0));
    // In transparent mode the gaps between the hatch lines leave the surface as it was: (7, 3) is
    // on a line and turns green, (3, 3) is between lines and stays white.
    dc.SetBkMode(TRANSPARENT);
    surface.Fill(RGB(255, 255, 255));
    dc.FillRect(&r, &hatch);
    EXPECT_EQ(surface.GetPixel(7, 3), RGB(0, 128, 0));
    EXPECT_EQ(surface.GetPixel(3, 3), RGB(255, 255, 255));
}

TEST_F(GdiObjectTest, MulDivRoundsHalfAwayFromZero)
{
    struct Case {
        int a, b, c, result;
    };
    // 5 / 2 is 2.5 and gives 3, -2.5 gives -3, and a divisor of 0 gives -1. The product 100000 *
    // 100000 is 10,000,000,000, too large for 32 bits, so the multiplication needs a wider type.
    for (const Case c : {Case{90, 96, 720, 12}, Case{70, 96, 720, 9}, Case{5, 1, 2, 3}, Case{-5, 1, 2, -3},
                         Case{5, 1, -2, -3}, Case{1, 1, 0, -1}, Case{100000, 100000, 100000, 100000}})
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << " " << c.b << " " << c.c;
}

TEST_F(GdiObjectTest, SystemColoursAndTheirBrushes)
{
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
    EXPECT_EQ(GetSysColor(-1), 0u);
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
    // The system keeps this brush and hands out the same handle on each request, so deleting it
    // reports success yet leaves it usable.
    EXPECT_TRUE(::DeleteObject(face));
    LOGBRUSH log;
    GetObject(face, sizeof log, &log);
    EXPECT_EQ(log.lbColor, RGB(192, 192, 192));
}

TEST_F(GdiObjectTest, SurfaceResizeKeepsItsContent)
{
    CSurface s(4, 4, RGB(1, 2, 3));
    s.SetPixel(3, 3, RGB(9, 9, 9));
    // The old pixels stay at the top left and only the added area takes the new colour. A read
    // outside the surface, such as (9, 9), gives 0.
    s.Resize(6, 5, RGB(7, 7, 7));
    EXPECT_EQ(s.GetSize(), CSize(6, 5));
    EXPECT_EQ(s.GetPixel(3, 3), RGB(9, 9, 9));
    EXPECT_EQ(s.GetPixel(5, 4), RGB(7, 7, 7));
    EXPECT_EQ(s.GetPixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(s.GetPixel(9, 9), 0u);
}

// A surface not drawn on yet holds no image; what it reads and shows must be
// what the drawn surface would, through every change of size and colour.
TEST_F(GdiObjectTest, ASurfaceNotDrawnOnReadsAsIfItWere)
{
    const COLORREF a = RGB(1, 2, 3), b = RGB(7, 8, 9);
    struct Case {
        const char* what;
        std::function<void(CSurface&)> change;
        CSize size;
        std::vector<std::pair<CPoint, COLORREF>> pixels;
    };
    // Each change starts from a 4 by 4 surface in colour a. Growing in b must keep a up to (3, 3)
    // and show b from column or row 4 on, whereas shrinking to nothing discards a, so growing
    // again shows b even at (0, 0).
    const std::vector<Case> cases = {
        {"grown in its own colour", [&](CSurface& s) { s.Resize(6, 5, a); }, {6, 5}, {{{0, 0}, a}, {{5, 4}, a}}},
        {"grown in another colour", [&](CSurface& s) { s.Resize(6, 5, b); }, {6, 5}, {{{3, 3}, a}, {{5, 4}, b}, {{3, 4}, b}}},
        {"shrunk in another colour", [&](CSurface& s) { s.Resize(2, 2, b); }, {2, 2}, {{{1, 1}, a}, {{2, 2}, 0}}},
        {"filled, then grown in the fill's colour",
         [&](CSurface& s) { s.Fill(b); s.Resize(6, 5, b); }, {6, 5}, {{{0, 0}, b}, {{5, 4}, b}}},
        {"emptied, then grown in another colour",
         [&](CSurface& s) { s.Resize(0, 0, a); s.Resize(3, 3, b); }, {3, 3}, {{{0, 0}, b}, {{2, 2}, b}}},
        {"copied", [&](CSurface& s) { s = CSurface(CSurface(3, 2, b)); }, {3, 2}, {{{2, 1}, b}}},
    };
    for (const Case& c : cases) {
        CSurface s(4, 4, a);
        c.change(s);
        EXPECT_EQ(s.GetSize(), c.size) << c.what;
        EXPECT_EQ(s.Image().size(), QSize(c.size.cx, c.size.cy)) << c.what;
        for (const auto& [at, colour] : c.pixels)
            EXPECT_EQ(s.GetPixel(at.x, at.y), colour) << c.what << " at " << at.x << "," << at.y;
    }
}

} // namespace
