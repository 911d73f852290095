#include "article/rules/ArticleScroll.h"

#include "platform/core/ScrollCodes.h"

#include <algorithm>
#include <cstdlib>

ArticleScrollStep ComputeArticleScroll(const ArticleScrollState& state, UINT code, UINT position)
{
    ArticleScrollStep step;
    step.top = state.top;
    step.offset = state.offset;
    const int lineHeight = std::max(1, state.lineHeight);
    const int pageLines = state.clientHeight / lineHeight;
    const int pageHeight = pageLines * lineHeight;
    if (state.lineCount <= pageLines && code != SB_THUMBTRACK) {
        step.ignored = true;
        return step;
    }
    const int offset = state.offset;
    const int max = state.rangeMax;
    int delta = 0;
    int top = state.top;
    int stripTop = pageHeight - lineHeight;
    int stripBottom = state.clientHeight;
    switch (code) {
    case SB_LINEUP:
        delta = -std::min(offset, lineHeight);
        top -= 1;
        break;
    case SB_LINEDOWN:
        delta = offset + lineHeight > max ? max - offset : lineHeight;
        top += 1;
        break;
    case SB_PAGEUP:
        delta = -std::min(offset, pageHeight);
        top = std::max(0, top + delta / lineHeight);
        break;
    case SB_PAGEDOWN:
        delta = offset + pageHeight >= max ? max - offset : pageHeight;
        top += delta / lineHeight;
        if (delta == pageHeight) {
            stripTop = 0;
            stripBottom = lineHeight;
        } else {
            stripTop = 0;
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        const int target = state.lineCount <= pageLines
                               ? 0
                               : std::max(0, std::min(static_cast<int>(position / static_cast<UINT>(lineHeight)),
                                                      state.lineCount - pageLines));
        delta = target * lineHeight - offset;
        top = target;
        const int moved = std::abs(state.applied - (offset + delta));
        if (offset + delta < state.applied) {
            stripTop = 0;
            stripBottom = moved;
        } else {
            stripTop = pageHeight - moved;
        }
        break;
    }
    default:
        return step;
    }
    const int newOffset = offset + delta;
    step.delta = newOffset - state.applied;
    if (step.delta == 0)
        return step;
    step.top = std::max(0, top);
    step.offset = step.top * lineHeight;
    step.stripTop = std::max(0, stripTop);
    step.stripBottom = std::min(state.clientHeight, std::max(step.stripTop, stripBottom));
    return step;
}
