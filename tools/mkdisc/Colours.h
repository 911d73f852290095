// The colour table every picture of the sample is drawn with: the
// program's shared palette entries (0 to 63 and the ten system colours at
// the top) and ramps of picture colours in between, so that the pictures
// look right under the program's own palettes.
#pragma once

#include "mkdisc/IndexedImage.h"

#include <cstdint>
#include <vector>

namespace mkdisc {

const std::vector<Rgb>& ProjectColours();

// Named entries used by the drawing code.
namespace colour {
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kCream = 10;       // (255, 238, 166)
constexpr std::uint8_t kSlate = 11;       // (40, 44, 56)
constexpr std::uint8_t kGrey = 14;        // (152, 156, 160)
constexpr std::uint8_t kSilver = 15;      // (192, 192, 196)
constexpr std::uint8_t kBrown = 25;       // (108, 85, 32)
constexpr std::uint8_t kOchre = 44;       // (206, 197, 0)
constexpr std::uint8_t kWhite = 46;       // (254, 254, 254)
constexpr std::uint8_t kPage = 47;        // (255, 249, 224), the article page
constexpr std::uint8_t kDeepGreen = 48;   // (65, 72, 59)
constexpr std::uint8_t kRust = 51;        // (112, 54, 37)
constexpr std::uint8_t kSage = 52;        // (114, 145, 126)
constexpr std::uint8_t kSand = 57;        // (195, 176, 108)
constexpr std::uint8_t kPlum = 60;        // (116, 0, 112)
constexpr std::uint8_t kNavy = 61;        // (0, 40, 156)
constexpr std::uint8_t kTeal = 62;        // (0, 96, 108)
constexpr std::uint8_t kGreen = 63;       // (0, 112, 16)
constexpr std::uint8_t kSeaFirst = 65;    // ramp of 23 sea blues, dark to light
constexpr std::uint8_t kSeaLast = 87;
constexpr std::uint8_t kLandFirst = 88;   // ramp of 24 land greens
constexpr std::uint8_t kLandLast = 111;
constexpr std::uint8_t kWarmFirst = 112;  // ramp of 24 warm tones
constexpr std::uint8_t kWarmLast = 135;
constexpr std::uint8_t kSkyFirst = 136;   // ramp of 24 evening sky tones
constexpr std::uint8_t kSkyLast = 159;
constexpr std::uint8_t kHueFirst = 160;   // 84 assorted hues for element tiles
constexpr std::uint8_t kHueLast = 243;
constexpr std::uint8_t kRed = 249;
constexpr std::uint8_t kYellow = 251;
constexpr std::uint8_t kPureWhite = 255;
}  // namespace colour

// The entry nearest to an RGB colour among the assorted hues.
std::uint8_t NearestHue(Rgb wanted);

// The contrast ratio of two colours by their relative luminance, from 1
// (the same) to 21 (black on white); text reads well from 4.5 up.
double ContrastRatio(Rgb a, Rgb b);
// Black or white, whichever stands out more on the entry.
std::uint8_t ReadableInk(std::uint8_t background);

}  // namespace mkdisc
