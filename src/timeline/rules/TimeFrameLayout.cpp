/*
 * Turns counts and sizes into positions for a scrolling thumbnail grid, using plain integers and
 * keeping no state between calls. Found counts are first cut to a slot budget, the slots are laid
 * out as cells for a given width, and the last cell then fixes how far the view can scroll. Scroll
 * actions, the thumbnail area and the background tiles work from the scroll position the caller
 * passes in.
 */
#include "timeline/rules/TimeFrameLayout.h"

#include "platform/core/ScrollCodes.h"

#include <algorithm>

namespace {

constexpr int kMostSlots = 100;
// Counted from a cell's y, which already includes the margin, so the reach ends 20 pixels below
// the last row.
constexpr int kLastRowReach = 180;
constexpr int kLineStep = 25;
constexpr int kThumbnailAreaCut = 157;

} // namespace

TimeFrameSlotCounts CutToSlots(int media, int articles)
{
    media = std::max(media, 0);
    articles = std::max(articles, 0);
    const int total = media + articles;
    if (total <= kMostSlots)
        return {media, articles};
    // Multiplying before dividing keeps the proportion: 150 media and 50 articles become 75 and
    // 25.
    return {media * kMostSlots / total, articles * kMostSlots / total};
}

std::vector<TimeFrameCell> PlaceSlots(const TimeFrameSlotCounts& counts, int clientWidth)
{
    const int columns = std::max(1, clientWidth / kTimeFrameCellWidth);
    // The width a row leaves over is shared between its cells, so that the
    // row spans the view with no empty band at its right edge; each
    // thumbnail keeps its place in its (widened) cell's middle.
    const int spread = std::max(clientWidth, kTimeFrameCellWidth);
    // For a width of 500 there are 3 columns of 166 pixels, so the inset is 3 + 10 and the cells
    // start at x 13, 179 and 346.
    const int inset = (spread / columns - kTimeFrameCellWidth) / 2 + kTimeFrameCellMargin;
    std::vector<TimeFrameCell> cells;
    int placedArticles = 0;
    int placedMedia = 0;
    bool article = true;
    for (int n = 0; placedArticles < counts.articles || placedMedia < counts.media; ++n) {
        const int column = n % columns;
        if (n > 0) {
            // The second flip at a row start cancels the first, so a row opens with the kind that
            // ended the row above. Two columns thus give article, media, then media, article.
            article = !article;
            if (column == 0)
                article = !article;
        }
        // A kind that has run out gives the cell to the other.
        const bool kind = article ? placedArticles < counts.articles : placedMedia >= counts.media;
        TimeFrameCell cell;
        cell.article = kind;
        cell.index = kind ? placedArticles++ : placedMedia++;
        cell.x = column * spread / columns + inset;
        cell.y = n / columns * kTimeFrameCellHeight + kTimeFrameCellMargin;
        cells.push_back(cell);
    }
    return cells;
}

int TimeFrameScrollMaximum(const std::vector<TimeFrameCell>& cells, int clientHeight)
{
    const int lastY = cells.empty() ? 0 : cells.back().y;
    return std::max(0, lastY + kLastRowReach - clientHeight);
}

int TimeFrameScrollTarget(UINT code, int current, int position, int maximum, int clientHeight)
{
    switch (code) {
    case SB_LINEUP: return std::max(0, current - kLineStep);
    case SB_LINEDOWN: return std::min(maximum, current + kLineStep);
    // A page is half the client height, so half of the old view stays visible.
    case SB_PAGEUP: return std::max(0, current - clientHeight / 2);
    case SB_PAGEDOWN: return std::min(maximum, current + clientHeight / 2);
    case SB_THUMBPOSITION: return position;
    default: return current;
    }
}

TimeFrameScrollStep TimeFrameScrollBy(UINT code, int current, int position, int maximum, int clientHeight)
{
    const int target = TimeFrameScrollTarget(code, current, position, maximum, clientHeight);
    return {std::max(target, 0), target - current};
}

CRect TimeFrameThumbnailArea(const CRect& client, int scroll)
{
    CRect area = client;
    area.OffsetRect(0, scroll);
    area.bottom -= kThumbnailAreaCut;
    return area;
}

std::vector<CPoint> TimeFrameTileCorners(CSize client, CSize tile, int scroll)
{
    std::vector<CPoint> corners;
    if (tile.cx <= 0 || tile.cy <= 0)
        return corners;
    // The first row starts at or above the top edge: with scroll 130 and tiles 50 high it lies at
    // y -30.
    for (int y = -(scroll % tile.cy); y < client.cy; y += tile.cy)
        for (int x = 0; x < client.cx; x += tile.cx)
            corners.push_back({x, y});
    return corners;
}
