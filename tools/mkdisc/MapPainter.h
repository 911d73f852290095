// Draws maps from country outlines: the world, a region, or one country
// with its neighbours, in an equirectangular projection that ends at the
// poles, or a polar one for a view round the South Pole.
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

// Whether the box holds the South Pole.
bool HoldsSouthPole(const GeoBox& box);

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
    // Fits the box, widened by margin (a fraction of its size), into the
    // picture. A box that holds the South Pole and lies in the far south is
    // seen from above the pole, with the Greenwich meridian upwards; any
    // other box is drawn equirectangular, its picture moved north or south
    // where it would reach past a pole, so that no row lies beyond one.
    MapProjection(GeoBox box, int width, int height, double margin);
    Point ToPixel(const Point& lonLat) const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Polar() const { return m_polar; }

private:
    int m_width;
    int m_height;
    bool m_polar = false;
    double m_west = 0;
    double m_north = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;  // pixels per degree of latitude, also from the pole when polar
};

struct MapStyle {
    std::string highlight;              // code of the country drawn in warm colours
    std::set<std::string> neighbours;   // drawn in a lighter green
    bool coarse = false;                // use the coarse outlines
};

// Paints the map and records the pixel box of every country on it.
IndexedImage PaintMap(const std::vector<Country>& countries, const MapProjection& projection,
                      const MapStyle& style, std::map<std::string, PixelBox>* boxes);

// Which of the listed countries each pixel of the same map shows: 1 plus
// its place in `codes`, or 0 for sea and for any other country drawn there.
IndexedImage PaintOwners(const std::vector<Country>& countries, const MapProjection& projection,
                         const MapStyle& style, const std::vector<std::string>& codes);

// Whether the map shows too little of its own country, in the highlight
// colour, for a reader to make it out: fewer pixels than `fewest`. Such a
// country gets a marked dot.
bool TooSmallToDraw(const IndexedImage& map, int fewest);

// The marked dot of a country too small to draw: a disc of the highlight
// colour in a dark ring, `radius` pixels from its middle to the ring's
// outer edge.
void DrawMarkedDot(IndexedImage& image, int x, int y, int radius);

// The text broken at spaces into lines at most `width` pixels wide in the
// pixel font; a word wider than that stands on a line of its own.
std::vector<std::string> WrapWords(const std::string& text, int width, int scale = 1);

// Writes names into a map, each on a light halo so that it reads over land
// and sea, and none over another or over a kept-clear box.
class MapLabeller {
public:
    explicit MapLabeller(IndexedImage& image) : m_image(image) {}
    // Keeps labels off a mark of the map; a leader line may leave a mark it starts on.
    void KeepClear(const PixelBox& box) { m_marks.push_back(box); }
    // Whether no label or mark covers the pixel.
    bool Free(int x, int y) const;
    // Writes the text with its left edge at x and its middle at y when the
    // label lies inside the picture and clear of the others.
    bool Place(const std::string& text, int x, int y, std::uint8_t ink, int scale = 1);
    // The same, centred on x.
    bool PlaceCentred(const std::string& text, int x, int y, std::uint8_t ink, int scale = 1);
    // Writes the lines one below the other, each centred on x, the block's
    // middle at y, when every one of them lies clear of the others.
    bool PlaceCentredLines(const std::vector<std::string>& lines, int x, int y, std::uint8_t ink, int scale = 1);
    // Writes the text near the anchor with a line from the label to a dot
    // on the anchor, where such a label lies clear of the others and its
    // line crosses none of them.
    bool PlaceWithLeader(const std::string& text, int anchorX, int anchorY, std::uint8_t ink);
    // Names each ocean and sea that one of its label points puts in view,
    // where its whole label lies over open water.
    void NameSeas(const MapProjection& projection);

private:
    bool Fits(const PixelBox& box) const;
    bool InPicture(const PixelBox& box) const;
    // Draws the text with its halo at `x` in its label box.
    void Draw(const std::string& text, int x, const PixelBox& box, std::uint8_t ink, int scale);
    // Keeps later labels a gap away from the box of a label at the scale.
    void KeepGap(const PixelBox& box, int scale);
    bool OverSea(const PixelBox& box) const;

    IndexedImage& m_image;
    std::vector<PixelBox> m_marks;
    std::vector<PixelBox> m_labelRoom;  // the labels with the room other labels keep from them
    std::vector<PixelBox> m_lineRoom;   // the labels with the room a leader line keeps, and the leader lines
};

}  // namespace mkdisc
