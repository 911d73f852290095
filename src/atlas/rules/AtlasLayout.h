#pragma once
// AtlasLayout: the arithmetic of the atlas window's geometry, without a
// window. Every place starts from h, half the toolbar's caption width: the
// left strip (x below h) holds the tiled background, the button column and
// the locator; the map area (x from h, above the bottom 80 pixels) the
// picture window and the floating panels; the ruler strip (x from h, the
// bottom 80 pixels) the sticky-notes and print buttons. All values are
// client coordinates of the atlas window, in pixels.

#include "platform/core/Geometry.h"

#include <array>
#include <vector>

namespace atlaslayout {

constexpr int kColumnOffset = 20;
constexpr int kRightMargin = 10;
constexpr int kBottomMargin = 20;
constexpr int kRulerHeight = 80;
constexpr int kColumnTop = 25;
constexpr int kPanelTop = 100;
constexpr int kPanelWidth = 185;
constexpr int kButtonCount = 5;
// How much higher than its picture the legend panel is.
constexpr int kLegendHeader = 54;

// h: half the toolbar caption width, toward zero.
inline int HalfCaption(int captionWidth) { return captionWidth / 2; }

// The top-left corner of the floating panels.
CPoint PanelOrigin(int h);

// The gap between column buttons for a client height: (height - column
// height - 140) / 6, held between 1 and 25.
int ColumnGap(int clientHeight, int columnHeight);

// The top-left corners of the five column buttons (Map Search, Map Article,
// Zoom Out, Map Overlays, Map Legend) at creation (gap 25, x = h + 20 -
// width of Map Search) and on a size change (the gap above, x at least 1).
std::array<CPoint, kButtonCount> ColumnAtCreation(int h, const std::array<CSize, kButtonCount>& sizes);
std::array<CPoint, kButtonCount> ColumnOnSize(int h, int clientHeight, const std::array<CSize, kButtonCount>& sizes);

// The sticky-notes button at the bottom right, the print button left of it.
struct RollButtonPlaces {
    CPoint sticky;
    CPoint print;
};
RollButtonPlaces PlaceRollButtons(const CRect& client, CSize sticky, CSize print);

// The area the picture window is centred in and the largest picture
// window that fits (at least 1 by 1).
struct PictureArea {
    CRect area;
    CSize largest;
};
PictureArea PictureAreaOf(const CRect& client, int h, int iconHeight);
// The picture window's top-left corner for its size, centred in the area.
CPoint PicturePosition(const CRect& area, CSize size);
// `rect` moved (not resized) so that it lies inside `area`, as far as it
// fits: a place's caption on a map whose window became smaller.
CRect KeepInside(const CRect& rect, const CRect& area);
// The locator inset in the bottom-left corner.
inline CPoint LocatorPosition(const CRect& client, CSize locator) { return {0, client.bottom - locator.cy}; }
// The sticky-note icon just above the picture's top-left corner.
CRect StickyIconRect(CPoint picture, CSize icon);

// The floating panels.
enum class Panel { Search, Overlays, Legend };
CRect PanelRect(Panel panel, bool worldMap, int h, const CRect& client, CSize legendPicture = {});

// The ruler strip's ticks: groups of four 5 pixels apart, the first of a
// group 10 pixels high, the others 5, while a group starts at or before
// S.right - 10.
struct Tick {
    int x;
    int top;
    int bottom;
};
CRect RulerStrip(const CRect& client, int h);
std::vector<Tick> RulerTicks(const CRect& strip);

// The connector from an open panel's button (its anchor) to the panel: a
// hook for the search panel on the world map, else an elbow.
std::vector<CPoint> ConnectorLine(CPoint anchor, CPoint searchAnchor, int h, bool searchOnWorldMap);

// The map search panel's controls in its client area: the entry line 10
// pixels in from the sides, from 30 to 55 down, with its frame 3 pixels
// round it and the "ENTER LOCATION" label 20 in and 20 above the frame;
// CLOSE at (10, 60); the place list under the 85-pixel header.
constexpr int kMapSearchHeader = 85;
struct MapSearchPlaces {
    CRect entry;
    CRect entryFrame;
    CPoint label;
    CPoint close;
    CRect list;
};
MapSearchPlaces PlaceMapSearchControls(const CRect& client);

// The legend panel's CLOSE, and the header above the picture: the button's
// height and 10 pixels.
constexpr CPoint kLegendClosePlace{10, 5};
inline int LegendHeaderHeight(int closeHeight) { return closeHeight + 10; }

// The top-left corners of the background tiles: columns from h leftwards
// (the rightmost ending at h) while x > 0, rows downwards while y < height.
std::vector<CPoint> TileCorners(int h, int clientHeight, CSize tile);

} // namespace atlaslayout
