/*
 * Writes the geography part of the sample: an article and a map for each country of the index, a
 * clickable map for each region and one of the world. A map is painted through a projection,
 * lettered, given hot spots in the same pixel coordinates, and encoded into a container for the
 * sink. Articles and maps refer to each other by numbers taken from the index, so a link can be
 * written before its target. Within one map the order matters: the small-country test comes before
 * lettering, label numbers are taken before their labels are added, and encoding comes last.
 */
#include "mkdisc/ArticleComposer.h"
#include "mkdisc/CodePage.h"
#include "mkdisc/Colours.h"
#include "mkdisc/CountryFigures.h"
#include "mkdisc/CountryText.h"
#include "mkdisc/GifEncoder.h"
#include "mkdisc/MapPainter.h"
#include "mkdisc/NeighbourNames.h"
#include "mkdisc/SamplePictures.h"
#include "mkdisc/SampleTemplates.h"
#include "mkdisc/SampleText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace mkdisc {
namespace {

// Size in pixels of a country's main map. The projection, the clamping of the dot, the speaker's
// corner and the hot spots all depend on it.
constexpr int kMapWidth = 480;
constexpr int kMapHeight = 360;
// Hit parts of the place file: 220 frames hot spots; a label's caption
// number is 223 plus the named strings plus the labels before it.
constexpr int kFramedHotSpots = 220;
constexpr int kFirstLabelCaption = 223;

// Gives the number for the label about to be added, so it has to be called before that label is
// pushed and after the named strings are set. With one named string and no labels yet it is 223 +
// 1 + 0 = 224.
int LabelCaption(const PictureContainer& c)
{
    return kFirstLabelCaption + static_cast<int>(c.namedStrings.size() + c.labels.size());
}

// Takes the first three ASCII letters in capitals and passes over spaces and signs: "Europe" gives
// "EUR". A name with fewer letters gives a shorter code.
std::string RegionCode(const std::string& region)
{
    std::string code;
    for (char ch : region)
        if (code.size() < 3 && std::isalpha(static_cast<unsigned char>(ch)))
            code += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return code;
}

// The letter replaces the sign, so -33.86 with 'N' and 'S' reads "33.9°S"; zero takes the positive
// letter. The two escaped bytes are the degree sign in UTF-8, so text bound for a code page needs
// converting afterwards.
std::string Coordinate(double value, char positive, char negative)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f\xC2\xB0%c", std::fabs(value), value >= 0 ? positive : negative);
    return text;
}

std::string MapLabel(const Country& country)
{
    return !country.capitalKnown ? country.name : country.name + ", capital " + JoinList(country.capitals);
}

// Border codes that the index does not know are dropped, so each country returned can be asked for
// its article and map numbers. The pointers are borrowed from the index, which has to outlive
// them.
std::vector<const Country*> Neighbours(const SampleIndex& index, const Country& country)
{
    std::vector<const Country*> out;
    for (const std::string& code : country.borders)
        if (const Country* other = index.FindCountry(code))
            out.push_back(other);
    return out;
}

// Takes the first `count` matches in index order. Countries across a land border are left out
// because the article already lists them as neighbours.
std::vector<const Country*> SameSubregion(const SampleIndex& index, const Country& country, std::size_t count)
{
    std::vector<const Country*> out;
    for (const Country& other : index.Countries())
        if (out.size() < count && other.code != country.code && other.subregion == country.subregion
            && std::find(country.borders.begin(), country.borders.end(), other.code) == country.borders.end())
            out.push_back(&other);
    return out;
}

// The country's place when the edition's countries are ordered by one
// figure, largest first: 1 for the largest.
int Rank(const SampleIndex& index, const Country& country, double Country::*figure)
{
    // Only strictly larger figures push the rank down, so equals share a place: 50, 30, 30, 10
    // rank 1, 2, 2, 4. The member pointer lets one loop serve both area and population.
    int rank = 1;
    for (const Country& other : index.Countries())
        if (other.*figure > country.*figure)
            ++rank;
    return rank;
}

std::string Ordinal(int n)
{
    // The last two digits are tested first because 11 to 13 break the rule of the last digit: 21
    // gives "21st", but 111 gives "111th".
    const int tens = n % 100;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
        : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

// "the largest", "the 3rd largest".
std::string LargestPhrase(int rank)
{
    return rank == 1 ? "the largest" : "the " + Ordinal(rank) + " largest";
}

// A country's name in running text, with "the" before its link where
// English writes one.
void NameLink(ArticleComposer& a, const SampleIndex& index, const Country& country)
{
    // The words in front of the name are found by length: "the Netherlands" is four characters
    // longer than "Netherlands", so "the " goes out as plain text and only the name is linked.
    // This relies on NameInText adding words at the front alone.
    const std::string inText = NameInText(country);
    if (inText.size() > country.name.size())
        a.Text(inText.substr(0, inText.size() - country.name.size()));
    a.Link(country.name, ArticleUrl(index.CountryRin(country)));
}

// A small world map with the country highlighted, used both in the article and as the container's
// locator. The red dot of radius 3 has a fixed size, so even a country of a pixel or less can be
// found.
Bytes WorldLocator(const SampleIndex& index, const Country& country, int width, int height)
{
    MapStyle style;
    style.highlight = country.code;
    style.coarse = true;
    const MapProjection projection(WorldView(country), width, height, 0);
    IndexedImage image = PaintMap(index.AllCountries(), projection, style, nullptr);
    const Point dot = projection.ToPixel(MarkedPlace(country));
    image.FillCircle(static_cast<int>(dot.x), static_cast<int>(dot.y), 3, colour::kRed);
    return EncodeGif(image);
}

bool SameName(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters from `b` as `a`
    // has. The casts are needed since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The name a capital goes by in the atlas's list of places, which must
// tell every entry from the others: its own name, "(city)" after it where
// a country or territory has that name, or its country's name after it
// where another country's capital has that name too.
std::string CapitalPlaceName(const SampleIndex& index, const Country& country, const std::string& capital)
{
    // This loop takes in the country itself, so a city state's capital such as Singapore becomes
    // "Singapore (city)". It runs first, so "(city)" wins when both rules would apply.
    for (const Country& other : index.Countries())
        if (SameName(other.name, capital))
            return capital + " (city)";
    // The country's own capitals are skipped here, otherwise each one would match itself.
    for (const Country& other : index.Countries())
        if (other.code != country.code)
            for (const std::string& theirs : other.capitals)
                if (SameName(theirs, capital))
                    return capital + " (" + country.name + ")";
    return capital;
}

// Writes the names a reader finds the way by: the capital beside its dot,
// the country's name over its main land, the neighbours' names and the
// seas in view. Returns the neighbours it found no place for.
std::vector<std::string> LabelCountryMap(IndexedImage& image, const MapProjection& projection, const GeoBox& mainLand,
                                         const Country& country, const IndexedImage& neighbourOwners,
                                         const std::vector<const Country*>& neighbours, int dotX, int dotY,
                                         int dotRadius, const PixelBox& speaker)
{
    // The calls below run in order of importance: the speaker and the dot reserve their space,
    // then come the capital, the country, its neighbours and the seas.
    MapLabeller labels(image);
    labels.KeepClear(speaker);
    // `dotRadius` is 0 when the country needs no marked dot. The minimum of 4 still leaves room
    // for the red dot of radius 3, which the caller draws after the lettering.
    const int clear = std::max(4, dotRadius + 1);
    labels.KeepClear({dotX - clear, dotY - clear, dotX + clear + 1, dotY + clear + 1});
    if (country.capitalKnown && !country.capitals.empty()) {
        const std::string& capital = country.capitals.front();
        const int width = IndexedImage::TextWidth(capital.c_str());
        const int away = clear + 3;
        // Tries right of the dot, then left, below and above, and stops at the first that
        // succeeds. On the left the text starts its own width further out so that it ends beside
        // the dot. If all four fail, the capital goes without a name on the map.
        if (!labels.Place(capital, dotX + away, dotY, colour::kBlack)
            && !labels.Place(capital, dotX - away - width, dotY, colour::kBlack)
            && !labels.PlaceCentred(capital, dotX, dotY + away + 4, colour::kBlack))
            labels.PlaceCentred(capital, dotX, dotY - away - 4, colour::kBlack);
    }
    const Point middle = projection.ToPixel({(mainLand.west + mainLand.east) / 2, (mainLand.south + mainLand.north) / 2});
    const int mx = static_cast<int>(middle.x);
    const int my = static_cast<int>(middle.y);
    const int w = image.Width();
    const int h = image.Height();
    // Tried in this order: the middle of the main land, just above and below it, above and below
    // the dot, and last the top and bottom edges of the picture.
    const struct {
        int x, y;
    } spots[] = {{mx, my}, {mx, my - 18}, {mx, my + 18}, {dotX, dotY - 20}, {dotX, dotY + 20},
                 {w / 2, 14}, {w / 2, h - 14}};
    bool named = false;
    // All spots are tried at double size before any at single size, so a large name away from the
    // middle is preferred to a small one in it. If nothing fits, the country's name is left off.
    for (int scale = 2; scale >= 1 && !named; --scale)
        for (const auto& spot : spots)
            if (labels.PlaceCentred(country.name, spot.x, spot.y, colour::kBlack, scale)) {
                named = true;
                break;
            }
    std::vector<std::string> unnamed = NameNeighbours(neighbourOwners, projection, neighbours, labels, colour::kSlate);
    labels.NameSeas(projection);
    return unnamed;
}

// Rows for data that may be missing are added only when it is there, so the table's length varies
// from country to country. The order of the push_back calls is the order of the rows.
Table QuickFacts(const SampleIndex& index, const Country& country)
{
    Table table;
    table.title = ToCp1252(country.name + ": Quick Facts");
    table.columnWidths = {18, 34, 14};
    // Cells refer to these notes by position: Area passes 0, Neighbours 1 and Population 2, while
    // -1 stands for no note. Reordering the list means changing those numbers too.
    table.footnotes = {ToCp1252("Area in square kilometres, inland water included."),
                       ToCp1252("Countries that share a land border with " + NameInText(country) + "."),
                       "Estimate for " + std::to_string(kPopulationYear) + " (GeoNames), to three figures."};
    // This assigns the whole band, so it has to come before the region row is appended below.
    if (!OfficialNameInText(country).empty())
        table.upperBand = {SpanningRow("Official name: " + country.officialName, CellFont::Italic)};
    // The subregion is left out when it is empty or only repeats the region, which avoids a row
    // like "Region: X (X)".
    if (!country.region.empty())
        table.upperBand.push_back(SpanningRow(
            "Region: " + country.region
            + (country.subregion.empty() || country.subregion == country.region ? "" : " (" + country.subregion + ")")));
    table.headings = {CellsRow({Cell("Fact", CellFont::Bold), Cell("Value", CellFont::Bold),
                                Cell("Rank", CellFont::Bold)})};
    if (!country.capitals.empty())
        table.body.push_back(CellsRow({Cell("Capital", CellFont::Bold), Cell(JoinList(country.capitals))}));
    if (country.area > 0)
        table.body.push_back(CellsRow({Cell("Area", CellFont::Bold, 0), Cell(AreaFigure(country.area)),
                                       Cell(Ordinal(Rank(index, country, &Country::area)))}));
    if (country.population > 0)
        table.body.push_back(CellsRow({Cell("Population", CellFont::Bold, 2), Cell(PopulationFigure(country.population)),
                                       Cell(Ordinal(Rank(index, country, &Country::population)))}));
    // These three rows are the same for each country, and the rule after them sets off the lists
    // of languages, currencies and the rest.
    table.body.insert(table.body.end(), {
        CellsRow({Cell("Latitude", CellFont::Bold), Cell(Coordinate(country.latitude, 'N', 'S'))}),
        CellsRow({Cell("Longitude", CellFont::Bold), Cell(Coordinate(country.longitude, 'E', 'W'))}),
        CellsRow({Cell("Landlocked", CellFont::Bold), Cell(country.landlocked ? "yes" : "no")}),
        RuleRow(),
    });
    for (const std::string& language : country.languages)
        table.body.push_back(CellsRow({Cell("Language", CellFont::Bold), Cell(language)}));
    for (const std::string& currency : country.currencies)
        table.body.push_back(CellsRow({Cell("Currency", CellFont::Bold), Cell(currency)}));
    if (!country.callingCode.empty())
        table.body.push_back(CellsRow({Cell("Calling code", CellFont::Bold), Cell(country.callingCode)}));
    if (!country.domains.empty())
        table.body.push_back(CellsRow({Cell("Internet", CellFont::Bold), Cell(JoinList(country.domains, ", "))}));
    const auto neighbours = Neighbours(index, country);
    // The first neighbour stands beside the row's heading, the others
    // below it with the heading column left blank.
    for (std::size_t i = 0; i < neighbours.size(); ++i)
        table.body.push_back(CellsRow({i == 0 ? Cell("Neighbours", CellFont::Bold, 1) : Cell(""),
                                       Cell(neighbours[i]->name, CellFont::Italic, -1,
                                            ArticleUrl(index.CountryRin(*neighbours[i])))}));
    return table;
}

// The capitals as they stand in a sentence: a city named by its title
// takes "the" ("the City of San Marino"), other names stand alone
// ("Port of Spain").
std::vector<std::string> CapitalsInText(const Country& country)
{
    std::vector<std::string> names;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // "City of " further inside a name does not count.
    for (const std::string& capital : country.capitals)
        names.push_back(capital.rfind("City of ", 0) == 0 ? "the " + capital : capital);
    return names;
}

// Builds the article from top to bottom through the composer, which keeps the current section and
// element, so the order of the calls is the order on the page. Sentences that lack their data are
// left out, and for that reason most added sentences bring their own leading space.
void WriteCountryArticle(const SampleIndex& index, const Country& country, SampleSink& sink)
{
    const std::uint32_t rin = index.CountryRin(country);
    const std::uint32_t mapRin = index.CountryMapRin(country);
    const auto neighbours = Neighbours(index, country);
    ArticleComposer a(rin, country.name);

    a.BeginSection(country.name);
    a.Picture(WorldLocator(index, country, 240, 100), mapRin);
    a.BeginElement();
    // The article stands outside the bold run and takes a capital, as it opens the sentence.
    if (NameInText(country) != country.name)
        a.Text("The ");
    a.Text(country.name, kBold);
    const std::string official = OfficialNameInText(country);
    const bool plural = PluralName(country);
    a.Text((official.empty() ? std::string() : " (officially " + official + ")") + (plural ? " are " : " is "));
    a.Text(country.independent ? "a country" : "a territory");
    a.Text(Whereabouts(country) + ".");
    if (!country.capitals.empty())
        a.Text(" Its capital is " + EndSentence(JoinList(CapitalsInText(country))));
    if (!neighbours.empty()) {
        a.Text(" It borders ");
        // A comma goes between names and "and" before the last: two give "A and B", three give "A,
        // B and C".
        for (std::size_t i = 0; i < neighbours.size(); ++i) {
            if (i > 0)
                a.Text(i + 1 == neighbours.size() ? " and " : ", ");
            NameLink(a, index, *neighbours[i]);
        }
        a.Text(".");
    } else if (!country.landlocked) {
        a.Text(" It shares no land border with another country.");
    }
    a.BeginElement();
    a.Text("The main figures are gathered in the ");
    a.Link("Quick Facts table", ArticlePartUrl(rin, 200));
    a.Text("; the ");
    a.Link("Quick Facts tab", ArticleTableUrl(rin, "facts"));
    a.Text(" lists every table of this article. The ");
    a.Link("geography", ArticlePartUrl(rin, 1));
    a.Text(" section shows the map.");

    a.BeginSection("Geography", 1);
    a.MediaElement({mapRin, 'M', 0, "Map of " + country.name}, rin % 2 == 1);
    // Used where the name opens a sentence, hence the capital; NameInText is called directly for
    // the middle of one.
    const std::string name = Capitalise(NameInText(country));
    const std::string around = PluralName(country) ? " and the seas around them." : " and the seas around it.";
    a.Text("The map shows " + NameInText(country) + (neighbours.empty() ? around : std::string(" with its neighbours.")));
    // The data writes an area it does not know as -1.
    if (country.area > 0) {
        // The text breaks off after "km" because the raised 2 needs a run in its own style, and
        // then the sentence goes on.
        a.Text(" " + name + (PluralName(country) ? " cover " : " covers ") + AreaFigure(country.area) + " km");
        a.Text("2", kRaised);
        a.Text(std::string(", which makes ") + (PluralName(country) ? "them " : "it ") + LargestPhrase(Rank(index, country, &Country::area)) + " of the "
               + std::to_string(index.Countries().size()) + " countries and territories in this edition.");
    }
    a.BeginElement();
    a.Text("Its centre lies near " + Coordinate(country.latitude, 'N', 'S') + " "
           + Coordinate(country.longitude, 'E', 'W') + ".");
    // Two calls under one condition, since "landlocked." is set in italics and needs its own run.
    if (country.landlocked)
        a.Text(" It has no coast: it is ");
    if (country.landlocked)
        a.Text("landlocked.", kItalic);
    a.AddTable(QuickFacts(index, country));

    a.BeginSection("People and languages", 1);
    a.BeginElement();
    // The sentences are collected first because each may be missing. The loop below puts a space
    // before all but the first one present, whichever that is.
    std::vector<std::string> people;
    if (country.population > 0)
        people.push_back("In " + std::to_string(kPopulationYear) + " about " + PopulationFigure(country.population)
                         + " people lived in " + NameInText(country) + ".");
    if (!PeopleSentence(country).empty())
        people.push_back(PeopleSentence(country));
    if (!country.languages.empty())
        people.push_back(std::string(country.languages.size() == 1 ? "The language in official use is "
                                                                   : "Languages in official use are ")
                         + JoinList(country.languages) + ".");
    for (std::size_t i = 0; i < people.size(); ++i)
        a.Text((i > 0 ? " " : "") + people[i]);

    a.BeginSection("Money and codes", 2);
    a.BeginElement();
    a.Text(country.currencies.empty() ? "No currency of its own is listed."
                                      : "Money: " + JoinList(country.currencies) + ".");
    // The blank line after the ISO code is suppressed only when the calling code follows, so that
    // the two lines stand together as a pair.
    a.BeginElement(country.callingCode.empty() ? kPreformatted : kPreformatted | kNoBlankLine);
    // Both captions are padded to 16 characters, so the values line up in preformatted text.
    a.Text("ISO 3166 code   " + country.code);
    if (!country.callingCode.empty()) {
        a.BeginElement(kPreformatted);
        a.Text("Calling code    " + country.callingCode);
    }
    if (!country.domains.empty()) {
        a.BeginElement();
        a.Text("Internet addresses end in " + JoinList(country.domains, ", ") + ".");
        a.Indent(4, 8);
    }
    // Hidden text that carries the country code, region and subregion as words in the article
    // without showing them; empty ones are skipped.
    a.BeginElement(kHidden);
    std::string keywords = "Keywords: " + country.code;
    for (const std::string* word : {&country.region, &country.subregion})
        if (!word->empty())
            keywords += " " + *word;
    a.Text(keywords);

    // Each group is a heading with its articles after it at the top level,
    // so that the tab shows every entry at once and no article stands
    // loose after a group it does not belong to.
    if (!neighbours.empty()) {
        a.AddRelatedHeading("Neighbouring countries");
        for (const Country* other : neighbours)
            a.AddRelated(other->name, ArticleUrl(index.CountryRin(*other)));
    }
    // At most three countries, and none of those already listed as neighbours. The heading falls
    // back to the region when there is no subregion.
    const auto nearby = SameSubregion(index, country, 3);
    if (!nearby.empty()) {
        a.AddRelatedHeading("Other countries of "
                            + PlaceInText(country.subregion.empty() ? country.region : country.subregion));
        for (const Country* other : nearby)
            a.AddRelated(other->name, ArticleUrl(index.CountryRin(*other)));
    }
    sink.AddArticle(a.Finish(), category::kGeography);
}

// The country's marked dot round its red dot at (x, y), where the map
// shows too little of its shape to make out: less than twice what the red
// dot of `dotRadius` covers. Returns the marked dot's radius, or 0 where
// the shape shows.
int MarkTooSmallCountry(IndexedImage& image, int x, int y, int dotRadius, int radius)
{
    // The dot counts as a square: radius 3 gives 7 * 7 = 49 and a limit of 98 pixels, radius 2
    // gives 25 and a limit of 50. Both callers ask before any lettering or red dot is drawn, while
    // the image still holds the map alone.
    const int dotArea = (2 * dotRadius + 1) * (2 * dotRadius + 1);
    if (!TooSmallToDraw(image, 2 * dotArea))
        return 0;
    DrawMarkedDot(image, x, y, radius);
    return radius;
}

// The map as the article's thumbnail shows it: drawn at the thumbnail's
// own size, with only the names that stay readable there, the capital's
// beside its dot and then the country's, in the full-size pixel font.
IndexedImage CountryMapPreview(const SampleIndex& index, const Country& country, const MapStyle& style, int width,
                               int height)
{
    const GeoBox box = CountryView(country);
    const MapProjection projection(box, width, height, 0.25);
    IndexedImage image = PaintMap(index.AllCountries(), projection, style, nullptr);
    const Point dot = projection.ToPixel(MarkedPlace(country));
    // Clamping keeps the whole dot of radius 2 inside the picture even when the marked place falls
    // on or beyond the edge of the view.
    const int dotX = std::clamp(static_cast<int>(dot.x), 4, width - 4);
    const int dotY = std::clamp(static_cast<int>(dot.y), 4, height - 4);
    const int marked = MarkTooSmallCountry(image, dotX, dotY, 2, 6);
    MapLabeller labels(image);
    // Without a mark the reserved space is 3 pixels each way; with the mark of radius 6 it is 7,
    // so that no name runs over the ring's edge.
    const int clear = std::max(3, marked + 1);
    labels.KeepClear({dotX - clear, dotY - clear, dotX + clear + 1, dotY + clear + 1});
    // A city state's capital shares its name, which stands once.
    if (country.capitalKnown && !country.capitals.empty() && country.capitals.front() != country.name) {
        const std::vector<std::string> capital = WrapWords(country.capitals.front(), width - 6);
        // Names are laid out at 9 pixels a line, and the spots below are centres, which is why
        // half the height and half the width go into the offsets.
        const int capitalHeight = 9 * static_cast<int>(capital.size());
        const int widest = IndexedImage::TextWidth(capital.front().c_str());
        const struct {
            int x, y;
        } capitalSpots[] = {{dotX + clear + 2 + widest / 2, dotY}, {dotX - clear - 2 - widest / 2, dotY},
                            {dotX, dotY + clear + capitalHeight / 2 + 2}, {dotX, dotY - clear - capitalHeight / 2 - 2},
                            {width / 2, height - capitalHeight / 2 - 3}, {width / 2, capitalHeight / 2 + 3}};
        // The capital is placed before the country's name and so has the first choice of room. It
        // tries right, left, below and above the dot, then the bottom and top edges, and is
        // dropped if none will do.
        for (const auto& spot : capitalSpots)
            if (labels.PlaceCentredLines(capital, spot.x, spot.y, colour::kBlack))
                break;
    }
    const std::vector<std::string> name = WrapWords(country.name, width - 6);
    const Point middle = projection.ToPixel({(box.west + box.east) / 2, (box.south + box.north) / 2});
    const int nameHeight = 9 * static_cast<int>(name.size());
    // The country's name prefers the middle of the view, then one name's height up or down, then
    // the dot's surroundings and finally the edges.
    const struct {
        int x, y;
    } nameSpots[] = {{static_cast<int>(middle.x), static_cast<int>(middle.y)},
                     {static_cast<int>(middle.x), static_cast<int>(middle.y) - nameHeight},
                     {static_cast<int>(middle.x), static_cast<int>(middle.y) + nameHeight},
                     {dotX, dotY - clear - nameHeight / 2 - 2}, {dotX, dotY + clear + nameHeight / 2 + 2},
                     {width / 2, nameHeight / 2 + 3}, {width / 2, height - nameHeight / 2 - 3}};
    for (const auto& spot : nameSpots)
        if (labels.PlaceCentredLines(name, spot.x, spot.y, colour::kBlack))
            break;
    // Drawn last so that it lies on top of the mark and stays visible.
    image.FillCircle(dotX, dotY, 2, colour::kRed);
    return image;
}

// Paints the country's map and fills a container with it. The `boxes` gathered while painting
// later become the clickable areas, and texts are converted to code page 1252 as they enter the
// container.
void WriteCountryMap(const SampleIndex& index, const Country& country, SampleSink& sink)
{
    const auto neighbours = Neighbours(index, country);
    MapStyle style;
    style.highlight = country.code;
    // The style takes in all border codes, even those the index does not know, so such countries
    // are still painted as neighbours. The list of codes made below holds only those with entries
    // in the index, the ones that can be named and linked.
    for (const std::string& code : country.borders)
        style.neighbours.insert(code);
    const GeoBox box = CountryView(country);
    const MapProjection projection(box, kMapWidth, kMapHeight, 0.25);
    std::map<std::string, PixelBox> boxes;
    IndexedImage image = PaintMap(index.AllCountries(), projection, style, &boxes);
    std::vector<std::string> neighbourCodes;
    for (const Country* other : neighbours)
        neighbourCodes.push_back(other->code);
    // A separate image for finding where each neighbour's land lies, so the lettering drawn on the
    // real map cannot disturb it.
    const IndexedImage neighbourOwners = PaintOwners(index.AllCountries(), projection, style, neighbourCodes);

    ContainerItem item = DiscOneItem(index.CountryMapRin(country), ItemType::Map, category::kGeography);
    PictureContainer& c = item.container;
    c.mediaNumber = item.record.rin;
    c.linkedArticle = index.CountryRin(country);
    c.title = ToCp1252("Map of " + country.name);
    c.mapName = ToCp1252(country.name);
    // The bytes around the name are joined on after the conversion, so ToCp1252 only ever sees
    // ordinary text.
    c.caption = "\x82" + ToCp1252(country.name) + "\x80\r"
        + ToCp1252(neighbours.empty()
                       ? "The map shows " + NameInText(country) + ". Click it to read about it."
                       : "The map shows " + NameInText(country)
                             + " and its neighbours. Click a neighbour to open its map, or the country to read about it.");
    // Set before the places are built, because label numbers count the named strings.
    c.namedStrings = {ToCp1252(country.name)};

    // The label dot marks the capital where the data places it, else the
    // country's centre, labelled with the country's name alone.
    const Point marked = projection.ToPixel(MarkedPlace(country));
    // The margin of 8 matches the label hot spot, which reaches 8 pixels each way from the dot: a
    // dot clamped to x = 8 gives a left edge of 0, never a negative one.
    const auto cx = static_cast<std::int16_t>(std::clamp(static_cast<int>(marked.x), 8, kMapWidth - 8));
    const auto cy = static_cast<std::int16_t>(std::clamp(static_cast<int>(marked.y), 8, kMapHeight - 8));
    const int markedDot = MarkTooSmallCountry(image, cx, cy, 3, 9);
    // A speaker in the corner says the country's name.
    const PixelBox speaker{kMapWidth - 28, kMapHeight - 28, kMapWidth - 8, kMapHeight - 8};
    const std::vector<std::string> unnamed
        = LabelCountryMap(image, projection, box, country, neighbourOwners, neighbours, cx, cy, markedDot, speaker);
    image.FillCircle(cx, cy, 3, colour::kRed);
    // Several capitals share the one label on the map, so each entry gets the same number, 224.
    // That works because the label itself is only pushed after this loop. Names that code page
    // 1252 cannot hold are left out of the list.
    for (const std::string& capital : country.capitals)
        if (country.capitalKnown && FitsCp1252(CapitalPlaceName(index, country, capital)))
            item.places.push_back({country.code, 'K', LabelCaption(c), 0, 0,
                                   ToCp1252(CapitalPlaceName(index, country, capital))});
    // Hot spots list top and left before bottom and right, so y comes before x. This is the
    // container's single label hot spot and pairs with the single string in `labels`; the writer
    // refuses a container where the two counts differ.
    c.hotSpots.push_back({static_cast<std::int16_t>(cy - 8), static_cast<std::int16_t>(cx - 8),
                          static_cast<std::int16_t>(cy + 8), static_cast<std::int16_t>(cx + 8), 0, HotSpotKind::Label});
    c.labels.push_back(ToCp1252(MapLabel(country)));
    // Painted after the lettering, over the corner that was kept clear for it. The hot spot that
    // follows repeats the same square of 20 by 20 pixels.
    image.FillRect(speaker.left, speaker.top, speaker.right, speaker.bottom, colour::kNavy);
    c.hotSpots.push_back({kMapHeight - 28, kMapWidth - 28, kMapHeight - 8, kMapWidth - 8,
                          item.record.rin % 1000000, HotSpotKind::Sound});
    for (const Country* other : neighbours) {
        const auto it = boxes.find(other->code);
        // Neighbours that show less than 64 pixels of box, such as 8 by 8, get no link, as does
        // one that was not painted at all.
        if (it == boxes.end() || it->second.Area() < 64)
            continue;
        const PixelBox& b = it->second;
        c.hotSpots.push_back({static_cast<std::int16_t>(b.top), static_cast<std::int16_t>(b.left),
                              static_cast<std::int16_t>(b.bottom), static_cast<std::int16_t>(b.right),
                              index.CountryMapRin(*other), HotSpotKind::Link});
    }
    // The plain entry stands when the country has no box. Otherwise it is replaced by one that
    // frames the country's hot spot.
    MapPlace place{country.code, 'C', 0, 0, 0, c.mapName};
    if (const auto it = boxes.find(country.code); it != boxes.end()) {
        // The index has to be read before the push below, when the size is still the position the
        // new hot spot will take. After the label, the speaker and three linked neighbours it is
        // 5.
        place = {country.code, 'C', kFramedHotSpots, static_cast<int>(c.hotSpots.size()), 1, c.mapName};
        const PixelBox& b = it->second;
        // The country's own box goes in last, so that the smaller areas lying inside it, such as
        // the dot and the speaker, come before it in the list.
        c.hotSpots.push_back({static_cast<std::int16_t>(b.top), static_cast<std::int16_t>(b.left),
                              static_cast<std::int16_t>(b.bottom), static_cast<std::int16_t>(b.right),
                              index.CountryRin(country), HotSpotKind::Link});
    }
    item.places.push_back(place);
    // Only the legend has a picture. ZOOM_OUT carries the region map as its target, and the last
    // layer has neither target nor picture.
    c.layers = {{"LEGEND", 0, EncodeGif(CountryMapLegend({country.capitalKnown, markedDot > 0, unnamed}))},
                {"ZOOM_OUT", index.RegionMapRin(country.region), {}},
                {"MAP_OLAY", 0, {}}};
    c.itemLists = {{{ToCp1252(country.region), index.RegionMapRin(country.region)},
                    {"World", rin::kWorldMap}}};
    c.firstPrintText = "Outlines: world-countries, ODbL 1.0";
    c.secondPrintText = "Drawn for the Veltrane sample edition";
    c.locator = WorldLocator(index, country, 120, 60);
    // Painted afresh at 120 by 90 from the same style, so it needs nothing from the finished large
    // image.
    c.preview = EncodeGif(CountryMapPreview(index, country, style, 120, 90));
    c.picture = EncodeGif(image);
    sink.AddContainer(item);
}

void WriteRegionMap(const SampleIndex& index, const std::string& region, SampleSink& sink)
{
    // A country that stretches round a third of the world (Russia) is drawn
    // but does not set the view, which would show half of Asia round Europe;
    // land round the South Pole (Antarctica) does, seen from above the pole.
    constexpr double kWidestSettingTheView = 120;  // degrees of longitude
    // Starts empty and grows by the two opposite corners of each country that may set the view.
    // Countries kept out of it still join `members` and are named and linked where they show.
    GeoBox box;
    std::vector<const Country*> members;
    for (const Country& country : index.Countries())
        if (country.region == region) {
            members.push_back(&country);
            const GeoBox main = BoundsOf(country.coarseOutline, true);
            if (!main.Empty() && (main.east - main.west <= kWidestSettingTheView || HoldsSouthPole(main))) {
                box.Add({main.west, main.south});
                box.Add({main.east, main.north});
            }
        }
    MapStyle style;
    style.coarse = true;
    const MapProjection projection(box, 640, 400, 0.05);
    std::map<std::string, PixelBox> boxes;
    IndexedImage image = PaintMap(index.AllCountries(), projection, style, &boxes);
    std::vector<std::string> codes;
    for (const Country* member : members)
        codes.push_back(member->code);
    // Names go straight onto the painted image. The countries come before the seas and so get the
    // first choice of room.
    MapLabeller labels(image);
    const std::vector<std::string> unnamed
        = NameNeighbours(PaintOwners(index.AllCountries(), projection, style, codes), projection, members, labels,
                         colour::kSlate);
    labels.NameSeas(projection);

    ContainerItem item = DiscOneItem(index.RegionMapRin(region), ItemType::Map, category::kGeography);
    PictureContainer& c = item.container;
    c.mediaNumber = item.record.rin;
    c.title = ToCp1252("Map of " + region);
    c.mapName = ToCp1252(region);
    c.caption = ToCp1252("The countries of " + region + ". Click a country to open its map.");
    item.places.push_back({RegionCode(region), 'R', 0, 0, 0, c.mapName});
    // Smaller countries first, so that they win over the larger boxes around them.
    std::vector<std::pair<int, const Country*>> order;
    // Countries whose box covers fewer than 16 pixels get no link. The limit is lower than on a
    // country's own map, as countries are drawn smaller here.
    for (const Country& country : index.Countries())
        if (country.region == region)
            if (const auto it = boxes.find(country.code); it != boxes.end() && it->second.Area() >= 16)
                order.emplace_back(it->second.Area(), &country);
    // A stable sort keeps index order among boxes of equal area, so the same data gives the same
    // list of hot spots.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    // The lookup with at() cannot fail, because `order` holds only countries found in `boxes`
    // above.
    for (const auto& [area, country] : order) {
        const PixelBox& b = boxes.at(country->code);
        c.hotSpots.push_back({static_cast<std::int16_t>(b.top), static_cast<std::int16_t>(b.left),
                              static_cast<std::int16_t>(b.bottom), static_cast<std::int16_t>(b.right),
                              index.CountryMapRin(*country), HotSpotKind::Link});
    }
    c.layers = {{"LEGEND", 0, EncodeGif(RegionMapLegend(unnamed))}, {"ZOOM_OUT", rin::kWorldMap, {}}};
    c.firstPrintText = "Outlines: world-countries, ODbL 1.0";
    // The finished map is reduced by five both ways, 640 by 400 to 128 by 80, so its proportions
    // hold.
    c.preview = EncodeGif(Shrink(image, 128, 80));
    c.picture = EncodeGif(image);
    sink.AddContainer(item);
}

// No boxes are collected while painting, because a region's clickable area is worked out from its
// countries' bounds rather than from single outlines.
void WriteWorldMap(const SampleIndex& index, SampleSink& sink)
{
    MapStyle style;
    style.coarse = true;
    const MapProjection projection(kInhabitedWorld, 640, 300, 0);
    IndexedImage image = PaintMap(index.AllCountries(), projection, style, nullptr);
    MapLabeller labels(image);

    ContainerItem item = DiscOneItem(rin::kWorldMap, ItemType::Map, category::kGeography);
    PictureContainer& c = item.container;
    c.mediaNumber = rin::kWorldMap;
    c.linkedArticle = rin::kWelcome;
    c.title = "The World";
    c.mapName = "World";
    item.places.push_back({"WLD", 'W', 0, 0, 0, c.mapName});
    c.caption = "The world's regions. Click a region to open its map; the oceans carry their names.";
    // With two named strings, the three ocean labels below get the numbers 225, 226 and 227.
    c.namedStrings = {"World map", "Regions"};
    // Each ocean is given by the point its name is centred on, in degrees, with west and south
    // negative.
    const struct {
        const char* name;
        double lon, lat;
    } oceans[] = {{"Atlantic Ocean", -45, 35}, {"Pacific Ocean", -150, 0}, {"Indian Ocean", 75, -20}};
    for (const auto& ocean : oceans) {
        const Point p = projection.ToPixel({ocean.lon, ocean.lat});
        const auto x = static_cast<std::int16_t>(p.x);
        const auto y = static_cast<std::int16_t>(p.y);
        labels.PlaceCentred(ocean.name, x, y, colour::kNavy);
        // The number is taken before the label is pushed at the end of the loop body; the other
        // way round each ocean would point one string too far.
        item.places.push_back({"OCE", 'O', LabelCaption(c), 0, 0, ocean.name});
        // A box of 60 by 20 pixels round the name's centre. The oceans go in before the regions
        // and so come first where a region's wide box reaches over them.
        c.hotSpots.push_back({static_cast<std::int16_t>(y - 10), static_cast<std::int16_t>(x - 30),
                              static_cast<std::int16_t>(y + 10), static_cast<std::int16_t>(x + 30), 0,
                              HotSpotKind::Label});
        c.labels.push_back(ocean.name);
    }
    for (const std::string& region : index.Regions()) {
        GeoBox box;
        // Antarctica is kept out because it would stretch its region's box down to the pole,
        // beyond the inhabited part of the world that this map shows.
        for (const Country& country : index.Countries())
            if (country.region == region && country.code != "ATA") {
                const GeoBox main = BoundsOf(country.coarseOutline, true);
                if (!main.Empty()) {
                    box.Add({main.west, main.south});
                    box.Add({main.east, main.north});
                }
            }
        // A region with no other land to measure has no box and so gets no hot spot.
        if (box.Empty())
            continue;
        // North-west becomes the top left corner and south-east the bottom right, since pixel rows
        // count downwards while latitude counts upwards.
        const Point a = projection.ToPixel({box.west, box.north});
        const Point b = projection.ToPixel({box.east, box.south});
        c.hotSpots.push_back({static_cast<std::int16_t>(a.y), static_cast<std::int16_t>(a.x),
                              static_cast<std::int16_t>(b.y), static_cast<std::int16_t>(b.x),
                              index.RegionMapRin(region), HotSpotKind::Link});
    }
    c.layers = {{"LEGEND", 0, EncodeGif(WorldMapLegend())}};
    c.firstPrintText = "Outlines: world-countries, ODbL 1.0";
    // Reduced by five both ways, from 640 by 300, which keeps the proportions.
    c.preview = EncodeGif(Shrink(image, 128, 60));
    c.picture = EncodeGif(image);
    sink.AddContainer(item);
}

}  // namespace

// Fills in only the record; the container and the list of places start empty for the caller to
// complete. The map writers also copy the record's number into the container as its media number.
ContainerItem DiscOneItem(std::uint32_t rin, ItemType type, std::uint8_t categoryDigit)
{
    ContainerItem item;
    item.record.rin = rin;
    item.record.type = type;
    item.record.category = categoryDigit;
    item.record.disc = 1;
    return item;
}

// The entry point for all of the above. The sink receives the articles first, then the country
// maps, the region maps and the world map, with countries and regions in index order.
void WriteCountries(const SampleIndex& index, SampleSink& sink)
{
    for (const Country& country : index.Countries())
        WriteCountryArticle(index, country, sink);
    for (const Country& country : index.Countries())
        WriteCountryMap(index, country, sink);
    for (const std::string& region : index.Regions())
        WriteRegionMap(index, region, sink);
    WriteWorldMap(index, sink);
}

}  // namespace mkdisc
