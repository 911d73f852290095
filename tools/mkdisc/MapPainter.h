// Draws maps from country outlines: the world, a region, or one country
// with its neighbours, in an equirectangular projection.
#pragma once

#include "mkdisc/Colours.h"
#include "mkdisc/IndexedImage.h"
#include "mkdisc/OpenData.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace mkdisc {

// The fills that set a map's own country and its neighbours apart.
constexpr std::uint8_t kHighlightFill = colour::kWarmFirst + 18;
constexpr std::uint8_t kNeighbourFill = colour::kLandLast - 2;

struct GeoBox {
    double west = 180;
    double south = 90;
    double east = -180;
    double north = -90;
    bool Empty() const { return west > east || south > north; }
    void Add(const Point& p);
};

// The part of the world the overview maps show.
constexpr GeoBox kInhabitedWorld{-180, -60, 180, 85};

// The part of the world a country's overview map shows: the inhabited
// world, reaching down to the pole for a country that lies further south.
GeoBox WorldView(const Country& country);

// The part of the world a country's own map shows: its main land, widened
// to take in the place its red dot marks where that lies on islands
// nearby, or the land round that place where the main land lies far off.
GeoBox CountryView(const Country& country);

// The place a map's red dot marks for a country: its capital where the
// data places it, else its centre.
Point MarkedPlace(const Country& country);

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

// Writes names into a map, each on a light halo so that it reads over land
// and sea, and none over another or over a kept-clear box.
class MapLabeller {
public:
    explicit MapLabeller(IndexedImage& image) : m_image(image) {}
    void KeepClear(const PixelBox& box) { m_taken.push_back(box); }
    // Writes the text with its left edge at x and its middle at y when the
    // label lies inside the picture and clear of the others.
    bool Place(const std::string& text, int x, int y, std::uint8_t ink, int scale = 1);
    // The same, centred on x.
    bool PlaceCentred(const std::string& text, int x, int y, std::uint8_t ink, int scale = 1);
    // Names each ocean and sea that one of its label points puts in view,
    // where its whole label lies over open water.
    void NameSeas(const MapProjection& projection);

private:
    bool Fits(const PixelBox& box) const;
    bool OverSea(const PixelBox& box) const;

    IndexedImage& m_image;
    std::vector<PixelBox> m_taken;
};

}  // namespace mkdisc
