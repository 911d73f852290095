/*
 * Checks how DrawText on a device context measures, wraps, aligns, clips and paints text. The
 * fixture draws with one font on a small surface, and expected sizes come from that same context's
 * extents and metrics, so they follow whatever font is really in use. Measuring tests pass
 * DT_CALCRECT and look at the rectangle; drawing tests fill the surface with white first and then
 * read pixels back.
 */
#include "DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using drawing_test::EnsureApplication;
using drawing_test::SurfaceDC;

namespace {

class DrawTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        font.CreatePointFont(90, "Arial", &dc);
        dc.SelectObject(&font);
        dc.GetTextMetrics(&tm);
        dc.SetBkMode(TRANSPARENT);
    }
    // The font is declared after the DC and so is destroyed before it; the stock font takes its
    // place while both still exist.
    void TearDown() override { dc.SelectStockObject(SYSTEM_FONT); }

    // Counts every character as it stands, ampersands included, so Width("&File") is the expected
    // size when prefixes are off.
    int Width(const char* text) { return dc.GetTextExtent(text, static_cast<int>(std::strlen(text))).cx; }

    // The rectangle is taken by value: the caller's stays as it was and the measured one is
    // returned.
    CRect Measure(const char* text, CRect rect, UINT format)
    {
        dc.DrawText(text, -1, &rect, format | DT_CALCRECT);
        return rect;
    }

    // Columns and rows of the surface that hold dark pixels.
    CRect InkBox() const
    {
        // Starts inside out so that the first dark pixel sets all four sides. Without ink it stays
        // that way, with left at 1048576 and right at -1.
        CRect box(1 << 20, 1 << 20, -1, -1);
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
                if (GetRValue(surface.GetPixel(x, y)) < 128) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    // Right and bottom are exclusive: a last dark pixel at x 29 gives 30.
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }

    CSurface surface{300, 200};
    SurfaceDC dc{surface};
    CFont font;
    TEXTMETRIC tm{};
};

TEST_F(DrawTextTest, CalcRectMeasuresOneLine)
{
    const CRect r = Measure("Go Back", CRect(10, 20, 300, 200), DT_SINGLELINE);
    EXPECT_EQ(r, CRect(10, 20, 10 + Width("Go Back"), 20 + tm.tmHeight));
    // The height is returned as well; external leading only when asked for.
    CRect rect(0, 0, 100, 100);
    EXPECT_EQ(dc.DrawText("x", -1, &rect, DT_CALCRECT | DT_EXTERNALLEADING), tm.tmHeight + tm.tmExternalLeading);
}

TEST_F(DrawTextTest, WordBreakWrapsAtBlanksWithinTheWidth)
{
    // Wide enough for either pair of words but, as the next check makes sure, not for three, so
    // the break must fall after "beta".
    const int width = std::max(Width("alpha beta"), Width("gamma delta")) + 2;
    ASSERT_GT(Width("alpha beta gamma"), width);
    const CRect r = Measure("alpha beta gamma delta", CRect(0, 0, width, 10), DT_WORDBREAK);
    EXPECT_EQ(r.Height(), 2 * tm.tmHeight);
    EXPECT_EQ(r.Width(), std::max(Width("alpha beta"), Width("gamma delta")));
    EXPECT_LE(r.Width(), width + Width("a"));
    // Line breaks in the text start new lines; a single line ignores them.
    EXPECT_EQ(Measure("one\r\ntwo\nthree", CRect(0, 0, 300, 0), DT_WORDBREAK).Height(), 3 * tm.tmHeight);
    // Without DT_WORDBREAK the line breaks in the text still count.
    EXPECT_EQ(Measure("one\r\ntwo", CRect(0, 0, 300, 0), 0).Height(), 2 * tm.tmHeight);
    EXPECT_EQ(Measure("one\r\ntwo", CRect(0, 0, 300, 0), DT_SINGLELINE).Height(), tm.tmHeight);
}

TEST_F(DrawTextTest, WordWiderThanTheLineStandsAloneUnbroken)
{
    // The lines are "a", the long word and "b"; the rectangle grows to the long word's width.
    const CRect r = Measure("a Encyclopaedically b", CRect(0, 0, Width("Encyclo"), 0), DT_WORDBREAK);
    EXPECT_EQ(r.Height(), 3 * tm.tmHeight);
    EXPECT_EQ(r.Width(), Width("Encyclopaedically"));
}

TEST_F(DrawTextTest, PrefixesTabsAndEllipsis)
{
    EXPECT_EQ(Measure("&File", CRect(0, 0, 300, 0), DT_SINGLELINE).Width(), Width("File"));
    EXPECT_EQ(Measure("A&&B", CRect(0, 0, 300, 0), DT_SINGLELINE).Width(), Width("A&B"));
    EXPECT_EQ(Measure("&File", CRect(0, 0, 300, 0), DT_SINGLELINE | DT_NOPREFIX).Width(), Width("&File"));
    // Tab stops lie eight average characters apart: at an average of 5, "b" starts at 40.
    const int tab = 8 * tm.tmAveCharWidth;
    EXPECT_EQ(Measure("a\tb", CRect(0, 0, 300, 0), DT_SINGLELINE | DT_EXPANDTABS).Width(), tab + Width("b"));
    const CRect cut = Measure("A rather long caption", CRect(0, 0, Width("A rather"), 0),
                              DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(cut.Width(), Width("A rather"));
}

TEST_F(DrawTextTest, AlignsAndClipsWhatItDraws)
{
    struct Case {
        UINT format;
        int expectedLeft;
    };
    const CRect box(20, 30, 220, 60);
    const int w = Width("Atlas");
    // For a text 30 wide the expected left edges are 20, 105 and 190.
    for (const Case c : {Case{DT_LEFT, 20}, Case{DT_CENTER, 20 + (200 - w) / 2}, Case{DT_RIGHT, 220 - w}}) {
        SCOPED_TRACE(c.format);
        surface.Fill(RGB(255, 255, 255));
        CRect rect = box;
        dc.DrawText("Atlas", -1, &rect, c.format | DT_SINGLELINE);
        const CRect ink = InkBox();
        EXPECT_GE(ink.left, c.expectedLeft);
        // Two pixels of slack, since ink need not start at the very edge of the character cell.
        EXPECT_LE(ink.left, c.expectedLeft + 2);
        EXPECT_GE(ink.top, box.top);
        EXPECT_LE(ink.bottom, box.top + tm.tmHeight);
    }
    // DT_BOTTOM puts the line at the bottom and returns its bottom's offset.
    surface.Fill(RGB(255, 255, 255));
    CRect rect = box;
    EXPECT_EQ(dc.DrawText("Atlas", -1, &rect, DT_SINGLELINE | DT_BOTTOM), box.Height());
    EXPECT_GE(InkBox().top, box.bottom - tm.tmHeight);
    // Text is clipped to the rectangle unless DT_NOCLIP says otherwise.
    surface.Fill(RGB(255, 255, 255));
    CRect narrow(20, 30, 30, 60);
    dc.DrawText("Atlas", -1, &narrow, DT_SINGLELINE);
    EXPECT_LE(InkBox().right, 30);
    surface.Fill(RGB(255, 255, 255));
    narrow = CRect(20, 30, 30, 60);
    dc.DrawText("Atlas", -1, &narrow, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(InkBox().right, 30);
}

TEST_F(DrawTextTest, OpaqueBackgroundFillsBehindEachLine)
{
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(0, 0, 255));
    CRect rect(0, 0, 200, 100);
    dc.DrawText("Time Frame", -1, &rect, DT_SINGLELINE);
    // The last column and row of the text cell are filled; the next two checks look just outside
    // it.
    EXPECT_EQ(surface.GetPixel(Width("Time Frame") - 1, tm.tmHeight - 1), RGB(0, 0, 255));
    EXPECT_EQ(surface.GetPixel(Width("Time Frame") + 1, 1), RGB(255, 255, 255));
    EXPECT_EQ(surface.GetPixel(1, tm.tmHeight), RGB(255, 255, 255));
}

TEST_F(DrawTextTest, EmptyTextHasNoHeight)
{
    CRect rect(5, 5, 100, 100);
    EXPECT_EQ(dc.DrawText("", -1, &rect, DT_CALCRECT | DT_WORDBREAK), 0);
    // The rectangle shrinks to its own top left corner.
    EXPECT_EQ(rect, CRect(5, 5, 5, 5));
}

} // namespace
