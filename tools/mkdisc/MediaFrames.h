// The pictures of the sample's movies, drawn frame by frame from the
// builder's own data: a turning globe from the country outlines, planets on
// their orbits, a periodic table that fills element by element, waves on a
// shore, a swinging pendulum and the like, one scene for each movie; and the
// wide pictures of the panoramas.
#pragma once

#include "mkdisc/IndexedImage.h"
#include "mkdisc/OpenData.h"
#include "mkdisc/Sample.h"

#include <cstdint>
#include <vector>

namespace mkdisc {

enum class MovieScene {
    Globe,
    DayAndNight,
    Orbits,
    InnerPlanets,
    PeriodicTable,
    ElementStates,
    Waves,
    Tide,
    Pendulum,
    Clock
};

// The movies of an edition: their size, rate and length, and the height of
// its panoramas.
struct MovieSize {
    int width;
    int height;
    int framesPerSecond;
    int frames;
    int panoramaHeight;
};
MovieSize MovieSizeFor(Edition edition);

// Frame `frame` of `frames` (0-based) of the scene.
IndexedImage DrawMovieFrame(MovieScene scene, int frame, int frames, int width, int height,
                            const std::vector<Country>& countries, const std::vector<ChemicalElement>& elements);

// The scene of a movie of the sample, by its file number (the content
// number modulo 10000).
MovieScene SceneOfMovie(std::uint32_t number);

// The picture that stands for a movie in its container (and so in its
// thumbnail): its poster frame, drawn at the given size, out of as many
// frames as the edition's movie has.
IndexedImage MoviePosterFrame(std::uint32_t number, Edition edition, int width, int height,
                              const std::vector<Country>& countries, const std::vector<ChemicalElement>& elements);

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

// The panorama of an item, by its content number: a mountain range all
// round, or the subject plates side by side.
RgbPicture PanoramaOfItem(std::uint32_t number, int height);

// The view a panorama opens on, for its container (and so its thumbnail).
IndexedImage PanoramaOpening(std::uint32_t number, int width, int height);

}  // namespace mkdisc
