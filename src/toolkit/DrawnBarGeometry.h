#pragma once
// Geometry of the drawn scroll bars: 26-pixel bars in a window's
// non-client area with bitmap arrows at the ends, a track and a bitmap
// thumb. Pure arithmetic over the window's size, styles, the bitmaps'
// sizes and the bar's scroll state; the windows and the press tracker
// share it.

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <optional>

inline constexpr int kBarThickness = 26;
// Half the bar thickness: the centre line of a bar.
inline constexpr int kBarCentre = 13;
// A dragged thumb snaps back while the pointer is this far beside the bar.
inline constexpr int kSnapBackDistance = 60;

// The part of a bar that is pressed, with the scroll action it repeats.
enum DrawnBarPart : int {
    kNoPart = 0,
    kUpArrow = 1,        // SB_LINEUP
    kDownArrow = 2,      // SB_LINEDOWN
    kTrackAbove = 3,     // SB_PAGEUP
    kTrackBelow = 4,     // SB_PAGEDOWN
    kVerticalThumb = 5,  // drag
    kLeftArrow = 6,      // SB_LINELEFT
    kRightArrow = 7,     // SB_LINERIGHT
    kTrackLeft = 8,      // SB_PAGELEFT
    kTrackRight = 9,     // SB_PAGERIGHT
    kHorizontalThumb = 10,
};

// How a bar turns its scroll state into a thumb offset and back.
enum class BarFormula {
    // The scroll window: over maximum - minimum; no track or thumb when
    // that is 0.
    RangeSpan,
    // Controls with a page: over maximum - minimum - (page - 1) positions;
    // no track or thumb without positions.
    Positions,
    // As Positions, but without positions the thumb sits at the start.
    PositionsThumbAtStart,
};

// The window as the bars see it: its size, which bars it has and its frame.
struct BarFrame {
    int width = 0;
    int height = 0;
    bool vertical = false;   // WS_VSCROLL
    bool horizontal = false; // WS_HSCROLL
    bool border = false;     // WS_BORDER (or the control's own border flag)
    bool plainFrame = false;
    int borderWidth = 0;
};

// Sizes of the five bar bitmaps.
struct BarSizes {
    CSize up, down, left, right, thumb;
};

// A bar's range, page and position.
struct BarState {
    int minimum = 0;
    int maximum = 0;
    int page = 0;
    int position = 0;
};

// The window rectangle (origin 0, 0) less the drawn border.
CRect BarArea(const BarFrame& frame);
// The client rectangle inside a proposed window rectangle: the border
// insets (whatever the plain-frame flag) and the bars taken off.
CRect ClientRectInside(const CRect& window, const BarFrame& frame);
// 26 when the window has both bars, else 0.
int BarCorner(const BarFrame& frame);
// The bars in window coordinates (empty when the window lacks them).
CRect VerticalBarRect(const BarFrame& frame);
CRect HorizontalBarRect(const BarFrame& frame);
// Pixels the thumb can move along its bar (0 or less when the bar is too short).
int ThumbTravel(bool vertical, const BarFrame& frame, const BarSizes& sizes);
// The bar is long enough to show its thumb.
bool IsThumbShown(bool vertical, const BarFrame& frame, const BarSizes& sizes);
// The thumb offset for the scroll state; none when track and thumb are not drawn.
std::optional<int> ThumbOffsetFor(BarFormula formula, const BarState& state, int travel);
// The position a dragged thumb at `offset` stands for (travel above 0).
int PositionForOffset(BarFormula formula, const BarState& state, int offset, int travel);
