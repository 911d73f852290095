#pragma once
// The size the article title is drawn at in the title band: from a cell
// height of 32 down by 4 while it does not fit and is above 14. A title of
// several words is measured word-wrapped against the band's height and
// then set at the band's bottom; a single word is measured on one line
// against the band's width (and cut at its right edge when even the
// smallest size is too wide).

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"

#include <functional>

struct ArticleTitleFit {
    int cellHeight = 32;
    CRect band;
};

// `measure` gives the size of the title at a cell height, word-wrapped in
// the band's width or on one line.
ArticleTitleFit FitArticleTitle(const CString& title, const CRect& band,
                                const std::function<CSize(int cellHeight, bool wordWrap)>& measure);
