/*
 * Computes the window's rectangles from plain numbers. The first function derives the column width
 * and media area that the other three take. The caption and title boxes also need the placed view,
 * so the view comes before them.
 */
#include "media/MediaLayout.h"

#include <algorithm>

MediaWindowLayout LayOutMediaWindow(int cx, int cy, int toolbarCaptionWidth)
{
    MediaWindowLayout layout;
    const int left = toolbarCaptionWidth / 2;
    const int step = cy / 9;
    const int x = left - 110;
    layout.left = left;
    layout.mediaListButton = CPoint(x, step / 2);
    layout.linkedArticleButton = CPoint(x, 3 * step / 2);
    layout.captionButton = CPoint(x, 5 * step / 2);
    layout.overlaysButton = CPoint(x, 7 * step / 2);
    layout.printButton = CPoint(cx - 132, cy - 45);
    layout.noteButton = CPoint(cx - 72, cy - 45);
    layout.tabs = CRect(CPoint(18, cy / 2), CSize(left + 67, (cy - 8) - cy / 2));
    layout.area = CSize(cx - left - 58, cy - 103);
    return layout;
}

CRect PlaceMediaView(const MediaWindowLayout& layout, CSize size)
{
    // With L 150 and an area of 592 by 437, a 400 by 300 view lands at (288, 74). A view wider
    // than the area gets a negative shift and moves left.
    const int right = (layout.area.cx - size.cx) / 2;
    const int down = std::clamp((layout.area.cy - size.cy) / 3, 0, 50);
    return CRect(CPoint(layout.left + 42 + right, 29 + down), size);
}

CRect PlaceCaptionPane(const MediaWindowLayout& layout, const CRect& view, int cx, int cy)
{
    // The gap of 8 wins over the limit of cy - 55 when both cannot hold.
    const int top = std::max(std::min(view.bottom + 20, cy - 55), view.bottom + 8);
    const int left = std::max<int>(view.left, layout.left + 140);
    return CRect(left, top, cx - 144, top + 42);
}

CRect MediaTitleBox(const MediaWindowLayout& layout, const CRect& view)
{
    return CRect(layout.left + 38, 2, layout.area.cx + layout.left + 38, std::min<int>(view.top - 4, 75));
}
