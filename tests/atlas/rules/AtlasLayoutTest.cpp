// The atlas window's geometry: the button column, the panels at two window
// sizes, the picture's centring, the ruler and the connector lines.

#include "atlas/rules/AtlasLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace atlaslayout;

// Five buttons of one size; their heights add up to the 165 that the ColumnGap calls below are
// given.
const std::array<CSize, kButtonCount> kColumn = {CSize(128, 33), CSize(128, 33), CSize(128, 33), CSize(128, 33),
                                                 CSize(128, 33)};

TEST(AtlasLayoutTest, ColumnFollowsTheCaptionWidthAndTheGapTheHeight)
{
    const int h = HalfCaption(300);
    ASSERT_EQ(h, 150);
    // The buttons' right edge lies 20 past the half caption: 150 + 20 - 128 = 42. At creation the
    // gap is 25, so the tops are 33 + 25 = 58 apart and the fifth is at 25 + 4 * 58 = 257.
    const auto created = ColumnAtCreation(h, kColumn);
    EXPECT_EQ(created[0], CPoint(42, 25));
    EXPECT_EQ(created[4], CPoint(42, 257));

    EXPECT_EQ(ColumnGap(500, 165), 25);
    EXPECT_EQ(ColumnGap(300, 165), 1);
    EXPECT_EQ(ColumnGap(395, 165), 15);
    const auto tall = ColumnOnSize(h, 500, kColumn);
    EXPECT_EQ(tall[1], CPoint(42, 83));
    // With a gap of 1 the tops are 34 apart: 25 + 34 = 59 for the second button and 25 + 4 * 34 =
    // 161 for the fifth.
    const auto low = ColumnOnSize(h, 300, kColumn);
    EXPECT_EQ(low[1], CPoint(42, 59));
    EXPECT_EQ(low[4], CPoint(42, 161));
    // 50 + 20 - 128 would be -58, so the column is held at 1.
    EXPECT_EQ(ColumnOnSize(50, 500, kColumn)[0].x, 1) << "never left of the window";
}

TEST(AtlasLayoutTest, PanelsAtTwoWindowSizes)
{
    const int h = 150;
    EXPECT_EQ(PanelOrigin(h), CPoint(210, 100));
    // Search and overlays are 185 by 290 when there is room, and end 30 above the client's bottom
    // when there is not: 350 - 30 = 320. At a height of 200 they keep 160 and run past the client
    // to 260, while the legend still stops at 200 - 30 = 170.
    const struct {
        CRect client;
        CRect worldSearch, search, overlays, legend;
    } sizes[] = {
        {CRect(0, 0, 1000, 700), CRect(30, 100, 215, 390), CRect(210, 100, 395, 390), CRect(210, 100, 395, 390),
         CRect(210, 100, 370, 454)},
        {CRect(0, 0, 640, 350), CRect(30, 100, 215, 320), CRect(210, 100, 395, 320), CRect(210, 100, 395, 320),
         CRect(210, 100, 370, 320)},
        {CRect(0, 0, 640, 200), CRect(30, 100, 215, 260), CRect(210, 100, 395, 260), CRect(210, 100, 395, 260),
         CRect(210, 100, 370, 170)},
    };
    for (const auto& size : sizes) {
        EXPECT_EQ(PanelRect(Panel::Search, true, h, size.client), size.worldSearch) << size.client.bottom;
        EXPECT_EQ(PanelRect(Panel::Search, false, h, size.client), size.search) << size.client.bottom;
        // The world map flag is set here on purpose: it moves the search 180 to the left, from 210
        // to 30, but leaves the overlays where they are.
        EXPECT_EQ(PanelRect(Panel::Overlays, true, h, size.client), size.overlays) << size.client.bottom;
        EXPECT_EQ(PanelRect(Panel::Legend, false, h, size.client, CSize(160, 300)), size.legend) << size.client.bottom;
    }
    EXPECT_EQ(PanelRect(Panel::Search, true, 60, CRect(0, 0, 640, 480)).left, 1);
}

TEST(AtlasLayoutTest, PictureCentredBelowTheIconAndAboveTheRuler)
{
    const CRect client(0, 0, 1000, 700);
    // The area starts 20 past the half caption and 5 below the 32 high icon, and ends 80 above the
    // client's bottom, where the ruler strip begins. The largest picture is 10 smaller each way:
    // 830 - 10 = 820 and 583 - 10 = 573.
    const PictureArea area = PictureAreaOf(client, 150, 32);
    EXPECT_EQ(area.area, CRect(170, 37, 1000, 620));
    EXPECT_EQ(area.largest, CSize(820, 573));
    const CPoint small = PicturePosition(area.area, CSize(481, 362));
    EXPECT_EQ(small, CPoint(170 + (830 - 481) / 2, 37 + (583 - 362) / 2));
    EXPECT_EQ(StickyIconRect(small, CSize(32, 32)), CRect(small.x, small.y - 37, small.x + 32, small.y - 5));

    // Both are placed from the bottom-right corner: 1000 - 57 - 10 = 933, then 933 - 56 - 5 = 872,
    // and 700 - 40 - 20 = 640 for the tops.
    const RollButtonPlaces roll = PlaceRollButtons(client, CSize(57, 40), CSize(56, 40));
    EXPECT_EQ(roll.sticky, CPoint(933, 640));
    EXPECT_EQ(roll.print, CPoint(872, 640));

    // A window too small for a map still asks for a 1 by 1 picture window;
    // the locator keeps to the bottom-left corner.
    EXPECT_EQ(PictureAreaOf(CRect(0, 0, 100, 90), 150, 32).largest, CSize(1, 1));
    EXPECT_EQ(LocatorPosition(client, CSize(140, 110)), CPoint(0, 590));
}

TEST(AtlasLayoutTest, ACaptionIsMovedBackInsideTheMap)
{
    const CRect map(0, 0, 400, 300);
    const struct {
        CRect caption;
        CRect inside;
    } cases[] = {
        {CRect(50, 60, 300, 100), CRect(50, 60, 300, 100)},   // inside already
        {CRect(250, 60, 500, 100), CRect(150, 60, 400, 100)}, // past the right edge
        {CRect(50, 280, 300, 320), CRect(50, 260, 300, 300)}, // past the bottom
        {CRect(-20, -5, 230, 35), CRect(0, 0, 250, 40)},      // past the top left
        {CRect(100, 0, 600, 40), CRect(0, 0, 500, 40)},       // wider than the map: its left edge shows
    };
    // A caption is moved but never resized in these rows. Where it cannot fit, the left edge wins
    // over the right one: the 500 wide caption starts at 0 and runs past 400.
    for (const auto& c : cases)
        EXPECT_EQ(atlaslayout::KeepInside(c.caption, map), c.inside) << c.caption.left << "," << c.caption.top;
}

TEST(AtlasLayoutTest, RulerTicksConnectorsAndTiles)
{
    const CRect strip = RulerStrip(CRect(0, 0, 200, 300), 150);
    EXPECT_EQ(strip, CRect(150, 220, 200, 300));
    const auto ticks = RulerTicks(strip);
    // Each group has four ticks 5 apart, so the last is at 190 + 15 = 205. The first tick of a
    // group starts 5 higher than the next.
    ASSERT_EQ(ticks.size(), 12u) << "groups start at 150, 170 and 190";
    EXPECT_EQ(ticks[0].x, 150);
    EXPECT_EQ(ticks[0].top, 290);
    EXPECT_EQ(ticks[1].top, 295);
    EXPECT_EQ(ticks.back().x, 205) << "the last group reaches past the strip";
    EXPECT_LE(ticks.back().x, strip.right - 10 + 15);

    const CPoint search(170, 41);
    // 215 is the middle of the fourth button at a gap of 25: 25 + 3 * 58 + 16. The line goes 20 to
    // the right, up to 12 below the panel's top at 100, and on to the panel's left edge at 210.
    const auto elbow = ConnectorLine(CPoint(170, 215), search, 150, false);
    ASSERT_EQ(elbow.size(), 4u);
    EXPECT_EQ(elbow[1], CPoint(190, 215));
    EXPECT_EQ(elbow[2], CPoint(190, 112));
    EXPECT_EQ(elbow[3], CPoint(210, 112));
    // The world map's search panel spans 30 to 215 and so lies below the button; the line goes 10
    // to the right and straight down to the panel's top.
    const auto hook = ConnectorLine(search, search, 150, true);
    EXPECT_EQ(hook, (std::vector<CPoint>{search, CPoint(180, 41), CPoint(180, 100)}));

    // Tiles are laid from the right edge at 150 leftwards, one column after the other: two columns
    // of three rows cover 150 by 250, the second column starting outside at -50.
    const auto tiles = TileCorners(150, 250, CSize(100, 100));
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[0], CPoint(50, 0));
    EXPECT_EQ(tiles[3], CPoint(-50, 0));
}

TEST(AtlasLayoutTest, MapSearchControlsUnderAndInItsHeader)
{
    const MapSearchPlaces places = PlaceMapSearchControls(CRect(0, 0, 183, 288));
    EXPECT_EQ(places.entry, CRect(10, 30, 173, 55));
    EXPECT_EQ(places.entryFrame, CRect(7, 27, 176, 58));
    EXPECT_EQ(places.label, CPoint(20, 7));
    EXPECT_EQ(places.close, CPoint(10, 60));
    EXPECT_EQ(places.list, CRect(0, 85, 183, 288));
    EXPECT_EQ(PlaceMapSearchControls(CRect(0, 0, 183, 40)).list, CRect(0, 85, 183, 85))
        << "an empty list, not a negative one";
    EXPECT_EQ(LegendHeaderHeight(21), 31);
}

} // namespace
