#pragma once
// The whole-line scrolling of the article text view: what a scroll code
// does to the scroll offset and the top line, and which strip must be
// repainted besides the one the window scroll uncovers. The offset is
// always a whole number of lines, so no partial line is ever shown.

#include "platform/core/Types.h"

struct ArticleScrollState {
    int lineCount = 0;
    int lineHeight = 15;
    int clientHeight = 0;
    int rangeMax = 0;  // maximum of the vertical scroll range
    int offset = 0;    // scroll offset
    int applied = 0;   // offset the window content was last scrolled to
    int top = 0;       // top line
};

struct ArticleScrollStep {
    bool ignored = false; // the text fits and the code is not a thumb track
    int delta = 0;        // pixels the content moves up (negative: down)
    int top = 0;
    int offset = 0;
    // The further strip to repaint, client y from stripTop to stripBottom
    // (empty when both are equal).
    int stripTop = 0;
    int stripBottom = 0;
};

ArticleScrollStep ComputeArticleScroll(const ArticleScrollState& state, UINT code, UINT position);
