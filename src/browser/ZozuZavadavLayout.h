#pragma once
// Where the browser puts things for a client size: the thumbnail places (6,
// 12 or 20 top-left corners at fixed fractions of the size), the origin of
// the 397 x 190 panel in the middle (and rectangles relative to it), and the 24 white background lines that
// radiate from around the panel to the window's edges. Pure arithmetic;
// every value is computed afresh from the size.

#include "platform/core/Geometry.h"

#include <vector>

namespace zozu {

inline constexpr int kPanelWidth = 397;
inline constexpr int kPanelHeight = 190;

std::vector<CPoint> ThumbnailPlaces(int width, int height);
CPoint PanelOrigin(int width, int height);
// A rectangle given relative to the panel's corner `origin`.
CRect AtPanel(CPoint origin, int left, int top, int right, int bottom);

struct BackgroundLine {
    CPoint from;
    CPoint to;
};
std::vector<BackgroundLine> BackgroundLines(int width, int height);

} // namespace zozu
