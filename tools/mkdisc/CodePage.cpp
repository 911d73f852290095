#include "mkdisc/CodePage.h"

#include <array>
#include <cstdint>

namespace mkdisc {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Base letters of U+0100 to U+017F (Latin Extended-A), in code point order.
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNn"
    "OoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

int ByteOf(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == code)
            return static_cast<int>(0x80 + i);
    if (code >= 0x100 && code < 0x100 + kLatinExtendedA.size())
        return static_cast<unsigned char>(kLatinExtendedA[code - 0x100]);
    switch (code) {
    case 0x0218: case 0x015E: return 'S';
    case 0x0219: case 0x015F: return 's';
    case 0x021A: return 'T';
    case 0x021B: return 't';
    case 0x2212: return '-';
    case 0x2032: return '\'';
    case 0x2033: return '"';
    default: return -1;
    }
}

// Decodes one UTF-8 sequence at pos; a malformed byte decodes as itself
// being unknown (U+FFFD) and advances by one.
char32_t Decode(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) { ++pos; return lead; }
    if ((lead & 0xE0) == 0xC0) { extra = 1; code = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; code = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; code = lead & 0x07; }
    else { ++pos; return 0xFFFD; }
    if (pos + extra >= text.size()) { ++pos; return 0xFFFD; }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) { ++pos; return 0xFFFD; }
        code = (code << 6) | (next & 0x3F);
    }
    pos += extra + 1;
    return code;
}

}  // namespace

std::string ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t code = Decode(utf8, pos);
        if (code >= 0x0300 && code <= 0x036F)
            continue;  // combining accents: the base letter is already out
        const int byte = ByteOf(code);
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

}  // namespace mkdisc
