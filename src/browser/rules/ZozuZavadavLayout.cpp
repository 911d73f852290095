/*
 * Turns a client size into pixel positions by scaling fixed tables. Fractions of the width and
 * height give the thumbnail corners and the starts of the background lines, while the panel's
 * controls use fixed pixel offsets. PanelOrigin supplies the corner that PlaceOf and AtPanel add
 * to those offsets, so it has to be computed first for the same size. No state is kept between
 * calls.
 */
#include "browser/rules/ZozuZavadavLayout.h"

#include <cfloat>

namespace zozu {

namespace {

struct Fraction {
    double x;
    double y;
};

// The order of a table's entries is the order in which ThumbnailPlaces returns the places, and the
// table's length is their number.
constexpr Fraction kSixPlaces[] = {{0.015, 0.02}, {0.725, 0.031}, {0.76, 0.6},
                                   {0.52, 0.66},  {0.28, 0.69},   {0.02, 0.65}};
constexpr Fraction kTwelvePlaces[] = {{0.02, 0.1},  {0.22, 0.066}, {0.41, 0.05}, {0.6, 0.03},
                                      {0.8, 0.11},  {0.75, 0.45},  {0.81, 0.7},  {0.6, 0.73},
                                      {0.39, 0.69}, {0.2, 0.71},   {0.01, 0.74}, {0.035, 0.4}};
constexpr Fraction kTwentyPlaces[] = {{0.005, 0.049}, {0.167, 0.01},  {0.267, 0.212}, {0.4, 0.01},    {0.55, 0.04},
                                      {0.6, 0.23},    {0.7, 0.05},    {0.84, 0.13},   {0.82, 0.33},   {0.84, 0.57},
                                      {0.6, 0.6},     {0.85, 0.825},  {0.685, 0.793}, {0.42, 0.835},  {0.385, 0.615},
                                      {0.24, 0.785},  {0.062, 0.827}, {0.01, 0.609},  {0.189, 0.512}, {0.075, 0.25}};

// The direction decides which window edge a line runs to, and for the diagonal ones which edge is
// tried first.
enum class Towards { W, NW, N, NE, E, SE, S, SW };

// The start is a fraction of the window, but the slope is pixels down per pixel right and is not
// scaled, so a line keeps its angle at every size. As y grows downward, NW and SE rows have
// positive slopes, NE and SW rows negative ones.
struct LineRow {
    double x;
    double y;
    double slope;
    Towards towards;
};

// A marker that is never used in arithmetic: N and S rows set their end directly, as do the W and
// E rows, whose slope of 0 could not be divided by.
constexpr double kVertical = DBL_MAX;
constexpr LineRow kLines[] = {
    {0.2, 0.435, 0, Towards::W},
    {0.2063, 0.3283, 0.2667, Towards::NW},
    {0.3438, 0.315, 0.5798, Towards::NW},
    {0.3438, 0.2233, 0.9895, Towards::NW},
    {0.4263, 0.2633, 1.7353, Towards::NW},
    {0.47, 0.2883, 3.8, Towards::NW},
    {0.5, 0.2517, kVertical, Towards::N},
    {0.5425, 0.225, -3.6538, Towards::NE},
    {0.5563, 0.3033, -1.7108, Towards::NE},
    {0.6138, 0.2833, -1.0, Towards::NE},
    {0.7, 0.2833, -0.583, Towards::NE},
    {0.7738, 0.3383, -0.2597, Towards::NE},
    {0.8, 0.435, 0, Towards::E},
    {0.8063, 0.5433, 0.271, Towards::SE},
    {0.75, 0.62, 0.4769, Towards::SE},
    {0.6475, 0.6333, 1.0, Towards::SE},
    {0.6125, 0.6867, 1.71, Towards::SE},
    {0.5438, 0.655, 3.8, Towards::SE},
    {0.5, 0.6667, kVertical, Towards::S},
    {0.4613, 0.6317, -3.659, Towards::SW},
    {0.4, 0.655, -1.71, Towards::SW},
    {0.3162, 0.6783, -1.0, Towards::SW},
    {0.26, 0.62, -0.5769, Towards::SW},
    {0.2138, 0.5367, -0.269, Towards::SW},
};

// A control's creation rectangle and the corner a resize moves it to,
// relative to the panel's corner; a list's top is given by `hangs` (its
// height of nine lines above its bottom edge).
struct ControlRow {
    PanelControl control;
    CRect created;
    CPoint moved;
    bool hangs;
};

constexpr int kListLines = 9;

// The two hanging lists have equal top and bottom here, because PlaceOf derives their height from
// the text height.
constexpr ControlRow kControls[] = {
    {PanelControl::RandomButton, {153, 53, 153, 53}, {153, 53}, false},
    {PanelControl::ClearButton, {152, 19, 152, 19}, {152, 19}, false},
    {PanelControl::CategoryButton, {122, 62, 122, 62}, {122, 62}, false},
    {PanelControl::ContentButton, {322, 62, 322, 62}, {322, 62}, false},
    {PanelControl::FindButton, {68, 100, 68, 100}, {68, 100}, false},
    {PanelControl::FindList, {67, 120, 299, 220}, {67, 119}, false},
    {PanelControl::EditLine, {67, 100, 299, 120}, {67, 100}, false},
    {PanelControl::Backdrop, {67, 219, 299, 245}, {67, 218}, false},
    {PanelControl::CloseFindButton, {69, 223, 69, 223}, {69, 221}, false},
    {PanelControl::ContentList, {232, 78, 339, 78}, {232, 78}, true},
    {PanelControl::ContentCaption, {232, 61, 322, 78}, {232, 61}, false},
    {PanelControl::CategoryList, {32, 78, 139, 78}, {32, 78}, true},
    {PanelControl::CategoryCaption, {32, 61, 122, 78}, {32, 61}, false},
};

// The casts drop the fraction: {0.062, 0.827} at 1024 x 768 is 63.488 and 635.136, giving the
// point (63, 635).
template <std::size_t N>
std::vector<CPoint> Places(const Fraction (&table)[N], int width, int height)
{
    std::vector<CPoint> places;
    for (const Fraction& f : table)
        places.emplace_back(static_cast<int>(f.x * width), static_cast<int>(f.y * height));
    return places;
}

} // namespace

std::vector<CPoint> ThumbnailPlaces(int width, int height)
{
    // Both dimensions have to reach a step, so 1024 x 500 gets twelve places and 1024 x 390 only
    // six. Exactly 640 x 400 gets twelve and exactly 800 x 600 gets twenty.
    if (width < 640 || height < 400)
        return Places(kSixPlaces, width, height);
    if (width < 800 || height < 600)
        return Places(kTwelvePlaces, width, height);
    return Places(kTwentyPlaces, width, height);
}

// An 800 x 600 window gives (201, 205). A window smaller than the panel gives a negative origin,
// so the panel overhangs evenly on both sides.
CPoint PanelOrigin(int width, int height) { return {(width - kPanelWidth) / 2, (height - kPanelHeight) / 2}; }

CRect AtPanel(CPoint origin, int left, int top, int right, int bottom)
{
    return {origin.x + left, origin.y + top, origin.x + right, origin.y + bottom};
}

PanelPlace PlaceOf(PanelControl control, CPoint origin, int textHeight)
{
    for (const ControlRow& row : kControls) {
        if (row.control != control)
            continue;
        // With a text height of 16 the rise is 144, so the content list reaches from 66 pixels
        // above the panel's corner down to 78 below it. The same rise is applied to the resize
        // corner, which keeps the two in step.
        const int rise = row.hangs ? kListLines * textHeight : 0;
        return {AtPanel(origin, row.created.left, row.created.top - rise, row.created.right, row.created.bottom),
                origin + CPoint(row.moved.x, row.moved.y - rise)};
    }
    // Only a control without a row in the table gets here; it receives an empty rectangle at the
    // panel's corner.
    return {CRect(origin, origin), origin};
}

std::vector<BackgroundLine> BackgroundLines(int width, int height)
{
    std::vector<BackgroundLine> lines;
    for (const LineRow& row : kLines) {
        const double x = row.x * width;
        const double y = row.y * height;
        // These two solve the line's equation for x or y. They are called only for diagonal rows,
        // so the slope is neither zero nor kVertical.
        const auto xAt = [&](double atY) { return (atY - y) / row.slope + x; };
        const auto yAt = [&](double atX) { return (atX - x) * row.slope + y; };
        const auto inside = [&](double value) { return value >= 0 && value <= width; };
        double endX = x, endY = y;
        switch (row.towards) {
        case Towards::W: endX = 0; break;
        case Towards::E: endX = width; break;
        case Towards::N: endY = 0; break;
        case Towards::S: endY = height; break;
        case Towards::NW:
        case Towards::NE: {
            // The top edge is tried first; a crossing outside the width means the line meets a
            // side edge sooner. At 800 x 600 the first NW row starts at (165.04, 196.98) and would
            // cross the top near x = -573, so it ends at x = 0, y = 152.
            const double top = xAt(0);
            if (inside(top)) {
                endX = top;
                endY = 0;
            } else {
                endX = row.towards == Towards::NW ? 0 : width;
                endY = yAt(endX);
            }
            break;
        }
        case Towards::SE:
        case Towards::SW: {
            // The same test against the bottom edge, with the side edge as the alternative.
            const double bottom = xAt(height);
            if (inside(bottom)) {
                endX = bottom;
                endY = height;
            } else {
                endX = row.towards == Towards::SW ? 0 : width;
                endY = yAt(endX);
            }
            break;
        }
        }
        // Rounding down to pixels waits until here so that the end is computed from the exact
        // start.
        lines.push_back(
            {CPoint(static_cast<int>(x), static_cast<int>(y)), CPoint(static_cast<int>(endX), static_cast<int>(endY))});
    }
    return lines;
}

} // namespace zozu
