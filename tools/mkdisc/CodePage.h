// Text on the discs is Windows-1252. Sources are UTF-8; this converts them.
// Letters the code page lacks are written as the nearest letter it holds
// (accents taken off until one fits: o with circumflex and grave as o with
// circumflex, s with a comma below as s), a letter followed by a combining
// accent as the code page's letter with that accent where there is one,
// and a few signs as their look-alikes. Any
// other character (another script, a malformed byte) has no form in the
// code page: such text is not written, never written with a stand-in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mkdisc {

// The text in Windows-1252, or none when a character has no form there.
std::optional<std::string> TryCp1252(std::string_view utf8);
// The text in Windows-1252; throws std::invalid_argument naming the text
// when a character has no form there.
std::string ToCp1252(std::string_view utf8);
// Whether TryCp1252 gives the text.
inline bool FitsCp1252(std::string_view utf8) { return TryCp1252(utf8).has_value(); }
// The names that can be written, in their order; the others are left out.
std::vector<std::string> WritableNames(const std::vector<std::string>& names);

// Upper case and letters of Windows-1252 text, as the search indexes take them.
unsigned char UpperCp1252(unsigned char c);
// Lower case of Windows-1252 text, as the program compares names and titles.
unsigned char LowerCp1252(unsigned char c);
bool IsLetterCp1252(unsigned char c);
// A Windows-1252 letter with its accent taken off ("\xED" as "i"); other
// bytes as they are.
unsigned char PlainLetterCp1252(unsigned char c);

}  // namespace mkdisc
