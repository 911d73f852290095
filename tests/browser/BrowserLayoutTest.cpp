// The browser's layout arithmetic: thumbnail places by size, the panel's
// origin, and the ends of the background lines.

#include "browser/ZozuZavadavLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowserLayout, PlacesFollowTheClientSize)
{
    struct Case {
        int width, height;
        std::size_t places;
    } cases[] = {{639, 700, 6}, {700, 500, 12}, {800, 600, 20}, {1024, 599, 12}, {640, 399, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(zozu::ThumbnailPlaces(c.width, c.height).size(), c.places) << c.width << "x" << c.height;
    // Corners are the fractions of the size, truncated.
    const std::vector<CPoint> twelve = zozu::ThumbnailPlaces(700, 500);
    EXPECT_EQ(twelve[1], CPoint(154, 33));
    EXPECT_EQ(twelve[11], CPoint(24, 200));
}

TEST(BrowserLayout, ThePanelIsCentredAndMayStartOutside)
{
    EXPECT_EQ(zozu::PanelOrigin(640, 480), CPoint(121, 145));
    EXPECT_EQ(zozu::PanelOrigin(300, 100), CPoint(-48, -45));
}

TEST(BrowserLayout, BackgroundLinesRunToTheEdges)
{
    const std::vector<zozu::BackgroundLine> lines = zozu::BackgroundLines(800, 600);
    ASSERT_EQ(lines.size(), 24u);
    // Row 0 runs west, row 6 north (vertical), row 18 south.
    EXPECT_EQ(lines[0].from, CPoint(160, 261));
    EXPECT_EQ(lines[0].to, CPoint(0, 261));
    EXPECT_EQ(lines[6].to, CPoint(400, 0));
    EXPECT_EQ(lines[18].to, CPoint(400, 600));
    // Row 9 (NE, slope -1) meets the top edge inside the width.
    EXPECT_EQ(lines[9].from, CPoint(491, 169));
    EXPECT_EQ(lines[9].to.y, 0);
    EXPECT_EQ(lines[9].to.x, 661);
    // Row 11 (NE, shallow) leaves through the right edge instead.
    EXPECT_EQ(lines[11].to.x, 800);
    for (const zozu::BackgroundLine& line : lines) {
        EXPECT_TRUE(line.to.x == 0 || line.to.x == 800 || line.to.y == 0 || line.to.y == 600);
        EXPECT_GE(line.to.x, 0);
        EXPECT_LE(line.to.x, 800);
    }
}

} // namespace
