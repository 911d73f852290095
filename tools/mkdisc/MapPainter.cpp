#include "mkdisc/MapPainter.h"

#include "mkdisc/Colours.h"

#include <algorithm>
#include <cmath>

namespace mkdisc {

void GeoBox::Add(const Point& p)
{
    west = std::min(west, p.x);
    east = std::max(east, p.x);
    south = std::min(south, p.y);
    north = std::max(north, p.y);
}

GeoBox WorldView(const Country& country)
{
    GeoBox view = kInhabitedWorld;
    const GeoBox land = BoundsOf(country.coarseOutline.empty() ? country.outline : country.coarseOutline, false);
    if (!land.Empty() && land.south < view.south)
        view.south = std::max(-90.0, land.south - 2);
    if (country.latitude < view.south)
        view.south = std::max(-90.0, country.latitude - 2);
    return view;
}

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
        const double dx = std::max({box.west - capital.x, 0.0, capital.x - box.east});
        const double dy = std::max({box.south - capital.y, 0.0, capital.y - box.north});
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

GeoBox BoundsOf(const std::vector<Polygon>& outline, bool mainPartOnly)
{
    GeoBox all;
    GeoBox biggest;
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

MapProjection::MapProjection(GeoBox box, int width, int height, double margin)
    : m_width(width), m_height(height)
{
    if (box.Empty())
        box = {-180, -60, 180, 85};
    double spanX = std::max(box.east - box.west, 0.5);
    double spanY = std::max(box.north - box.south, 0.5);
    const double midX = (box.east + box.west) / 2;
    const double midY = (box.north + box.south) / 2;
    spanX *= 1 + 2 * margin;
    spanY *= 1 + 2 * margin;
    // Longitudes shrink with the cosine of the latitude.
    const double squeeze = std::max(0.2, std::cos(midY * 3.14159265358979 / 180));
    const double scale = std::min(width / (spanX * squeeze), height / spanY);
    m_scaleX = scale * squeeze;
    m_scaleY = scale;
    m_west = midX - width / (2 * m_scaleX);
    m_north = midY + height / (2 * m_scaleY);
}

Point MapProjection::ToPixel(const Point& lonLat) const
{
    return {(lonLat.x - m_west) * m_scaleX, (m_north - lonLat.y) * m_scaleY};
}

IndexedImage PaintMap(const std::vector<Country>& countries, const MapProjection& projection,
                      const MapStyle& style, std::map<std::string, PixelBox>* boxes)
{
    IndexedImage image(projection.Width(), projection.Height(), ProjectColours(), colour::kSeaLast);
    image.VerticalRamp(colour::kSeaLast - 4, colour::kSeaLast);
    const int w = projection.Width();
    const int h = projection.Height();
    for (const Country& country : countries) {
        const auto& outline = style.coarse ? country.coarseOutline : country.outline;
        std::uint8_t fill = static_cast<std::uint8_t>(colour::kLandFirst + 14 + country.code[0] % 6);
        if (country.code == style.highlight)
            fill = kHighlightFill;
        else if (style.neighbours.count(country.code) != 0)
            fill = kNeighbourFill;
        PixelBox box{w, h, 0, 0};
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
        box = {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, w), std::min(box.bottom, h)};
        if (box.right <= box.left || box.bottom <= box.top)
            continue;
        image.FillPolygon(rings, fill);
        for (const auto& ring : rings)
            image.StrokePolygon(ring, colour::kDeepGreen);
        if (boxes != nullptr)
            (*boxes)[country.code] = box;
    }
    image.FrameRect(0, 0, w, h, colour::kSlate);
    return image;
}

namespace {

constexpr int kHalo = 1;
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

PixelBox LabelBox(const std::string& text, int x, int y, int scale)
{
    const int top = y - kGlyphHeight * scale / 2;
    return {x - kHalo, top - kHalo, x + IndexedImage::TextWidth(text.c_str(), scale) + kHalo,
            top + kGlyphHeight * scale + kHalo};
}

bool Overlap(const PixelBox& a, const PixelBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool MapLabeller::Fits(const PixelBox& box) const
{
    if (box.left < 1 || box.top < 1 || box.right > m_image.Width() - 1 || box.bottom > m_image.Height() - 1)
        return false;
    return std::none_of(m_taken.begin(), m_taken.end(), [&](const PixelBox& t) { return Overlap(t, box); });
}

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

bool MapLabeller::Place(const std::string& text, int x, int y, std::uint8_t ink, int scale)
{
    const PixelBox box = LabelBox(text, x, y, scale);
    if (text.empty() || !Fits(box))
        return false;
    const int top = box.top + kHalo;
    for (int dy = -kHalo; dy <= kHalo; ++dy)
        for (int dx = -kHalo; dx <= kHalo; ++dx)
            if (dx != 0 || dy != 0)
                m_image.Text(x + dx, top + dy, text.c_str(), colour::kPage, scale);
    m_image.Text(x, top, text.c_str(), ink, scale);
    m_taken.push_back(box);
    return true;
}

bool MapLabeller::PlaceCentred(const std::string& text, int x, int y, std::uint8_t ink, int scale)
{
    return Place(text, x - IndexedImage::TextWidth(text.c_str(), scale) / 2, y, ink, scale);
}

void MapLabeller::NameSeas(const MapProjection& projection)
{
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
