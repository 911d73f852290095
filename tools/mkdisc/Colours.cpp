/*
 * Builds the one colour table that the drawing code indexes and answers questions about it.
 * BuildTable appends the entries strictly in index order: system colours, shared entries, ramps,
 * hues, then the remaining system colours. ProjectColours builds the table on first use and hands
 * out the same one from then on; NearestHue and ReadableInk read it through that call and return
 * entry numbers, not colours.
 */
#include "mkdisc/Colours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mkdisc {
namespace {

// Entries 10 to 63, shared by both of the program's palettes.
constexpr std::array<Rgb, 54> kShared = {{
    {255, 238, 166}, {40, 44, 56},    {76, 80, 88},    {116, 120, 124}, {152, 156, 160}, {192, 192, 196},
    {2, 2, 2},       {12, 12, 10},    {43, 39, 32},    {59, 55, 52},    {71, 67, 64},    {80, 40, 68},
    {96, 56, 83},    {105, 105, 104}, {107, 104, 76},  {108, 85, 32},   {109, 69, 102},  {124, 122, 114},
    {130, 111, 103}, {136, 107, 43},  {136, 135, 132}, {137, 117, 106}, {143, 138, 95},  {146, 90, 129},
    {147, 123, 112}, {154, 132, 114}, {158, 157, 154}, {160, 154, 107}, {175, 169, 116}, {176, 141, 168},
    {179, 136, 118}, {185, 180, 140}, {185, 184, 184}, {189, 185, 155}, {206, 197, 0},   {240, 232, 227},
    {254, 254, 254}, {255, 249, 224}, {65, 72, 59},    {76, 43, 28},    {81, 108, 94},   {112, 54, 37},
    {114, 145, 126}, {123, 116, 86},  {128, 62, 42},   {144, 70, 47},   {153, 145, 112}, {195, 176, 108},
    {201, 191, 146}, {224, 218, 35},  {116, 0, 112},   {0, 40, 156},    {0, 96, 108},    {0, 112, 16},
}};

// The system's static colours at the bottom and top of the palette.
constexpr std::array<Rgb, 10> kSystemLow = {{
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128},
    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
}};
constexpr std::array<Rgb, 10> kSystemHigh = {{
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},
    {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

// Step 0 gives `from` and step steps - 1 gives `to` exactly; in between the division truncates, so
// 18 to 178 in 23 steps begins 18, 25. A single step returns `from`, which avoids dividing by
// zero.
std::uint8_t Mix(int from, int to, int step, int steps)
{
    return static_cast<std::uint8_t>(steps < 2 ? from : from + (to - from) * step / (steps - 1));
}

void Ramp(std::vector<Rgb>& table, Rgb from, Rgb to, int steps)
{
    for (int i = 0; i < steps; ++i)
        table.push_back({Mix(from.red, to.red, i, steps), Mix(from.green, to.green, i, steps),
                         Mix(from.blue, to.blue, i, steps)});
}

// Hue h of 0..5.999 at full saturation, scaled to value v.
Rgb HueColour(double h, double value)
{
    const int sector = static_cast<int>(h) % 6;
    const double f = h - static_cast<int>(h);
    // Adding 0.5 rounds to the nearest value where the cast alone would truncate: one seventh at
    // value 0.95 is 34.6 and becomes 35.
    const auto scale = [value](double x) { return static_cast<std::uint8_t>(x * value * 255.0 + 0.5); };
    const double up = f;
    const double down = 1.0 - f;
    switch (sector) {
    case 0: return {scale(1), scale(up), scale(0)};
    case 1: return {scale(down), scale(1), scale(0)};
    case 2: return {scale(0), scale(1), scale(up)};
    case 3: return {scale(0), scale(down), scale(1)};
    case 4: return {scale(up), scale(0), scale(1)};
    default: return {scale(1), scale(0), scale(down)};
    }
}

// The parts must add up to 256, since the constants in `colour` name entries by position: 10 + 54
// + 1 + 23 + 3 * 24 + 84 + 2 + 10. An entry added or dropped shifts all later ones.
std::vector<Rgb> BuildTable()
{
    std::vector<Rgb> table(kSystemLow.begin(), kSystemLow.end());
    table.insert(table.end(), kShared.begin(), kShared.end());
    table.push_back({132, 88, 24});  // entry 64 as in the second palette
    Ramp(table, {18, 52, 110}, {178, 214, 238}, 23);
    Ramp(table, {38, 82, 30}, {214, 222, 150}, 24);
    Ramp(table, {96, 40, 16}, {250, 206, 120}, 24);
    Ramp(table, {28, 20, 60}, {250, 180, 110}, 24);
    // Each row of 42 goes once round the colour wheel, seven hues to a sector. Entry i = 0 is
    // (242, 0, 0); i = 42 starts at red again as (153, 0, 0), which averaging with white lifts to
    // (204, 127, 127).
    for (int i = 0; i < 84; ++i) {
        const double value = i < 42 ? 0.95 : 0.6;
        Rgb c = HueColour((i % 42) * 6.0 / 42.0, value);
        if (i >= 42)  // softer pastel row
            c = {static_cast<std::uint8_t>((c.red + 255) / 2), static_cast<std::uint8_t>((c.green + 255) / 2),
                 static_cast<std::uint8_t>((c.blue + 255) / 2)};
        table.push_back(c);
    }
    table.push_back({208, 184, 148});  // entry 245 as in the second palette
    table.push_back({208, 184, 148});
    table.insert(table.end(), kSystemHigh.begin(), kSystemHigh.end());
    return table;
}

}  // namespace

const std::vector<Rgb>& ProjectColours()
{
    static const std::vector<Rgb> table = BuildTable();
    return table;
}

std::uint8_t NearestHue(Rgb wanted)
{
    const auto& table = ProjectColours();
    std::uint8_t best = colour::kHueFirst;
    // A negative distance means nothing has been compared yet. The strict comparison below keeps
    // the lowest entry on a tie.
    long bestDistance = -1;
    for (int i = colour::kHueFirst; i <= colour::kHueLast; ++i) {
        const long dr = table[i].red - wanted.red;
        const long dg = table[i].green - wanted.green;
        const long db = table[i].blue - wanted.blue;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(i);
        }
    }
    return best;
}

namespace {

// Undoes the sRGB curve of each channel before weighting, because the weights hold for linear
// light. The result runs from 0 for black to 1 for white.
double Luminance(Rgb c)
{
    const auto linear = [](std::uint8_t value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The order of the arguments does not matter. The 0.05 keeps black from dividing by zero and
    // gives white on black 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint8_t ReadableInk(std::uint8_t background)
{
    const auto& table = ProjectColours();
    // A tie goes to black. Entry 14, a mid grey, has about 7.6 against black and 2.8 against
    // white, so it takes black ink.
    return ContrastRatio(table[background], table[colour::kBlack]) >= ContrastRatio(table[background], table[colour::kPureWhite])
        ? colour::kBlack
        : colour::kPureWhite;
}

}  // namespace mkdisc
