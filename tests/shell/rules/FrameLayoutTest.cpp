#include "shell/rules/FrameLayout.h"
#include "shell/rules/TextFormat.h"

#include <gtest/gtest.h>

TEST(FrameLayoutTest, SavedRectangleIsCutOrReplacedByTheCentredDefault)
{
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
    for (const Case& c : cases)
        EXPECT_EQ(ChooseFrameRect(c.saved, c.screen), c.expected) << c.what;
    const CRect small = ChooseFrameRect({}, {640, 480});
    EXPECT_EQ(small.Width(), 636);
    EXPECT_EQ(small.Height(), 476);
}

TEST(FrameLayoutTest, MainWindowAndTabRectangles)
{
    EXPECT_EQ(MainWindowRect({800, 600}, 62, 16), CRect(0, 62, 800, 584));
    EXPECT_EQ(MainWindowRect({800, 50}, 62, 16), CRect(0, 62, 800, 62));
    EXPECT_EQ(TabWindowRect(266, 506), CRect(10, 16, 223, 490));
    EXPECT_EQ(ToolbarCaptionWidth(800), 266);
    EXPECT_EQ(ToolbarCaptionWidth(640), 225);
    EXPECT_TRUE(IsTabHost(8005));
    EXPECT_FALSE(IsTabHost(8007));
}

TEST(TextFormatTest, OneIntegerOrTheTextAsWritten)
{
    EXPECT_EQ(FormatWithOneInteger(">>> Error %d reading", 42), ">>> Error 42 reading");
    EXPECT_EQ(FormatWithOneInteger("100%% of %5.3x", 255), "100% of   0ff");
    EXPECT_EQ(FormatWithOneInteger("bad %s here", 1), "bad %s here");
    EXPECT_EQ(FormatWithOneInteger("two %d %d", 1), "two %d %d");
    EXPECT_EQ(FormatWithOneInteger("%ld", 1), "%ld");
    EXPECT_EQ(FormatWithOneInteger(std::string(400, 'a').c_str(), 1).GetLength(), 255);
}
