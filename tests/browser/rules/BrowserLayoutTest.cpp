// The browser's layout arithmetic: thumbnail places by size, the panel's
// origin, where its controls go, and the ends of the background lines.

#include "browser/rules/ZozuZavadavLayout.h"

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

TEST(BrowserLayout, TheControlsSitAtTheirPanelOffsets)
{
    using zozu::PanelControl;
    const CPoint origin(121, 145);
    const int textHeight = 14; // the lists hang 126 pixels above their bottom edge
    struct Case {
        PanelControl control;
        CRect created;
        CPoint moved;
    } cases[] = {
        {PanelControl::RandomButton, {274, 198, 274, 198}, {274, 198}},
        {PanelControl::ClearButton, {273, 164, 273, 164}, {273, 164}},
        {PanelControl::CategoryButton, {243, 207, 243, 207}, {243, 207}},
        {PanelControl::ContentButton, {443, 207, 443, 207}, {443, 207}},
        {PanelControl::FindButton, {189, 245, 189, 245}, {189, 245}},
        // The find list, its backdrop and its close button move a little
        // above where they are made.
        {PanelControl::FindList, {188, 265, 420, 365}, {188, 264}},
        {PanelControl::EditLine, {188, 245, 420, 265}, {188, 245}},
        {PanelControl::Backdrop, {188, 364, 420, 390}, {188, 363}},
        {PanelControl::CloseFindButton, {190, 368, 190, 368}, {190, 366}},
        {PanelControl::ContentList, {353, 97, 460, 223}, {353, 97}},
        {PanelControl::ContentCaption, {353, 206, 443, 223}, {353, 206}},
        {PanelControl::CategoryList, {153, 97, 260, 223}, {153, 97}},
        {PanelControl::CategoryCaption, {153, 206, 243, 223}, {153, 206}},
    };
    for (const Case& c : cases) {
        const zozu::PanelPlace place = zozu::PlaceOf(c.control, origin, textHeight);
        EXPECT_EQ(place.created, c.created) << static_cast<int>(c.control);
        EXPECT_EQ(place.moved, c.moved) << static_cast<int>(c.control);
    }
    // A list's bottom edge stays with the captions' whatever the font.
    EXPECT_EQ(zozu::PlaceOf(PanelControl::ContentList, origin, 20).created, CRect(353, 43, 460, 223));
    EXPECT_EQ(zozu::PlaceOf(PanelControl::CategoryList, origin, 20).moved, CPoint(153, 43));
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
