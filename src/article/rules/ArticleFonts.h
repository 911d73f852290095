#pragma once
// The ten screen fonts of the article text view and the format runs that
// choose among them. A format-run word with bit 0 set has a style in bits
// 1 to 4 and a length in bits 5 to 15; with bit 0 clear it is unstyled,
// with a length in bits 1 to 15.

#include "platform/core/Types.h"

enum ArticleFont : int {
    kFontPlain = 0,
    kFontBold = 1,
    kFontItalic = 2,
    kFontFixed = 3,            // preformatted elements
    kFontSmallRaised = 4,
    kFontSmallLowered = 5,
    kFontSymbol = 6,
    kFontMath = 7,
    kFontSmallItalicRaised = 8,
    kFontSmallItalicLowered = 9,
};
inline constexpr int kArticleFontCount = 10;

struct ArticleFontSpec {
    const char* face;
    int tenthsOfPoint;
};

// Face and size of screen font `font` (0 to 9).
const ArticleFontSpec& GetArticleFontSpec(int font);

struct FormatRun {
    static constexpr int kUnstyled = -1;
    int style = kUnstyled;
    DWORD length = 0;
};
FormatRun DecodeFormatRun(WORD word);

// The font of a run style (kUnstyled for an unstyled run).
int GetFontForStyle(int style);
// Text in these fonts is drawn a quarter of a line lower.
inline bool IsLoweredFont(int font) { return font == kFontSmallLowered || font == kFontSmallItalicLowered; }
