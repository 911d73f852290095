#pragma once
// The entry and style codes of the dictionary text: the bytes 0xB3 to 0xDA
// are codes, not letters; the first ten of them switch the style of the
// text that follows, 0xBD begins an entry and 0xBF ends its headword.

#include "platform/core/Types.h"

// The longest headword kept, in bytes.
inline constexpr int kDictionaryLongestHeadword = 79;

namespace dictcode {
inline constexpr BYTE kEntryStart = 0xBD;
inline constexpr BYTE kEntryEnd = 0xCA;
inline constexpr BYTE kHeadwordEnd = 0xBF;
inline constexpr BYTE kEndOfFile = 0x1A;
inline constexpr BYTE kBlank = 0xFF;
inline constexpr BYTE kFirstCode = 0xB3;
inline constexpr BYTE kLastStyleCode = 0xBC;
inline constexpr BYTE kLastCode = 0xDA;
inline bool IsCode(BYTE b) { return b >= kFirstCode && b <= kLastCode; }
inline bool IsStyleCode(BYTE b) { return b >= kFirstCode && b <= kLastStyleCode; }
// 0 plain, 1 bold, 2 italic: the style a code switches to.
int StyleOf(BYTE code);
} // namespace dictcode
