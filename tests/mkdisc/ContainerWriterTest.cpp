/*
 * Writes one sample picture container and follows the offsets in its header to every kind of
 * piece: strings, item lists, hot spots, layers and the GIF pictures. Offsets count from the start
 * of the file. Further tests check that the large pictures come last without gaps and that
 * containers the format cannot hold are refused. All of them start from the same Map, so its
 * strings and sizes are the expected values.
 */
#include "DiscBytes.h"

#include "mkdisc/GifEncoder.h"
#include "mkdisc/PictureContainer.h"

#include <gtest/gtest.h>

namespace {

using disctest::CStringAt;
using disctest::I16;
using disctest::U16;
using disctest::U32;

// A picture of one colour. The pictures in Map differ in width, so the decoded width tells which
// one an offset led to.
mkdisc::Bytes Gif(int width, int height)
{
    return mkdisc::EncodeGif(mkdisc::IndexedImage(width, height, {{0, 0, 0}, {9, 9, 9}}));
}

// Returns a new container each time, so a test may change its copy. The two entries in labels
// belong to the two hot spots of kind Label.
mkdisc::PictureContainer Map()
{
    mkdisc::PictureContainer c;
    c.mediaNumber = 3001000;
    c.linkedArticle = 1000;
    c.title = "Map of A";
    c.mapName = "A";
    // The literal is split after \x82 because a hex escape takes every hex digit that follows, and
    // the A would become part of it.
    c.caption = "\x82" "A\x80\rCaption";
    c.namedStrings = {"Named one", "Named two"};
    // The numbers are top, left, bottom and right, then the target and the kind.
    c.hotSpots = {{1, 2, 30, 40, 0, mkdisc::HotSpotKind::Label},
                  {5, 6, 70, 80, 3001001, mkdisc::HotSpotKind::Link},
                  {7, 8, 9, 10, 12, mkdisc::HotSpotKind::Sound},
                  {0, 0, 5, 5, 0, mkdisc::HotSpotKind::Label}};
    c.labels = {"First label", "Second label"};
    // One layer with a picture of its own, one with only a content number and one with neither.
    c.layers = {{"LEGEND", 0, Gif(10, 10)}, {"ZOOM_OUT", 3000258, {}}, {"MAP_OLAY", 0, {}}};
    c.itemLists = {{{"World", 3000258}, {"Region", 3000300}}};
    c.firstPrintText = "First";
    c.secondPrintText = "Second";
    c.locator = Gif(12, 6);
    c.preview = Gif(20, 15);
    c.picture = Gif(200, 150);
    return c;
}

TEST(MkdiscContainerWriter, HeaderPointsAtEveryPiece)
{
    const mkdisc::PictureContainer c = Map();
    const mkdisc::Bytes b = mkdisc::WritePictureContainer(c);
    EXPECT_EQ(b[0], 'G');
    EXPECT_EQ(b[1], 'R');
    EXPECT_EQ(U32(b, 20), 3001000u);
    EXPECT_EQ(U32(b, 24), 1000u);
    EXPECT_EQ(CStringAt(b, U32(b, 28)), "A");
    EXPECT_EQ(CStringAt(b, U32(b, 36)), "Map of A");
    EXPECT_EQ(CStringAt(b, U32(b, 64)), c.caption);
    EXPECT_EQ(U32(b, 68), c.caption.size());
    EXPECT_EQ(CStringAt(b, U32(b, 374)), "First");
    EXPECT_EQ(U32(b, 378), 5u);
    EXPECT_EQ(CStringAt(b, U32(b, 382)), "Second");
    EXPECT_EQ(U32(b, 390), 0u);

    // Strings: named ones have a non-zero first word, labels follow with 0.
    ASSERT_EQ(U16(b, 72), 4u);
    const char* strings[] = {"Named one", "Named two", "First label", "Second label"};
    for (std::size_t i = 0; i < 4; ++i) {
        // String records are 10 bytes long from offset 74, with the text's offset at byte 4.
        EXPECT_EQ(U32(b, 74 + 10 * i) != 0, i < 2) << i;
        EXPECT_EQ(CStringAt(b, U32(b, 74 + 10 * i + 4)), strings[i]);
    }
    // Item list: name, NUL, then the content number.
    const std::size_t list = U32(b, 274);
    EXPECT_EQ(U16(b, 274 + 8), 2u);
    EXPECT_EQ(CStringAt(b, list), "World");
    // "World" and its NUL take 6 bytes and the number 4, so the second entry starts at 10.
    // "Region" takes 7 with its NUL, which puts its number at 17.
    EXPECT_EQ(U32(b, list + 6), 3000258u);
    EXPECT_EQ(CStringAt(b, list + 10), "Region");
    EXPECT_EQ(U32(b, list + 17), 3000300u);
}

TEST(MkdiscContainerWriter, HotSpotsAndLayersHaveTheirRecordLayout)
{
    const mkdisc::Bytes b = mkdisc::WritePictureContainer(Map());
    // Hot spot records are 16 bytes long, with the target at byte 8 and the kind at byte 14: 0 for
    // a link, 1 for a label, 3 for a sound.
    const std::size_t spots = U32(b, 44);
    ASSERT_EQ(I16(b, 52), 4);
    EXPECT_EQ(I16(b, spots + 16 + 0), 5);   // top
    EXPECT_EQ(I16(b, spots + 16 + 2), 6);   // left
    EXPECT_EQ(I16(b, spots + 16 + 4), 70);  // bottom
    EXPECT_EQ(I16(b, spots + 16 + 6), 80);  // right
    EXPECT_EQ(U32(b, spots + 16 + 8), 3001001u);
    EXPECT_EQ(I16(b, spots + 16 + 14), 0);
    EXPECT_EQ(I16(b, spots + 32 + 14), 3);
    EXPECT_EQ(I16(b, spots + 14), 1);

    // Layer records are 72 bytes long: content number at byte 2, name at 48, picture offset at 64
    // and picture length at 68. A layer without a picture has length zero.
    const std::size_t layers = U32(b, 54);
    ASSERT_EQ(I16(b, 62), 3);
    EXPECT_EQ(CStringAt(b, layers + 48), "LEGEND");
    EXPECT_NE(U32(b, layers + 68), 0u);
    EXPECT_NO_THROW(disctest::DecodeGif(b, U32(b, layers + 64)));
    EXPECT_EQ(CStringAt(b, layers + 72 + 48), "ZOOM_OUT");
    EXPECT_EQ(U32(b, layers + 72 + 2), 3000258u);
    EXPECT_EQ(U32(b, layers + 72 + 68), 0u);
    EXPECT_EQ(CStringAt(b, layers + 144 + 48), "MAP_OLAY");
    EXPECT_EQ(U32(b, layers + 144 + 2), 0u);
}

TEST(MkdiscContainerWriter, PicturesComeAfterEverythingTheHeaderNames)
{
    const mkdisc::Bytes b = mkdisc::WritePictureContainer(Map());
    const std::size_t preview = U32(b, 402);
    const std::size_t main = U32(b, 410);
    for (std::size_t field : {28u, 36u, 44u, 54u, 64u, 274u, 374u, 382u, 394u})
        EXPECT_LT(U32(b, field), preview) << "header field " << field;
    EXPECT_LT(U32(b, 44), 2048u);
    EXPECT_EQ(disctest::DecodeGif(b, U32(b, 394)).width, 12);
    const disctest::DecodedGif small = disctest::DecodeGif(b, preview);
    EXPECT_EQ(small.width, 20);
    // The preview ends exactly where the main picture starts, and the main picture ends with the
    // file.
    EXPECT_EQ(preview + small.streamLength, main);
    const disctest::DecodedGif big = disctest::DecodeGif(b, main);
    EXPECT_EQ(big.width, 200);
    EXPECT_EQ(main + big.streamLength, b.size());
}

TEST(MkdiscContainerWriter, RefusesContainersBeyondTheFormat)
{
    // Map is fetched anew before each change, so each refusal has one cause. The first case leaves
    // two label hot spots with a single label.
    mkdisc::PictureContainer c = Map();
    c.labels.pop_back();
    EXPECT_THROW(mkdisc::WritePictureContainer(c), std::invalid_argument);
    c = Map();
    // With the two labels this makes 21 strings. Records of 10 bytes from 74 up to the item lists
    // at 274 leave room for 20.
    c.namedStrings.assign(19, "x");
    EXPECT_THROW(mkdisc::WritePictureContainer(c), std::invalid_argument);
    c = Map();
    // Ten list entries of 10 bytes fill the header from 274 to the print text's offset at 374; an
    // eleventh would run into it.
    c.itemLists.assign(11, {});
    EXPECT_THROW(mkdisc::WritePictureContainer(c), std::invalid_argument);
    c = Map();
    c.preview.clear();
    EXPECT_THROW(mkdisc::WritePictureContainer(c), std::invalid_argument);
    c = Map();
    c.caption.assign(3000, 'c');
    EXPECT_THROW(mkdisc::WritePictureContainer(c), std::invalid_argument);
}

}  // namespace
