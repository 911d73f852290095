// Test-side readers of the disc formats, written apart from the builder so
// that the tests check the writer against the formats, not against itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace disctest {

using Bytes = std::vector<std::uint8_t>;

inline std::uint32_t U8(const Bytes& b, std::size_t at)
{
    if (at >= b.size())
        throw std::out_of_range("read past the end");
    return b[at];
}

inline std::uint32_t U16(const Bytes& b, std::size_t at)
{
    return U8(b, at) | (U8(b, at + 1) << 8);
}

inline std::uint32_t U32(const Bytes& b, std::size_t at)
{
    return U16(b, at) | (U16(b, at + 2) << 16);
}

inline std::int32_t I16(const Bytes& b, std::size_t at)
{
    return static_cast<std::int16_t>(U16(b, at));
}

// The NUL-terminated string at an offset.
inline std::string CStringAt(const Bytes& b, std::size_t at)
{
    std::string out;
    for (;; ++at) {
        const auto c = static_cast<char>(U8(b, at));
        if (c == '\0')
            return out;
        out.push_back(c);
    }
}

Bytes ReadFileBytes(const std::filesystem::path& path);

struct DecodedGif {
    int width = 0;
    int height = 0;
    int colourTableEntries = 0;
    std::vector<std::uint32_t> colours;  // the colour table, 0xRRGGBB per entry
    std::vector<std::uint8_t> pixels;  // top-down
    std::size_t streamLength = 0;      // through the trailer
};

// Decodes the first image of a GIF stream with a plain LZW decoder; throws on
// anything the program's reader would not take.
DecodedGif DecodeGif(const Bytes& bytes, std::size_t at = 0);

}  // namespace disctest
