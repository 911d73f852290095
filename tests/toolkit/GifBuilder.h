#pragma once
// A small GIF writer for the reader's tests: real LZW compression (with
// the code-size growth and table reset the format defines), interlaced row
// order, extensions, a second image and hand-made image data.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using Rgb = std::array<std::uint8_t, 3>;

struct GifPlan {
    int width = 1;
    int height = 1;
    Bytes pixels;             // row-major, top row first
    std::vector<Rgb> colours; // 2, 4, 8 ... 256 entries
    bool globalTable = true;
    bool localTable = false;  // the colours go into the image's own table
    bool interlaced = false;
    bool extensionsFirst = false; // a comment and a graphic control extension
    bool secondImage = false;
    bool endCode = true;
    // When set, these bytes are the image data instead of the compressed
    // pixels (sub-blocks are added).
    std::optional<Bytes> rawData;
    int minimumCodeSize = 8;
    // Keeps coding with a full table instead of sending a clear code.
    bool deferredClear = false;
};

Bytes LzwCompress(const Bytes& pixels, int minimumCodeSize, bool endCode = true, bool deferredClear = false);
// Packs codes of the given widths, least significant bits first.
Bytes PackCodes(const std::vector<std::pair<int, int>>& codesAndWidths);
Bytes BuildGif(const GifPlan& plan);
// A palette of `count` distinct colours.
std::vector<Rgb> TestColours(int count);
// Pixels whose value in each row is the row number (mod 256).
Bytes RowNumberPixels(int width, int height);
