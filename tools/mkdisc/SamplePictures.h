// The drawn pictures of the sample: element tiles, subject plates, the
// start-up screen, movie posters and map legends.
#pragma once

#include "mkdisc/IndexedImage.h"
#include "mkdisc/OpenData.h"

#include <cstdint>
#include <string>

namespace mkdisc {

enum class PosterKind { Animation, Video, Simulation, Panorama, Edition, Tour };

IndexedImage ElementTile(const ChemicalElement& element, int size);
IndexedImage SubjectPlate(std::uint8_t category, int width, int height);
IndexedImage SubjectEmblem(std::uint8_t category, int size);
IndexedImage StartScreen();
IndexedImage Poster(PosterKind kind, const std::string& caption, int width, int height);
IndexedImage MapLegend();
// A smaller copy, sampling the nearest pixel.
IndexedImage Shrink(const IndexedImage& image, int width, int height);

}  // namespace mkdisc
