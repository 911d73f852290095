/*
 * Paints the sample edition's pictures in memory, with drawing primitives and arithmetic instead
 * of image files, and returns each as a palette image by value. The scene, tile and legend
 * painters start from ProjectColours(), so the colour:: constants they draw with are indexes into
 * that palette; later strokes cover earlier ones, which makes the order of calls part of the
 * picture. The map legends differ only in the list of rows they hand to one shared layout routine.
 * Reducing a picture takes another path: palette indexes cannot be averaged, so Shrink mixes true
 * colours and ToIndexed then builds a new palette for the result.
 */
#include "mkdisc/SamplePictures.h"

#include "mkdisc/Colours.h"
#include "mkdisc/MapPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace mkdisc {
namespace {

constexpr double kPi = 3.14159265358979;

// Centres on the whole image, not on a panel within it; `y` is the top of the letters. Text wider
// than the image gets a negative x, so callers that cannot be sure of the width measure it first,
// as ElementTile does.
void CentredText(IndexedImage& image, int y, const std::string& text, std::uint8_t colour, int scale)
{
    const int width = IndexedImage::TextWidth(text.c_str(), scale);
    image.Text((image.Width() - width) / 2, y, text.c_str(), colour, scale);
}

bool Vowel(char c)
{
    // strchr also finds the terminating zero of its list, so without the first test '\0' would
    // count as a vowel. SyllableStart relies on this when it looks just past the end of a word.
    // The cast is needed because tolower is undefined for negative char values.
    return c != '\0' && std::strchr("aeiouy", std::tolower(static_cast<unsigned char>(c))) != nullptr;
}

bool Consonant(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0 && !Vowel(c);
}

// Whether two consonants begin a syllable together ("thorium", "strontium",
// "promethium"), and so stay on one line.
bool OnsetPair(char first, char second)
{
    static const std::set<std::string> kPairs{"bl", "br", "ch", "cl", "cr", "dr", "fl", "fr", "gl",
                                              "gr", "ph", "pl", "pr", "sh", "st", "th", "tr"};
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // The braces build a two-letter string from the lowered characters, so a capital at the start
    // of a name still matches.
    return kPairs.count({lower(first), lower(second)}) != 0;
}

// Whether a syllable of the word may begin at `at`: a consonant before a
// vowel, or a pair of consonants that begins syllables before one, but not
// the second letter of such a pair.
bool SyllableStart(const std::string& word, std::size_t at)
{
    const char c = word[at];
    // Reads the letter before, so `at` must be at least 1; BreakInTwo starts at 2. Refusing the
    // second letter of a pair keeps "th" whole: in "rutherfordium" a break may come before the t
    // but not before the h.
    if (!Consonant(c) || OnsetPair(word[at - 1], c))
        return false;
    // With at + 2 no greater than the word's size, the furthest read is word[size()], which a
    // const string defines as '\0', neither vowel nor consonant here.
    return Vowel(word[at + 1]) || (OnsetPair(c, word[at + 1]) && Vowel(word[at + 2]));
}

// The word broken in two lines at the syllable that leaves the longer of
// them shortest in the pixel font, the first ending in a hyphen; at its
// middle where it has no syllable to break at.
std::vector<std::string> BreakInTwo(const std::string& word)
{
    // The middle stands unless the loop finds a syllable. The loop leaves at least two characters
    // on each side, so a word shorter than four keeps this fallback.
    std::size_t best = word.size() / 2;
    int narrowest = 0;
    for (std::size_t at = 2; at + 2 <= word.size(); ++at) {
        const int wider = std::max(IndexedImage::TextWidth((word.substr(0, at) + "-").c_str()),
                                   IndexedImage::TextWidth(word.substr(at).c_str()));
        // A narrowest of 0 means no break found yet; on a tie the earlier break stays. For
        // "rutherfordium" the candidates are 2, 6 and 9, and with letters of equal width 6 wins:
        // "ruther-" and "fordium" take seven characters each, against eleven and ten for the
        // longer lines of the others.
        if (SyllableStart(word, at) && (narrowest == 0 || wider < narrowest)) {
            narrowest = wider;
            best = at;
        }
    }
    return {word.substr(0, best) + "-", word.substr(best)};
}

void Globe(IndexedImage& image, int cx, int cy, int radius)
{
    // The disc goes first because the grid and the land are drawn over it.
    image.FillCircle(cx, cy, radius, colour::kSeaFirst + 8);
    for (int i = -2; i <= 2; ++i) {
        const int ry = radius * i / 3;
        // Half the chord of the circle at this height, so the parallels end at the rim. At radius
        // 120 and ry 80 it is 89. ry stays within two thirds of the radius, so the root's argument
        // cannot be negative.
        const int half = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - ry * ry)));
        image.Line(cx - half, cy + ry, cx + half, cy + ry, colour::kSeaLast);
    }
    for (int k = 0; k < 6; ++k) {
        // Meridians are ellipses narrowed by the cosine of steps of 30 degrees: k = 0 gives the
        // rim, k = 3 a practically straight line down the middle. For k = 4 and 5 the cosine is
        // negative and the curves of k = 2 and 1 are traced again.
        const double squeeze = std::cos(k * kPi / 6);
        for (int a = 0; a < 360; ++a) {
            const double t = a * kPi / 180;
            image.Set(cx + static_cast<int>(radius * squeeze * std::sin(t)),
                      cy + static_cast<int>(radius * std::cos(t)), colour::kSeaLast);
        }
    }
    // Two continents in broad strokes.
    image.FillPolygon({{{cx - radius * 0.6, cy - radius * 0.4}, {cx - radius * 0.1, cy - radius * 0.6},
                        {cx + radius * 0.05, cy - radius * 0.1}, {cx - radius * 0.3, cy + radius * 0.5},
                        {cx - radius * 0.55, cy + radius * 0.1}}},
                      colour::kLandFirst + 10);
    image.FillPolygon({{{cx + radius * 0.2, cy - radius * 0.3}, {cx + radius * 0.7, cy - radius * 0.2},
                        {cx + radius * 0.6, cy + radius * 0.45}, {cx + radius * 0.3, cy + radius * 0.3}}},
                      colour::kLandFirst + 16);
}

}  // namespace

// Tries to keep the exact colours and, if there are more than 256, rounds every channel to
// multiples of 2, 4, 8 and so on until they fit. The loop ends by step 64 at the latest, where a
// channel has only five values (0, 64, 128, 192, 255) and so at most 125 colours exist. `pixels`
// must hold width * height entries, row by row.
IndexedImage ToIndexed(const std::vector<Rgb>& pixels, int width, int height)
{
    for (int step = 1;; step *= 2) {
        auto coarse = [step](Rgb c) {
            auto round = [step](std::uint8_t v) {
                // Rounds to the nearest multiple of step: at step 4, 5 becomes 4 and 6 becomes 8.
                // 254 would become 256, which wraps to 0 in a byte, hence the limit of 255.
                return static_cast<std::uint8_t>(std::min(255, (v + step / 2) / step * step));
            };
            return Rgb{round(c.red), round(c.green), round(c.blue)};
        };
        std::map<std::uint32_t, std::uint8_t> indexOf;
        std::vector<Rgb> colours;
        for (const Rgb& pixel : pixels) {
            const Rgb c = coarse(pixel);
            const std::uint32_t key = c.red << 16 | c.green << 8 | c.blue;
            // 256 is the most a one-byte index can address. The 257th distinct colour empties the
            // list, and that empty list is the sign below that this step failed.
            if (indexOf.count(key) == 0 && colours.size() < 256) {
                indexOf[key] = static_cast<std::uint8_t>(colours.size());
                colours.push_back(c);
            } else if (indexOf.count(key) == 0) {
                colours.clear();
                break;
            }
        }
        // An empty pixel list also leaves no colours, and without the second condition it would
        // loop for ever. The continue goes on to the doubled step.
        if (colours.empty() && !pixels.empty())
            continue;
        IndexedImage image(width, height, colours);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The same rounding as in the counting pass, so at() finds an entry for each
                // pixel.
                const Rgb c = coarse(pixels[static_cast<std::size_t>(y) * width + x]);
                image.Set(x, y, indexOf.at(c.red << 16 | c.green << 8 | c.blue));
            }
        return image;
    }
}

// All measures derive from `size` by whole-number division, with scales held at 1 or more so that
// text does not vanish on small tiles. At size 240 the inset is 15, the symbol's scale 8, the
// number's 4 and the name's at most 3.
IndexedImage ElementTile(const ChemicalElement& element, int size)
{
    IndexedImage image(size, size, ProjectColours(), colour::kPage);
    // The element's own colour is not in the palette as such, so the tile takes a palette entry
    // for it, and the ink is chosen against that entry, not against the original colour.
    const std::uint8_t fill = NearestHue(element.colour);
    const int inset = size / 16;
    image.FillRect(inset, inset, size - inset, size - inset, fill);
    image.FrameRect(inset, inset, size - inset, size - inset, colour::kSlate);
    // Number, symbol and name in black or white, whichever reads on the fill.
    const std::uint8_t ink = ReadableInk(fill);
    const int big = std::max(1, size / 30);
    image.Text(size / 10, size / 10, std::to_string(element.number).c_str(), ink, std::max(1, size / 60));
    // The font is seven rows high, so the symbol runs from size / 2 - 4 * big to size / 2 + 3 *
    // big; symbolBottom below depends on this.
    CentredText(image, size / 2 - 4 * big, element.symbol, ink, big);
    // The name as large as the tile's width lets it be, up to a font pixel
    // of three at full size; a name too long for one line at the font's
    // own size is broken in two, midway between the symbol and the frame.
    const int room = size - 4 * inset;
    int scale = std::max(1, size / 80);
    // Stops at scale 1 even if the name is still too wide, so the width has to be tested once more
    // before drawing.
    while (scale > 1 && IndexedImage::TextWidth(element.name.c_str(), scale) > room)
        --scale;
    if (IndexedImage::TextWidth(element.name.c_str(), scale) <= room) {
        CentredText(image, size - size / 4, element.name, ink, scale);
        return image;
    }
    constexpr int kLineHeight = 9;  // the font's seven rows and two between lines
    const int symbolBottom = size / 2 + 3 * big;
    const int frame = size - inset - 1;
    // Centres the two lines, 16 rows together, in the gap. At size 64 the symbol ends at 38 and
    // the frame is at 59, so top is 48 - 8 = 40 and the lines start at 40 and 49.
    const int top = (symbolBottom + frame) / 2 - (kLineHeight + 7) / 2;
    const std::vector<std::string> lines = BreakInTwo(element.name);
    CentredText(image, top, lines[0], ink, 1);
    CentredText(image, top + kLineHeight, lines[1], ink, 1);
    return image;
}

IndexedImage SubjectPlate(std::uint8_t category, int width, int height)
{
    IndexedImage image(width, height, ProjectColours(), colour::kPage);
    image.VerticalRamp(colour::kSkyFirst + category * 2, colour::kSkyLast);
    static const char* const titles[] = {"", "GEOGRAPHY", "HISTORY", "HUMANITIES", "INDUSTRY AND TECHNOLOGY",
                                         "LIFE SCIENCE", "PHYSICAL SCIENCE AND MATH", "RECREATION",
                                         "SOCIAL SCIENCE"};
    // The test keeps the index inside the nine titles. The same bound guards the letters in
    // SubjectEmblem.
    CentredText(image, 14, category <= 8 ? titles[category] : "", colour::kPureWhite, 2);
    // Four panels that the container's hot spots point at.
    for (int i = 0; i < 4; ++i) {
        // Multiplying before dividing spreads the rounding over the panels. At width 640 they
        // start at 16, 168, 320 and 472 and are 140 wide, with 12 between them. Hot spots have to
        // follow any change to these numbers.
        const int left = 16 + i * (width - 32) / 4;
        const int right = left + (width - 32) / 4 - 12;
        image.FillRect(left, 50, right, height - 20, static_cast<std::uint8_t>(colour::kWarmFirst + 4 + i * 5));
        image.FrameRect(left, 50, right, height - 20, colour::kSlate);
        image.Text(left + 6, 56, std::to_string(i + 1).c_str(), colour::kPureWhite, 2);
    }
    return image;
}

IndexedImage SubjectEmblem(std::uint8_t category, int size)
{
    IndexedImage image(size, size, ProjectColours(), colour::kPage);
    image.FillCircle(size / 2, size / 2, size / 2 - 2, static_cast<std::uint8_t>(colour::kHueFirst + category * 5));
    // One letter per category number. Categories 2 and 3 share the H and differ only by the colour
    // of the disc.
    const std::string letter(1, "AGHHILPRS"[category <= 8 ? category : 0]);
    // At scale 2 the letter is 14 rows high, so 7 above the middle centres it.
    CentredText(image, size / 2 - 7, letter, colour::kPureWhite, 2);
    return image;
}

IndexedImage StartScreen()
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 480;
    IndexedImage image(kWidth, kHeight, ProjectColours(), colour::kSkyFirst);
    image.VerticalRamp(colour::kSkyFirst, colour::kSkyLast);
    // The globe covers rows 130 to 370, which leaves the title lines above and the edition lines
    // below clear of it.
    Globe(image, kWidth / 2, 250, 120);
    CentredText(image, 40, "THE VELTRANE", colour::kCream, 5);
    CentredText(image, 90, "MULTIMEDIA ENCYCLOPEDIA", colour::kCream, 3);
    CentredText(image, 400, "SAMPLE EDITION", colour::kPureWhite, 3);
    CentredText(image, 440, "MADE FROM OPEN DATA", colour::kSlate, 2);
    return image;
}

// Each kind paints its own scene; the caption strip is painted after the switch, so it covers
// whatever the scene put in the bottom 22 rows.
IndexedImage Poster(PosterKind kind, const std::string& caption, int width, int height)
{
    IndexedImage image(width, height, ProjectColours(), colour::kSlate);
    switch (kind) {
    case PosterKind::Animation:
        image.VerticalRamp(colour::kSkyFirst, colour::kSkyFirst + 10);
        Globe(image, width / 2, height / 2, height / 3);
        break;
    case PosterKind::Video:
        image.VerticalRamp(colour::kSeaFirst, colour::kSeaLast);
        for (int y = height / 2; y < height; y += 12)
            for (int x = 0; x < width; ++x)
                image.Set(x, y + static_cast<int>(4 * std::sin(x / 9.0 + y)), colour::kPureWhite);
        break;
    case PosterKind::Simulation:
        image.FillRect(0, 0, width, height, colour::kSlate);
        image.FillCircle(width / 2, height / 2, 18, colour::kYellow);
        // Dotted orbits 28 apart, stretched 1.4 times sideways so that they look tilted; r stays
        // below half the height.
        for (int r = 40; r < height / 2; r += 28)
            for (int a = 0; a < 360; a += 2) {
                const double t = a * kPi / 180;
                image.Set(width / 2 + static_cast<int>(r * 1.4 * std::cos(t)),
                          height / 2 + static_cast<int>(r * std::sin(t)), colour::kSilver);
            }
        break;
    case PosterKind::Panorama:
        image.VerticalRamp(colour::kSeaLast - 8, colour::kSeaLast);
        for (int x = 0; x < width; ++x) {
            // Rows count downwards, so a smaller value is a higher peak: the ridge lies between
            // about 0.27 and 0.63 of the height. The slow wave shapes the mountains, the fast one
            // roughens them.
            const int peak = static_cast<int>(height * (0.55 - 0.2 * std::abs(std::sin(x / 37.0))
                                                        - 0.08 * std::sin(x / 11.0)));
            image.FillRect(x, peak, x + 1, height, static_cast<std::uint8_t>(colour::kLandFirst + 4));
            image.FillRect(x, peak, x + 1, peak + 6, colour::kPureWhite);
        }
        break;
    case PosterKind::Edition:
    case PosterKind::Tour:
        image.VerticalRamp(colour::kWarmFirst + 6, colour::kWarmLast);
        Globe(image, width / 4, height / 2, height / 4);
        image.FillRect(width / 2, height / 4, width - 20, height / 2, colour::kPage);
        image.FrameRect(width / 2, height / 4, width - 20, height / 2, colour::kBrown);
        // The panel is a hot spot of the tour picture: it names what it opens.
        image.Text(width / 2 + 10, height * 3 / 8 - 4, kind == PosterKind::Tour ? "WELCOME PAGE" : "SAMPLE EDITION",
                   colour::kBrown, 1);
        image.FillCircle(width - 40, height - 40, 14, colour::kNavy);  // the sound corner
        break;
    }
    image.FillRect(0, height - 22, width, height, colour::kSlate);
    image.Text(8, height - 16, caption.c_str(), colour::kCream, 1);
    return image;
}

// One section of a longer view. The ridges depend on the column counted from the start of part 0,
// so neighbouring parts join without a step as long as they are drawn with the same width and
// height: at width 320, column 0 of part 1 is column 320 of the whole.
IndexedImage MountainView(int part, int width, int height)
{
    IndexedImage image(width, height, ProjectColours(), colour::kPage);
    image.VerticalRamp(colour::kSeaLast - 8, colour::kSeaLast);
    for (int x = 0; x < width; ++x) {
        const double across = part * width + x;
        // The far range is painted first and stays between 0.38 and 0.5 of the height, so the
        // nearer one hides it wherever it rises higher.
        const int far = static_cast<int>(height * (0.5 - 0.12 * std::abs(std::sin(across / 61.0))));
        image.FillRect(x, far, x + 1, height, colour::kSilver);
        const int peak = static_cast<int>(height * (0.62 - 0.28 * std::abs(std::sin(across / 43.0))
                                                    - 0.06 * std::sin(across / 13.0)));
        image.FillRect(x, peak, x + 1, height, static_cast<std::uint8_t>(colour::kLandFirst + 4));
        // Snow on the heights only.
        if (peak < height * 0.45)
            image.FillRect(x, peak, x + 1, peak + height / 25, colour::kPureWhite);
        // Painted last, so the foreground covers the foot of both ranges.
        image.FillRect(x, height * 9 / 10, x + 1, height, static_cast<std::uint8_t>(colour::kLandFirst + 14));
    }
    return image;
}

namespace {

enum class LegendMark { Fill, Dot, MarkedDot, Frame, Square, Name, Note };

// A Note row has no sign and is drawn in slate whatever its colour says; a Name row shows sample
// letters in its colour.
struct LegendRow {
    LegendMark mark;
    std::uint8_t colour;
    std::string text;
};

// One row per mark of the map: its sign on the left, what it means beside it.
IndexedImage Legend(const std::vector<LegendRow>& rows)
{
    constexpr int kRowHeight = 24;
    constexpr int kNoteHeight = 12;  // a line of text without a sign
    // Used both to measure and to draw, so the computed height and the rows cannot drift apart.
    const auto rowHeight = [](const LegendRow& row) { return row.mark == LegendMark::Note ? kNoteHeight : kRowHeight; };
    // The size must be known before the image exists, so the rows are gone through twice. The 10
    // is the top margin, the same as the starting y below.
    int height = 10;
    int width = 200;  // wider only for a long name in a note
    for (const LegendRow& row : rows) {
        height += rowHeight(row);
        if (row.mark == LegendMark::Note)
            width = std::max(width, 20 + IndexedImage::TextWidth(row.text.c_str()));
    }
    // A last line of text keeps the margin below it that a last sign row has.
    if (!rows.empty() && rows.back().mark == LegendMark::Note)
        height += kRowHeight - kNoteHeight;
    IndexedImage image(width, height, ProjectColours(), colour::kPage);
    image.FrameRect(0, 0, width, height, colour::kSlate);
    int y = 10;
    for (const LegendRow& row : rows) {
        switch (row.mark) {
        case LegendMark::Fill:
            image.FillRect(10, y, 34, y + 16, row.colour);
            image.FrameRect(10, y, 34, y + 16, colour::kSlate);
            break;
        case LegendMark::Dot:
            image.FillCircle(22, y + 8, 3, row.colour);
            break;
        case LegendMark::MarkedDot:
            DrawMarkedDot(image, 22, y + 8, 8);
            // Goes on top of the marker, so the dot stays visible in its own colour.
            image.FillCircle(22, y + 8, 3, row.colour);
            break;
        case LegendMark::Frame:
            image.FrameRect(10, y, 34, y + 16, row.colour);
            // A second frame one pixel further in makes the line two pixels thick.
            image.FrameRect(11, y + 1, 33, y + 15, row.colour);
            break;
        case LegendMark::Square:
            image.FillRect(14, y, 30, y + 16, row.colour);
            break;
        case LegendMark::Name:
            image.Text(10, y + 5, "Abc", row.colour, 1);
            break;
        case LegendMark::Note:
            image.Text(10, y, row.text.c_str(), colour::kSlate, 1);
            y += kNoteHeight;
            // Goes to the next row of the loop. A break would write the text again beside the sign
            // column and move y on a second time.
            continue;
        }
        image.Text(42, y + 5, row.text.c_str(), colour::kSlate, 1);
        y += rowHeight(row);
    }
    return image;
}

}  // namespace

// Sign rows come first and notes last, since Legend adds its bottom margin only when the last row
// is a note. Without a marked dot there are eight sign rows, 10 + 8 * 24 = 202 high; two unnamed
// neighbours add four notes and that margin, 4 * 12 + 12, for 262.
IndexedImage CountryMapLegend(const CountryMapMarks& marks)
{
    std::vector<LegendRow> rows{{LegendMark::Fill, kHighlightFill, "This country"},
                                {LegendMark::Fill, kNeighbourFill, "Neighbour"},
                                {LegendMark::Fill, static_cast<std::uint8_t>(colour::kLandFirst + 16), "Other land"},
                                {LegendMark::Fill, colour::kSeaLast, "Sea"},
                                {LegendMark::Dot, colour::kRed, marks.capitalKnown ? "Capital" : "Centre of the country"}};
    if (marks.markedDot)
        rows.push_back({LegendMark::MarkedDot, colour::kRed, "Country too small to draw"});
    rows.insert(rows.end(), {{LegendMark::Frame, colour::kRed, "Place found by Map Search"},
                             {LegendMark::Square, colour::kNavy, "Click to hear the name"},
                             {LegendMark::Name, colour::kNavy, "Ocean or sea"}});
    if (!marks.unnamedNeighbours.empty()) {
        rows.push_back({LegendMark::Note, colour::kSlate, "Also bordering, not named"});
        rows.push_back({LegendMark::Note, colour::kSlate, "on the map:"});
        for (const std::string& name : marks.unnamedNeighbours)
            rows.push_back({LegendMark::Note, colour::kSlate, "  " + name});
    }
    return Legend(rows);
}

IndexedImage RegionMapLegend(const std::vector<std::string>& unnamedCountries)
{
    std::vector<LegendRow> rows{{LegendMark::Fill, static_cast<std::uint8_t>(colour::kLandFirst + 16), "Land"},
                                {LegendMark::Fill, colour::kSeaLast, "Sea"},
                                {LegendMark::Name, colour::kSlate, "Country"},
                                {LegendMark::Name, colour::kNavy, "Ocean or sea"}};
    // The heading appears only when there are names to follow it; each name takes one indented
    // note, and a long one widens the legend.
    if (!unnamedCountries.empty()) {
        rows.push_back({LegendMark::Note, colour::kSlate, "Not named on the map:"});
        for (const std::string& name : unnamedCountries)
            rows.push_back({LegendMark::Note, colour::kSlate, "  " + name});
    }
    return Legend(rows);
}

IndexedImage WorldMapLegend()
{
    return Legend({{LegendMark::Fill, static_cast<std::uint8_t>(colour::kLandFirst + 16), "Land"},
                   {LegendMark::Fill, colour::kSeaLast, "Sea"},
                   {LegendMark::Name, colour::kNavy, "Ocean"}});
}

// Each destination pixel is the average of the source area it covers, with partly covered pixels
// counted by their share. Width and height must be above zero, since both are divisors. The result
// has its own palette, so colour:: constants do not apply to it.
IndexedImage Shrink(const IndexedImage& image, int width, int height)
{
    const double spanX = static_cast<double>(image.Width()) / width;
    const double spanY = static_cast<double>(image.Height()) / height;
    // The share of source pixel `i` (columns or rows) that falls into
    // destination cell [from, from + span).
    auto overlap = [](int i, double from, double span) {
        // Reducing 100 columns to 40 gives a span of 2.5: destination column 1 covers 2.5 to 5, so
        // source columns 2, 3 and 4 count 0.5, 1 and 1.
        return std::max(0.0, std::min(i + 1.0, from + span) - std::max(static_cast<double>(i), from));
    };
    std::vector<Rgb> averages;
    averages.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const double top = y * spanY;
        for (int x = 0; x < width; ++x) {
            const double left = x * spanX;
            double sum[3] = {0, 0, 0};
            double weight = 0;
            // The limit to the image's height matters at the last row, where rounding in top +
            // spanY could push the ceiling one row too far. The columns are limited in the same
            // way.
            for (int sy = static_cast<int>(top); sy < std::min(image.Height(), static_cast<int>(std::ceil(top + spanY))); ++sy) {
                const double wy = overlap(sy, top, spanY);
                for (int sx = static_cast<int>(left);
                     sx < std::min(image.Width(), static_cast<int>(std::ceil(left + spanX))); ++sx) {
                    const double w = wy * overlap(sx, left, spanX);
                    const std::uint8_t index = image.At(sx, sy);
                    // An index beyond the palette counts as a default Rgb instead of reading past
                    // the end of the colours.
                    const Rgb c = index < image.Colours().size() ? image.Colours()[index] : Rgb{};
                    sum[0] += w * c.red;
                    sum[1] += w * c.green;
                    sum[2] += w * c.blue;
                    weight += w;
                }
            }
            auto channel = [weight](double value) {
                // Dividing by the weight actually gathered keeps edge cells from darkening, and a
                // cell that gathered none becomes 0 instead of a division by zero.
                return static_cast<std::uint8_t>(std::lround(weight > 0 ? value / weight : 0));
            };
            averages.push_back({channel(sum[0]), channel(sum[1]), channel(sum[2])});
        }
    }
    return ToIndexed(averages, width, height);
}

}  // namespace mkdisc
