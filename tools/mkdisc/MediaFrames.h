// The pictures of the sample's movies, drawn frame by frame from the
// builder's own data: a turning globe from the country outlines, planets on
// their orbits, a periodic table that fills element by element, waves on a
// shore, a swinging pendulum; and the wide pictures of the panoramas.
#pragma once

#include "mkdisc/IndexedImage.h"
#include "mkdisc/OpenData.h"

#include <cstdint>
#include <vector>

namespace mkdisc {

enum class MovieScene { Globe, Orbits, PeriodicTable, Waves, Pendulum };

// Frame `frame` of `frames` (0-based) of the scene.
IndexedImage DrawMovieFrame(MovieScene scene, int frame, int frames, int width, int height,
                            const std::vector<Country>& countries, const std::vector<ChemicalElement>& elements);

// The scene of a movie of the sample, by its file number (the content
// number modulo 10000).
MovieScene SceneOfMovie(std::uint32_t number);

// The picture that stands for a movie in its container (and so in its
// thumbnail): the frame halfway through its scene, where the globe has
// turned, the planets have moved and the table is half full.
IndexedImage MoviePosterFrame(std::uint32_t number, int width, int height, const std::vector<Country>& countries,
                              const std::vector<ChemicalElement>& elements);

// Pixels in true colour, rows top to bottom.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
};
RgbPicture ToRgb(const IndexedImage& image);

// A panorama: the given pictures scaled to the height and set side by
// side, each fading into the next at its right edge, so that the view turns
// round without a jump.
RgbPicture DrawPanorama(const std::vector<IndexedImage>& pictures, int height);

}  // namespace mkdisc
