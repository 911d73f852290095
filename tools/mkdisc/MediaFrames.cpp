/*
 * Draws the frames of short schematic movies and wrap-round panoramas as palette pictures.
 * DrawMovieFrame turns a frame number into a time from 0 to 1 and hands it to the drawing function
 * of the scene, which computes the whole picture from that time, so frames keep no state between
 * them and can be drawn in any order. The scene functions write plain numbers that index the table
 * of SceneColours. A movie's number decides its scene, and the poster is an ordinary frame picked
 * from the same movie. Panoramas take another path: indexed views are scaled, blended in RGB and,
 * for an opening view, cut and indexed again.
 */
#include "mkdisc/MediaFrames.h"

#include "mkdisc/SamplePictures.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <numbers>

namespace mkdisc {
namespace {

constexpr double kPi = std::numbers::pi;

// One colour table for every frame of every scene.
std::vector<Rgb> SceneColours()
{
    // The order is fixed, since the drawing functions below use these positions as bare numbers.
    // DrawDayAndNight also counts on each night colour standing ten places after its day colour, 1
    // to 11 and 2 to 12, so a new colour belongs at the end.
    return {
        {8, 12, 40},     // 0 night
        {30, 80, 170},   // 1 sea
        {70, 150, 70},   // 2 land
        {250, 220, 80},  // 3 sun
        {255, 255, 255}, // 4 white
        {200, 60, 40},   // 5 red
        {120, 120, 120}, // 6 grey
        {240, 220, 170}, // 7 sand
        {150, 200, 240}, // 8 sky
        {80, 40, 68},    // 9 ink
        {255, 249, 224}, // 10 cream
        {10, 24, 60},    // 11 sea at night
        {25, 55, 35},    // 12 land at night
        {110, 70, 30},   // 13 wood
        {210, 170, 60},  // 14 gold
    };
}

// Shows the globe as seen from far off above the equator, the land projected straight onto the
// disc. A turn of 0 and a turn of 1 both face longitude 180, so the last frame matches the first.
void DrawGlobe(IndexedImage& image, double turn, const std::vector<Country>& countries)
{
    const int w = image.Width();
    const int h = image.Height();
    const double radius = std::min(w, h) * 0.45;
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    image.FillCircle(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(radius), 1);
    const double centreLongitude = turn * 360 - 180;
    for (const Country& country : countries) {
        for (const Polygon& polygon : country.coarseOutline) {
            std::vector<std::vector<Point>> rings;
            bool visible = true;
            for (const auto& ring : polygon) {
                std::vector<Point> placed;
                for (const Point& p : ring) {
                    const double lon = (p.x - centreLongitude) * kPi / 180;
                    const double lat = p.y * kPi / 180;
                    // The product is positive on the half of the globe facing the viewer. One
                    // point beyond the rim drops its whole polygon, so no outline is folded back
                    // over the disc, and a land mass appears only once all of it has come round.
                    if (std::cos(lat) * std::cos(lon) < 0) {
                        visible = false;
                        break;
                    }
                    // Screen rows grow downwards, so north is subtracted. With a radius of 54 and
                    // the middle at 80, a point on the equator 30 degrees east of the centre lands
                    // at 80 + 54 * 0.5 = 107.
                    placed.push_back({cx + radius * std::cos(lat) * std::sin(lon), cy - radius * std::sin(lat)});
                }
                if (!visible)
                    break;
                rings.push_back(std::move(placed));
            }
            if (visible && !rings.empty())
                image.FillPolygon(rings, 2);
        }
    }
}

// The globe turning under a fixed sun at the left: the half away from it
// lies in the night.
void DrawDayAndNight(IndexedImage& image, double turn, const std::vector<Country>& countries)
{
    DrawGlobe(image, turn, countries);
    const int w = image.Width();
    const int h = image.Height();
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            // Only sea and land are darkened, which leaves the background round the globe as it
            // is. DrawGlobe must have run first, because the test reads the pixels it painted.
            const std::uint8_t colour = image.At(x, y);
            if (colour == 1 || colour == 2)
                image.Set(x, y, static_cast<std::uint8_t>(colour + 10));
        }
    image.FillCircle(w / 12, h / 2, std::max(3, h / 10), 3);
}

// Four planets go round the Sun on evenly spaced circles. In a picture 120 pixels high the step is
// 12, so the outermost orbit has a radius of 48 and keeps clear of the edge at 60.
void DrawOrbits(IndexedImage& image, double time)
{
    const int w = image.Width();
    const int h = image.Height();
    const int cx = w / 2;
    const int cy = h / 2;
    const double step = std::min(w, h) / 2.0 / 5;
    image.FillCircle(cx, cy, static_cast<int>(step * 0.5), 3);
    for (int planet = 1; planet <= 4; ++planet) {
        const double radius = step * planet;
        // The time of a round grows with the distance to the power 1.5, as in Kepler's third law.
        // During the movie the first planet makes two rounds, and the fourth 2 / 8, a quarter of
        // one.
        const double angle = time * 2 * kPi * 2 / std::pow(planet, 1.5);
        for (int i = 0; i < 64; ++i) {
            const double a = i * 2 * kPi / 64;
            image.Set(cx + static_cast<int>(radius * std::cos(a)), cy + static_cast<int>(radius * std::sin(a)), 6);
        }
        image.FillCircle(cx + static_cast<int>(radius * std::cos(angle)), cy - static_cast<int>(radius * std::sin(angle)),
                         std::max(2, static_cast<int>(step / 4)), static_cast<std::uint8_t>(planet == 3 ? 1 : 5));
    }
}

// The four inner planets close up: the Sun fills the left edge, and each
// planet, in its own colour and size, runs along its orbit's arc.
void DrawInnerPlanets(IndexedImage& image, double time)
{
    const int w = image.Width();
    const int h = image.Height();
    // The Sun's centre lies a quarter of the width outside the picture. Its radius of 0.45 widths
    // brings its edge to 0.2, and the orbits cross the middle row at 0.3, 0.5, 0.7 and 0.9 of the
    // width.
    const double sunX = -w * 0.25;
    const double sunY = h / 2.0;
    static const std::uint8_t colours[] = {6, 14, 1, 5};
    static const double sizes[] = {0.38, 0.95, 1.0, 0.53};
    static const double years[] = {0.24, 0.62, 1.0, 1.88};
    static const double reaches[] = {0.55, 0.75, 0.95, 1.15};
    for (int planet = 0; planet < 4; ++planet) {
        const double radius = w * reaches[planet];
        for (int i = 0; i < 720; ++i) {
            const double a = i * 2 * kPi / 720;
            // The full circles run far outside the picture, so Set is handed coordinates beyond
            // its edges here.
            image.Set(static_cast<int>(sunX + radius * std::cos(a)), static_cast<int>(sunY + radius * std::sin(a)), 6);
        }
    }
    image.FillCircle(static_cast<int>(sunX), static_cast<int>(sunY), static_cast<int>(w * 0.45), 3);
    for (int planet = 0; planet < 4; ++planet) {
        // The fraction of a pass sets the angle between -0.35 and 0.35 radians, and fmod starts a
        // new pass at the top. At time 1 the first planet has made 0.5 / 0.24, about 2.1 passes,
        // the last about 0.27; the offset of 0.3 for each planet keeps them from starting abreast.
        const double radius = w * reaches[planet];
        // Each crosses the view downwards, the nearer ones faster.
        const double angle = -0.35 + 0.7 * std::fmod(time / years[planet] * 0.5 + planet * 0.3, 1.0);
        image.FillCircle(static_cast<int>(sunX + radius * std::cos(angle)), static_cast<int>(sunY + radius * std::sin(angle)),
                         std::max(2, static_cast<int>(h / 12.0 * sizes[planet])), colours[planet]);
    }
}

// Column and row (0-based) of an element in the usual 18-column table,
// the two inner series in rows 7 and 8.
std::pair<int, int> TablePlace(int z)
{
    // The number of the first element in each period. The closing 119 bounds the last period, so
    // that z from 1 to 118 stops at index 6 at most.
    static const int periodStarts[] = {1, 3, 11, 19, 37, 55, 87, 119};
    int period = 0;
    while (period < 7 && z >= periodStarts[period + 1])
        ++period;
    const int offset = z - periodStarts[period];
    switch (period) {
    case 0: return {z == 1 ? 0 : 17, 0};
    case 1:
    // These periods have eight elements, two at the left and six at the right. Element 6 has
    // offset 3 and so goes to column 13.
    case 2: return {offset < 2 ? offset : offset + 10, period};
    case 3:
    case 4: return {offset, period};
    default:
        if (offset < 2)
            return {offset, period};
        // Offsets 2 to 16 are the fifteen elements moved out below the table: 57 goes to column 2
        // of row 7, and 71 to column 16. Element 72, with offset 17, carries on in the main table
        // at column 3.
        if (offset < 17)
            return {offset - 2 + 2, period + 2};  // the inner series
        return {offset - 14, period};
    }
}

// Ten rows make room for the nine that TablePlace uses and the half cell above the inner series.
// The minimum of 2 leaves a cell at least one pixel of colour beside its gap.
int TableCell(const IndexedImage& image)
{
    return std::max(2, std::min(image.Width() / 18, image.Height() / 10));
}

// The cell is filled one pixel short at the right and bottom, which leaves the grid lines. At 160
// by 120 the cell is 8 and the table starts at (8, 20), so element 57 starts at x 8 + 2 * 8 = 24
// and y 20 + 7 * 8 + 4 = 80.
void FillTableCell(IndexedImage& image, int z, std::uint8_t colour)
{
    const int cell = TableCell(image);
    const int left = (image.Width() - cell * 18) / 2;
    const int top = (image.Height() - cell * 10) / 2;
    const auto [column, row] = TablePlace(z);
    const int x = left + column * cell;
    const int y = top + row * cell + (row >= 7 ? cell / 2 : 0);
    image.FillRect(x, y, x + cell - 1, y + cell - 1, colour);
}

// The table fills element by element, each in the colour of its block.
void DrawPeriodicTable(IndexedImage& image, double time, const std::vector<ChemicalElement>& elements)
{
    // Counts from 1 at time 0 to 119 at time 1. The newest element is drawn in the sun's yellow,
    // and as no element has number 119, the last frame shows all of them in their block colours.
    const int shown = static_cast<int>(time * 118) + 1;
    for (int z = 1; z <= std::min(shown, 118); ++z) {
        std::uint8_t colour = 4;
        for (const ChemicalElement& element : elements)
            if (element.number == z)
                colour = static_cast<std::uint8_t>(element.block == "s"   ? 5
                                                   : element.block == "p" ? 14
                                                   : element.block == "d" ? 8
                                                   : element.block == "f" ? 2
                                                                          : 4);
        FillTableCell(image, z, z == shown ? 3 : colour);
    }
}

// The whole table in white; the solids take their colour first, then the
// liquids, then the gases.
void DrawElementStates(IndexedImage& image, double time, const std::vector<ChemicalElement>& elements)
{
    // Each state gets a third of the movie. At time 1 the product is 3, which the minimum brings
    // back to the gases' phase.
    const int phase = std::min(2, static_cast<int>(time * 3));
    for (int z = 1; z <= 118; ++z) {
        int state = 0;
        // An element that is missing from the list, or whose state is neither gas nor liquid,
        // counts as solid.
        for (const ChemicalElement& element : elements)
            if (element.number == z)
                state = element.state == "gas" ? 2 : element.state == "liquid" ? 1 : 0;
        static const std::uint8_t colours[] = {7, 1, 8};
        FillTableCell(image, z, state <= phase ? colours[state] : 6);
    }
}

// Draws the sea column by column, two wave lengths across the picture, which move right by two
// lengths during the movie and so end where they began.
void DrawWaves(IndexedImage& image, double time)
{
    const int w = image.Width();
    const int h = image.Height();
    image.FillRect(0, 0, w, h / 3, 8);
    for (int x = 0; x < w; ++x) {
        const double phase = x * 2 * kPi / w * 2 - time * 2 * kPi * 2;
        const int sea = h / 3 + static_cast<int>(h / 12.0 * (1 + std::sin(phase)));
        // The factor x / w holds the shore still at the left and lets it swing most at the right.
        // At a height of 120 it stays at row 80 on the left, while the right end moves by up to
        // about 12 rows either way, once during the movie.
        const int shore = h * 2 / 3 + static_cast<int>(h / 10.0 * std::sin(time * 2 * kPi) * x / w);
        image.FillRect(x, sea, x + 1, shore, 1);
        image.Set(x, sea, 4);
        image.FillRect(x, shore, x + 1, h, 7);
    }
}

// A sloping beach under the sky; the sea rises up the sand, with a post
// in the sand to mark how far.
void DrawTide(IndexedImage& image, double time)
{
    const int w = image.Width();
    const int h = image.Height();
    image.FillRect(0, 0, w, h, 8);
    // The level climbs from 0.8 to 0.45 of the height. As the sand falls from 0.35 at the left to
    // 0.95 at the right, the water's edge moves from three quarters of the width to one sixth.
    const int level = static_cast<int>(h * (0.8 - 0.35 * time));
    for (int x = 0; x < w; ++x) {
        const int sand = static_cast<int>(h * (0.35 + 0.6 * x / w));
        const int sea = level + static_cast<int>(1.5 * std::sin(x * 0.3 + time * 20));
        // Water is drawn only where its surface stands above the sand; further up the beach the
        // column goes straight from sky to sand.
        if (sea < sand) {
            image.FillRect(x, sea, x + 1, sand, 1);
            image.Set(x, sea, 4);
        }
        image.FillRect(x, sand, x + 1, h, 7);
    }
    // The post stands where the water's edge is at time 0, and its foot uses the sand formula at x
    // / w = 0.75, so both must change together. Its top, at a third of the height, stays above the
    // highest water. Being drawn last, it stands in front of the sea.
    const int post = w * 3 / 4;
    image.FillRect(post, h / 3, post + std::max(2, w / 60), static_cast<int>(h * (0.35 + 0.6 * 0.75)), 13);
}

// The angle is measured from straight down, so sine gives the sideways part and cosine the drop.
// The bob starts at its widest, 0.6 radians to the right, and is back there at the end after two
// full swings.
void DrawPendulum(IndexedImage& image, double time)
{
    const int w = image.Width();
    const int h = image.Height();
    image.FillRect(0, 0, w, h, 10);
    const double angle = 0.6 * std::cos(time * 2 * kPi * 2);
    const int px = w / 2;
    const int py = 4;
    const double reach = h * 0.75;
    const int bx = px + static_cast<int>(reach * std::sin(angle));
    const int by = py + static_cast<int>(reach * std::cos(angle));
    image.Line(px - 10, py, px + 10, py, 9);
    image.Line(px, py, bx, by, 9);
    image.FillCircle(bx, by, std::max(2, h / 14), 5);
}

// A wooden clock case with its face and, in the window below, a short
// pendulum swinging fast.
void DrawClock(IndexedImage& image, double time)
{
    const int w = image.Width();
    const int h = image.Height();
    image.FillRect(0, 0, w, h, 10);
    const int left = w * 3 / 10;
    const int right = w * 7 / 10;
    image.FillRect(left, 2, right, h - 2, 13);
    const int cx = w / 2;
    const int face = (right - left) / 2 - 4;
    const int cy = 4 + face;
    image.FillCircle(cx, cy, face, 4);
    // The long hand goes round once during the movie. Its angle counts clockwise from the top,
    // hence sine for x and a subtracted cosine for y. The short hand stays at a fixed 2 radians.
    const double minute = time * 2 * kPi;
    image.Line(cx, cy, cx + static_cast<int>(face * 0.85 * std::sin(minute)),
               cy - static_cast<int>(face * 0.85 * std::cos(minute)), 9);
    image.Line(cx, cy, cx + static_cast<int>(face * 0.5 * std::sin(2.0)), cy - static_cast<int>(face * 0.5 * std::cos(2.0)),
               9);
    const int windowTop = cy + face + 4;
    image.FillRect(left + 4, windowTop, right - 4, h - 6, 14);
    const double angle = 0.35 * std::cos(time * 2 * kPi * 3);
    // The rod takes four fifths of the window so that the bob stays inside. At 160 by 120 the
    // window runs from row 64 to 114, the rod is 38 long and the bob, of radius 8, reaches down to
    // about row 110.
    const double reach = (h - 8 - windowTop) * 0.8;
    const int bx = cx + static_cast<int>(reach * std::sin(angle));
    const int by = windowTop + static_cast<int>(reach * std::cos(angle));
    image.Line(cx, windowTop, bx, by, 9);
    image.FillCircle(bx, by, std::max(2, (right - left) / 8), 9);
}

}  // namespace

IndexedImage DrawMovieFrame(MovieScene scene, int frame, int frames, int width, int height,
                            const std::vector<Country>& countries, const std::vector<ChemicalElement>& elements)
{
    IndexedImage image(width, height, SceneColours(), 0);
    // Dividing by frames - 1 makes the last frame exactly time 1, which the scenes that build up
    // need for their finished state. A movie of one frame shows time 0 and avoids a division by
    // zero.
    const double time = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0;
    switch (scene) {
    case MovieScene::Globe: DrawGlobe(image, time, countries); break;
    case MovieScene::DayAndNight: DrawDayAndNight(image, time, countries); break;
    case MovieScene::Orbits: DrawOrbits(image, time); break;
    case MovieScene::InnerPlanets: DrawInnerPlanets(image, time); break;
    case MovieScene::PeriodicTable: DrawPeriodicTable(image, time, elements); break;
    case MovieScene::ElementStates: DrawElementStates(image, time, elements); break;
    case MovieScene::Waves: DrawWaves(image, time); break;
    case MovieScene::Tide: DrawTide(image, time); break;
    case MovieScene::Pendulum: DrawPendulum(image, time); break;
    case MovieScene::Clock: DrawClock(image, time); break;
    }
    return image;
}

// An index beyond the colour table becomes a default Rgb instead of a read past the table's end.
RgbPicture ToRgb(const IndexedImage& image)
{
    RgbPicture picture{image.Width(), image.Height(), {}};
    picture.pixels.reserve(image.Pixels().size());
    for (std::uint8_t index : image.Pixels())
        picture.pixels.push_back(index < image.Colours().size() ? image.Colours()[index] : Rgb{});
    return picture;
}

// Joins the pictures side by side, each scaled to the height with its proportions kept, into a
// strip that closes on itself: the last picture fades into the first. No pictures, or a height of
// 0 or less, give a strip of width 0 without pixels.
RgbPicture DrawPanorama(const std::vector<IndexedImage>& pictures, int height)
{
    RgbPicture panorama{0, height, {}};
    if (pictures.empty() || height <= 0)
        return panorama;
    std::vector<int> widths;
    for (const IndexedImage& picture : pictures) {
        widths.push_back(std::max(1, picture.Width() * height / std::max(1, picture.Height())));
        panorama.width += widths.back();
    }
    panorama.pixels.resize(static_cast<std::size_t>(panorama.width) * height);
    int x = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const IndexedImage& picture = pictures[i];
        const IndexedImage& next = pictures[(i + 1) % pictures.size()];
        // A picture 400 wide has a seam of 50 columns. The weight of the next picture is 0 up to
        // column 350, 0.5 at column 375 and 0.98 at column 399, after which that picture itself
        // begins.
        const int seam = std::max(1, widths[i] / 8);
        for (int column = 0; column < widths[i]; ++column) {
            const int sourceX = column * picture.Width() / widths[i];
            // The last eighth fades into the next picture's first column.
            const double weight = std::max(0.0, static_cast<double>(column - (widths[i] - seam)) / seam);
            for (int y = 0; y < height; ++y) {
                const Rgb a = picture.Colours()[picture.At(sourceX, y * picture.Height() / height)];
                const Rgb b = next.Colours()[next.At(0, y * next.Height() / height)];
                auto mix = [weight](std::uint8_t p, std::uint8_t q) {
                    return static_cast<std::uint8_t>(std::lround(p * (1 - weight) + q * weight));
                };
                panorama.pixels[static_cast<std::size_t>(y) * panorama.width + x + column] =
                    Rgb{mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
            }
        }
        x += widths[i];
    }
    return panorama;
}

MovieScene SceneOfMovie(std::uint32_t number)
{
    // The sample's own movies have scenes of their titles, each its own;
    // others take the scenes in turn.
    static const MovieScene scenes[] = {MovieScene::Globe,     MovieScene::Orbits,        MovieScene::PeriodicTable,
                                        MovieScene::Pendulum,  MovieScene::Waves,         MovieScene::DayAndNight,
                                        MovieScene::InnerPlanets, MovieScene::ElementStates, MovieScene::Tide,
                                        MovieScene::Clock};
    // Only the last four digits count. The listed numbers need their own cases because the table
    // would give some of them another scene: 19 would take entry 9, the clock, instead of the
    // waves. An unlisted 10025 becomes 25 and takes entry 5, day and night.
    switch (number % 10000) {
    case 10: return MovieScene::Globe;
    case 11: return MovieScene::Orbits;
    case 12: return MovieScene::PeriodicTable;
    case 13: return MovieScene::Pendulum;
    case 14: return MovieScene::DayAndNight;
    case 19: return MovieScene::Waves;
    case 20: return MovieScene::Tide;
    case 21: return MovieScene::InnerPlanets;
    case 22: return MovieScene::ElementStates;
    case 23: return MovieScene::Clock;
    default: return scenes[(number % 10000) % std::size(scenes)];
    }
}

MovieSize MovieSizeFor(Edition edition)
{
    switch (edition) {
    case Edition::Small: return {80, 60, 10, 15, 60};
    case Edition::Default: return {160, 120, 10, 30, 120};
    case Edition::Large: return {240, 180, 12, 48, 180};
    }
    // Reached only by a value that matches none of the cases, which then gets the same size as the
    // small edition.
    return {80, 60, 10, 15, 60};
}

namespace {

// The frame of its movie that shows best what the scene is: the last one
// where the movie builds up to it, else the one halfway through.
int PosterFrameOf(MovieScene scene, int frames)
{
    // The tide is in and every state has its colour only at the end.
    if (scene == MovieScene::Tide || scene == MovieScene::ElementStates)
        return frames - 1;
    // Of 30 frames this takes frame 15, which DrawMovieFrame turns into time 15 / 29, about 0.52,
    // so the globe then faces a longitude of about 6 degrees east.
    return frames / 2;
}

}  // namespace

// The edition supplies only the number of frames, which settles the moment shown. The size comes
// from the caller and may differ from that of the movie.
IndexedImage MoviePosterFrame(std::uint32_t number, Edition edition, int width, int height,
                              const std::vector<Country>& countries, const std::vector<ChemicalElement>& elements)
{
    const MovieScene scene = SceneOfMovie(number);
    const int frames = MovieSizeFor(edition).frames;
    return DrawMovieFrame(scene, PosterFrameOf(scene, frames), frames, width, height, countries, elements);
}

// Builds the strip from three views. Plate numbers stay within 1 to 8 and wrap round: item 7 takes
// plates 8, 1 and 2.
RgbPicture PanoramaOfItem(std::uint32_t number, int height)
{
    std::vector<IndexedImage> views;
    for (int i = 0; i < 3; ++i)
        views.push_back(number == rin::kPanorama ? MountainView(i, 400, 200)
                                           : SubjectPlate(static_cast<std::uint8_t>(1 + (number + i) % 8), 400, 200));
    return DrawPanorama(views, height);
}

// Cuts the view from the strip's left end. The panorama is made at the height of the view, so rows
// match one to one. A view wider than the strip goes on from its first column, which fits because
// the strip's end fades into its start.
IndexedImage PanoramaOpening(std::uint32_t number, int width, int height)
{
    const RgbPicture panorama = PanoramaOfItem(number, height);
    std::vector<Rgb> view;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            view.push_back(panorama.pixels[static_cast<std::size_t>(y) * panorama.width + x % panorama.width]);
    return ToIndexed(view, width, height);
}

}  // namespace mkdisc
