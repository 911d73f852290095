// The drawn pictures of the sample: element tiles, subject plates, the
// start-up screen, movie posters, mountain views and map legends.
#pragma once

#include "mkdisc/IndexedImage.h"
#include "mkdisc/OpenData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mkdisc {

enum class PosterKind { Animation, Video, Simulation, Panorama, Edition, Tour };

// An element's tile at a size: its number, symbol and name in black or
// white, whichever reads on the element's colour.
IndexedImage ElementTile(const ChemicalElement& element, int size);
IndexedImage SubjectPlate(std::uint8_t category, int width, int height);
IndexedImage SubjectEmblem(std::uint8_t category, int size);
IndexedImage StartScreen();
IndexedImage Poster(PosterKind kind, const std::string& caption, int width, int height);
// What a country's map shows beyond its fills: the red dot at the capital
// or the centre, the marked dot of a country too small to draw, and the
// neighbours whose names the map has no room for.
struct CountryMapMarks {
    bool capitalKnown = false;
    bool markedDot = false;
    std::vector<std::string> unnamedNeighbours;
};

// The legends of the atlas: every mark a country's map or the world map
// shows, with what it means, and the neighbours a country's map leaves
// unnamed.
IndexedImage CountryMapLegend(const CountryMapMarks& marks);
IndexedImage RegionMapLegend(const std::vector<std::string>& unnamedCountries);
IndexedImage WorldMapLegend();
// Part `part` of a mountain range seen all round, one view wide.
IndexedImage MountainView(int part, int width, int height);
// True-colour pixels (rows top to bottom) as an 8-bit picture: the colours
// themselves when there are at most 256 of them, else each channel rounded
// to ever coarser steps until they fit.
IndexedImage ToIndexed(const std::vector<Rgb>& pixels, int width, int height);
// A smaller copy, each pixel the area average of the source pixels it
// covers, so that thin strokes fade instead of vanishing.
IndexedImage Shrink(const IndexedImage& image, int width, int height);

}  // namespace mkdisc
