/*
 * Loads whole files and unpacks a GIF found at an offset in a byte buffer into its colours,
 * palette indices and stream length. One cursor walks the colour table, extensions, image
 * descriptor and data blocks; the gathered bytes are then expanded as LZW codes. Headers and
 * blocks are read through U8 and U16, so a truncated stream throws out_of_range, while a failed
 * format check throws runtime_error.
 */
#include "DiscBytes.h"

#include <fstream>
#include <iterator>

namespace disctest {

Bytes ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

DecodedGif DecodeGif(const Bytes& b, std::size_t at)
{
    if (U8(b, at) != 'G' || U8(b, at + 1) != 'I' || U8(b, at + 2) != 'F')
        throw std::runtime_error("no GIF signature");
    const std::uint32_t packed = U8(b, at + 10);
    if ((packed & 0x80) == 0)
        throw std::runtime_error("no global colour table");
    DecodedGif gif;
    // The low three bits hold the table's size: 7 gives 1 << 8 = 256 entries.
    gif.colourTableEntries = 1 << ((packed & 7) + 1);
    for (int i = 0; i < gif.colourTableEntries; ++i) {
        const std::size_t entry = at + 13 + 3 * static_cast<std::size_t>(i);
        gif.colours.push_back(U8(b, entry) << 16 | U8(b, entry + 1) << 8 | U8(b, entry + 2));
    }
    std::size_t p = at + 13 + 3 * static_cast<std::size_t>(gif.colourTableEntries);
    while (U8(b, p) == 0x21) {  // extensions
        p += 2;
        // Each sub-block is a length byte and that many bytes; a zero length ends the extension.
        while (U8(b, p) != 0)
            p += U8(b, p) + 1;
        ++p;
    }
    if (U8(b, p) != 0x2C)
        throw std::runtime_error("no image descriptor");
    gif.width = static_cast<int>(U16(b, p + 5));
    gif.height = static_cast<int>(U16(b, p + 7));
    if ((U8(b, p + 9) & 0xC0) != 0)
        throw std::runtime_error("local colour table or interlace");
    const int minCodeSize = static_cast<int>(U8(b, p + 10));
    p += 11;
    // Codes may straddle sub-blocks, so the payloads are joined before any bits are read.
    Bytes data;
    while (U8(b, p) != 0) {
        const std::size_t n = U8(b, p);
        for (std::size_t i = 1; i <= n; ++i)
            data.push_back(static_cast<std::uint8_t>(U8(b, p + i)));
        p += n + 1;
    }
    ++p;
    // Only the trailer may follow the image: a second image or a late extension throws.
    if (U8(b, p) != 0x3B)
        throw std::runtime_error("no trailer after the image");
    gif.streamLength = p + 1 - at;

    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::vector<std::vector<std::uint8_t>> table;
    auto reset = [&] {
        table.clear();
        // The slots for clear and end are placeholders that keep each index equal to its code.
        for (int i = 0; i < clear + 2; ++i)
            table.push_back({static_cast<std::uint8_t>(i)});
    };
    reset();
    int size = minCodeSize + 1;
    std::size_t bit = 0;
    std::vector<std::uint8_t> previous;
    bool havePrevious = false;
    for (;;) {
        if (bit + static_cast<std::size_t>(size) > data.size() * 8)
            throw std::runtime_error("image data ends without an end code");
        int code = 0;
        // Codes are packed lowest bit first and may cross byte boundaries.
        for (int i = 0; i < size; ++i, ++bit)
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        if (code == clear) {
            reset();
            size = minCodeSize + 1;
            havePrevious = false;
            continue;
        }
        if (code == end)
            break;
        std::vector<std::uint8_t> entry;
        if (code < static_cast<int>(table.size()) && code != end && code != clear) {
            // This code names the string this very step adds: with 8-bit pixels, codes 5 then 258
            // after a clear give 5, then 5 5.
            entry = table[static_cast<std::size_t>(code)];
        } else if (havePrevious && code == static_cast<int>(table.size())) {
            entry = previous;
            entry.push_back(previous[0]);
        } else {
            throw std::runtime_error("code beyond the table");
        }
        if (havePrevious && table.size() < 4096) {
            std::vector<std::uint8_t> added = previous;
            added.push_back(entry[0]);
            table.push_back(added);
            // Codes widen as soon as the table fills their range, at 512 entries from 9 to 10
            // bits, and stay at 12.
            if (table.size() == (std::size_t{1} << size) && size < 12)
                ++size;
        }
        gif.pixels.insert(gif.pixels.end(), entry.begin(), entry.end());
        previous = entry;
        havePrevious = true;
    }
    if (gif.pixels.size() != static_cast<std::size_t>(gif.width) * gif.height)
        throw std::runtime_error("pixel count differs from the image size");
    return gif;
}

}  // namespace disctest
