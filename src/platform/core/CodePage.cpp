/*
 * Converts between Windows-1252 bytes, code points and UTF-8, and changes letter case within the
 * code page. ToUtf8 sends each byte through ToUnicode and AppendUtf8; FromUtf8 goes the other way
 * through the inner DecodeUtf8 and FromUnicode. That inner decoder does the checking for the
 * functions that read UTF-8, and they differ in what they do with its 0: FromUtf8 puts in a
 * replacement and goes on, while the others give up. There is no shared changeable state.
 */
#include "platform/core/CodePage.h"

#include <array>

namespace codepage {
namespace {

// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // The euro sign, 0x20AC, becomes E2 82 AC: the top 4 bits, then 6 and 6.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when malformed.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp)
{
    // i must be below text.size(). cp may hold a partial value after a return of 0, so callers
    // must not use it then.
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed.
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length; the first two entries just fill the places, as a single byte has returned
    // above.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses values written longer than needed, such as C0 80 for 0, as well as surrogates and
    // values above the Unicode range.
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

char32_t ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int FromUnicode(char32_t codePoint)
{
    // 0x80 to 0x9F must go through the table: 0x81 is found there as itself, but 0x80 is not and
    // gives -1, because byte 0x80 is the euro sign.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == codePoint)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::string ToUtf8(std::string_view cp1252)
{
    std::string out;
    // A lower bound, as a byte becomes one to three bytes of UTF-8.
    out.reserve(cp1252.size());
    for (unsigned char byte : cp1252)
        AppendUtf8(out, ToUnicode(byte));
    return out;
}

std::string FromUtf8(std::string_view utf8, char replacement)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(utf8, i, cp);
        if (length == 0) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        const int byte = FromUnicode(cp);
        out.push_back(byte < 0 ? replacement : static_cast<char>(byte));
        i += length;
    }
    return out;
}

bool DecodeUtf8(std::string_view utf8, std::u32string& out)
{
    out.clear();
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(utf8, i, cp);
        if (length == 0)
            return false;
        out.push_back(cp);
        i += length;
    }
    return true;
}

// Plain ASCII and empty text also count as UTF-8, so true does not rule out Windows-1252.
bool IsUtf8(std::string_view text)
{
    char32_t ignored = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = DecodeUtf8(text, i, ignored);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

unsigned char ToUpper(unsigned char byte)
{
    if (byte >= 'a' && byte <= 'z')
        return static_cast<unsigned char>(byte - 0x20);
    // Capitals lie 0x20 below, except that 0xF7 and 0xD7 are the division and multiplication
    // signs. 0xDF stays outside the range, as its capital is not in the code page.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
        return static_cast<unsigned char>(byte - 0x20);
    // These pairs do not lie 0x20 apart. ToLower has the same four reversed, and the two must stay
    // in step.
    switch (byte) {
    case 0x9A: return 0x8A; // š
    case 0x9C: return 0x8C; // œ
    case 0x9E: return 0x8E; // ž
    case 0xFF: return 0x9F; // ÿ
    default: return byte;
    }
}

unsigned char ToLower(unsigned char byte)
{
    if (byte >= 'A' && byte <= 'Z')
        return static_cast<unsigned char>(byte + 0x20);
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)
        return static_cast<unsigned char>(byte + 0x20);
    switch (byte) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return byte;
    }
}

bool IsAlpha(unsigned char byte)
{
    // A byte whose case can change is a letter; the four listed are letters without a partner in
    // the code page.
    return ToUpper(byte) != ToLower(byte) || byte == 0xDF || byte == 0x83 || byte == 0xAA || byte == 0xBA;
}

} // namespace codepage
