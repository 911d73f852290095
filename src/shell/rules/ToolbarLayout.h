#pragma once
// Where the toolbar's areas and buttons go for a toolbar width: the
// caption area on the left (a third of the width, at least 225 pixels),
// the Search and Dictionary toggles stacked right of it, and the six large
// buttons spread over the rest, centred on a row that grows with the
// spare width between fixed limits.

#include "platform/core/Geometry.h"

#include <array>

inline constexpr int kLargeToolbarButtons = 6;

// The buttons' own sizes (their normal bitmaps).
struct ToolbarButtonSizes {
    CSize search;
    CSize dictionary;
    // Go Back, Article, Zozu Zavadav, Atlas, Time Frame, Plus.
    std::array<CSize, kLargeToolbarButtons> large;
};

struct ToolbarPlacement {
    int captionWidth = 0;
    int buttonsLeft = 0;
    CPoint search;
    CPoint dictionary;
    // Top-left corners, in the order of ToolbarButtonSizes::large.
    std::array<CPoint, kLargeToolbarButtons> large;
};

ToolbarPlacement LayOutToolbar(int width, const ToolbarButtonSizes& sizes);
