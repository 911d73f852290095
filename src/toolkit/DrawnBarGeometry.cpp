/*
 * Computes the layout of self-drawn scroll bars from a frame description, and converts between
 * scroll positions and thumb offsets. BarArea is the base of the bar rectangles, the thumb travel
 * and the thumb's visibility, so these agree with one another. The travel is then passed to both
 * conversions, which share Span.
 */
#include "toolkit/DrawnBarGeometry.h"

namespace {

// Positions of a bar with a page (a page of 0 counts as 1).
long long Positions(const BarState& state)
{
    const long long page = state.page == 0 ? 1 : state.page;
    // For a range of 0 to 99 and a page of 10 this gives 99 - 0 - 9 = 90; a page of 0 gives 99.
    return static_cast<long long>(state.maximum) - state.minimum - (page - 1);
}

long long Span(BarFormula formula, const BarState& state)
{
    return formula == BarFormula::RangeSpan ? static_cast<long long>(state.maximum) - state.minimum
                                            : Positions(state);
}

CRect Inset(const CRect& r, const BarFrame& frame)
{
    // The band is the border plus the one-pixel frame; a side that carries a bar gives up only the
    // frame pixel.
    const int band = frame.borderWidth + 1;
    return CRect(r.left + band, r.top + band, r.right - (frame.vertical ? 1 : band),
                 r.bottom - (frame.horizontal ? 1 : band));
}

} // namespace

CRect BarArea(const BarFrame& frame)
{
    const CRect window(0, 0, frame.width, frame.height);
    return frame.border && !frame.plainFrame ? Inset(window, frame) : window;
}

CRect ClientRectInside(const CRect& window, const BarFrame& frame)
{
    CRect client = frame.border ? Inset(window, frame) : window;
    if (frame.vertical)
        client.right -= kBarThickness;
    if (frame.horizontal)
        client.bottom -= kBarThickness;
    return client;
}

int BarCorner(const BarFrame& frame)
{
    // With both bars present each stops short of the square where they would overlap.
    return frame.vertical && frame.horizontal ? kBarThickness : 0;
}

CRect VerticalBarRect(const BarFrame& frame)
{
    if (!frame.vertical)
        return CRect(0, 0, 0, 0);
    const CRect area = BarArea(frame);
    return CRect(area.right - kBarThickness, area.top, area.right, area.bottom - BarCorner(frame));
}

CRect HorizontalBarRect(const BarFrame& frame)
{
    if (!frame.horizontal)
        return CRect(0, 0, 0, 0);
    const CRect area = BarArea(frame);
    return CRect(area.left, area.bottom - kBarThickness, area.right - BarCorner(frame), area.bottom);
}

int ThumbTravel(bool vertical, const BarFrame& frame, const BarSizes& sizes)
{
    const CRect area = BarArea(frame);
    if (vertical)
        return area.Height() - sizes.up.cy - sizes.down.cy - sizes.thumb.cy - BarCorner(frame);
    return area.Width() - sizes.left.cx - sizes.right.cx - sizes.thumb.cx - BarCorner(frame);
}

bool IsThumbShown(bool vertical, const BarFrame& frame, const BarSizes& sizes)
{
    const CRect area = BarArea(frame);
    // The thumb needs more than 2 pixels of travel: arrows of 26 each, a thumb of 20 and no corner
    // need a height of at least 75.
    if (vertical)
        return sizes.thumb.cy + sizes.up.cy + sizes.down.cy + BarCorner(frame) + 2 < area.Height();
    return sizes.thumb.cx + sizes.left.cx + sizes.right.cx + BarCorner(frame) + 2 < area.Width();
}

std::optional<int> ThumbOffsetFor(BarFormula formula, const BarState& state, int travel)
{
    const long long span = Span(formula, state);
    // A zero span would divide by zero. RangeSpan lets a negative one through, since a reversed
    // range still works: from 100 to 0, position 25 with travel 200 gives -75 * 200 / -100 = 150.
    if (span == 0 || (formula != BarFormula::RangeSpan && span < 0))
        return formula == BarFormula::PositionsThumbAtStart ? std::optional<int>(0) : std::nullopt;
    return static_cast<int>((static_cast<long long>(state.position) - state.minimum) * travel / span);
}

int PositionForOffset(BarFormula formula, const BarState& state, int offset, int travel)
{
    if (travel <= 0)
        return state.minimum;
    // Multiplying in 64 bits avoids overflow. Both conversions truncate, so a round trip can lose
    // steps: with range 0 to 100 and travel 30, position 33 gives offset 9, which gives back 30.
    return static_cast<int>(state.minimum + static_cast<long long>(offset) * Span(formula, state) / travel);
}
