/*
 * Checks the GIF encoder by decoding its output with the test helper and comparing pixels, and by
 * reading fixed header bytes. Pictures are drawn, or filled from a seeded generator, so that a
 * failure repeats. One test looks for the file signature inside the stream, and the last covers
 * the limits that IndexedImage sets on size and colours.
 */
#include "DiscBytes.h"

#include "mkdisc/Colours.h"
#include "mkdisc/GifEncoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using mkdisc::IndexedImage;
using mkdisc::Rgb;

// Entry i is the grey of level i, so the entries are all different as long as count is at most
// 256; beyond that the cast wraps round.
std::vector<Rgb> Grey(int count)
{
    std::vector<Rgb> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)});
    return colours;
}

IndexedImage Noise(int width, int height, int colours, unsigned seed)
{
    IndexedImage image(width, height, Grey(colours));
    // The standard fixes the output of mt19937, and a plain remainder is taken instead of a
    // library distribution, whose results may differ between libraries. A seed thus gives the same
    // picture everywhere.
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, static_cast<std::uint8_t>(random() % static_cast<unsigned>(colours)));
    return image;
}

struct ImageCase {
    const char* name;
    IndexedImage image;
};

// Pictures that reach the decoder's corners: one pixel, two colours, a full
// table that forces clear codes, the widest row, long runs of one colour.
std::vector<ImageCase> Cases()
{
    IndexedImage flat(300, 200, Grey(4));
    flat.FillRect(100, 50, 200, 150, 3);
    IndexedImage drawn(320, 240, mkdisc::ProjectColours(), mkdisc::colour::kPage);
    drawn.Text(10, 10, "GIF gif GiF", mkdisc::colour::kBlack, 3);
    return {{"one pixel", IndexedImage(1, 1, Grey(2))},
            {"two colours", Noise(37, 11, 2, 1)},
            {"full tables", Noise(400, 300, 256, 2)},
            {"widest row", Noise(2048, 3, 16, 3)},
            {"flat areas", flat},
            {"project colours", drawn}};
}

TEST(MkdiscGifEncoder, DecodesBackToThePixelsItWasGiven)
{
    for (const ImageCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const mkdisc::Bytes gif = mkdisc::EncodeGif(c.image);
        const disctest::DecodedGif decoded = disctest::DecodeGif(gif);
        EXPECT_EQ(decoded.width, c.image.Width());
        EXPECT_EQ(decoded.height, c.image.Height());
        EXPECT_EQ(decoded.pixels, c.image.Pixels());
        // The decoder must stop exactly at the end of the data, so stray bytes after the trailer
        // fail here even when the pixels agree.
        EXPECT_EQ(decoded.streamLength, gif.size());
    }
}

TEST(MkdiscGifEncoder, WritesOneImageWithAGlobalTableOnly)
{
    const IndexedImage image = Noise(50, 40, 16, 4);
    const mkdisc::Bytes gif = mkdisc::EncodeGif(image);
    EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
    EXPECT_EQ(disctest::U16(gif, 6), 50u);
    EXPECT_EQ(disctest::U16(gif, 8), 40u);
    // The mask keeps the flag for a global table and the three size bits; the bits between them
    // are not checked.
    EXPECT_EQ(disctest::U8(gif, 10) & 0x87, 0x83u);  // global table of 2^(3+1) entries
    // Six signature bytes and seven of screen descriptor make 13, and 16 colours of three bytes
    // add 48. The image descriptor is thus expected at 61, with no extension block before it.
    const std::size_t descriptor = 13 + 3 * 16;
    EXPECT_EQ(disctest::U8(gif, descriptor), 0x2Cu);
    EXPECT_EQ(disctest::U8(gif, descriptor + 9), 0u);   // no local table, not interlaced
    EXPECT_EQ(disctest::U8(gif, descriptor + 10), 4u);  // minimum code size
    EXPECT_EQ(gif.back(), 0x3B);
}

TEST(MkdiscGifEncoder, NeverSpellsItsSignatureInsideTheStream)
{
    // A colour table that spells "GIF" and pixel data full of those letters.
    std::vector<Rgb> colours = {{'G', 'I', 'F'}, {'g', 'i', 'f'}, {0, 'G', 'I'}, {'F', 0, 0}};
    IndexedImage image(64, 64, colours);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.Set(x, y, static_cast<std::uint8_t>((x * 7 + y * 3) % 4));
    for (unsigned seed = 0; seed < 40; ++seed) {
        for (const IndexedImage& picture : {image, Noise(90, 70, 256, seed)}) {
            const mkdisc::Bytes gif = mkdisc::EncodeGif(picture);
            EXPECT_EQ(mkdisc::FindGifSignatureAfterStart(gif), std::string::npos);
            // Avoiding the signature must not cost any pixel its value, so each stream is decoded
            // as well.
            EXPECT_EQ(disctest::DecodeGif(gif).pixels, picture.Pixels());
        }
    }
}

TEST(MkdiscGifEncoder, RefusesPicturesTheReaderCannotTake)
{
    // The limits are enforced when the image is built, before any encoding: 2048 is the widest
    // allowed, a side of zero is refused, and 257 colours are more than a one-byte pixel can
    // index.
    EXPECT_THROW(IndexedImage(2049, 1, Grey(2)), std::invalid_argument);
    EXPECT_THROW(IndexedImage(0, 5, Grey(2)), std::invalid_argument);
    EXPECT_THROW(IndexedImage(5, 5, std::vector<Rgb>(257)), std::invalid_argument);
}

}  // namespace
