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
            fill = colour::kWarmFirst + 18;
        else if (style.neighbours.count(country.code) != 0)
            fill = colour::kLandLast - 2;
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

}  // namespace mkdisc
