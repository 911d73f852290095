/*
 * Checks the toolbar's placement rules and the caption fitting against worked numbers, then
 * repeats the fitting with real fonts on a device context. LayOutToolbar turns a client width and
 * a set of button sizes into positions, so no window is needed. Caption fitting goes from a font
 * height to a measure, from the measure's cap height to a row, and from the row's width to a yes
 * or no. A scripted measure pins down the order of that search, and the real fonts show that its
 * answer is the largest that fits.
 */
#include "platform/ui/WindowDC.h"
#include "shell/rules/CaptionFit.h"
#include "shell/CaptionFont.h"
#include "shell/rules/ToolbarLayout.h"
#include "shell/cvttlbr.h"

#include <gtest/gtest.h>

namespace {

ToolbarButtonSizes RealSizes()
{
    ToolbarButtonSizes sizes;
    sizes.search = CSize(76, 31);
    sizes.dictionary = CSize(76, 31);
    sizes.large.fill(CSize(52, 52));
    return sizes;
}

} // namespace

TEST(ToolbarLayoutTest, ButtonsSpreadWithTheWidth)
{
    struct Case {
        int width;
        int captionWidth;
        int buttonsLeft;
        int firstLeft; // Go Back
        int lastLeft;  // Plus
    };
    // Buttons are placed by their centres. At 640 the left edge of the button area is 225 + 1 + 76
    // = 302, the offset of 35 puts the first centre at 337, and half of 52 less gives 311. Five
    // steps of 52 further on is 571.
    const Case cases[] = {
        // 640: offset 35 and step 52 from a spare width of 338.
        {640, 225, 302, 311, 571},
        // 800 and wider: offset and step at their limits, 42 and 63.
        {800, 266, 343, 359, 674},
        {1280, 426, 503, 519, 834},
    };
    for (const Case& c : cases) {
        const ToolbarPlacement placement = LayOutToolbar(c.width, RealSizes());
        EXPECT_EQ(placement.captionWidth, c.captionWidth) << c.width;
        EXPECT_EQ(placement.buttonsLeft, c.buttonsLeft) << c.width;
        EXPECT_EQ(placement.search, CPoint(c.captionWidth + 1, -1)) << c.width;
        EXPECT_EQ(placement.dictionary, CPoint(c.captionWidth + 1, 31)) << c.width;
        EXPECT_EQ(placement.large[0], CPoint(c.firstLeft, 4)) << c.width;
        EXPECT_EQ(placement.large[5], CPoint(c.lastLeft, 4)) << c.width;
        EXPECT_LE(placement.large[5].x + 52, c.width) << c.width;
    }
    // A button of another size is centred on the same point.
    ToolbarButtonSizes odd = RealSizes();
    // The third centre is at 337 + 2 * 52 = 441 across and 30 down, so a 40 by 30 button starts at
    // 421, 15.
    odd.large[2] = CSize(40, 30);
    EXPECT_EQ(LayOutToolbar(640, odd).large[2], CPoint(337 + 2 * 52 - 20, 15));
}

TEST(ToolbarLayoutTest, ActiveButtonTable)
{
    // Button 0 means that no button is active, which is also the answer for window numbers the
    // table does not know.
    const std::pair<int, int> table[] = {{8001, 4}, {8002, 7}, {8003, 6}, {8004, 4}, {8005, 0},
                                         {8006, 5}, {8009, 8}, {8007, 0}, {0, 0},    {12345, 0}};
    for (const auto& [window, button] : table)
        EXPECT_EQ(CVTToolbar::ActiveButtonFor(window), button) << window;
}

TEST(CaptionFitTest, RowsFollowTheCapHeightAndRefuseTheRest)
{
    // Row 0 is 26 high and 173 wide, row 25 is 1 high and 213 wide. A cap height h between 1 and
    // 26 takes row 26 - h, and anything outside that range has no row.
    EXPECT_EQ(CaptionFitRow(0), CRect(30, 14, 203, 40));
    EXPECT_EQ(CaptionFitRow(25), CRect(9, 27, 222, 28));
    for (int row = 0; row < kCaptionFitRows; ++row)
        EXPECT_EQ(CaptionFitRow(row).Height(), kCaptionFitRows - row) << row;
    for (int cap : {0, -3, 27, 40})
        EXPECT_FALSE(CaptionFitRowForCapHeight(cap).has_value()) << cap;
    EXPECT_EQ(CaptionFitRowForCapHeight(26), CaptionFitRow(0));
    EXPECT_EQ(CaptionFitRowForCapHeight(1), CaptionFitRow(25));

    // A font whose metrics give no cap height is passed over, never looked up.
    std::vector<int> tried;
    // Heights 40 to 21 report a cap height of 0 down to -19, and 20 reports no font. The first
    // usable height is therefore 19, and the search must stop there without trying a smaller one.
    const auto fit = FitCaption([&](int height) -> std::optional<CaptionFontMeasure> {
        tried.push_back(height);
        if (height > 20)
            return CaptionFontMeasure{height - 40, 10}; // 0 and below
        if (height == 20)
            return std::nullopt; // the font could not be made
        return CaptionFontMeasure{height, 100};
    });
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->height, 19);
    EXPECT_EQ(fit->baseline, CaptionFitRowForCapHeight(19)->bottom);
    EXPECT_EQ(tried.front(), 40);
    EXPECT_EQ(tried.back(), 19);

    // Text exactly as wide as the row does not fit; nothing fits: none.
    const auto none = FitCaption([](int) { return std::optional<CaptionFontMeasure>({1, 213}); });
    // A cap height of 1 selects row 25, which is 222 - 9 = 213 wide, so the comparison has to be
    // strictly less than.
    EXPECT_FALSE(none.has_value());
}

TEST(CaptionFitTest, CaptionsFitWithTheMappedTimesFace)
{
    CClientDC dc(nullptr);
    const auto measure = [&](int height, const CString& text) {
        CFont font;
        EXPECT_TRUE(CreateCaptionFont(font, height));
        CFont* previous = dc.SelectObject(&font);
        TEXTMETRIC metrics;
        dc.GetTextMetrics(&metrics);
        // What is left of the cell height without the leading and the descent stands for the
        // height of a capital.
        const CaptionFontMeasure result{metrics.tmHeight - metrics.tmInternalLeading - metrics.tmDescent,
                                        static_cast<int>(dc.GetTextExtent(text).cx)};
        // The font must leave the device context before the local CFont is destroyed.
        dc.SelectObject(previous);
        return result;
    };
    const CString shortCaption = "Atlas";
    const CString longCaption = "The History of Science and Technology in the Modern World";
    // Starts one above the limit so that the first caption may use the largest height and still
    // pass the strict comparison below.
    int previousHeight = kLargestCaptionHeight + 1;
    for (const CString& caption : {shortCaption, CString("Zozu Zavadav Media Browser"), longCaption}) {
        const auto fit = FitCaptionFont(dc, caption);
        ASSERT_TRUE(fit.has_value()) << caption.GetString();
        const CaptionFontMeasure chosen = measure(fit->height, caption);
        const auto row = CaptionFitRowForCapHeight(chosen.capHeight);
        ASSERT_TRUE(row.has_value()) << caption.GetString();
        EXPECT_LT(chosen.textWidth, row->Width()) << caption.GetString();
        EXPECT_EQ(fit->baseline, row->bottom) << caption.GetString();
        // The next larger size does not fit.
        if (fit->height < kLargestCaptionHeight) {
            const CaptionFontMeasure larger = measure(fit->height + 1, caption);
            const auto largerRow = CaptionFitRowForCapHeight(larger.capHeight);
            // A size fails in either of two ways: its cap height has no row, or the text is at
            // least as wide as its row.
            EXPECT_TRUE(!largerRow || larger.textWidth >= largerRow->Width()) << caption.GetString();
        }
        EXPECT_LT(fit->height, previousHeight) << "longer captions get smaller fonts";
        previousHeight = fit->height;
    }
    // The short caption is held back by the cap height alone.
    const auto shortFit = FitCaptionFont(dc, shortCaption);
    EXPECT_GT(measure(shortFit->height + 1, shortCaption).capHeight, 26);
}
