// Draws maps from country outlines: the world, a region, or one country
// with its neighbours, in an equirectangular projection.
#pragma once

#include "mkdisc/IndexedImage.h"
#include "mkdisc/OpenData.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace mkdisc {

struct GeoBox {
    double west = 180;
    double south = 90;
    double east = -180;
    double north = -90;
    bool Empty() const { return west > east || south > north; }
    void Add(const Point& p);
};

// The box of the polygon with the largest box (the main land of a country
// with far-away islands), or of all polygons.
GeoBox BoundsOf(const std::vector<Polygon>& outline, bool mainPartOnly);

struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Area() const { return (right - left) * (bottom - top); }
};

class MapProjection {
public:
    // Fits the box, widened by margin (a fraction of its size), into the picture.
    MapProjection(GeoBox box, int width, int height, double margin);
    Point ToPixel(const Point& lonLat) const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width;
    int m_height;
    double m_west;
    double m_north;
    double m_scaleX;
    double m_scaleY;
};

struct MapStyle {
    std::string highlight;              // code of the country drawn in warm colours
    std::set<std::string> neighbours;   // drawn in a lighter green
    bool coarse = false;                // use the coarse outlines
};

// Paints the map and records the pixel box of every country on it.
IndexedImage PaintMap(const std::vector<Country>& countries, const MapProjection& projection,
                      const MapStyle& style, std::map<std::string, PixelBox>* boxes);

}  // namespace mkdisc
