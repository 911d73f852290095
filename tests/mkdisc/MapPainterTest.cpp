// The builder's map drawing: projections that end at the poles, names
// broken into lines, and neighbours named over their land, beside it with
// a leader, or handed back for the legend.
#include "BuiltEdition.h"

#include "mkdisc/Colours.h"
#include "mkdisc/GifEncoder.h"
#include "mkdisc/MapPainter.h"
#include "mkdisc/NeighbourNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A box whole in view, and no picture row beyond a pole, or the pole in the
// middle of a view from above it.
TEST(MkdiscMapProjection, ShowsTheWholeBoxAndEndsAtThePoles)
{
    // Reaching -90 is not enough to make a view polar. The boxes that end at -63 and -55 in the
    // north are polar, those that run on to -20 or 85 are not, and the one that stops short at -62
    // in the south is not either.
    const struct {
        const char* what;
        mkdisc::GeoBox box;
        int width, height;
        double margin;
        bool polar;
    } cases[] = {
        {"round the South Pole", {-180, -90, 180, -63}, 480, 360, 0.25, true},
        {"the world down to the pole, wide", {-180, -90, 180, 85}, 240, 100, 0, false},
        {"the world down to the pole, tall", {-180, -90, 180, 85}, 120, 60, 0, false},
        {"the inhabited world", mkdisc::kInhabitedWorld, 640, 300, 0, false},
        {"the far south, short of the pole", {-75, -62, -55, -50}, 480, 360, 0.25, false},
        {"an Arctic archipelago", {10, 76, 34, 81}, 480, 360, 0.25, false},
        {"a wedge of the far south to the pole", {-70, -90, -60, -55}, 120, 90, 0.25, true},
        {"a tall strip from the pole to the tropics", {-80, -90, -30, -20}, 120, 90, 0.25, false},
        {"a small place", {12.44, 41.90, 12.46, 41.91}, 480, 360, 0.25, false},
    };
    for (const auto& c : cases) {
        const mkdisc::MapProjection projection(c.box, c.width, c.height, c.margin);
        EXPECT_EQ(projection.Polar(), c.polar) << c.what;
        // The middle of the north edge is tried as well as two corners, because seen from above
        // the pole a parallel is a curve. In the first case longitudes -180 and 180 are one
        // meridian, so only the middle, at longitude 0, tests the opposite side of the pole.
        for (const mkdisc::Point corner : {mkdisc::Point{c.box.west, c.box.north}, mkdisc::Point{c.box.east, c.box.south},
                                           mkdisc::Point{(c.box.west + c.box.east) / 2, c.box.north}}) {
            const mkdisc::Point p = projection.ToPixel(corner);
            // Half a pixel of slack on each side lets a box that fills the picture land on its
            // very edge after rounding.
            EXPECT_TRUE(p.x >= -0.5 && p.y >= -0.5 && p.x <= c.width + 0.5 && p.y <= c.height + 0.5)
                << c.what << ": " << corner.x << ", " << corner.y << " falls at " << p.x << ", " << p.y;
        }
        if (c.polar) {
            // The meridians meet at the pole, so the longitude given with -90 must not matter; 123
            // is an arbitrary one.
            const mkdisc::Point pole = projection.ToPixel({123, -90});
            EXPECT_DOUBLE_EQ(pole.x, c.width / 2.0) << c.what;
            EXPECT_DOUBLE_EQ(pole.y, c.height / 2.0) << c.what;
            // Greenwich upwards, east to the right.
            EXPECT_LT(projection.ToPixel({0, -70}).y, pole.y) << c.what;
            EXPECT_GT(projection.ToPixel({90, -70}).x, pole.x) << c.what;
        } else {
            // Rows count downwards, so the South Pole has to fall on the bottom edge or below it,
            // and the North Pole on the top edge or above it. In the picture 100 rows high the
            // South Pole must come out at 99.5 or more.
            EXPECT_GE(projection.ToPixel({0, -90}).y, c.height - 0.5) << c.what;
            EXPECT_LE(projection.ToPixel({0, 90}).y, 0.5) << c.what;
        }
    }
}

TEST(MkdiscMapNames, WrapWordsBreaksAtSpacesWithinTheWidth)
{
    // Widths are in pixels. A word wider than the limit stays whole on a line of its own, runs of
    // spaces shrink to one, spaces at either end vanish, and an empty text gives no lines at all
    // rather than one empty line.
    const struct {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Brazil", 114, {"Brazil"}},
        {"United States Minor Outlying Islands", 114, {"United States Minor", "Outlying Islands"}},
        {"Saint Helena, Ascension and Tristan da Cunha", 114, {"Saint Helena,", "Ascension and", "Tristan da Cunha"}},
        {"Antidisestablishment wins", 60, {"Antidisestablishment", "wins"}},
        {"  two  spaces ", 114, {"two spaces"}},
        {"", 114, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mkdisc::WrapWords(c.text, c.width), c.lines) << c.text;
}

// One ring of four corners, anticlockwise from the south-west. The first corner is not repeated at
// the end; the edge back to it is implied.
mkdisc::Polygon Square(double west, double south, double east, double north)
{
    return {{{west, south}, {east, south}, {east, north}, {west, north}}};
}

mkdisc::Country CountryAt(const std::string& code, const std::string& name, mkdisc::Polygon shape)
{
    mkdisc::Country country;
    country.code = code;
    country.name = name;
    country.outline = {std::move(shape)};
    return country;
}

// Near the equator, a map of 20 degrees a side: one neighbour with room for
// its name, one too thin for it, one too small to fill a pixel, one beyond
// the map.
TEST(MkdiscMapNames, NeighboursAreNamedOverTheirLandBesideItOrLeftForTheLegend)
{
    // Twenty degrees over 200 pixels make ten pixels a degree. Wideland's part of the map is thus
    // about 60 pixels wide, Thinland about 5, and Dotland a hundredth of a pixel, while Farland
    // starts 50 degrees east of the map's edge.
    const std::vector<mkdisc::Country> countries{
        CountryAt("HOM", "Home", Square(-4, -4, 4, 4)),
        CountryAt("WID", "Wideland", Square(4, -10, 10, 10)),
        CountryAt("THN", "Thinland", Square(-10, -10, -9.5, 10)),
        CountryAt("DOT", "Dotland", Square(0, 6, 0.001, 6.001)),
        CountryAt("FAR", "Farland", Square(60, 0, 70, 10)),
    };
    // This list and the codes below must keep the same order, since the owners picture numbers the
    // neighbours by their place among the codes, counted from 1: Wideland is 1 and Thinland 2.
    // Home is in neither list, so its pixels stay 0.
    std::vector<const mkdisc::Country*> neighbours{&countries[1], &countries[2], &countries[3], &countries[4]};
    std::vector<std::string> codes{"WID", "THN", "DOT", "FAR"};
    mkdisc::MapStyle style;
    style.highlight = "HOM";
    style.neighbours = {codes.begin(), codes.end()};
    const mkdisc::MapProjection projection({-10, -10, 10, 10}, 200, 200, 0);
    mkdisc::IndexedImage image = mkdisc::PaintMap(countries, projection, style, nullptr);
    // The pixels of this picture are owner numbers, not colours. It is kept apart from the drawn
    // map, so it still tells whose land a pixel is after the names have been inked over it.
    const mkdisc::IndexedImage owners = mkdisc::PaintOwners(countries, projection, style, codes);
    // Pixel 150 is 15 degrees east of -10, so longitude 5, just inside Wideland; pixel 100 is
    // longitude 0, in the middle of Home.
    EXPECT_EQ(owners.At(150, 100), 1);  // Wideland
    EXPECT_EQ(owners.At(100, 100), 0);  // home
    mkdisc::MapLabeller labels(image);
    // The labeller draws into the map picture, so the picture must be encoded and counted after
    // this call. Names that found no place come back in the result.
    const std::vector<std::string> unplaced = mkdisc::NameNeighbours(owners, projection, neighbours, labels, mkdisc::colour::kSlate);
    EXPECT_EQ(unplaced, std::vector<std::string>{"Farland"});

    const disctest::DecodedGif gif = disctest::Decode(mkdisc::EncodeGif(image));
    const std::uint32_t slate = disctest::PaletteColour(mkdisc::colour::kSlate);
    for (const char* name : {"Wideland", "Thinland", "Dotland"})
        EXPECT_TRUE(disctest::ShowsText(gif, name, slate, 1)) << name;
    // Wideland's name lies over Wideland; the thin one's beside it, with a
    // line that reaches into it.
    int widelandInk = 0;
    int thinlandInk = 0;
    // Slate pixels are counted by the land they cover. The outermost row or column on each side is
    // left out, so ink on the very edge of the picture cannot count for either neighbour.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (image.At(x, y) == mkdisc::colour::kSlate && x > 0 && y > 0 && x < 199 && y < 199) {
                widelandInk += owners.At(x, y) == 1 ? 1 : 0;
                thinlandInk += owners.At(x, y) == 2 ? 1 : 0;
            }
    // Eight letters with at least five inked pixels each make 40. For Thinland a single pixel is
    // enough, since only the end of its leader has to reach the land.
    EXPECT_GE(widelandInk, 8 * 5);
    EXPECT_GT(thinlandInk, 0);
}

// The rows of the picture that hold ink of the colour.
std::vector<int> InkedRows(const mkdisc::IndexedImage& image, std::uint8_t ink)
{
    // The scan leaves a row at its first inked pixel, so each row is listed once and in rising
    // order: front is the top inked row and back the bottom one. Without ink the list is empty,
    // which callers must check before they use either.
    std::vector<int> rows;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y) == ink) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// Two names side by side stand twice the font's word space apart, so that
// they do not read as one name as the words of "French Guiana" do; one
// below the other, further apart than the lines of one name, which stand
// close.
TEST(MkdiscMapNames, LabelsKeepAGapButTheLinesOfOneNameDoNot)
{
    using mkdisc::IndexedImage;
    // Positions are worked out from the font's own widths, so the cases stay on either side of the
    // limit if the font changes.
    const auto width = [](const char* text, int scale) { return IndexedImage::TextWidth(text, scale); };
    const auto space = [&](int scale) { return width(" ", scale); };
    constexpr int kFirstX = 70;
    constexpr int kFirstY = 40;
    // The cases come in pairs one pixel apart. On the left, Sweden placed at first - 2 * space + 1
    // - its width ends one pixel too near and is refused; one pixel further left it is accepted.
    // Beside a name of scale 2 the larger name's word space counts, even though the second name is
    // small.
    const struct {
        const char* what;
        const char* first;
        int firstScale;
        const char* second;
        int x, y;
        bool placed;
    } cases[] = {
        {"halos touching", "Argentina", 1, "Uruguay", kFirstX + width("Argentina", 1) + 2, kFirstY, false},
        {"a word space apart, as the words of one name", "Argentina", 1, "Uruguay",
         kFirstX + width("Argentina", 1) + space(1), kFirstY, false},
        {"a pixel short of two word spaces", "Argentina", 1, "Uruguay",
         kFirstX + width("Argentina", 1) + 2 * space(1) - 1, kFirstY, false},
        {"two word spaces apart", "Argentina", 1, "Uruguay", kFirstX + width("Argentina", 1) + 2 * space(1), kFirstY,
         true},
        {"a pixel short of two word spaces to the left", "Finland", 1, "Sweden",
         kFirstX - 2 * space(1) + 1 - width("Sweden", 1), kFirstY, false},
        {"two word spaces to the left", "Finland", 1, "Sweden", kFirstX - 2 * space(1) - width("Sweden", 1), kFirstY,
         true},
        {"beside a large name, a pixel short of its two word spaces", "Brazil", 2, "Peru",
         kFirstX + width("Brazil", 2) + 2 * space(2) - 1, kFirstY, false},
        {"beside a large name, its two word spaces apart", "Brazil", 2, "Peru",
         kFirstX + width("Brazil", 2) + 2 * space(2), kFirstY, true},
        {"the line below, as close as one name's", "Argentina", 1, "Uruguay", kFirstX, kFirstY + 9, false},
        {"the line below, a few rows further", "Argentina", 1, "Uruguay", kFirstX, kFirstY + 12, true},
    };
    for (const auto& c : cases) {
        // The labeller remembers what it has placed, so each case needs a new picture and a new
        // labeller. The first name must go in, or the answer for the second would say nothing
        // about the gap.
        IndexedImage image(200, 100, mkdisc::ProjectColours(), mkdisc::colour::kSeaFirst);
        mkdisc::MapLabeller labels(image);
        ASSERT_TRUE(labels.Place(c.first, kFirstX, kFirstY, mkdisc::colour::kSlate, c.firstScale)) << c.what;
        EXPECT_EQ(labels.Place(c.second, c.x, c.y, mkdisc::colour::kSlate), c.placed) << c.what;
    }

    IndexedImage image(200, 100, mkdisc::ProjectColours(), mkdisc::colour::kSeaFirst);
    mkdisc::MapLabeller labels(image);
    ASSERT_TRUE(labels.PlaceCentredLines({"Bosnia and", "Herzegovina"}, 100, 50, mkdisc::colour::kSlate));
    const std::vector<int> rows = InkedRows(image, mkdisc::colour::kSlate);
    ASSERT_FALSE(rows.empty());
    // Sixteen rows are two lines of seven with two between them. That is the spacing of nine rows
    // from line to line which the table above refuses for two separate names.
    EXPECT_LE(rows.back() - rows.front() + 1, 2 * 7 + 2) << "the two lines of one name stand close";
}

}  // namespace
