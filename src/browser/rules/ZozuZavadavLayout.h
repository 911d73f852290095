#pragma once
// Where the browser puts things for a client size: the thumbnail places (6,
// 12 or 20 top-left corners at fixed fractions of the size), the origin of
// the 397 x 190 panel in the middle (and rectangles relative to it), where
// each of the panel's controls goes, and the 24 white background lines that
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

// The panel's controls.
enum class PanelControl {
    RandomButton,
    ClearButton,
    CategoryButton,
    ContentButton,
    FindButton,
    FindList,
    EditLine,
    Backdrop,
    CloseFindButton,
    ContentList,
    ContentCaption,
    CategoryList,
    CategoryCaption,
};

// Where a control of the panel at `origin` goes: its rectangle at creation
// (a button's is empty at its corner, the button taking its bitmap's size)
// and the corner a resize moves it to. The two lists hang upward from their
// captions' bottom edge, nine lines of `textHeight` high. The find list,
// its backdrop and its close button move to corners a pixel or two above
// the ones they are created at.
struct PanelPlace {
    CRect created;
    CPoint moved;
};
PanelPlace PlaceOf(PanelControl control, CPoint origin, int textHeight);

struct BackgroundLine {
    CPoint from;
    CPoint to;
};
std::vector<BackgroundLine> BackgroundLines(int width, int height);

} // namespace zozu
