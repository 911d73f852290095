// The maps of the whole default edition as a reader sees them in the atlas
// and in the article thumbnails: every country shows on its own map, as a
// shape or as a marked dot; no map reaches past a pole; every neighbour on a
// country's map, and every country on its region's map, is named on the map
// or in its legend; and a thumbnail's names are written in the full-size
// pixel font.
#include "BuiltEdition.h"

#include "mkdisc/Colours.h"
#include "mkdisc/MapPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using disctest::Decode;
using disctest::DecodedGif;
using disctest::PaletteColour;
using disctest::Pixel;
using disctest::ShowsText;

class EditionMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        edition = disctest::BuiltEdition();
        if (edition == nullptr)
            GTEST_SKIP() << "the sample's open data is not installed";
    }

    const mkdisc::Country* Find(const std::string& code) const
    {
        const auto it = std::find_if(edition->countries.begin(), edition->countries.end(),
                                     [&](const mkdisc::Country& c) { return c.code == code; });
        return it == edition->countries.end() ? nullptr : &*it;
    }

    const disctest::Edition* edition = nullptr;
};

int CountOf(const DecodedGif& gif, std::uint32_t colour)
{
    return static_cast<int>(std::count_if(gif.pixels.begin(), gif.pixels.end(),
                                          [&](std::uint8_t index) { return gif.colours.at(index) == colour; }));
}

bool IsSea(std::uint32_t colour)
{
    for (int sea = mkdisc::colour::kSeaFirst; sea <= mkdisc::colour::kSeaLast; ++sea)
        if (colour == PaletteColour(static_cast<std::uint8_t>(sea)))
            return true;
    return false;
}

DecodedGif LegendOf(const mkdisc::ContainerItem& map)
{
    for (const mkdisc::Layer& layer : map.container.layers)
        if (layer.name == "LEGEND")
            return Decode(layer.picture);
    throw std::runtime_error("no legend on " + map.container.title);
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// A country too small for its map's scale still shows in its own colour,
// more of it than the red dot on it covers: as a ringed dot where its
// shape would vanish. Vatican City is the smallest of all.
TEST_F(EditionMaps, EveryCountryShowsOnItsOwnMapAndThumbnail)
{
    const std::uint32_t highlight = PaletteColour(mkdisc::kHighlightFill);
    for (const mkdisc::Country& country : edition->countries) {
        const mkdisc::ContainerItem& map = disctest::MapOf(*edition, country);
        EXPECT_GE(CountOf(Decode(map.container.picture), highlight), 40) << "Map of " << country.name;
        EXPECT_GE(CountOf(Decode(map.container.preview), highlight), 12) << "the thumbnail of " << country.name;
    }
    const mkdisc::Country* vatican = Find("VAT");
    ASSERT_NE(vatican, nullptr);
    EXPECT_TRUE(ShowsText(LegendOf(disctest::MapOf(*edition, *vatican)), "Country too small to draw",
                          PaletteColour(mkdisc::colour::kSlate), 1))
        << "the legend of Vatican City's map does not explain its marked dot";
}

// The South Pole is the bottom row of a world-shaped map or the centre of
// a view from above the pole: no map draws sea beyond it, nor beyond the
// North Pole, and Antarctica's own map has its land at the pole.
TEST_F(EditionMaps, NoMapReachesPastAPole)
{
    for (const mkdisc::Country& country : edition->countries) {
        const mkdisc::ContainerItem& map = disctest::MapOf(*edition, country);
        const mkdisc::Article& article = edition->built.articles.at(map.container.linkedArticle);
        const struct {
            const char* what;
            const mkdisc::Bytes* gif;
            mkdisc::GeoBox view;
            double margin;
        } pictures[] = {{"map", &map.container.picture, mkdisc::CountryView(country), 0.25},
                        {"thumbnail", &map.container.preview, mkdisc::CountryView(country), 0.25},
                        {"locator", &map.container.locator, mkdisc::WorldView(country), 0},
                        {"opening map", &article.pictures.front(), mkdisc::WorldView(country), 0}};
        for (const auto& picture : pictures) {
            const DecodedGif gif = Decode(*picture.gif);
            const mkdisc::MapProjection projection(picture.view, gif.width, gif.height, picture.margin);
            const mkdisc::Point south = projection.ToPixel({0, -90});
            const mkdisc::Point southAcross = projection.ToPixel({90, -90});
            const bool poleInMiddle = south.x == southAcross.x && south.y == southAcross.y;
            EXPECT_TRUE(poleInMiddle || south.y >= gif.height - 0.5)
                << "the " << picture.what << " of " << country.name << " reaches " << gif.height - south.y
                << " pixels past the South Pole";
            EXPECT_LE(projection.ToPixel({0, 90}).y, 0.5)
                << "the " << picture.what << " of " << country.name << " reaches past the North Pole";
        }
    }
    const mkdisc::Country* antarctica = Find("ATA");
    ASSERT_NE(antarctica, nullptr);
    const mkdisc::ContainerItem& map = disctest::MapOf(*edition, *antarctica);
    const std::uint32_t highlight = PaletteColour(mkdisc::kHighlightFill);
    for (const mkdisc::Bytes* picture : {&map.container.picture, &map.container.preview}) {
        const DecodedGif gif = Decode(*picture);
        const mkdisc::MapProjection projection(mkdisc::CountryView(*antarctica), gif.width, gif.height, 0.25);
        for (double longitude : {-180.0, -90.0, 0.0, 90.0, 180.0}) {
            const mkdisc::Point p = projection.ToPixel({longitude, -85});
            ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < gif.width && p.y < gif.height) << longitude;
            EXPECT_EQ(Pixel(gif, static_cast<int>(p.x), static_cast<int>(p.y)), highlight)
                << gif.width << "-pixel Antarctica at 85 S, " << longitude;
        }
    }
}

// A reader finds every neighbour of a country on its map: named over its
// land or beside it, or, where the map has no room or does not reach it,
// listed in the map's legend.
TEST_F(EditionMaps, EveryNeighbourIsNamedOnTheMapOrInItsLegend)
{
    const std::uint32_t slate = PaletteColour(mkdisc::colour::kSlate);
    for (const mkdisc::Country& country : edition->countries) {
        const mkdisc::ContainerItem& map = disctest::MapOf(*edition, country);
        const DecodedGif picture = Decode(map.container.picture);
        const DecodedGif legend = LegendOf(map);
        for (const std::string& code : country.borders) {
            const mkdisc::Country* neighbour = Find(code);
            if (neighbour == nullptr)
                continue;
            EXPECT_TRUE(ShowsText(picture, neighbour->name, slate, 1) || ShowsText(legend, neighbour->name, slate, 1))
                << "Map of " << country.name << " leaves out " << neighbour->name;
        }
    }
    // Where every neighbour is in view, each is named on the map itself:
    // around a country too small to draw, and among many small neighbours.
    for (const char* code : {"VAT", "ITA", "BRA", "RUS", "CHN"}) {
        const mkdisc::Country* country = Find(code);
        ASSERT_NE(country, nullptr) << code;
        const DecodedGif picture = Decode(disctest::MapOf(*edition, *country).container.picture);
        for (const std::string& border : country->borders)
            EXPECT_TRUE(ShowsText(picture, Find(border)->name, slate, 1))
                << "Map of " << country->name << " leaves " << Find(border)->name << " to its legend";
    }
}

// A region's map names each of its countries over its land or beside it,
// or lists it in the legend where it finds no room: Antarctica on the map
// of the Antarctic too, which the reader reaches by zooming out of it.
TEST_F(EditionMaps, EveryCountryOfARegionIsNamedOnItsMapOrInItsLegend)
{
    const std::uint32_t slate = PaletteColour(mkdisc::colour::kSlate);
    int regions = 0;
    for (const auto& [rin, item] : edition->built.containers) {
        if (rin < mkdisc::rin::kFirstRegionMap || rin >= mkdisc::rin::kFirstCountryMap)
            continue;
        ++regions;
        const DecodedGif picture = Decode(item.container.picture);
        const auto legend = std::find_if(item.container.layers.begin(), item.container.layers.end(),
                                         [](const mkdisc::Layer& l) { return l.name == "LEGEND"; });
        for (const mkdisc::Country& country : edition->countries) {
            if (item.container.title != "Map of " + country.region)
                continue;
            const bool named = ShowsText(picture, country.name, slate, 1);
            EXPECT_TRUE(named || (legend != item.container.layers.end() && ShowsText(Decode(legend->picture), country.name, slate, 1)))
                << item.container.title << " leaves out " << country.name;
        }
    }
    EXPECT_GT(regions, 0);
    // Europe's map is set by Europe, not by Russia's reach into Asia, and
    // has room for the names of its larger countries.
    const auto europe = std::find_if(edition->built.containers.begin(), edition->built.containers.end(),
                                     [](const auto& entry) { return entry.second.container.title == "Map of Europe"; });
    ASSERT_NE(europe, edition->built.containers.end());
    const DecodedGif picture = Decode(europe->second.container.picture);
    for (const char* name : {"Russia", "France", "Germany", "Spain", "Poland", "Ukraine", "Norway", "Sweden"})
        EXPECT_TRUE(ShowsText(picture, name, slate, 1)) << "the map of Europe does not name " << name;
    // The Antarctic's map is seen from above the pole, as Antarctica's own
    // map is: land round its middle, no sea, and the continent named.
    const auto antarctic = std::find_if(edition->built.containers.begin(), edition->built.containers.end(),
                                        [](const auto& entry) { return entry.second.container.title == "Map of Antarctic"; });
    ASSERT_NE(antarctic, edition->built.containers.end());
    const DecodedGif polar = Decode(antarctic->second.container.picture);
    for (int y = polar.height / 2 - 10; y <= polar.height / 2 + 10; ++y)
        for (int x = polar.width / 2 - 10; x <= polar.width / 2 + 10; ++x)
            ASSERT_FALSE(IsSea(Pixel(polar, x, y))) << "the map of the Antarctic shows sea at " << x << ", " << y;
    EXPECT_TRUE(ShowsText(polar, "Antarctica", slate, 1)) << "the map of the Antarctic does not name Antarctica";
}

// The thumbnail in the article is a quarter of the map's size: its names,
// the country's and its capital's, are written there at the pixel font's
// own height, not shrunk with the map.
TEST_F(EditionMaps, ThumbnailNamesHaveTheFontsFullHeight)
{
    const std::uint32_t black = PaletteColour(mkdisc::colour::kBlack);
    for (const mkdisc::Country& country : edition->countries) {
        const DecodedGif preview = Decode(disctest::MapOf(*edition, country).container.preview);
        std::vector<std::string> words = Words(country.name);
        if (country.capitalKnown && !country.capitals.empty()) {
            const std::vector<std::string> capital = Words(country.capitals.front());
            words.insert(words.end(), capital.begin(), capital.end());
        }
        for (const std::string& word : words)
            EXPECT_TRUE(ShowsText(preview, word, black, 1))
                << "the thumbnail of " << country.name << " does not write \"" << word << "\" readably";
    }
}

}  // namespace
