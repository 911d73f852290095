/*
 * Checks the frame, child window and text rules on plain numbers and strings, without making a
 * window. ChooseFrameRect gets most of the cases: from a saved rectangle, the list of screens and
 * the title bar height it gives the saved place, a corrected one or a centred default. The rest
 * covers the rectangles inside the frame and the formatter that puts one integer into a text.
 */
#include "shell/rules/FrameLayout.h"
#include "shell/rules/TextFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

constexpr int kTitleHeight = 18;

} // namespace

TEST(FrameLayoutTest, SavedRectangleIsCutOrReplacedByTheCentredDefault)
{
    // The default is 800 by 600, or the screen size where that is smaller, less 4 each way, then
    // centred. On 1024 by 768 that makes 796 by 596, with left (1024 - 796) / 2 = 114 and top (768
    // - 596) / 2 = 86.
    struct Case {
        const char* what;
        SavedFrameRect saved;
        CSize screen;
        CRect expected;
    };
    const Case cases[] = {
        {"nothing saved", {}, {1024, 768}, {114, 86, 910, 682}},
        {"off the screen", {3000, 10, 3400, 500}, {800, 600}, {2, 2, 798, 598}},
        {"small screen default", {}, {640, 480}, {2, 2, 638, 478}},
        {"right edge cut", {100, 50, 2000, 400}, {1280, 1024}, {100, 50, 1280, 400}},
        {"reversed corners", {500, 400, 100, 50}, {1280, 1024}, {100, 50, 500, 400}},
        {"empty", {100, 100, 100, 300}, {1280, 1024}, {242, 214, 1038, 810}},
    };
    for (const Case& c : cases) {
        const CRect screens[] = {CRect(CPoint(0, 0), c.screen)};
        EXPECT_EQ(ChooseFrameRect(c.saved, screens, kTitleHeight), c.expected) << c.what;
    }
    const CRect smallScreen[] = {CRect(0, 0, 640, 480)};
    const CRect small = ChooseFrameRect({}, smallScreen, kTitleHeight);
    EXPECT_EQ(small.Width(), 636);
    EXPECT_EQ(small.Height(), 476);
}

TEST(FrameLayoutTest, SavedFrameKeepsItsTitleBarOnAScreen)
{
    const std::vector<CRect> one{{0, 0, 1280, 1024}};
    // A second screen to the right of the primary, and one above and left
    // of it.
    const std::vector<CRect> sideBySide{{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}};
    const std::vector<CRect> aboveLeft{{0, 0, 1920, 1080}, {-1280, -200, 0, 824}};
    struct Case {
        const char* what;
        SavedFrameRect saved;
        std::vector<CRect> screens;
        CRect expected;
    };
    // A title bar above the screen moves the whole frame down and keeps its height: -200..400
    // becomes 0..600. One too low stops at 1024 - 18 = 1006, and the bottom is then cut to 1024. A
    // frame that is too wide keeps its right edge, so left becomes 1000 - 1280 = -280. The INT_MIN
    // to INT_MAX row has a width that does not fit in an int.
    const Case cases[] = {
        {"title bar above the screen", {100, -200, 900, 400}, one, {100, 0, 900, 600}},
        {"title bar below the screen", {100, 1020, 900, 1400}, one, {100, 1006, 900, 1024}},
        {"taller than the screen and above it", {100, -300, 900, 1100}, one, {100, 0, 900, 1024}},
        {"far off the left edge", {-5000, 100, -4200, 700}, one, {242, 214, 1038, 810}},
        {"partly off the left edge stays", {-300, 100, 500, 700}, one, {-300, 100, 500, 700}},
        {"wider than the screen", {-2000, 0, 1000, 600}, one, {-280, 0, 1000, 600}},
        {"on the second screen", {1400, 100, 2200, 700}, sideBySide, {1400, 100, 2200, 700}},
        {"across both screens", {1000, 100, 2000, 700}, sideBySide, {1000, 100, 2000, 700}},
        {"above the screen on the left", {-1000, -300, -200, 300}, aboveLeft, {-1000, -200, -200, 400}},
        {"off every screen", {3000, 10, 3400, 500}, sideBySide, {242, 214, 1038, 810}},
        {"coordinates at the ends of int", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, one, {0, 0, 1280, 1024}},
        {"no screens at all", {}, {}, {2, 2, 798, 598}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseFrameRect(c.saved, c.screens, kTitleHeight), c.expected) << c.what;
}

TEST(FrameLayoutTest, MainWindowAndTabRectangles)
{
    EXPECT_EQ(MainWindowRect({800, 600}, 62, 16), CRect(0, 62, 800, 584));
    // 50 - 16 = 34 would put the bottom above the top, so it is held at 62 and the rectangle is
    // empty, not reversed.
    EXPECT_EQ(MainWindowRect({800, 50}, 62, 16), CRect(0, 62, 800, 62));
    EXPECT_EQ(TabWindowRect(266, 506), CRect(10, 16, 223, 490));
    EXPECT_EQ(ToolbarCaptionWidth(800), 266);
    // A third of 640 would be 213, yet 225 is expected; at 800 the result is the plain third, 266.
    EXPECT_EQ(ToolbarCaptionWidth(640), 225);
    EXPECT_TRUE(IsTabHost(8005));
    EXPECT_FALSE(IsTabHost(8007));
}

TEST(TextFormatTest, OneIntegerOrTheTextAsWritten)
{
    EXPECT_EQ(FormatWithOneInteger(">>> Error %d reading", 42), ">>> Error 42 reading");
    // Precision 3 makes 255 into 0ff and width 5 pads it with two spaces; the doubled percent sign
    // comes out as one.
    EXPECT_EQ(FormatWithOneInteger("100%% of %5.3x", 255), "100% of   0ff");
    EXPECT_EQ(FormatWithOneInteger("bad %s here", 1), "bad %s here");
    EXPECT_EQ(FormatWithOneInteger("two %d %d", 1), "two %d %d");
    EXPECT_EQ(FormatWithOneInteger("%ld", 1), "%ld");
    EXPECT_EQ(FormatWithOneInteger(std::string(400, 'a').c_str(), 1).GetLength(), 255);
}
