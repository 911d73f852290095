#include "article/rules/ArticleScroll.h"

#include "platform/core/ScrollCodes.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The page of the view: its line height (at least a pixel), the whole
// lines it holds and their height.
struct Page {
    int lineHeight;
    int lines;
    int height;
};

// What a scroll code asks: the offset's change, the new top line, and the
// strip of the client area to draw again.
struct ScrollMove {
    int delta;
    int top;
    int stripTop;
    int stripBottom;
};

void LineUp(const ArticleScrollState& state, const Page& page, ScrollMove& move)
{
    move.delta = -std::min(state.offset, page.lineHeight);
    move.top -= 1;
}

void LineDown(const ArticleScrollState& state, const Page& page, ScrollMove& move)
{
    move.delta = state.offset + page.lineHeight > state.rangeMax ? state.rangeMax - state.offset : page.lineHeight;
    move.top += 1;
}

void PageUp(const ArticleScrollState& state, const Page& page, ScrollMove& move)
{
    move.delta = -std::min(state.offset, page.height);
    move.top = std::max(0, move.top + move.delta / page.lineHeight);
}

// A whole page down draws its last line again; a shorter one the rest.
void PageDown(const ArticleScrollState& state, const Page& page, ScrollMove& move)
{
    move.delta = state.offset + page.height >= state.rangeMax ? state.rangeMax - state.offset : page.height;
    move.top += move.delta / page.lineHeight;
    move.stripTop = 0;
    if (move.delta == page.height)
        move.stripBottom = page.lineHeight;
}

// The line the thumb stands for, within the article; what the move
// uncovers from the offset last applied is drawn again.
void ThumbTo(const ArticleScrollState& state, const Page& page, UINT position, ScrollMove& move)
{
    const int target =
        state.lineCount <= page.lines
            ? 0
            : std::max(0, std::min(static_cast<int>(position / static_cast<UINT>(page.lineHeight)),
                                   state.lineCount - page.lines));
    move.delta = target * page.lineHeight - state.offset;
    move.top = target;
    const int moved = std::abs(state.applied - (state.offset + move.delta));
    if (state.offset + move.delta < state.applied) {
        move.stripTop = 0;
        move.stripBottom = moved;
    } else {
        move.stripTop = page.height - moved;
    }
}

} // namespace

ArticleScrollStep ComputeArticleScroll(const ArticleScrollState& state, UINT code, UINT position)
{
    ArticleScrollStep step;
    step.top = state.top;
    step.offset = state.offset;
    const int lineHeight = std::max(1, state.lineHeight);
    const int pageLines = state.clientHeight / lineHeight;
    const Page page{lineHeight, pageLines, pageLines * lineHeight};
    if (state.lineCount <= page.lines && code != SB_THUMBTRACK) {
        step.ignored = true;
        return step;
    }
    ScrollMove move{0, state.top, page.height - lineHeight, state.clientHeight};
    switch (code) {
    case SB_LINEUP: LineUp(state, page, move); break;
    case SB_LINEDOWN: LineDown(state, page, move); break;
    case SB_PAGEUP: PageUp(state, page, move); break;
    case SB_PAGEDOWN: PageDown(state, page, move); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: ThumbTo(state, page, position, move); break;
    default: return step;
    }
    step.delta = state.offset + move.delta - state.applied;
    if (step.delta == 0)
        return step;
    step.top = std::max(0, move.top);
    step.offset = step.top * lineHeight;
    step.stripTop = std::max(0, move.stripTop);
    step.stripBottom = std::min(state.clientHeight, std::max(step.stripTop, move.stripBottom));
    return step;
}
