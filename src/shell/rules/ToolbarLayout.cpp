/*
 * Computes every toolbar position from the width and the button sizes alone, working from left to
 * right: caption, toggles, then the large buttons in what is left.
 */
#include "shell/rules/ToolbarLayout.h"

#include "shell/rules/FrameLayout.h"

#include <algorithm>

namespace {

constexpr int kDictionaryTop = 31;
constexpr int kSearchTop = -1;
constexpr int kRowCentre = 30;
// The large buttons' offset and step are fitted to a spare width of 402
// pixels and kept between these limits.
constexpr int kSpareReference = 402;
constexpr int kOffsetMin = 26;
constexpr int kOffsetMax = 42;
constexpr int kStepMin = 40;
constexpr int kStepMax = 63;

} // namespace

ToolbarPlacement LayOutToolbar(int width, const ToolbarButtonSizes& sizes)
{
    ToolbarPlacement placement;
    placement.captionWidth = ToolbarCaptionWidth(width);
    placement.buttonsLeft = placement.captionWidth + sizes.search.cx + 1;
    placement.search = CPoint(placement.captionWidth + 1, kSearchTop);
    placement.dictionary = CPoint(placement.captionWidth + 1, kDictionaryTop);

    const int spare = width - placement.buttonsLeft;
    // The product is taken before the division to keep precision in whole numbers. A spare width
    // of 300 gives offset 31 and step 47, so the centres lie 31, 78 and so on up to 266 past
    // buttonsLeft; a spare width of 200 gives 20 and 31, which are raised to 26 and 40.
    const int offset = std::clamp(spare * kOffsetMax / kSpareReference, kOffsetMin, kOffsetMax);
    const int step = std::clamp(spare * kStepMax / kSpareReference, kStepMin, kStepMax);
    for (int k = 0; k < kLargeToolbarButtons; ++k) {
        const CSize size = sizes.large[static_cast<std::size_t>(k)];
        const int centre = placement.buttonsLeft + offset + k * step;
        placement.large[static_cast<std::size_t>(k)] = CPoint(centre - size.cx / 2, kRowCentre - size.cy / 2);
    }
    return placement;
}
