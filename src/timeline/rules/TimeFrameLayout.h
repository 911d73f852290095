#pragma once
// The arithmetic of the time-frame thumbnail view, without windows: how many
// media and article slots a result gets (at most 100 in all, shared in
// proportion), where each slot lies on the grid of 160 by 170 pixel cells
// (as many columns as the width holds, the width left over spread between
// them; the kinds alternating from cell to cell and once more at each new
// row, an article first, the other kind taking every cell once one kind runs
// out),
// how far the view scrolls, where a scroll action takes it, which part of
// the content gets thumbnails and where the background's tiles lie.

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <vector>

struct TimeFrameSlotCounts {
    int media = 0;
    int articles = 0;
};

// The slots for `media` media and `articles` articles found: all of them up
// to 100 together, else each kind its share of 100 (integer division, so
// the sum may fall short).
TimeFrameSlotCounts CutToSlots(int media, int articles);

struct TimeFrameCell {
    bool article = false;
    int index = 0; // among the slots of its kind
    int x = 0;     // top-left corner in content coordinates
    int y = 0;
};

inline constexpr int kTimeFrameCellWidth = 160;
inline constexpr int kTimeFrameCellHeight = 170;
inline constexpr int kTimeFrameCellMargin = 10;

// The cells of every slot in reading order, for a view `clientWidth` wide.
std::vector<TimeFrameCell> PlaceSlots(const TimeFrameSlotCounts& counts, int clientWidth);

// The scroll maximum: the last cell's y + 180 - the client height, at least 0
// (with no cell the last position counts as 0).
int TimeFrameScrollMaximum(const std::vector<TimeFrameCell>& cells, int clientHeight);

// The position a vertical scroll action (SB_LINEUP ... SB_THUMBPOSITION)
// leads to from `current`; other actions stay.
int TimeFrameScrollTarget(UINT code, int current, int position, int maximum, int clientHeight);

struct TimeFrameScrollStep {
    int position = 0; // the new position, at least 0
    int delta = 0;    // how far the content moves up
};

// A vertical scroll action carried out (see TimeFrameScrollTarget).
TimeFrameScrollStep TimeFrameScrollBy(UINT code, int current, int position, int maximum, int clientHeight);

// The content area whose slots get their thumbnails: the client area
// scrolled to `scroll`, less its bottom 157 pixels, so that a cell whose top
// is only just in view waits for the next scroll.
CRect TimeFrameThumbnailArea(const CRect& client, int scroll);

// The top-left corners of the background tiles over a client area of
// `client`, the rows moving up with the content (scrolled to `scroll`);
// none for an empty tile.
std::vector<CPoint> TimeFrameTileCorners(CSize client, CSize tile, int scroll);
