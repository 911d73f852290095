#pragma once
// The one conversion table between Windows-1252 (the discs' code page) and
// Unicode, and the code page's letter case.

#include <string>
#include <string_view>

namespace codepage {

// Unicode code point of a Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same value, so that every byte survives a round trip.
char32_t ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int FromUnicode(char32_t codePoint);

std::string ToUtf8(std::string_view cp1252);
// Code points the code page lacks become `replacement`; malformed UTF-8 bytes too.
std::string FromUtf8(std::string_view utf8, char replacement = '?');
// The code points of UTF-8 text; false (and `out` unspecified) when it is malformed.
bool DecodeUtf8(std::string_view utf8, std::u32string& out);
bool IsUtf8(std::string_view text);

unsigned char ToUpper(unsigned char byte);
unsigned char ToLower(unsigned char byte);
bool IsAlpha(unsigned char byte);

} // namespace codepage
