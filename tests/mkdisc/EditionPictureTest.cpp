// The pictures and maps of the whole default edition, decoded as the reader
// shows them: each map's red dot where its capital is, overview maps that
// hold their country whole, the names a reader finds the way by, legends
// that explain every mark, element tiles that write symbols as chemists do
// and show once per article, pictures that show their own article's
// subject, and a place list whose every entry reads differently.
#include "BuiltEdition.h"

#include "mkdisc/CodePage.h"
#include "mkdisc/Colours.h"
#include "mkdisc/MapPainter.h"
#include "mkdisc/OpenData.h"
#include "mkdisc/PlaceFile.h"
#include "mkdisc/Sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using disctest::Decode;
using disctest::DecodedGif;
using disctest::Edition;
using disctest::PaletteColour;
using disctest::Pixel;
using disctest::ShowsText;

class EditionPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        edition = disctest::BuiltEdition();
        if (edition == nullptr)
            GTEST_SKIP() << "the sample's open data is not installed";
    }

    const mkdisc::ContainerItem& MapOf(const mkdisc::Country& country) const
    {
        return disctest::MapOf(*edition, country);
    }

    const mkdisc::Country& CountryNamed(const std::string& code) const
    {
        for (const mkdisc::Country& c : edition->countries)
            if (c.code == code)
                return c;
        throw std::runtime_error("no country " + code);
    }

    const Edition* edition = nullptr;
};

struct Centroid {
    double x = 0;
    double y = 0;
    int count = 0;
};

Centroid PixelsOf(const DecodedGif& gif, std::uint32_t colour)
{
    Centroid c;
    for (int y = 0; y < gif.height; ++y)
        for (int x = 0; x < gif.width; ++x)
            if (Pixel(gif, x, y) == colour) {
                c.x += x;
                c.y += y;
                ++c.count;
            }
    if (c.count > 0) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

bool ShowsTextAtSomeScale(const DecodedGif& gif, const std::string& text, std::uint32_t ink)
{
    for (int scale = 1; scale <= 10; ++scale)
        if (ShowsText(gif, text, ink, scale))
            return true;
    return false;
}

// The red dot of a map is where the country's capital is, or its centre
// where the data places no capital: in the article's opening world map, in
// the atlas's locator and on the country's own map alike.
TEST_F(EditionPictures, EveryRedDotIsAtTheCapital)
{
    const std::uint32_t red = PaletteColour(mkdisc::colour::kRed);
    for (const mkdisc::Country& country : edition->countries) {
        const mkdisc::Point place = country.capitalKnown ? country.capitalAt
                                                         : mkdisc::Point{country.longitude, country.latitude};
        const mkdisc::ContainerItem& map = MapOf(country);
        const mkdisc::Article& article = edition->built.articles.at(map.container.linkedArticle);
        ASSERT_FALSE(article.pictures.empty()) << country.name;
        for (const mkdisc::Bytes* locator : {&article.pictures.front(), &map.container.locator}) {
            const DecodedGif gif = Decode(*locator);
            const mkdisc::MapProjection projection(mkdisc::WorldView(country), gif.width, gif.height, 0);
            const mkdisc::Point at = projection.ToPixel(place);
            const Centroid dot = PixelsOf(gif, red);
            EXPECT_GT(dot.count, 0) << country.name << ": no red dot in the " << gif.width << "-pixel locator";
            EXPECT_NEAR(dot.x, std::floor(at.x), 2.5) << country.name << " in the " << gif.width << "-pixel locator";
            EXPECT_NEAR(dot.y, std::floor(at.y), 2.5) << country.name << " in the " << gif.width << "-pixel locator";
        }
        const DecodedGif gif = Decode(map.container.picture);
        const mkdisc::Point at = mkdisc::MapProjection(mkdisc::CountryView(country), gif.width, gif.height, 0.25).ToPixel(place);
        const Centroid dot = PixelsOf(gif, red);
        EXPECT_GT(dot.count, 0) << "Map of " << country.name;
        EXPECT_TRUE(at.x >= 8 && at.y >= 8 && at.x <= gif.width - 8 && at.y <= gif.height - 8)
            << "Map of " << country.name << " leaves out the capital";
        EXPECT_NEAR(dot.x, std::floor(at.x), 2.5) << "Map of " << country.name;
        EXPECT_NEAR(dot.y, std::floor(at.y), 2.5) << "Map of " << country.name;
    }
}

// An article's opening world map holds the whole country, Antarctica
// down to the pole included, and shows it in the highlight colour.
TEST_F(EditionPictures, EveryOpeningWorldMapHoldsItsCountryWhole)
{
    const std::uint32_t highlight = PaletteColour(mkdisc::kHighlightFill);
    for (const mkdisc::Country& country : edition->countries) {
        const mkdisc::Article& article = edition->built.articles.at(MapOf(country).container.linkedArticle);
        const DecodedGif gif = Decode(article.pictures.front());
        const mkdisc::MapProjection projection(mkdisc::WorldView(country), gif.width, gif.height, 0);
        mkdisc::GeoBox land = mkdisc::BoundsOf(country.coarseOutline, false);
        if (land.Empty())
            continue;
        const mkdisc::Point topLeft = projection.ToPixel({land.west, land.north});
        const mkdisc::Point bottomRight = projection.ToPixel({land.east, land.south});
        EXPECT_GE(topLeft.x, -0.5) << country.name;
        EXPECT_GE(topLeft.y, -0.5) << country.name;
        EXPECT_LE(bottomRight.x, gif.width + 0.5) << country.name;
        EXPECT_LE(bottomRight.y, gif.height + 0.5) << country.name;
        // Smaller countries hide under their outline and the red dot.
        if (bottomRight.x - topLeft.x >= 12 && bottomRight.y - topLeft.y >= 12) {
            EXPECT_GT(PixelsOf(gif, highlight).count, 0) << country.name << " is not shown";
        }
    }
    const mkdisc::Country& antarctica = CountryNamed("ATA");
    const mkdisc::Article& article = edition->built.articles.at(MapOf(antarctica).container.linkedArticle);
    const DecodedGif gif = Decode(article.pictures.front());
    int lowest = -1;
    for (int y = 0; y < gif.height; ++y)
        for (int x = 0; x < gif.width; ++x)
            if (Pixel(gif, x, y) == highlight)
                lowest = y;
    EXPECT_GE(lowest, gif.height - 3) << "Antarctica reaches the bottom of its map";
}

// Each country's map names the country and its capital; the world map
// names the oceans its caption promises, and every region map at least
// one ocean and its large countries.
TEST_F(EditionPictures, MapsCarryTheNamesAReaderFindsTheWayBy)
{
    const std::uint32_t black = PaletteColour(mkdisc::colour::kBlack);
    const std::uint32_t navy = PaletteColour(mkdisc::colour::kNavy);
    for (const mkdisc::Country& country : edition->countries) {
        const DecodedGif gif = Decode(MapOf(country).container.picture);
        EXPECT_TRUE(ShowsText(gif, country.name, black, 1) || ShowsText(gif, country.name, black, 2))
            << "Map of " << country.name << " does not name it";
        if (country.capitalKnown) {
            EXPECT_TRUE(ShowsText(gif, country.capitals.front(), black, 1))
                << "Map of " << country.name << " does not name " << country.capitals.front();
        }
    }
    const DecodedGif world = Decode(edition->built.containers.at(mkdisc::rin::kWorldMap).container.picture);
    for (const char* ocean : {"Atlantic Ocean", "Pacific Ocean", "Indian Ocean"})
        EXPECT_TRUE(ShowsText(world, ocean, navy, 1)) << "the world map does not name the " << ocean;
    int regions = 0;
    for (const auto& [rin, item] : edition->built.containers) {
        if (rin < mkdisc::rin::kFirstRegionMap || rin >= mkdisc::rin::kFirstCountryMap)
            continue;
        ++regions;
        const DecodedGif gif = Decode(item.container.picture);
        bool named = false;
        for (const char* ocean : {"Atlantic Ocean", "Pacific Ocean", "Indian Ocean", "Arctic Ocean", "Southern Ocean"})
            named = named || ShowsText(gif, ocean, navy, 1);
        EXPECT_TRUE(named) << item.container.title << " names no ocean";
    }
    EXPECT_GT(regions, 0);
    const struct {
        const char* region;
        const char* country;
    } large[] = {{"Americas", "Brazil"}, {"Asia", "China"}, {"Africa", "Algeria"}, {"Europe", "Russia"}};
    const std::uint32_t slate = PaletteColour(mkdisc::colour::kSlate);
    for (const auto& expected : large) {
        const auto map = std::find_if(edition->built.containers.begin(), edition->built.containers.end(),
                                      [&](const auto& entry) { return entry.second.container.title == std::string("Map of ") + expected.region; });
        ASSERT_NE(map, edition->built.containers.end()) << expected.region;
        EXPECT_TRUE(ShowsText(Decode(map->second.container.picture), expected.country, slate, 1))
            << "the map of " << expected.region << " does not name " << expected.country;
    }
}

struct Component {
    int left, top, right, bottom;  // inclusive
    int count;
    bool FilledCentre(const DecodedGif& gif, std::uint32_t colour) const
    {
        return Pixel(gif, (left + right) / 2, (top + bottom) / 2) == colour;
    }
};

// The connected areas of one colour.
std::vector<Component> ComponentsOf(const DecodedGif& gif, std::uint32_t colour)
{
    std::vector<Component> out;
    std::vector<bool> seen(gif.pixels.size(), false);
    for (int y0 = 0; y0 < gif.height; ++y0)
        for (int x0 = 0; x0 < gif.width; ++x0) {
            if (seen[static_cast<std::size_t>(y0) * gif.width + x0] || Pixel(gif, x0, y0) != colour)
                continue;
            Component c{x0, y0, x0, y0, 0};
            std::vector<std::pair<int, int>> stack{{x0, y0}};
            seen[static_cast<std::size_t>(y0) * gif.width + x0] = true;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++c.count;
                c.left = std::min(c.left, x);
                c.right = std::max(c.right, x);
                c.top = std::min(c.top, y);
                c.bottom = std::max(c.bottom, y);
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= gif.width || ny >= gif.height)
                        continue;
                    const std::size_t at = static_cast<std::size_t>(ny) * gif.width + nx;
                    if (!seen[at] && Pixel(gif, nx, ny) == colour) {
                        seen[at] = true;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            out.push_back(c);
        }
    return out;
}

// A country map's legend shows each of the map's own marks with a line
// about it: the red dot, the red frame the atlas draws round a place found
// by Map Search, and the blue square that speaks the name.
TEST_F(EditionPictures, EveryCountryMapLegendExplainsItsMarks)
{
    const std::uint32_t red = PaletteColour(mkdisc::colour::kRed);
    const std::uint32_t navy = PaletteColour(mkdisc::colour::kNavy);
    const std::uint32_t slate = PaletteColour(mkdisc::colour::kSlate);
    for (const mkdisc::Country& country : edition->countries) {
        const mkdisc::ContainerItem& map = MapOf(country);
        const auto legend = std::find_if(map.container.layers.begin(), map.container.layers.end(),
                                         [](const mkdisc::Layer& l) { return l.name == "LEGEND"; });
        ASSERT_NE(legend, map.container.layers.end()) << country.name;
        const DecodedGif gif = Decode(legend->picture);
        const auto reds = ComponentsOf(gif, red);
        const auto rowHasText = [&](const Component& mark) {
            for (int y = mark.top; y <= mark.bottom; ++y)
                for (int x = mark.right + 4; x < gif.width - 1; ++x)
                    if (Pixel(gif, x, y) == slate)
                        return true;
            return false;
        };
        const bool dot = std::any_of(reds.begin(), reds.end(), [&](const Component& c) {
            return c.right - c.left <= 8 && c.bottom - c.top <= 8 && c.FilledCentre(gif, red) && rowHasText(c);
        });
        const bool frame = std::any_of(reds.begin(), reds.end(), [&](const Component& c) {
            return c.right - c.left >= 10 && c.bottom - c.top >= 10 && !c.FilledCentre(gif, red) && rowHasText(c);
        });
        const auto navies = ComponentsOf(gif, navy);
        const bool square = std::any_of(navies.begin(), navies.end(), [&](const Component& c) {
            return c.count >= 100 && c.count == (c.right - c.left + 1) * (c.bottom - c.top + 1) && rowHasText(c);
        });
        EXPECT_TRUE(dot) << country.name << ": the legend does not show the red dot";
        EXPECT_TRUE(frame) << country.name << ": the legend does not show the red frame";
        EXPECT_TRUE(square) << country.name << ": the legend does not show the blue square";
    }
}

// An element's tile writes its symbol as chemists write it (Ra, not RA),
// and its article shows the tile once.
TEST_F(EditionPictures, ElementTilesWriteSymbolsAsWrittenAndShowOnce)
{
    const std::uint32_t black = PaletteColour(mkdisc::colour::kBlack);
    const std::uint32_t white = PaletteColour(mkdisc::colour::kPureWhite);
    int twoLetters = 0;
    for (const mkdisc::ChemicalElement& element : edition->elements) {
        const std::uint32_t tileRin = mkdisc::rin::kFirstElementPicture + static_cast<std::uint32_t>(element.number);
        const mkdisc::Article& article
            = edition->built.articles.at(mkdisc::rin::kFirstElement + static_cast<std::uint32_t>(element.number));
        const auto tileMedia = std::count_if(article.media.begin(), article.media.end(),
                                             [&](const mkdisc::MediaItem& m) { return m.rin == tileRin; });
        EXPECT_EQ(article.pictures.size() + static_cast<std::size_t>(tileMedia), 1u)
            << element.name << " shows its tile more than once";

        std::string capitals = element.symbol;
        for (char& c : capitals)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const DecodedGif tile = Decode(edition->built.containers.at(tileRin).container.picture);
        // The lettering is black or white, whichever reads on the tile.
        const std::uint32_t ink = ShowsTextAtSomeScale(tile, element.symbol, black) ? black : white;
        EXPECT_TRUE(ShowsTextAtSomeScale(tile, element.symbol, ink)) << element.symbol;
        if (capitals != element.symbol) {
            ++twoLetters;
            EXPECT_FALSE(ShowsTextAtSomeScale(tile, capitals, ink)) << element.symbol << " drawn as " << capitals;
        }
    }
    EXPECT_GT(twoLetters, 80) << "most symbols have a small letter";
}

// Whether the tile writes the name on one line at some scale, or broken
// in two at the font's own scale, the first part ending in a hyphen.
bool ShowsName(const DecodedGif& tile, const std::string& name, std::uint32_t ink)
{
    if (ShowsTextAtSomeScale(tile, name, ink))
        return true;
    for (std::size_t split = 2; split + 2 <= name.size(); ++split)
        if (ShowsText(tile, name.substr(0, split) + "-", ink, 1) && ShowsText(tile, name.substr(split), ink, 1))
            return true;
    return false;
}

// Every element's tile names it, in the article and on the media board
// (the small tile) as in the picture, however long the name: Rutherfordium
// as well as Tin, as the edition spells it (Aluminium), in the ink its
// symbol is written in.
TEST_F(EditionPictures, EveryElementTileWritesItsName)
{
    const std::uint32_t black = PaletteColour(mkdisc::colour::kBlack);
    const std::uint32_t white = PaletteColour(mkdisc::colour::kPureWhite);
    for (const mkdisc::ChemicalElement& element : edition->elements) {
        const mkdisc::PictureContainer& tile
            = edition->built.containers.at(mkdisc::rin::kFirstElementPicture + static_cast<std::uint32_t>(element.number))
                  .container;
        for (const auto& [what, gif] : {std::pair{"tile", &tile.picture}, std::pair{"small tile", &tile.preview}}) {
            const DecodedGif picture = Decode(*gif);
            const std::uint32_t ink = ShowsTextAtSomeScale(picture, element.symbol, black) ? black : white;
            EXPECT_TRUE(ShowsName(picture, tile.title, ink)) << "the " << what << " of " << tile.title;
        }
    }
}

// A picture beside an article shows that article's subject: no picture is
// shared by articles on different subjects (a subject emblem or plate
// would be), and each picture an article opens stands for that article.
TEST_F(EditionPictures, EveryArticlePictureShowsItsOwnSubject)
{
    // Opening world maps are checked by their red dots; at their scale
    // two small neighbours look alike.
    std::set<std::uint32_t> countryArticles;
    for (const mkdisc::Country& country : edition->countries)
        countryArticles.insert(MapOf(country).container.linkedArticle);
    std::map<std::string, std::set<std::string>> owners;  // by the picture's bytes
    for (const auto& [rin, article] : edition->built.articles)
        for (const mkdisc::Bytes& picture : article.pictures)
            if (countryArticles.count(rin) == 0)
                owners[std::string(picture.begin(), picture.end())].insert(article.title);
    for (const auto& [picture, titles] : owners)
        EXPECT_EQ(titles.size(), 1u) << "one picture beside " << *titles.begin() << " and " << *titles.rbegin();

    for (const auto& [rin, article] : edition->built.articles)
        for (const mkdisc::MediaItem& item : article.media) {
            if (item.typeLetter != 'P')
                continue;
            const auto container = edition->built.containers.find(item.rin);
            ASSERT_NE(container, edition->built.containers.end()) << article.title << ": " << item.title;
            const bool subjectPlate = item.rin > mkdisc::rin::kFirstCategoryPicture
                && item.rin <= mkdisc::rin::kFirstCategoryPicture + 8;
            EXPECT_FALSE(subjectPlate) << article.title << " shows the " << item.title;
        }
}

// Every entry of the atlas's place list reads differently, so that Map
// Search never offers two lines with one text, and every capital the data
// places is listed.
TEST_F(EditionPictures, NoTwoPlacesShareOneName)
{
    std::map<std::string, std::vector<std::string>> byName;
    for (const mkdisc::PlaceEntry& entry : edition->places) {
        std::string key = entry.place.name.substr(0, mkdisc::kLongestPlaceName);
        for (char& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        byName[key].push_back(entry.place.code + " " + entry.place.kind);
    }
    for (const auto& [name, entries] : byName)
        EXPECT_EQ(entries.size(), 1u) << name << " stands for " << entries.front() << " and " << entries.back();
    for (const mkdisc::Country& country : edition->countries) {
        if (!country.capitalKnown)
            continue;
        const bool listed = std::any_of(edition->places.begin(), edition->places.end(), [&](const mkdisc::PlaceEntry& e) {
            return e.place.kind == 'K' && e.place.code == country.code;
        });
        EXPECT_TRUE(listed) << country.capitals.front() << ", the capital of " << country.name << ", is not listed";
    }
}

}  // namespace
