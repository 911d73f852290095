/*
 * Picks one of four preset models for an item, writes its settings out as a text file and draws
 * its opening picture. The file and the picture both come from a SampleSimulation, whose model
 * string selects the drawing function and whose named settings reach it through Setting. A setting
 * the list lacks reads as 0, so the names in the preset table and in the drawing functions must
 * agree. The drawings share one palette and paint from back to front, so later shapes cover
 * earlier ones.
 */
#include "mkdisc/SampleSimulations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>

namespace mkdisc {
namespace {

constexpr double kDegrees = std::numbers::pi / 180;

// The colours of the simulation windows.
enum : std::uint8_t { kCream, kInk, kBlack, kWhite, kRed, kBlue, kGreen, kYellow, kGrey, kBrown, kNight };

// The order must match the enumeration above, whose values are indexes into this list: kCream is 0
// and the first colour, kNight is 10 and the last.
std::vector<Rgb> SimulationColours()
{
    return {{255, 249, 224}, {80, 40, 68},   {0, 0, 0},     {255, 255, 255}, {200, 60, 40}, {40, 110, 200},
            {60, 160, 70},   {230, 190, 40}, {150, 150, 150}, {90, 60, 30},  {20, 20, 60}};
}

void Dot(IndexedImage& image, double x, double y, double radius, std::uint8_t colour)
{
    image.FillCircle(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                     static_cast<int>(std::lround(radius)), colour);
}

// Draws parallel copies of the line, shifted in x when it is steep and in y when it is flat, so
// that they lie side by side instead of along each other. A thickness of 2 gives the shifts -1 and
// 0, a thickness of 3 gives -1, 0 and 1.
void ThickLine(IndexedImage& image, double x0, double y0, double x1, double y1, int thickness, std::uint8_t colour)
{
    for (int d = -(thickness / 2); d <= (thickness - 1) / 2; ++d) {
        const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
        image.Line(static_cast<int>(x0) + (steep ? d : 0), static_cast<int>(y0) + (steep ? 0 : d),
                   static_cast<int>(x1) + (steep ? d : 0), static_cast<int>(y1) + (steep ? 0 : d), colour);
    }
}

void DrawOrbits(IndexedImage& image, const SampleSimulation& s)
{
    const int w = image.Width();
    const int h = image.Height();
    image.FillRect(0, 0, w, h, kNight);
    const int planets = static_cast<int>(s.Setting("planets"));
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    // Dividing by one more than the planets keeps the outermost orbit a step inside the edge, and
    // stays valid with no planets at all. A window of 320 by 240 with 5 planets has a step of 240
    // / 2 / 6 = 20, so the radii run from 20 to 100.
    const double step = std::min(w, h) / 2.0 / (planets + 1);
    static const std::uint8_t colours[] = {kRed, kBlue, kGreen, kGrey, kBrown};
    for (int i = 0; i < planets; ++i) {
        const double radius = step * (i + 1);
        for (int a = 0; a < 360; a += 4)
            image.Set(static_cast<int>(cx + radius * std::cos(a * kDegrees)),
                      static_cast<int>(cy + radius * std::sin(a * kDegrees)), kGrey);
    }
    Dot(image, cx, cy, step * 0.4, kYellow);
    for (int i = 0; i < planets; ++i) {
        const double radius = step * (i + 1);
        const double angle = i * 1.3;
        Dot(image, cx + radius * std::cos(angle), cy - radius * std::sin(angle), 5,
            colours[i % std::size(colours)]);
    }
}

void DrawPendulum(IndexedImage& image, const SampleSimulation& s)
{
    const int w = image.Width();
    const int h = image.Height();
    const double angle = s.Setting("angle") * kDegrees;
    const double px = w / 2.0;
    const double py = 12;
    const double reach = std::max(20.0, h * 0.8);
    // The angle is measured from straight down, so the sine moves the bob sideways and the cosine
    // moves it down. At 40 degrees in a window 240 high the rod is 192 long, and the bob hangs
    // about 123 to the right of the pivot and 147 below it.
    const double bx = px + reach * std::sin(angle);
    const double by = py + reach * std::cos(angle);
    ThickLine(image, px - 30, py, px + 30, py, 2, kInk);
    ThickLine(image, px, py, bx, by, 2, kInk);
    Dot(image, bx, by, 10, kRed);
}

void DrawProjectile(IndexedImage& image, const SampleSimulation& s)
{
    const int w = image.Width();
    const int h = image.Height();
    const double v = s.Setting("speed");
    const double g = s.Setting("gravity");
    const double drag = s.Setting("drag");
    const double aim = s.Setting("angle") * kDegrees;
    // Without drag no shot on level ground flies further than v * v / g, its range at 45 degrees,
    // so the track fits the width at any angle. A speed of 30 and a gravity of 9.81 give about
    // 91.7; a window 320 wide then has 300 / 91.7, about 3.27 pixels to the unit. The floor of 1
    // covers a shot without speed.
    const double scale = std::max(0.01, (w - 20) / std::max(v * v / g, 1.0));
    const double ground = h - 10.0;
    auto screenX = [&](double x) { return 10 + x * scale; };
    auto screenY = [&](double y) { return ground - y * scale; };
    image.FillRect(0, static_cast<int>(ground), w, h, kGreen);
    // The track the shot will leave, dashed as the window draws it.
    double x = 0, y = 0, vx = v * std::cos(aim), vy = v * std::sin(aim);
    constexpr double dt = 0.01;
    // Ends with the step that takes the shot below the ground, which is why y is drawn as at least
    // 0. The count stops a flight that would not come down.
    for (int i = 0; i < 100000 && y >= 0; ++i) {
        vx -= drag * vx * dt;
        vy -= (g + drag * vy) * dt;
        x += vx * dt;
        y += vy * dt;
        // Dashes follow the screen column, not the time: columns 16 to 19 divide to 4, which is
        // even, and are drawn, while 20 to 23 divide to 5 and stay empty.
        if (static_cast<int>(screenX(x)) / 4 % 2 == 0)
            image.Set(static_cast<int>(screenX(x)), static_cast<int>(screenY(std::max(0.0, y))), kGrey);
    }
    ThickLine(image, screenX(0), ground, screenX(0) + 20 * std::cos(aim), ground - 20 * std::sin(aim), 3, kInk);
    Dot(image, screenX(0), ground, 5, kBrown);
}

void DrawPredators(IndexedImage& image, const SampleSimulation& s)
{
    const int w = image.Width();
    const int h = image.Height();
    const double birth = s.Setting("birth");
    const double capture = s.Setting("catch");
    const double growth = s.Setting("growth");
    const double death = s.Setting("death");
    // The model run on from its first state, one sample a column.
    std::vector<std::pair<double, double>> run;
    double prey = s.Setting("prey");
    double predators = s.Setting("predators");
    for (int column = 0; column < w; ++column) {
        run.emplace_back(prey, predators);
        for (int i = 0; i < 20; ++i) {
            const double dt = 0.005;
            // The new prey is held back until the predators are worked out, so that both use the
            // same earlier state. From 40 prey and 9 predators the first step adds (44 - 14.4) *
            // 0.005 = 0.148 prey and leaves the predators at 9, since their gain and loss are both
            // 3.6.
            const double nextPrey = prey + (birth * prey - capture * prey * predators) * dt;
            predators = std::max(0.0, predators + (growth * prey * predators - death * predators) * dt);
            prey = std::max(0.0, nextPrey);
        }
    }
    // Starting from 1 keeps place from dividing by zero when both populations are nil.
    double top = 1;
    for (const auto& [a, b] : run)
        top = std::max({top, a, b});
    top *= 1.1;
    auto place = [&](double value) { return h - value / top * (h - 4); };
    image.Line(0, h - 1, w, h - 1, kGrey);
    for (int column = 1; column < w; ++column) {
        ThickLine(image, column - 1, place(run[column - 1].first), column, place(run[column].first), 2, kGreen);
        ThickLine(image, column - 1, place(run[column - 1].second), column, place(run[column].second), 2, kRed);
    }
}

}  // namespace

double SampleSimulation::Setting(const std::string& name) const
{
    for (const auto& [key, value] : settings)
        if (key == name)
            return value;
    return 0;
}

SampleSimulation SimulationOfItem(std::uint32_t number)
{
    static const SampleSimulation kinds[] = {
        {"orbits", {{"planets", 5}, {"speed", 1.5}}},
        {"pendulum", {{"length", 2}, {"angle", 40}, {"damping", 0.02}}},
        {"projectile", {{"speed", 30}, {"angle", 50}, {"gravity", 9.81}, {"drag", 0}}},
        {"predators", {{"prey", 40}, {"predators", 9}, {"birth", 1.1}, {"catch", 0.04}, {"growth", 0.01}, {"death", 0.4}}},
    };
    // The last four digits count and the presets repeat: 10001 gives orbits, 10004 predators,
    // 10005 orbits again. A remainder of 0 needs its own case, because 0 - 1 would wrap round in
    // unsigned arithmetic and select the last preset.
    const std::uint32_t file = number % 10000;
    return kinds[(file == 0 ? 0 : file - 1) % std::size(kinds)];
}

// The %g format drops trailing zeros, so 9.81 stays as it is and 2 is written without a point. The
// title goes in byte for byte and must already be in Windows-1252.
std::string FormatSimulationFile(const SampleSimulation& simulation, const std::string& title)
{
    std::string text = "VTSIM 1\nsimulation=" + simulation.model + "\n";
    for (const auto& [name, value] : simulation.settings) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", value);
        text += name + "=" + number + "\n";
    }
    text += "title=" + title + "\nsize=320x240\n";
    return text;
}

IndexedImage DrawSimulationStart(const SampleSimulation& simulation, int width, int height)
{
    // Cream is the ground of every window but the planets' night, which
    // their drawing paints over it.
    IndexedImage image(width, height, SimulationColours(), kCream);
    // A model that matches no branch leaves the plain cream ground.
    if (simulation.model == "orbits")
        DrawOrbits(image, simulation);
    else if (simulation.model == "pendulum")
        DrawPendulum(image, simulation);
    else if (simulation.model == "projectile")
        DrawProjectile(image, simulation);
    else if (simulation.model == "predators")
        DrawPredators(image, simulation);
    return image;
}

}  // namespace mkdisc
