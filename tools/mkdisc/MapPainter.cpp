/*
 * Draws country outlines as indexed-colour maps and writes names on them. A box in degrees, such
 * as WorldView or CountryView gives, becomes a mapping to pixels in MapProjection; PaintMap and
 * PaintOwners send the outlines through it and fill them, one as a picture, the other as a map of
 * which country holds each pixel. MapLabeller then draws on a picture and remembers the room its
 * labels and lines take, so earlier names win over later ones. Sea names are placed by looking at
 * the colours already painted, so the land must be drawn first.
 */
#include "mkdisc/MapPainter.h"

#include "mkdisc/Colours.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mkdisc {
namespace {

constexpr double kPi = 3.14159265358979;

}  // namespace

// Plain minimum and maximum, with no wrapping at the 180th meridian: points at 179 and -179 give a
// box 358 degrees wide.
void GeoBox::Add(const Point& p)
{
    west = std::min(west, p.x);
    east = std::max(east, p.x);
    south = std::min(south, p.y);
    north = std::max(north, p.y);
}

// Only the southern edge ever moves, and only downwards: land reaching to -70 puts it at -72, and
// it stops at -90.
GeoBox WorldView(const Country& country)
{
    GeoBox view = kInhabitedWorld;
    const GeoBox land = BoundsOf(country.coarseOutline.empty() ? country.outline : country.coarseOutline, false);
    if (!land.Empty() && land.south < view.south)
        view.south = std::max(-90.0, land.south - 2);
    // Also catches a country without any outline, whose empty land box was passed over above.
    if (country.latitude < view.south)
        view.south = std::max(-90.0, country.latitude - 2);
    return view;
}

// Tries three views in turn: a square of 4 degrees round the country's coordinates if it has no
// outline, the main part widened to the marked place, and, if that grows past the limit on either
// side, the part nearest to the marked place.
GeoBox CountryView(const Country& country)
{
    constexpr double kWidestDetour = 40;  // degrees a view may grow to reach the capital
    const GeoBox main = BoundsOf(country.outline, true);
    if (main.Empty())
        return {country.longitude - 2, country.latitude - 2, country.longitude + 2, country.latitude + 2};
    const Point capital = MarkedPlace(country);
    GeoBox widened = main;
    widened.Add(capital);
    if (widened.east - widened.west <= kWidestDetour && widened.north - widened.south <= kWidestDetour)
        return widened;
    GeoBox nearest;
    double nearestDistance = 1e9;
    for (const Polygon& polygon : country.outline) {
        const GeoBox box = BoundsOf({polygon}, false);
        if (box.Empty())
            continue;
        // The gap to the box along one axis, zero when the place lies within its range: for a box
        // from 10 to 20, a place at 25 gives 5 and one at 15 gives 0. Degrees are compared as they
        // are, without narrowing longitudes.
        const double dx = std::max({box.west - capital.x, 0.0, capital.x - box.east});
        const double dy = std::max({box.south - capital.y, 0.0, capital.y - box.north});
        // The strict comparison keeps the first of several equally near parts, such as two boxes
        // that both hold the capital. At least one part has points here, since the main box was
        // not empty, so a nearest box is always found.
        if (std::hypot(dx, dy) < nearestDistance) {
            nearestDistance = std::hypot(dx, dy);
            nearest = box;
        }
    }
    nearest.Add(capital);
    return nearest;
}

Point MarkedPlace(const Country& country)
{
    return country.capitalKnown ? country.capitalAt : Point{country.longitude, country.latitude};
}

bool HoldsSouthPole(const GeoBox& box)
{
    return box.south <= -89.5;
}

// Collects the box of everything and the box of the main part in one pass. The main part is the
// polygon with the largest bounding box in square degrees, not the largest true area, so land near
// the poles counts for more than its size.
GeoBox BoundsOf(const std::vector<Polygon>& outline, bool mainPartOnly)
{
    GeoBox all;
    GeoBox biggest;
    // Below any real area, so that even a box of no width is taken as the biggest until a larger
    // one comes.
    double biggestArea = -1;
    for (const Polygon& polygon : outline) {
        GeoBox box;
        for (const auto& ring : polygon)
            for (const Point& p : ring) {
                box.Add(p);
                all.Add(p);
            }
        const double area = box.Empty() ? 0 : (box.east - box.west) * (box.north - box.south);
        if (area > biggestArea) {
            biggestArea = area;
            biggest = box;
        }
    }
    return mainPartOnly ? biggest : all;
}

// The margin is a share of the span added on each side: 0.05 turns 20 degrees into 22. An empty
// box falls back to the inhabited world. The constructor settles on one of two mappings, a view
// from above the South Pole or a flat grid of longitudes and latitudes.
MapProjection::MapProjection(GeoBox box, int width, int height, double margin)
    : m_width(width), m_height(height)
{
    if (box.Empty())
        box = kInhabitedWorld;
    // The northern limit keeps a world view that merely reaches down to the pole on the flat grid.
    if (HoldsSouthPole(box) && box.north <= -45) {
        m_polar = true;
        // The pole sits in the middle and the reach is the radius of the picture: a northern edge
        // at -60 without margin gives 30 degrees, so 600 pixels hold 10 per degree. ToPixel uses
        // no other scale or origin in this mode.
        const double reach = std::max((90 + box.north) * (1 + margin), 0.5);  // degrees from the pole
        m_scaleY = std::min(width, height) / (2 * reach);
        return;
    }
    // The least span keeps a box that is a single point from dividing by zero below.
    double spanX = std::max(box.east - box.west, 0.5);
    double spanY = std::max(box.north - box.south, 0.5);
    const double midX = (box.east + box.west) / 2;
    const double midY = (box.north + box.south) / 2;
    spanX *= 1 + 2 * margin;
    spanY *= 1 + 2 * margin;
    // Longitudes shrink with the cosine of the latitude.
    const double squeeze = std::max(0.2, std::cos(midY * kPi / 180));
    // The smaller scale wins, so the whole box fits and the other direction shows more than was
    // asked for. At latitude 60 the squeeze is 0.5: a box of 20 by 10 degrees in 400 by 400 pixels
    // gets 20 pixels per degree of longitude and 40 per degree of latitude.
    const double scale = std::min(width / (spanX * squeeze), height / spanY);
    m_scaleX = scale * squeeze;
    m_scaleY = scale;
    m_west = midX - width / (2 * m_scaleX);
    m_north = midY + height / (2 * m_scaleY);
    // The rows run from pole to pole at most: a picture that would show
    // more is stretched a little from north to south, one that would reach
    // past a pole moves to end at it.
    const double shown = height / m_scaleY;
    // At 2 pixels per degree a height of 400 would show 200 degrees, so the rows go to 400 / 180,
    // about 2.22, while the columns keep their scale.
    if (shown > 180) {
        m_scaleY = height / 180.0;
        m_north = 90;
    } else {
        // Since at most 180 degrees are shown here, the lower bound cannot pass the upper one, as
        // std::clamp requires. With 20 degrees shown, a top edge at -75 moves to -70 and the
        // bottom row ends at -90.
        m_north = std::clamp(m_north, -90 + shown, 90.0);
    }
}

// The result may lie outside the picture; callers cut or test it. In the polar view longitude 0
// points up and 90 to the right, and the distance from the middle grows evenly with the degrees
// from the pole.
Point MapProjection::ToPixel(const Point& lonLat) const
{
    if (m_polar) {
        const double radius = (90 + lonLat.y) * m_scaleY;
        const double angle = lonLat.x * kPi / 180;
        return {m_width / 2.0 + radius * std::sin(angle), m_height / 2.0 - radius * std::cos(angle)};
    }
    return {(lonLat.x - m_west) * m_scaleX, (m_north - lonLat.y) * m_scaleY};
}

namespace {

// The outline's rings in pixels, and the box they cover cut to the picture.
std::vector<std::vector<Point>> ProjectRings(const std::vector<Polygon>& outline, const MapProjection& projection,
                                             PixelBox& box)
{
    const int w = projection.Width();
    const int h = projection.Height();
    // Starts inside out, so an outline without points never counts as in view.
    box = {w, h, 0, 0};
    std::vector<std::vector<Point>> rings;
    for (const Polygon& polygon : outline) {
        for (const auto& ring : polygon) {
            std::vector<Point> pixels;
            pixels.reserve(ring.size());
            for (const Point& p : ring) {
                const Point q = projection.ToPixel(p);
                pixels.push_back(q);
                box.left = std::min(box.left, static_cast<int>(q.x));
                box.top = std::min(box.top, static_cast<int>(q.y));
                box.right = std::max(box.right, static_cast<int>(q.x) + 1);
                box.bottom = std::max(box.bottom, static_cast<int>(q.y) + 1);
            }
            rings.push_back(std::move(pixels));
        }
    }
    // An outline wholly off the picture ends with an empty box: in a picture 100 wide, one from
    // 120 to 150 has left and right both at 100, which InView rejects.
    box = {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, w), std::min(box.bottom, h)};
    return rings;
}

bool InView(const PixelBox& box)
{
    return box.right > box.left && box.bottom > box.top;
}

// Whether an outline's edge is no coast but a cut the data makes: along
// the 180th meridian, where it splits land that lies on both sides, or
// along the South Pole's parallel.
bool CutEdge(const Point& a, const Point& b)
{
    constexpr double kEdge = 179.99;
    // Both ends must lie on the cut, so an edge that only touches the meridian with one end is
    // still stroked.
    return (std::fabs(a.x) >= kEdge && std::fabs(b.x) >= kEdge) || (a.y <= -89.99 && b.y <= -89.99);
}

// Strokes the coasts and borders of the projected rings, leaving out the cuts.
void StrokeOutline(IndexedImage& image, const std::vector<Polygon>& outline,
                   const std::vector<std::vector<Point>>& rings)
{
    // Counts through the rings in the order ProjectRings stored them, so the rings must come from
    // this same outline. The cut is tested in degrees, the line drawn in pixels.
    std::size_t next = 0;
    for (const Polygon& polygon : outline)
        for (const auto& ring : polygon) {
            const std::vector<Point>& pixels = rings[next++];
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const std::size_t j = (i + 1) % ring.size();
                if (!CutEdge(ring[i], ring[j]))
                    image.Line(static_cast<int>(std::lround(pixels[i].x)), static_cast<int>(std::lround(pixels[i].y)),
                               static_cast<int>(std::lround(pixels[j].x)), static_cast<int>(std::lround(pixels[j].y)),
                               colour::kDeepGreen);
            }
        }
}

}  // namespace

IndexedImage PaintMap(const std::vector<Country>& countries, const MapProjection& projection,
                      const MapStyle& style, std::map<std::string, PixelBox>* boxes)
{
    IndexedImage image(projection.Width(), projection.Height(), ProjectColours(), colour::kSeaLast);
    image.VerticalRamp(colour::kSeaLast - 4, colour::kSeaLast);
    for (const Country& country : countries) {
        // The first letter of the code picks one of six land shades, so a country keeps its shade
        // on every map: 'F' is 70, and 70 % 6 is 4.
        std::uint8_t fill = static_cast<std::uint8_t>(colour::kLandFirst + 14 + country.code[0] % 6);
        if (country.code == style.highlight)
            fill = kHighlightFill;
        else if (style.neighbours.count(country.code) != 0)
            fill = kNeighbourFill;
        const auto& outline = style.coarse ? country.coarseOutline : country.outline;
        PixelBox box;
        const auto rings = ProjectRings(outline, projection, box);
        // A country out of view also gets no entry in the boxes, so callers must expect codes to
        // be absent.
        if (!InView(box))
            continue;
        image.FillPolygon(rings, fill);
        StrokeOutline(image, outline, rings);
        if (boxes != nullptr)
            (*boxes)[country.code] = box;
    }
    // Drawn last so that land running off the picture does not cover the frame.
    image.FrameRect(0, 0, projection.Width(), projection.Height(), colour::kSlate);
    return image;
}

// Each pixel holds the position of its country in the list plus one, and 0 for water and for
// countries not listed: with FR and DE listed, German land is 2. The number is one byte, so the
// list can hold at most 255 codes. Use the same projection and coarse setting as for the picture,
// or the pixels will not match.
IndexedImage PaintOwners(const std::vector<Country>& countries, const MapProjection& projection,
                         const MapStyle& style, const std::vector<std::string>& codes)
{
    IndexedImage owners(projection.Width(), projection.Height(), std::vector<Rgb>(codes.size() + 1), 0);
    for (const Country& country : countries) {
        const auto listed = std::find(codes.begin(), codes.end(), country.code);
        PixelBox box;
        const auto rings = ProjectRings(style.coarse ? country.coarseOutline : country.outline, projection, box);
        // Unlisted countries are filled too, with 0, so that where outlines overlap the later
        // country wins as it does in PaintMap.
        if (InView(box))
            owners.FillPolygon(rings, listed == codes.end() ? 0 : static_cast<std::uint8_t>(listed - codes.begin() + 1));
    }
    return owners;
}

// Counts the highlight colour over the whole picture, so it must be asked before DrawMarkedDot,
// which paints with that colour as well.
bool TooSmallToDraw(const IndexedImage& map, int fewest)
{
    return std::count(map.Pixels().begin(), map.Pixels().end(), kHighlightFill) < fewest;
}

void DrawMarkedDot(IndexedImage& image, int x, int y, int radius)
{
    image.FillCircle(x, y, radius, colour::kDeepGreen);
    image.FillCircle(x, y, radius - 2, kHighlightFill);
}

// Fills each line with as many words as fit. A single word wider than the width gets a line to
// itself uncut, repeated spaces vanish, and a text without words gives no lines.
std::vector<std::string> WrapWords(const std::string& text, int width, int scale)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        end = end == std::string::npos ? text.size() : end;
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        if (!lines.empty() && IndexedImage::TextWidth((lines.back() + " " + word).c_str(), scale) <= width)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

namespace {

constexpr int kHalo = 1;
// The least space round a label's halo: from another label above or
// below it, a few rows more than the lines of one name stand apart, and
// from a leader line.
constexpr int kGapAround = 3;
constexpr int kGlyphHeight = 7;

// Label points of the oceans and seas: a name goes at the first of its
// points that lies in view over open water.
const struct {
    const char* name;
    std::vector<Point> points;  // longitude, latitude
} kSeas[] = {
    {"Atlantic Ocean", {{-35, 15}, {-40, 35}, {-20, -20}, {-45, 45}, {-40, 55}, {-25, 0}, {-15, 45}, {-30, -40}}},
    {"Pacific Ocean", {{-150, 0}, {-140, 30}, {165, 25}, {-120, -30}, {-100, 5}, {160, -30}, {-170, -35}, {150, 5}}},
    {"Indian Ocean", {{75, -20}, {65, -5}, {90, -30}, {55, -25}, {100, -15}}},
    {"Arctic Ocean", {{0, 82}, {-150, 80}, {100, 80}}},
    {"Southern Ocean", {{0, -62}, {120, -62}, {-120, -65}}},
    {"Mediterranean Sea", {{18, 34}, {5, 39}, {28, 34}}},
    {"Caribbean Sea", {{-76, 15}, {-70, 14}}},
    {"Gulf of Mexico", {{-90, 25}}},
    {"North Sea", {{3, 56}}},
    {"Baltic Sea", {{19, 57}}},
    {"Black Sea", {{34, 43}}},
    {"Red Sea", {{38, 20}}},
    {"Arabian Sea", {{64, 15}}},
    {"Bay of Bengal", {{88, 15}}},
    {"South China Sea", {{114, 14}}},
    {"Hudson Bay", {{-85, 60}}},
    {"Sea of Japan", {{134, 40}}},
    {"Tasman Sea", {{160, -38}}},
    {"Coral Sea", {{155, -18}}},
};

// Takes the left edge of the text and its middle row, and returns the box with the halo, right and
// bottom edges exclusive. At scale 1 with the middle at 50 the letters start at row 47 and the box
// runs from 46 up to, but not including, 55.
PixelBox LabelBox(const std::string& text, int x, int y, int scale)
{
    const int top = y - kGlyphHeight * scale / 2;
    return {x - kHalo, top - kHalo, x + IndexedImage::TextWidth(text.c_str(), scale) + kHalo,
            top + kGlyphHeight * scale + kHalo};
}

// The least space between two labels' halos side by side: enough that the
// names stand twice the font's word space apart, clearly further than the
// words of one name.
int LabelGapBeside(int scale)
{
    return 2 * IndexedImage::TextWidth(" ", scale) - 2 * kHalo;
}

// Edges are half-open, so boxes that only touch do not overlap.
bool Overlap(const PixelBox& a, const PixelBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Clear(const PixelBox& box, const std::vector<PixelBox>& taken)
{
    return std::none_of(taken.begin(), taken.end(), [&](const PixelBox& t) { return Overlap(t, box); });
}

}  // namespace

// The new box is tested without any gap of its own: the room kept for earlier labels was already
// widened when it was stored.
bool MapLabeller::Fits(const PixelBox& box) const
{
    return InPicture(box) && Clear(box, m_labelRoom) && Clear(box, m_lineRoom) && Clear(box, m_marks);
}

bool MapLabeller::InPicture(const PixelBox& box) const
{
    // Leaves the outermost pixel on each side free, where PaintMap draws its frame.
    return box.left >= 1 && box.top >= 1 && box.right <= m_image.Width() - 1 && box.bottom <= m_image.Height() - 1;
}

bool MapLabeller::Free(int x, int y) const
{
    const PixelBox pixel{x, y, x + 1, y + 1};
    return InPicture(pixel) && Clear(pixel, m_lineRoom) && Clear(pixel, m_marks);
}

// One pixel outside the sea colours is enough to refuse, be it land, a coast line or an earlier
// label's ink. The box must lie inside the picture.
bool MapLabeller::OverSea(const PixelBox& box) const
{
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const std::uint8_t c = m_image.At(x, y);
            if (c < colour::kSeaFirst || c > colour::kSeaLast)
                return false;
        }
    return true;
}

// On false nothing has been drawn or reserved, so the caller is free to try another spot.
bool MapLabeller::Place(const std::string& text, int x, int y, std::uint8_t ink, int scale)
{
    const PixelBox box = LabelBox(text, x, y, scale);
    if (text.empty() || !Fits(box))
        return false;
    Draw(text, x, box, ink, scale);
    KeepGap(box, scale);
    return true;
}

void MapLabeller::Draw(const std::string& text, int x, const PixelBox& box, std::uint8_t ink, int scale)
{
    const int top = box.top + kHalo;
    // The text is written eight times in the page colour, one pixel off in every direction, and
    // then once in ink on top; the other order would eat into the letters.
    for (int dy = -kHalo; dy <= kHalo; ++dy)
        for (int dx = -kHalo; dx <= kHalo; ++dx)
            if (dx != 0 || dy != 0)
                m_image.Text(x + dx, top + dy, text.c_str(), colour::kPage, scale);
    m_image.Text(x, top, text.c_str(), ink, scale);
}

void MapLabeller::KeepGap(const PixelBox& box, int scale)
{
    // Later labels keep a gap from this one, so that two names side by side
    // do not read as one ("Argentina Uruguay"); leader lines may pass closer.
    const int beside = LabelGapBeside(scale);
    m_labelRoom.push_back({box.left - beside, box.top - kGapAround, box.right + beside, box.bottom + kGapAround});
    m_lineRoom.push_back({box.left - kGapAround, box.top - kGapAround, box.right + kGapAround, box.bottom + kGapAround});
}

bool MapLabeller::PlaceCentred(const std::string& text, int x, int y, std::uint8_t ink, int scale)
{
    return Place(text, x - IndexedImage::TextWidth(text.c_str(), scale) / 2, y, ink, scale);
}

// Places all lines or none: every box is tested before the first is drawn. The lines are not
// tested against each other, and their room is kept only at the end, because the gap between
// labels would make the second line fail.
bool MapLabeller::PlaceCentredLines(const std::vector<std::string>& lines, int x, int y, std::uint8_t ink, int scale)
{
    if (lines.empty())
        return false;
    const int lineHeight = (kGlyphHeight + 2) * scale;
    // At scale 1 the lines are 9 rows apart, so two lines have their middles at y - 4 and y + 5,
    // and their halos just touch.
    const int firstMiddle = y - lineHeight * (static_cast<int>(lines.size()) - 1) / 2;
    std::vector<PixelBox> boxes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int width = IndexedImage::TextWidth(lines[i].c_str(), scale);
        boxes.push_back(LabelBox(lines[i], x - width / 2, firstMiddle + static_cast<int>(i) * lineHeight, scale));
        if (lines[i].empty() || !Fits(boxes.back()))
            return false;
    }
    // The lines of one label stand closer than two labels may.
    for (std::size_t i = 0; i < lines.size(); ++i)
        Draw(lines[i], boxes[i].left + kHalo, boxes[i], ink, scale);
    for (const PixelBox& box : boxes)
        KeepGap(box, scale);
    return true;
}

// Tries the eight directions at each distance, nearest distance first, and takes the first spot
// where the label fits and the line to it is clear. Returns false with nothing drawn if there is
// none.
bool MapLabeller::PlaceWithLeader(const std::string& text, int anchorX, int anchorY, std::uint8_t ink)
{
    const int width = IndexedImage::TextWidth(text.c_str());
    const struct {
        int dx, dy;
    } directions[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
    // A mark over the anchor itself, such as a capital's dot on the land
    // the line leads to, does not stop the line leaving it.
    std::vector<PixelBox> others = m_lineRoom;
    std::copy_if(m_marks.begin(), m_marks.end(), std::back_inserter(others), [&](const PixelBox& t) {
        return !(anchorX >= t.left && anchorX < t.right && anchorY >= t.top && anchorY < t.bottom);
    });
    const auto crossesLabel = [&others](int x0, int y0, int x1, int y1) {
        // Walks the longer axis pixel by pixel; the least divisor of 1 covers a line whose two
        // ends are the same point.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const int x = x0 + (x1 - x0) * i / std::max(steps, 1);
            const int y = y0 + (y1 - y0) * i / std::max(steps, 1);
            if (std::any_of(others.begin(), others.end(), [&](const PixelBox& t) {
                    return x >= t.left && x < t.right && y >= t.top && y < t.bottom;
                }))
                return true;
        }
        return false;
    };
    for (int distance : {12, 20, 30, 44, 60, 80, 100})
        for (const auto& d : directions) {
            // Makes the distance count from the near edge of the text: at width 40 and distance 12
            // it starts 12 pixels right of the anchor, ends 12 pixels left of it, or is centred
            // when the direction is straight up or down.
            const int left = anchorX + d.dx * (distance + width / 2) - width / 2;
            const int middle = anchorY + d.dy * distance;
            const PixelBox box = LabelBox(text, left, middle, 1);
            if (!Fits(box))
                continue;
            // The line ends at the pixel of the label's box closest to the anchor.
            const int endX = std::clamp(anchorX, box.left, box.right - 1);
            const int endY = std::clamp(anchorY, box.top, box.bottom - 1);
            if (crossesLabel(anchorX, anchorY, endX, endY))
                continue;
            // The line and its dot come before the label, so that the label's halo lies over the
            // line's end.
            m_image.Line(anchorX, anchorY, endX, endY, ink);
            m_image.FillCircle(anchorX, anchorY, 1, ink);
            Place(text, left, middle, ink);
            // Later labels keep off the line.
            const int steps = std::max(std::abs(endX - anchorX), std::abs(endY - anchorY));
            // Every second pixel is enough, since the squares are five pixels wide and overlap.
            for (int i = 0; i <= steps; i += 2) {
                const int x = anchorX + (endX - anchorX) * i / std::max(steps, 1);
                const int y = anchorY + (endY - anchorY) * i / std::max(steps, 1);
                m_lineRoom.push_back({x - 2, y - 2, x + 3, y + 3});
            }
            return true;
        }
    return false;
}

void MapLabeller::NameSeas(const MapProjection& projection)
{
    // Table order is priority, for the seas as for the points of each: an earlier name takes room
    // that a later one may then lack. A sea with no fitting point in view is left unnamed.
    for (const auto& sea : kSeas)
        for (const Point& point : sea.points) {
            const Point p = projection.ToPixel(point);
            const int x = static_cast<int>(p.x) - IndexedImage::TextWidth(sea.name) / 2;
            const int y = static_cast<int>(p.y);
            // Fits first: the sea test reads only pixels inside the picture.
            const PixelBox box = LabelBox(sea.name, x, y, 1);
            if (Fits(box) && OverSea(box) && Place(sea.name, x, y, colour::kNavy))
                break;
        }
}

}  // namespace mkdisc
