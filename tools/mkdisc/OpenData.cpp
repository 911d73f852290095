/*
 * Turns JSON files and the lexicon's noun files into Country, ChemicalElement and Synset records.
 * ReadCountries comes first, because PlaceCapitals, ReadPopulations and CorrectCountries work on
 * its list in place; the first two match their data to it by country code. Optional facts that are
 * missing leave a field empty or zero, records without their essential names or numbers are
 * dropped, and a main file that cannot be opened or yields no countries, elements or nouns throws.
 * The helpers in the unnamed namespaces convert single values and outlines.
 */
#include "mkdisc/OpenData.h"

#include "mkdisc/CallingCodes.h"
#include "mkdisc/CodePage.h"
#include "mkdisc/Json.h"
#include "mkdisc/SampleText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace mkdisc {
namespace {

constexpr const char* kInstallHint = " (run tools/setup.sh to install the sample's open data)";

std::vector<std::string> Strings(const JsonValue& array)
{
    std::vector<std::string> out;
    for (const JsonValue& item : array.Items())
        if (!item.String().empty())
            out.push_back(item.String());
    return out;
}

std::vector<Point> Ring(const JsonValue& coordinates)
{
    std::vector<Point> ring;
    // GeoJSON puts longitude first, so x is longitude and y latitude. Further numbers such as a
    // height are ignored, and a position with fewer than two is skipped.
    for (const JsonValue& pair : coordinates.Items())
        if (pair.Items().size() >= 2)
            ring.push_back({pair.Items()[0].Number(), pair.Items()[1].Number()});
    return ring;
}

// Rings keep their order, which matters in GeoJSON: the first is the outer edge and later ones are
// holes.
Polygon PolygonOf(const JsonValue& rings)
{
    Polygon polygon;
    for (const JsonValue& ring : rings.Items())
        polygon.push_back(Ring(ring));
    return polygon;
}

// GeoJSON of one country: a feature collection of polygons and multipolygons.
std::vector<Polygon> ReadOutline(const std::filesystem::path& path)
{
    std::vector<Polygon> outline;
    // Tried first because ReadOpenDataFile throws on a file it cannot open, while a country
    // without an outline file should simply get an empty outline.
    std::ifstream probe(path);
    if (!probe)
        return outline;
    const JsonValue document = JsonValue::Parse(ReadOpenDataFile(path));
    for (const JsonValue& feature : document["features"].Items()) {
        const JsonValue& geometry = feature["geometry"];
        // Other geometry types, such as points and lines, add nothing to the outline.
        const std::string& type = geometry["type"].String();
        if (type == "Polygon")
            outline.push_back(PolygonOf(geometry["coordinates"]));
        else if (type == "MultiPolygon")
            for (const JsonValue& polygon : geometry["coordinates"].Items())
                outline.push_back(PolygonOf(polygon));
    }
    return outline;
}

// Drops points closer than tolerance degrees to the last point kept.
std::vector<Polygon> Simplify(const std::vector<Polygon>& outline, double tolerance)
{
    std::vector<Polygon> out;
    for (const Polygon& polygon : outline) {
        Polygon simple;
        for (const auto& ring : polygon) {
            std::vector<Point> kept;
            // Distance is the sum of the two differences, measured from the last point kept and
            // not from the point before, so small steps add up. With tolerance 0.3 and (0, 0)
            // kept, (0.1, 0.1) is dropped at 0.2 and (0.2, 0.2) kept at 0.4. A ring's closing
            // point can be dropped like any other, so users of the result must not count on the
            // last point repeating the first.
            for (const Point& p : ring)
                if (kept.empty() || std::abs(p.x - kept.back().x) + std::abs(p.y - kept.back().y) >= tolerance)
                    kept.push_back(p);
            // Fewer than three points enclose no area, so tiny islands vanish from the coarse
            // outline; a polygon left without rings goes too.
            if (kept.size() >= 3)
                simple.push_back(std::move(kept));
        }
        if (!simple.empty())
            out.push_back(std::move(simple));
    }
    return out;
}

std::uint32_t ParseOffset(const std::string& text)
{
    // The base is fixed at 10 because offsets are padded with zeros, which base 0 would take for
    // octal: "00001740" is 1740.
    return static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}

// "1.008(1)" as the data writes it; an element without stable isotopes has
// the mass number of its longest-lived one as a one-number array, written
// "[226]" as periodic tables do.
std::string AtomicMass(const JsonValue& value)
{
    const auto shortest = [](double number) {
        char text[32];
        // Up to ten significant digits without trailing zeros, so 226.0 is written as 226.
        std::snprintf(text, sizeof text, "%.10g", number);
        return std::string(text);
    };
    switch (value.GetKind()) {
    case JsonValue::Kind::String: return value.String();
    case JsonValue::Kind::Number: return shortest(value.Number());
    case JsonValue::Kind::Array:
        // Only an array of exactly one number is understood; another array, like a missing value,
        // gives an empty text.
        if (value.Items().size() == 1 && value.Items()[0].GetKind() == JsonValue::Kind::Number)
            return std::string(1, '[').append(shortest(value.Items()[0].Number())).append(1, ']');
        return {};
    default: return {};
    }
}

// A latitude or longitude, which the cities data writes as text ("35.6897");
// a number is taken as well. Nothing when the value is missing, not a number
// or out of range.
std::optional<double> Degrees(const JsonValue& value)
{
    double degrees = 0;
    if (value.GetKind() == JsonValue::Kind::Number) {
        degrees = value.Number();
    } else {
        const std::string& text = value.String();
        char* end = nullptr;
        degrees = std::strtod(text.c_str(), &end);
        // The number must use up the whole text: "35.6897" passes, "35.6897N" and an empty text do
        // not.
        if (text.empty() || end != text.c_str() + text.size())
            return std::nullopt;
    }
    // The finite test is needed because strtod also accepts "nan", and a comparison with that is
    // false, so it would slip past the range test.
    if (!std::isfinite(degrees) || std::abs(degrees) > 180)
        return std::nullopt;
    return degrees;
}

}  // namespace

std::string ReadOpenDataFile(const std::filesystem::path& path)
{
    // Binary mode hands the bytes on unchanged, so carriage returns may remain; ReadNouns strips
    // them from the end of its glosses.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("open data missing: " + path.string() + kInstallHint);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Country> ReadCountries(const std::filesystem::path& packageDir)
{
    const JsonValue document = JsonValue::Parse(ReadOpenDataFile(packageDir / "countries.json"));
    std::vector<Country> countries;
    for (const JsonValue& entry : document.Items()) {
        Country c;
        c.code = entry["cca3"].String();
        c.name = entry["name"]["common"].String();
        c.officialName = entry["name"]["official"].String();
        c.capitals = Strings(entry["capital"]);
        c.region = entry["region"].String();
        c.subregion = entry["subregion"].String();
        c.area = entry["area"].Number();
        const auto& latlng = entry["latlng"].Items();
        // Latitude comes first here, the reverse of the outline files. A shorter array leaves both
        // at 0.
        if (latlng.size() >= 2) {
            c.latitude = latlng[0].Number();
            c.longitude = latlng[1].Number();
        }
        c.landlocked = entry["landlocked"].Bool();
        c.independent = entry["independent"].Bool();
        c.borders = Strings(entry["borders"]);
        // The keys are codes the edition does not print; the names are in the values.
        for (const auto& [key, value] : entry["languages"].Members())
            c.languages.push_back(value.String());
        for (const auto& [key, value] : entry["currencies"].Members())
            c.currencies.push_back(value["name"].String());
        c.domains = Strings(entry["tld"]);
        c.demonym = entry["demonyms"]["eng"]["m"].String();
        const std::string& root = entry["idd"]["root"].String();
        // Root and suffix are joined as text: "+3" and "79" give "+379".
        for (const JsonValue& suffix : entry["idd"]["suffixes"].Items())
            c.dialledNumbers.push_back(root + suffix.String());
        // A country with a root but no suffixes is dialled by the root alone; without either the
        // list stays empty.
        if (c.dialledNumbers.empty() && !root.empty())
            c.dialledNumbers.push_back(root);
        // The outline files are named in lower case, so FRA is looked up as fra.geo.json.
        const std::vector<Polygon> outline = ReadOutline(packageDir / "data" / (Lower(c.code) + ".geo.json"));
        // Both outlines are thinned from the full data, not one from the other, so the coarse one
        // does not build on points the finer pass chose.
        c.outline = Simplify(outline, 0.01);
        c.coarseOutline = Simplify(outline, 0.3);
        // The discs hold Windows-1252 only: names it cannot write (domains
        // in other scripts, say) are left out, and so is a country whose
        // own names cannot be written.
        c.capitals = WritableNames(c.capitals);
        c.languages = WritableNames(c.languages);
        c.currencies = WritableNames(c.currencies);
        c.domains = WritableNames(c.domains);
        // An unwritable demonym is merely emptied; unlike the country's names it does not cost the
        // country its place.
        if (!FitsCp1252(c.demonym))
            c.demonym.clear();
        if (!c.code.empty() && !c.name.empty() && FitsCp1252(c.name) && FitsCp1252(c.officialName))
            countries.push_back(std::move(c));
    }
    if (countries.empty())
        throw std::runtime_error("no countries in " + (packageDir / "countries.json").string());
    // Runs on the finished list, after the countries that cannot be written are gone, and before
    // CorrectCountries, which overrides one calling code.
    SettleCallingCodes(countries);
    return countries;
}

void PlaceCapitals(const std::filesystem::path& packageDir, std::vector<Country>& countries)
{
    const JsonValue document = JsonValue::Parse(ReadOpenDataFile(packageDir / "data" / "cities.json"));
    struct City {
        std::string name, asciiName;
        Point at;
        bool national;
    };
    // Grouped by country code so that a capital's name is looked up among its own country's cities
    // and not matched to a namesake abroad. The map is complete before the search below takes
    // pointers into its vectors.
    std::map<std::string, std::vector<City>> byCountry;
    for (const JsonValue& entry : document.Items()) {
        const std::optional<double> lng = Degrees(entry["lng"]);
        const std::optional<double> lat = Degrees(entry["lat"]);
        // A city without a country or a readable position cannot place a capital.
        if (entry["iso3"].String().empty() || !lng || !lat)
            continue;
        byCountry[entry["iso3"].String()].push_back(
            {entry["city"].String(), entry["city_ascii"].String(), {*lng, *lat},
             entry["capital"].String() == "primary"});
    }
    for (Country& country : countries) {
        const auto cities = byCountry.find(country.code);
        // Must come before front(), which is undefined on an empty list.
        if (country.capitals.empty() || cities == byCountry.end())
            continue;
        const std::string& capital = country.capitals.front();
        const City* found = nullptr;
        const City* onlyNational = nullptr;
        int nationals = 0;
        for (const City& city : cities->second) {
            const bool named = city.name == capital || city.asciiName == capital;
            // The first city of the name is taken, and replaced only by a national capital when it
            // is not one itself. If a plain namesake comes first and the capital second, the
            // capital wins; a third namesake changes nothing.
            if (named && (found == nullptr || (city.national && !found->national)))
                found = &city;
            if (city.national) {
                ++nationals;
                onlyNational = &city;
            }
        }
        // Helps when the two data sets spell the capital differently. With two or more national
        // capitals there is no telling which is meant, so the country stays unplaced.
        if (found == nullptr && nationals == 1)
            found = onlyNational;
        if (found != nullptr) {
            country.capitalKnown = true;
            country.capitalAt = found->at;
        }
    }
}

void ReadPopulations(const std::filesystem::path& packageDir, std::vector<Country>& countries)
{
    const JsonValue document = JsonValue::Parse(ReadOpenDataFile(packageDir / "src" / "data.json"));
    std::map<std::string, double> byCode;
    for (const auto& [key, entry] : document.Members()) {
        const JsonValue& people = entry["p"];
        // Missing, zero and negative figures are left out, so the country keeps 0, which means not
        // known.
        if (people.GetKind() == JsonValue::Kind::Number && people.Number() > 0)
            byCode[entry["i3"].String()] = people.Number();
    }
    for (Country& country : countries)
        if (const auto it = byCode.find(country.code); it != byCode.end())
            country.population = it->second;
}

void CorrectCountries(std::vector<Country>& countries)
{
    // Removes each entry equal to the item and does nothing when there is none, so running the
    // corrections again changes nothing.
    const auto drop = [](std::vector<std::string>& list, const std::string& item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    };
    for (Country& country : countries) {
        // Tamil is official in Tamil Nadu; the union's languages are Hindi and English.
        if (country.code == "IND")
            drop(country.languages, "Tamil");
        // Hong Kong, like Macau, is a region of China with no capital of
        // its own; "City of Victoria" is an old name of its central district.
        if (country.code == "HKG") {
            // Name and position go together. After PlaceCapitals this withdraws the position it
            // found; before it, the empty list makes PlaceCapitals skip the country.
            country.capitals.clear();
            country.capitalKnown = false;
        }
        // The data gives the islands Eswatini's "+268"; their few telephones
        // are on the United States' numbers.
        if (country.code == "UMI")
            country.callingCode = "+1";
        // The data names the language by its ISO name, which is the country's.
        if (country.code == "NRU")
            std::replace(country.languages.begin(), country.languages.end(), std::string("Nauru"), std::string("Nauruan"));
        // Hong Kong and Macau are regions of China, not countries beside it.
        if (country.code == "CHN") {
            // One side only: whatever borders the two regions list themselves stay as they are.
            drop(country.borders, "HKG");
            drop(country.borders, "MAC");
        }
    }
}

namespace {

void SpellElementsBritish(std::vector<ChemicalElement>& elements)
{
    static const std::pair<const char*, const char*> kBritish[] = {{"Cesium", "Caesium"}, {"Aluminum", "Aluminium"}};
    for (ChemicalElement& element : elements)
        for (const auto& [data, british] : kBritish)
            if (element.name == data) {
                // The data's spelling is saved first, because the next line overwrites it.
                element.otherNames.push_back(element.name);
                element.name = british;
            }
}

}  // namespace

std::vector<ChemicalElement> ReadElements(const std::filesystem::path& packageDir)
{
    const JsonValue document = JsonValue::Parse(ReadOpenDataFile(packageDir / "data.json"));
    std::vector<ChemicalElement> elements;
    for (const JsonValue& entry : document.Items()) {
        ChemicalElement e;
        e.number = static_cast<int>(entry["atomicNumber"].Number());
        e.symbol = entry["symbol"].String();
        e.name = entry["name"].String();
        e.mass = AtomicMass(entry["atomicMass"]);
        e.configuration = entry["electronicConfiguration"].String();
        e.state = entry["standardState"].String();
        e.block = entry["groupBlock"].String();
        e.bonding = entry["bondingType"].String();
        e.electronegativity = entry["electronegativity"].Number();
        e.meltingPoint = entry["meltingPoint"].Number();
        e.boilingPoint = entry["boilingPoint"].Number();
        e.density = entry["density"].Number();
        const JsonValue& year = entry["yearDiscovered"];
        // The data may hold text here instead of a year; that becomes 0, which the field uses for
        // ancient or unknown.
        e.yearDiscovered = year.GetKind() == JsonValue::Kind::Number ? static_cast<int>(year.Number()) : 0;
        const std::string hex = entry["cpkHexColor"].String();
        if (hex.size() == 6) {
            const unsigned long value = std::strtoul(hex.c_str(), nullptr, 16);
            // Each cast keeps the lowest eight bits. "8F40D4" shifted by 16 gives 8F, shifted by 8
            // gives 8F40 and so 40, and unshifted gives D4: red 143, green 64, blue 212.
            e.colour = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                        static_cast<std::uint8_t>(value)};
        } else {
            // A light grey stands in when the data has no six-digit colour.
            e.colour = {200, 200, 200};
        }
        if (e.number > 0 && !e.name.empty())
            elements.push_back(std::move(e));
    }
    if (elements.empty())
        throw std::runtime_error("no elements in " + (packageDir / "data.json").string());
    SpellElementsBritish(elements);
    return elements;
}

namespace {

// The lexicon's key of a noun sense: "person%1:03:00::".
std::string SenseKey(const std::string& word, int lexFile, const std::string& lexId)
{
    std::string key;
    // The key is in lower case and stops before a marker such as "(p)". The cast to unsigned char
    // is needed because tolower is undefined for negative values, which bytes beyond ASCII can be.
    for (char c : word.substr(0, word.find('(')))
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    char tail[16];
    // The lexical id is hexadecimal in data.noun but decimal in the key: "Paris" in file 15 with
    // id "a" gives "paris%1:15:10::".
    std::snprintf(tail, sizeof tail, "%%1:%02d:%02ld::", lexFile, std::strtol(lexId.c_str(), nullptr, 16));
    return key + tail;
}

// The tag counts of the lexicon's senses by key; none when the file is missing.
std::map<std::string, int> TagCounts(const std::filesystem::path& path)
{
    std::map<std::string, int> counts;
    // A missing file leaves the stream failed, so the loop never runs and the map stays empty.
    std::ifstream in(path);
    std::string key;
    int sense = 0;
    int count = 0;
    // The sense number is read just to get past it. Reading stops at the first entry that does not
    // fit the pattern.
    while (in >> key >> sense >> count)
        counts[key] = count;
    return counts;
}

}  // namespace

std::vector<Synset> ReadNouns(const std::filesystem::path& wordnetDir)
{
    const std::string text = ReadOpenDataFile(wordnetDir / "data.noun");
    std::vector<Synset> synsets;
    std::vector<std::string> senseKeys;  // of each synset's first word
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == ' ')
            continue;  // the licence block at the top
        std::string senseKey;
        const std::size_t bar = line.find(" | ");
        // Fields are read from the part before the bar, so words of the gloss can never be taken
        // for pointers. Without a bar the whole line is used and the gloss stays empty.
        std::istringstream fields(line.substr(0, bar));
        Synset s;
        std::string offset, lexFile, type, wordCount;
        fields >> offset >> lexFile >> type >> wordCount;
        s.offset = ParseOffset(offset);
        s.lexFile = std::atoi(lexFile.c_str());
        // The word count is hexadecimal, so "0a" means ten words; the pointer count further down
        // is decimal.
        const int words = static_cast<int>(std::strtol(wordCount.c_str(), nullptr, 16));
        for (int i = 0; i < words; ++i) {
            std::string word, lexId;
            fields >> word >> lexId;
            // Built before the underscores become spaces, because the keys in cntlist.rev keep
            // them: "hot_dog" in the key, "hot dog" in the word list.
            if (i == 0)
                senseKey = SenseKey(word, s.lexFile, lexId);
            for (char& c : word)
                if (c == '_')
                    c = ' ';
            const std::size_t marker = word.find('(');  // adjective markers such as (p)
            s.words.push_back(marker == std::string::npos ? word : word.substr(0, marker));
        }
        int pointers = 0;
        fields >> pointers;
        for (int i = 0; i < pointers; ++i) {
            std::string symbol, target, pos, sourceTarget;
            fields >> symbol >> target >> pos >> sourceTarget;
            // Offsets count within the file of one part of speech, so a verb's offset could equal
            // that of an unrelated noun.
            if (pos != "n")
                continue;
            const std::uint32_t to = ParseOffset(target);
            // Instance pointers go into two lists: "@i" here among the hypernyms and below in
            // instanceOf, "~i" likewise among the hyponyms and in instances.
            if (symbol == "@" || symbol == "@i")
                s.hypernyms.push_back(to);
            else if (symbol == "~" || symbol == "~i")
                s.hyponyms.push_back(to);
            if (symbol == "@i")
                s.instanceOf.push_back(to);
            else if (symbol == "~i")
                s.instances.push_back(to);
            else if (symbol == "#p")
                s.partOf.push_back(to);
            else if (symbol == "%p")
                s.parts.push_back(to);
        }
        if (bar != std::string::npos) {
            // Three is the length of the separator " | ".
            s.gloss = line.substr(bar + 3);
            while (!s.gloss.empty() && (s.gloss.back() == ' ' || s.gloss.back() == '\r'))
                s.gloss.pop_back();
        }
        // A line that ends before all its announced words and pointers are read is dropped whole.
        // Reaching the end with the last field does not count as a failure.
        if (!fields.fail() && !s.words.empty()) {
            synsets.push_back(std::move(s));
            // Both lists grow together, so that index i means the same synset in the loop below.
            senseKeys.push_back(std::move(senseKey));
        }
    }
    const std::map<std::string, int> uses = TagCounts(wordnetDir / "cntlist.rev");
    // The count belongs to the first word's sense alone; a sense without an entry keeps 0.
    for (std::size_t i = 0; i < synsets.size(); ++i)
        if (const auto it = uses.find(senseKeys[i]); it != uses.end())
            synsets[i].uses = it->second;
    if (synsets.empty())
        throw std::runtime_error("no nouns in " + (wordnetDir / "data.noun").string() + kInstallHint);
    return synsets;
}

}  // namespace mkdisc
