#pragma once
// The arithmetic of the media window's layout, without a window: for a
// client size and the toolbar's caption width, where the left column's
// buttons, the print and note buttons and the tabs go, the area the media
// view may take, where the view sits in it and where the caption pane goes
// below it. Divisions truncate toward zero.

#include "platform/core/Geometry.h"

struct MediaWindowLayout {
    int left = 0; // L: half the toolbar's caption width, the left column's width
    CPoint mediaListButton;
    CPoint linkedArticleButton;
    CPoint captionButton;
    CPoint overlaysButton;
    CPoint printButton;
    CPoint noteButton;
    CRect tabs;         // each tab's window rectangle
    CSize area;         // what the media view may take
};

MediaWindowLayout LayOutMediaWindow(int cx, int cy, int toolbarCaptionWidth);

// The view of `size` in the area: at (L + 42, 29), moved right by half the
// room left and down by a third of it (at most 50).
CRect PlaceMediaView(const MediaWindowLayout& layout, CSize size);

// The caption pane below a placed view: 20 below it but not below cy - 55
// nor closer than 8 to it; from the view's left (at least L + 140) to
// cx - 144; 42 high.
CRect PlaceCaptionPane(const MediaWindowLayout& layout, const CRect& view, int cx, int cy);

// The box the title may take above the view: from (L + 38, 2) to
// (area width + L + 38, the smaller of the view's top - 4 and 75).
CRect MediaTitleBox(const MediaWindowLayout& layout, const CRect& view);
