/*
 * Computes positions and sizes for the atlas window from the client rectangle, h and the sizes of
 * the controls. The functions keep no state, so each can be called again on any size change. The
 * button column, the panels and the connector share the constants here and in the header, so
 * changing one of these moves everything built on it. Lower limits keep gaps and sizes usable in a
 * small window, even where the result then reaches past the client area.
 */
#include "atlas/rules/AtlasLayout.h"

#include <algorithm>

namespace atlaslayout {
namespace {

constexpr int kColumnReserve = 140;
constexpr int kGapDivisor = 6;
constexpr int kLargestGap = 25;
constexpr int kPrintGap = 5;
constexpr int kIconGap = 5;
constexpr int kPanelBottomMargin = 30;
constexpr int kLongestPanel = 290;
constexpr int kShortestPanel = 160;
constexpr int kWorldSearchLeft = 120;
constexpr int kConnectorDrop = 12;
constexpr int kConnectorHook = 10;
constexpr int kTickStep = 5;
constexpr int kTickGroup = 4;
constexpr int kLongTick = 10;
constexpr int kShortTick = 5;
constexpr int kTickEndMargin = 10;

int ColumnHeight(const std::array<CSize, kButtonCount>& sizes)
{
    int height = 0;
    for (const CSize& size : sizes)
        height += size.cy;
    return height;
}

std::array<CPoint, kButtonCount> Column(int x, int gap, const std::array<CSize, kButtonCount>& sizes)
{
    std::array<CPoint, kButtonCount> places{};
    int y = kColumnTop;
    for (int i = 0; i < kButtonCount; ++i) {
        places[static_cast<std::size_t>(i)] = {x, y};
        y += sizes[static_cast<std::size_t>(i)].cy + gap;
    }
    return places;
}

int PanelBottom(int top, const CRect& client)
{
    // The shortest length is applied last and so wins over the bottom margin. With top 100, a
    // client bottom of 400 gives 370, while 250 gives 260, below the client's edge.
    return std::max(std::min(top + kLongestPanel, client.bottom - kPanelBottomMargin), top + kShortestPanel);
}

} // namespace

CPoint PanelOrigin(int h) { return {std::max(h + 60, 1), kPanelTop}; }

int ColumnGap(int clientHeight, int columnHeight)
{
    // With a column 400 high, a client height of 600 gives 60 / 6 = 10; at 500 the difference is
    // negative and the gap stays at 1.
    return std::clamp((clientHeight - columnHeight - kColumnReserve) / kGapDivisor, 1, kLargestGap);
}

std::array<CPoint, kButtonCount> ColumnAtCreation(int h, const std::array<CSize, kButtonCount>& sizes)
{
    // The column's top offset, 25, serves here as the gap too, as the client height is not an
    // input at creation.
    return Column(h + kColumnOffset - sizes[0].cx, kColumnTop, sizes);
}

std::array<CPoint, kButtonCount> ColumnOnSize(int h, int clientHeight, const std::array<CSize, kButtonCount>& sizes)
{
    return Column(std::max(h - sizes[0].cx + kColumnOffset, 1), ColumnGap(clientHeight, ColumnHeight(sizes)), sizes);
}

RollButtonPlaces PlaceRollButtons(const CRect& client, CSize sticky, CSize print)
{
    const CPoint stickyAt{client.right - sticky.cx - kRightMargin, client.bottom - sticky.cy - kBottomMargin};
    return {stickyAt, {stickyAt.x - print.cx - kPrintGap, client.bottom - kBottomMargin - print.cy}};
}

PictureArea PictureAreaOf(const CRect& client, int h, int iconHeight)
{
    const int top = iconHeight + kIconGap;
    // The largest picture is 10 pixels smaller each way than the area it is centred in, which
    // leaves a border of about 5 on every side.
    return {CRect(h + kColumnOffset, top, client.right, client.bottom - kRulerHeight),
            CSize(std::max(1, client.Width() - (kColumnOffset + h) - kRightMargin),
                  std::max(1, client.Height() - kRulerHeight - top - kRightMargin))};
}

CPoint PicturePosition(const CRect& area, CSize size)
{
    return {area.left + (area.Width() - size.cx) / 2, area.top + (area.Height() - size.cy) / 2};
}

CRect KeepInside(const CRect& rect, const CRect& area)
{
    // Left and top are corrected last, so they win when the rectangle is larger than the area. In
    // an area from 0 to 100, a rectangle from 20 to 140 first moves to -20..100 and then to
    // 0..120, keeping its start visible.
    CRect moved = rect;
    if (moved.right > area.right)
        moved.OffsetRect(area.right - moved.right, 0);
    if (moved.bottom > area.bottom)
        moved.OffsetRect(0, area.bottom - moved.bottom);
    if (moved.left < area.left)
        moved.OffsetRect(area.left - moved.left, 0);
    if (moved.top < area.top)
        moved.OffsetRect(0, area.top - moved.top);
    return moved;
}

CRect StickyIconRect(CPoint picture, CSize icon)
{
    const int bottom = picture.y - kIconGap;
    return CRect(picture.x, bottom - icon.cy, picture.x + icon.cx, bottom);
}

CRect PanelRect(Panel panel, bool worldMap, int h, const CRect& client, CSize legendPicture)
{
    // Only the search panel on the world map starts further left, at h - 120 instead of h + 60;
    // both are held to at least 1.
    const CPoint origin = panel == Panel::Search && worldMap ? CPoint(std::max(h - kWorldSearchLeft, 1), kPanelTop)
                                                             : PanelOrigin(h);
    // The legend follows its picture's size and is only cut at the bottom margin; it has no
    // shortest height, unlike the other panels.
    if (panel == Panel::Legend)
        return CRect(origin.x, origin.y, origin.x + legendPicture.cx,
                     std::min(origin.y + legendPicture.cy + kLegendHeader, client.bottom - kPanelBottomMargin));
    return CRect(origin.x, origin.y, origin.x + kPanelWidth, PanelBottom(origin.y, client));
}

CRect RulerStrip(const CRect& client, int h)
{
    CRect strip(client.left + h, client.bottom - kRulerHeight, client.right, client.bottom);
    // When h is wider than the client, left would lie beyond right; normalizing swaps them.
    strip.NormalizeRect();
    return strip;
}

std::vector<Tick> RulerTicks(const CRect& strip)
{
    std::vector<Tick> ticks;
    // The inner loop advances x, so the right edge is tested once per group and a group is always
    // finished. A strip from 100 to 200 has groups at 100, 120, 140, 160 and 180; a group starting
    // at 190 would run on to 205.
    for (int x = strip.left; x <= strip.right - kTickEndMargin;) {
        for (int i = 0; i < kTickGroup; ++i, x += kTickStep)
            ticks.push_back({x, strip.bottom - (i == 0 ? kLongTick : kShortTick), strip.bottom});
    }
    return ticks;
}

std::vector<CPoint> ConnectorLine(CPoint anchor, CPoint searchAnchor, int h, bool searchOnWorldMap)
{
    if (searchOnWorldMap)
        return {anchor, {anchor.x + kConnectorHook, anchor.y}, {anchor.x + kConnectorHook, kPanelTop}};
    const CPoint origin = PanelOrigin(h);
    const CPoint target{origin.x, origin.y + kConnectorDrop};
    // The run is measured from the Search button's anchor whichever button the line starts at.
    // Halving drops an odd pixel: a distance of 45 gives d = 22, and the line ends 44 from its
    // anchor.
    const int d = (target.x - searchAnchor.x) / 2;
    return {anchor, {anchor.x + d, anchor.y}, {anchor.x + d, target.y}, {anchor.x + 2 * d, target.y}};
}

MapSearchPlaces PlaceMapSearchControls(const CRect& client)
{
    MapSearchPlaces places;
    places.entry = CRect(client.left + 10, client.top + 30, client.right - 10, client.top + 55);
    places.entryFrame = places.entry;
    places.entryFrame.InflateRect(3, 3);
    places.label = CPoint(20, places.entryFrame.top - 20);
    places.close = CPoint(client.left + 10, client.top + 60);
    // In a client lower than the header the list gets height 0 instead of a bottom above its top.
    places.list = CRect(client.left, client.top + kMapSearchHeader, client.right,
                        client.top + kMapSearchHeader + std::max(0, client.Height() - kMapSearchHeader));
    return places;
}

std::vector<CPoint> TileCorners(int h, int clientHeight, CSize tile)
{
    std::vector<CPoint> corners;
    // A tile without width or height would keep the loops below from ever advancing.
    if (tile.cx <= 0 || tile.cy <= 0)
        return corners;
    // With h = 100 and tiles 40 wide the columns start at 60, 20 and -20, the last one partly
    // outside the window.
    for (int x = h; x > 0; x -= tile.cx)
        for (int y = 0; y < clientHeight; y += tile.cy)
            corners.push_back({x - tile.cx, y});
    return corners;
}

} // namespace atlaslayout
