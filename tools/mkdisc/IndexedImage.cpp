/*
 * Draws shapes, colour ramps and pixel text into a grid of colour indices, one byte per pixel, row
 * after row. The constructor checks the size and colour table and fills the grid, so that later
 * calls only overwrite bytes and a later shape covers an earlier one. Drawing outside the picture
 * is clipped, while reading outside it throws. Text takes UTF-8 apart into plain letters and
 * accents, looks both up in the bit tables and paints each set bit as a square. The drawing calls
 * do not compare a colour with the table's size, so the caller must pass an index that exists.
 */
#include "mkdisc/IndexedImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace mkdisc {
namespace {

// A row of 0x12 is 10010 in bits and lights columns 0 and 3. The blank has no entry, so a failed
// lookup is what leaves a gap in the text.
struct Glyph {
    char letter;
    std::array<std::uint8_t, 7> rows;  // five columns, bit 4 leftmost
};

// A 5 x 7 font. Lower-case letters stand on the same base line, their
// bodies in the lower five rows; descenders take the last two.
constexpr Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}},
    {'b', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x1E}},
    {'c', {0x00, 0x00, 0x0E, 0x10, 0x10, 0x11, 0x0E}},
    {'d', {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F}},
    {'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E}},
    {'f', {0x06, 0x09, 0x08, 0x1C, 0x08, 0x08, 0x08}},
    {'g', {0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x0E}},
    {'h', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'i', {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E}},
    {'j', {0x02, 0x00, 0x06, 0x02, 0x02, 0x12, 0x0C}},
    {'k', {0x10, 0x10, 0x12, 0x14, 0x18, 0x14, 0x12}},
    {'l', {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'m', {0x00, 0x00, 0x1A, 0x15, 0x15, 0x11, 0x11}},
    {'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'o', {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E}},
    {'p', {0x00, 0x00, 0x1E, 0x11, 0x1E, 0x10, 0x10}},
    {'q', {0x00, 0x00, 0x0D, 0x13, 0x0F, 0x01, 0x01}},
    {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10}},
    {'s', {0x00, 0x00, 0x0E, 0x10, 0x0E, 0x01, 0x1E}},
    {'t', {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06}},
    {'u', {0x00, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0D}},
    {'v', {0x00, 0x00, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'w', {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0A}},
    {'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11}},
    {'y', {0x00, 0x00, 0x11, 0x11, 0x0F, 0x01, 0x0E}},
    {'z', {0x00, 0x00, 0x1F, 0x02, 0x04, 0x08, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1E, 0x01, 0x01, 0x0E, 0x01, 0x01, 0x1E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {'-', {0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'/', {0x01, 0x02, 0x02, 0x04, 0x08, 0x08, 0x10}},
    {'&', {0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
};

// Five columns of letter and one empty one. Text and TextWidth must both step by this for their
// widths to agree.
constexpr int kGlyphAdvance = 6;

// Latin letters with accents, U+00C0 to U+017F, drawn as their plain
// letters; '_' marks the signs that are not letters.
constexpr char kPlainLetters[] =
    "AAAAAAACEEEEIIII" "DNOOOOO_OUUUUYTs" "aaaaaaaceeeeiiii" "dnooooo_ouuuuyty"
    "AaAaAaCcCcCcCcDd" "DdEeEeEeEeEeGgGg" "GgGgHhHhIiIiIiIi" "IiJjJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo" "OoOoRrRrRrSsSsSs" "SsTtTtTtUuUuUuUu" "UuUuWwYyYZzZzZzs";

// The accent each letter of U+00C0 to U+00FF carries, so that a label reads
// as the article's Windows-1252 text spells the name ("Brasília"): acute,
// grave, circumflex, tilde, diaeresis, ring, cedilla, or none.
constexpr char kLatin1Marks[] =
    "`'^~\"o ,`'^\"`'^\"" " ~`'^~\"  `'^\"'  " "`'^~\"o ,`'^\"`'^\"" " ~`'^~\"  `'^\"' \"";

// Two rows of five columns, drawn above the letter (below it for a cedilla).
struct Mark {
    // The sign by which kLatin1Marks names the accent; 'v', the caron, is not in that table and
    // comes only from NextLetter.
    char name;
    std::array<std::uint8_t, 2> rows;
};
constexpr Mark kMarks[] = {
    {'\'', {0x02, 0x04}}, {'`', {0x08, 0x04}}, {'^', {0x04, 0x0A}}, {'~', {0x0D, 0x16}},
    {'"', {0x00, 0x0A}},  {'o', {0x0E, 0x0A}}, {',', {0x04, 0x08}}, {'v', {0x0A, 0x04}},
};

// The defaults are a blank with no accent, which NextLetter returns for whatever it cannot draw.
struct Letter {
    char plain = ' ';
    char mark = ' ';
};

// Matches the exact case and gives null for a letter that has no drawing; Text must test for that.
const Glyph* FindGlyph(char letter)
{
    for (const Glyph& glyph : kGlyphs)
        if (glyph.letter == letter)
            return &glyph;
    return nullptr;
}

// A mark of ' ' is not in the table, so a letter without an accent gets null here.
const Mark* FindMark(char name)
{
    for (const Mark& mark : kMarks)
        if (mark.name == name)
            return &mark;
    return nullptr;
}

// The next character of UTF-8 text as the glyph letter it is drawn with and
// its accent: Latin-1 letters with theirs, S and Z with caron and Y with
// diaeresis as Windows-1252 has them, other accented Latin letters as their
// plain letters (as the articles write them), anything else without a glyph
// as a blank.
Letter NextLetter(const char*& c)
{
    // At least one byte is consumed by each call, which is what ends the loops in Text and
    // TextWidth. The caller must not call this at the terminating zero, or the pointer would run
    // past the end.
    const auto lead = static_cast<unsigned char>(*c++);
    if (lead < 0x80)
        return {static_cast<char>(lead), ' '};
    // Zero stays in place for a byte that can start no sequence, and falls through all the ranges
    // below to a blank.
    unsigned code = 0;
    int more = 0;
    // The high bits of the first byte tell how many bytes follow: 0xC3 leaves code 3 and one more
    // to come.
    if ((lead & 0xE0) == 0xC0) { code = lead & 0x1F; more = 1; }
    else if ((lead & 0xF0) == 0xE0) { code = lead & 0x0F; more = 2; }
    else if ((lead & 0xF8) == 0xF0) { code = lead & 0x07; more = 3; }
    // Each further byte adds six bits: 0xC3 0xAD gives 3 << 6 | 0x2D = 0xED, the i with acute. A
    // byte of another form, the terminating zero among them, stays unread and ends the sequence.
    for (; more > 0 && (static_cast<unsigned char>(*c) & 0xC0) == 0x80; --more)
        code = code << 6 | (static_cast<unsigned char>(*c++) & 0x3F);
    // A sequence cut short counts as one blank; the byte that broke it starts the next letter.
    if (more != 0)
        return {};
    // Both tables start at U+00C0, so 0xED reads entry 45 of each: 'i' and the acute.
    if (code >= 0xC0 && code < 0x100 && kPlainLetters[code - 0xC0] != '_')
        return {kPlainLetters[code - 0xC0], kLatin1Marks[code - 0xC0]};
    // This must come before the general range below, which would find the same plain letters but
    // drop the caron.
    if (code == 0x160 || code == 0x161 || code == 0x17D || code == 0x17E)
        return {kPlainLetters[code - 0xC0], 'v'};
    if (code == 0x178)
        return {'Y', '"'};
    // In practice this serves U+0100 to U+017F, since the Latin-1 letters have returned already:
    // U+010D reads entry 77, a plain 'c'. A '_' entry falls through to the blank.
    if (code >= 0xC0 && code < 0x180 && kPlainLetters[code - 0xC0] != '_')
        return {kPlainLetters[code - 0xC0], ' '};
    if (code >= 0x218 && code <= 0x21B)  // S and T with comma below
        return {"SsTt"[code - 0x218], ' '};
    return {};
}

}  // namespace

IndexedImage::IndexedImage(int width, int height, std::vector<Rgb> colours, std::uint8_t background)
    : m_width(width), m_height(height), m_colours(std::move(colours))
{
    // The bounds are checked before the grid is allocated, which keeps it to 2048 * 2048 = 4194304
    // bytes at most.
    if (width < 1 || height < 1 || width > 2048 || height > 2048)
        throw std::invalid_argument("picture size out of range");
    // The parameter has been moved from by now, so the member is what must be tested. A byte can
    // name 256 colours, and the background has to be one of those given.
    if (m_colours.empty() || m_colours.size() > 256 || background >= m_colours.size())
        throw std::invalid_argument("bad colour table");
    m_pixels.assign(static_cast<std::size_t>(width) * height, background);
}

// A point outside has no index to return, so this throws where Set would ignore the call.
std::uint8_t IndexedImage::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        throw std::out_of_range("pixel outside the picture");
    // Rows follow one another without padding: in a picture 10 wide, pixel (3, 2) is byte 2 * 10 +
    // 3 = 23.
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void IndexedImage::Set(int x, int y, std::uint8_t colour)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_pixels[static_cast<std::size_t>(y) * m_width + x] = colour;
}

// The right and bottom edges are exclusive, so left 2 and right 5 fill columns 2, 3 and 4. An
// empty or reversed rectangle fills nothing.
void IndexedImage::FillRect(int left, int top, int right, int bottom, std::uint8_t colour)
{
    // Clipping first lets the loops write to the grid without a test per pixel; dropping it would
    // let them index outside the vector.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_width);
    bottom = std::min(bottom, m_height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            m_pixels[static_cast<std::size_t>(y) * m_width + x] = colour;
}

// Takes the same exclusive edges as FillRect, while Line includes both its ends; hence the - 1.
// With left 10 and right 20 the sides stand in columns 10 and 19.
void IndexedImage::FrameRect(int left, int top, int right, int bottom, std::uint8_t colour)
{
    Line(left, top, right - 1, top, colour);
    Line(left, bottom - 1, right - 1, bottom - 1, colour);
    Line(left, top, left, bottom - 1, colour);
    Line(right - 1, top, right - 1, bottom - 1, colour);
}

// Bresenham's line in whole numbers, both ends included; equal ends give one pixel. From (0, 0) to
// (3, 1) it sets (0, 0), (1, 0), (2, 1) and (3, 1). Clipping is left to Set, so a line that leaves
// the picture keeps its slope.
void IndexedImage::Line(int x0, int y0, int x1, int y1, std::uint8_t colour)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            break;
        // Taken once for both tests, so that a step in x does not change the decision about y.
        // When both hold, the line moves diagonally.
        const int twice = 2 * error;
        if (twice >= dy) { error += dy; x0 += sx; }
        if (twice <= dx) { error += dx; y0 += sy; }
    }
}

// Tests every offset in the enclosing square, so radius 0 paints the centre alone and radius 1 a
// plus sign of five pixels. A negative radius paints nothing.
void IndexedImage::FillCircle(int cx, int cy, int radius, std::uint8_t colour)
{
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius)
                Set(cx + x, cy + y, colour);
}

void IndexedImage::FillPolygon(const std::vector<std::vector<Point>>& rings, std::uint8_t colour)
{
    // Crossings of every edge with the rows it spans, then even-odd spans per row.
    std::vector<std::vector<double>> rows(static_cast<std::size_t>(m_height));
    // The crossings of all rings go into the same lists, so a ring inside another cuts a hole,
    // whichever way round it runs.
    for (const auto& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point& a = ring[i];
            // The modulo joins the last point to the first. A ring that already repeats its first
            // point at the end works too, as that extra edge is level and gets skipped.
            const Point& b = ring[(i + 1) % ring.size()];
            // A level edge has no single crossing with a row, and would divide by zero below.
            if (a.y == b.y)
                continue;
            const double low = std::min(a.y, b.y);
            const double high = std::max(a.y, b.y);
            // A row counts when its centre satisfies low <= y + 0.5 < high. The half-open range
            // lets two edges that meet on a centre line share it without counting it twice: an
            // edge from 1.0 to 3.5 takes rows 1 and 2, and one starting at 3.5 begins with row 3.
            const int first = std::max(0, static_cast<int>(std::ceil(low - 0.5)));
            const int last = std::min(m_height - 1, static_cast<int>(std::ceil(high - 0.5)) - 1);
            for (int y = first; y <= last; ++y) {
                const double scan = y + 0.5;
                // Where the edge meets the row's centre line: from (0, 0) to (4, 2), row 1 is
                // crossed at 1.5 * 4 / 2 = 3.
                rows[static_cast<std::size_t>(y)].push_back(a.x + (scan - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
    }
    for (int y = 0; y < m_height; ++y) {
        auto& crossings = rows[static_cast<std::size_t>(y)];
        // Crossings arrive in the order of the edges; only when sorted do neighbours pair up as
        // entry and exit.
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is painted when its centre lies in the span: crossings at 2.2 and 5.7 give
            // columns 2 to 5.
            const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
            for (int x = std::max(from, 0); x <= std::min(to, m_width - 1); ++x)
                m_pixels[static_cast<std::size_t>(y) * m_width + x] = colour;
        }
    }
}

// Divides the height into equal bands, one for each index from first to last, in either direction.
// The blend is smooth only if the colour table holds neighbouring shades at neighbouring indices.
void IndexedImage::VerticalRamp(std::uint8_t first, std::uint8_t last)
{
    const int steps = std::abs(last - first) + 1;
    const int direction = last >= first ? 1 : -1;
    for (int y = 0; y < m_height; ++y) {
        // With indices 4 down to 1 and 100 rows there are 4 steps, and row 30 gets step 30 * 4 /
        // 100 = 1, which is index 3.
        const int step = std::min(steps - 1, y * steps / m_height);
        FillRect(0, y, m_width, y + 1, static_cast<std::uint8_t>(first + direction * step));
    }
}

// The point (x, y) is the top left of the first letter's 5 x 7 grid. A capital's accent reaches
// two scaled rows above y and a cedilla two below the grid, so the caller should leave room for
// them.
int IndexedImage::Text(int x, int y, const char* text, std::uint8_t colour, int scale)
{
    const int start = x;
    const auto draw = [&](std::uint8_t bits, int row) {
        for (int column = 0; column < 5; ++column)
            if (bits & (0x10 >> column))
                FillRect(x + column * scale, y + row * scale, x + (column + 1) * scale, y + (row + 1) * scale, colour);
    };
    // NextLetter moves c, and the loop header moves x, so a letter skipped with continue still
    // takes its full width.
    for (const char* c = text; *c != '\0'; x += kGlyphAdvance * scale) {
        const Letter letter = NextLetter(c);
        const Glyph* glyph = FindGlyph(letter.plain);
        if (glyph == nullptr)
            continue;
        const Mark* mark = FindMark(letter.mark);
        // A small letter's accent takes the two rows above its body (an i
        // loses its dot to it); a capital's stands above the letter.
        const bool small = letter.plain >= 'a' && letter.plain <= 'z';
        // The cedilla is excepted because it hangs below the letter and covers none of its rows.
        for (int row = 0; row < 7; ++row)
            if (!(mark != nullptr && small && row < 2 && mark->name != ','))
                draw(glyph->rows[static_cast<std::size_t>(row)], row);
        // The mark's two rows land on rows 7 and 8 for a cedilla, 0 and 1 for a small letter, and
        // -2 and -1 for a capital.
        if (mark != nullptr)
            for (int row = 0; row < 2; ++row)
                draw(mark->rows[static_cast<std::size_t>(row)], mark->name == ',' ? 7 + row : small ? row : row - 2);
    }
    // Includes the empty column after the last letter, so a following call can start at x plus
    // this result.
    return x - start;
}

int IndexedImage::TextWidth(const char* text, int scale)
{
    // Letters are counted by NextLetter and not by bytes: "Brasília" has 9 bytes but 8 letters,
    // and so is 48 pixels wide at scale 1.
    int count = 0;
    for (const char* c = text; *c != '\0'; ++count)
        NextLetter(c);
    return count * kGlyphAdvance * scale;
}

}  // namespace mkdisc
