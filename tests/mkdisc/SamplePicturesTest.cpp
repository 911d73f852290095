#include "mkdisc/SamplePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using mkdisc::IndexedImage;
using mkdisc::Rgb;

Rgb ColourAt(const IndexedImage& image, int x, int y)
{
    return image.Colours()[image.At(x, y)];
}

// The largest difference, over pixels and channels, between the shrunk
// picture and the plain average of the source block each pixel stands for
// (the sizes divide evenly).
int WorstDeviation(const IndexedImage& source, const IndexedImage& shrunk)
{
    const int bw = source.Width() / shrunk.Width();
    const int bh = source.Height() / shrunk.Height();
    int worst = 0;
    for (int y = 0; y < shrunk.Height(); ++y)
        for (int x = 0; x < shrunk.Width(); ++x) {
            double sum[3] = {0, 0, 0};
            for (int sy = y * bh; sy < (y + 1) * bh; ++sy)
                for (int sx = x * bw; sx < (x + 1) * bw; ++sx) {
                    const Rgb c = ColourAt(source, sx, sy);
                    sum[0] += c.red;
                    sum[1] += c.green;
                    sum[2] += c.blue;
                }
            const Rgb got = ColourAt(shrunk, x, y);
            const int channels[3] = {got.red, got.green, got.blue};
            for (int i = 0; i < 3; ++i)
                worst = std::max(worst, static_cast<int>(std::abs(channels[i] - sum[i] / (bw * bh))));
        }
    return worst;
}

struct ShrinkCase {
    const char* text;
    int scale;   // stroke width of the digits in source pixels
    int factor;  // how many times smaller
};

class ShrinkKeepsThinStrokes : public ::testing::TestWithParam<ShrinkCase> {};

// Thin dark digits on a light ground: every pixel of the small copy is the
// average of its block, so a stroke narrower than a block still darkens it
// instead of being skipped (which turns an 8 into a 0).
TEST_P(ShrinkKeepsThinStrokes, EachPixelIsTheAverageOfItsBlock)
{
    const ShrinkCase& c = GetParam();
    IndexedImage digits(96, 48, {{255, 249, 224}, {40, 40, 60}}, 0);
    digits.Text(5, 9, c.text, 1, c.scale);
    const IndexedImage small = mkdisc::Shrink(digits, 96 / c.factor, 48 / c.factor);
    ASSERT_EQ(small.Width(), 96 / c.factor);
    EXPECT_LE(WorstDeviation(digits, small), 2);
}

INSTANTIATE_TEST_SUITE_P(Digits, ShrinkKeepsThinStrokes,
                         ::testing::Values(ShrinkCase{"87", 1, 2}, ShrinkCase{"82", 3, 4}, ShrinkCase{"8", 1, 3},
                                           ShrinkCase{"0123", 2, 4}));

// A picture with more mixed colours than a colour table holds still comes
// out close to the averages.
TEST(Shrink, ManyColoursStayCloseToTheirAverages)
{
    std::vector<Rgb> colours;
    for (int i = 0; i < 256; ++i)
        colours.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                           static_cast<std::uint8_t>(i * 7 % 256)});
    IndexedImage noise(128, 128, colours, 0);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            noise.Set(x, y, static_cast<std::uint8_t>((x * 31 + y * 17 + x * y) % 256));
    const IndexedImage small = mkdisc::Shrink(noise, 32, 32);
    EXPECT_LE(small.Colours().size(), 256u);
    EXPECT_LE(WorstDeviation(noise, small), 16);
}

// The tile of an element at the size its thumbnail shows it: its number
// keeps its strokes.
TEST(Shrink, ElementTileNumberSurvives)
{
    mkdisc::ChemicalElement francium;
    francium.number = 87;
    francium.symbol = "Fr";
    francium.name = "Francium";
    const IndexedImage tile = mkdisc::ElementTile(francium, 240);
    EXPECT_LE(WorstDeviation(tile, mkdisc::Shrink(tile, 60, 60)), 2);
}

// Whether the number, in the pixel font at scale 1, stands in the picture
// with its top left corner somewhere in the upper left quarter: dark where
// the font inks, light around it.
bool ShowsNumber(const IndexedImage& picture, int number)
{
    const std::string digits = std::to_string(number);
    IndexedImage glyphs(IndexedImage::TextWidth(digits.c_str()), 7, {{255, 255, 255}, {0, 0, 0}}, 0);
    glyphs.Text(0, 0, digits.c_str(), 1);
    for (int top = 0; top < picture.Height() / 4; ++top)
        for (int left = 0; left < picture.Width() / 4; ++left) {
            bool matches = true;
            for (int y = 0; matches && y < glyphs.Height(); ++y)
                for (int x = 0; matches && x < glyphs.Width(); ++x) {
                    const Rgb c = ColourAt(picture, left + x, top + y);
                    const int darkest = std::min({c.red, c.green, c.blue});
                    const int lightest = std::max({c.red, c.green, c.blue});
                    matches = glyphs.At(x, y) == 1 ? lightest <= 80 : darkest >= 120;
                }
            if (matches)
                return true;
        }
    return false;
}

class ElementPreview : public ::testing::TestWithParam<int> {};

// The media browser shows an element's tile as its 60-pixel
// preview: the atomic number still reads there, digit for digit.
TEST_P(ElementPreview, ShowsTheAtomicNumberInWholeDigits)
{
    mkdisc::ChemicalElement element;
    element.number = GetParam();
    element.symbol = "Xx";
    element.name = "Element";
    element.colour = {204, 204, 136};
    const IndexedImage preview = mkdisc::ElementTile(element, 60);
    EXPECT_TRUE(ShowsNumber(preview, element.number));
    EXPECT_FALSE(ShowsNumber(preview, element.number + 1));
}

INSTANTIATE_TEST_SUITE_P(Numbers, ElementPreview, ::testing::Values(87, 82, 1, 118));

// The pixel font writes names as they are spelled: small letters apart
// from capitals, and an accented letter (one character of two or three
// bytes) in one place, so that a map label keeps the length of its name:
// with its accent where Windows-1252 has the letter, as the article writes
// it, and as its plain letter where it has not, as the article writes that.
TEST(PixelFont, WritesSmallLettersAndAccentedNamesAsSpelled)
{
    const auto render = [](const char* text) {
        IndexedImage image(120, 12, {{255, 255, 255}, {0, 0, 0}}, 0);
        image.Text(1, 3, text, 1);
        return image.Pixels();
    };
    EXPECT_NE(render("Ra"), render("RA"));
    EXPECT_NE(render("a"), render(" ")) << "a small letter has strokes";
    const struct {
        const char* spelled;
        const char* plain;
        bool accented;
    } names[] = {{"C\xC3\xB4te d'Ivoire", "Cote d'Ivoire", true},
                 {"Cura\xC3\xA7" "ao", "Curacao", true},
                 {"\xC3\x85land", "Aland", true},
                 {"Bras\xC3\xADlia", "Brasilia", true},
                 {"\xC5\xA0iauliai", "Siauliai", true},
                 {"Chi\xC8\x99in\xC4\x83u", "Chisinau", false}};
    for (const auto& name : names) {
        EXPECT_EQ(IndexedImage::TextWidth(name.spelled), IndexedImage::TextWidth(name.plain)) << name.plain;
        EXPECT_EQ(render(name.spelled) != render(name.plain), name.accented) << name.plain;
    }
    EXPECT_NE(render("\xC3\xA1"), render("\xC3\xA0")) << "acute and grave apart";
    EXPECT_EQ(IndexedImage::TextWidth("\xE2\x80\x94"), IndexedImage::TextWidth(" ")) << "a sign without a glyph";
    EXPECT_EQ(IndexedImage::TextWidth("a\xC3"), IndexedImage::TextWidth("a ")) << "a cut-off character";
}

}  // namespace
