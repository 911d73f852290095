#pragma once
// Fitting the toolbar caption into the lens-shaped writing area of the
// caption picture. The area is described by 26 rectangles, one per cap
// height from 26 pixels (row 0) down to 1 (row 25): the smaller the
// letters, the wider the lens at their height. A caption takes the largest
// font, from 40 pixels down to 1, whose cap height has a row and whose text
// is narrower than that row; the row's bottom is the caption's baseline.

#include "platform/core/Geometry.h"

#include <functional>
#include <optional>

inline constexpr int kCaptionFitRows = 26;
inline constexpr int kLargestCaptionHeight = 40;

// The rectangle of a row (0 to 25) in the caption picture's coordinates.
CRect CaptionFitRow(int row);
// The row for a cap height; none outside 1 to 26, so a font whose metrics
// give no cap height never reaches outside the table.
std::optional<CRect> CaptionFitRowForCapHeight(int capHeight);

struct CaptionFontMeasure {
    int capHeight = 0; // text height less internal leading and descent
    int textWidth = 0; // the caption's width in that font
};

struct CaptionFit {
    int height = 0;   // the character height chosen, in pixels (used negated)
    int baseline = 0; // y of the baseline inside the caption picture
};

// Tries the heights 40, 39, ... 1 with `measure` (none: that font could not
// be made) and answers the first that fits; none when no height does.
std::optional<CaptionFit> FitCaption(const std::function<std::optional<CaptionFontMeasure>(int height)>& measure);
