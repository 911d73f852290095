/*
 * Turns the format runs of article text into screen fonts: a packed word gives a style and a
 * length, the style gives a font index, and the index gives face and size.
 */
#include "article/rules/ArticleFonts.h"

namespace {

// Indexed by ArticleFont, so the order must match the enum.
constexpr ArticleFontSpec kScreenFonts[kArticleFontCount] = {
    {"Arial", 90},        {"Arial Bold", 90}, {"Arial Italic", 90}, {"Courier New", 90},
    {"Arial", 70},        {"Arial", 70},      {"Symbol", 90},       {"KelvaMath", 90},
    {"Arial Italic", 70}, {"Arial Italic", 70},
};

} // namespace

const ArticleFontSpec& GetArticleFontSpec(int font)
{
    // An index out of range gets the plain font.
    return kScreenFonts[font >= 0 && font < kArticleFontCount ? font : kFontPlain];
}

FormatRun DecodeFormatRun(WORD word)
{
    // 0x00A5 gives style 2 and length 5; 0x00A4, with bit 0 clear, is unstyled with length 82.
    if (word & 1)
        return {(word >> 1) & 0x0F, static_cast<DWORD>(word >> 5)};
    return {FormatRun::kUnstyled, static_cast<DWORD>(word >> 1)};
}

int GetFontForStyle(int style)
{
    switch (style) {
    case 0: return kFontBold;
    case 2:
    case 3: return kFontItalic;
    case 4: return kFontSmallRaised;
    case 5: return kFontSmallLowered;
    case 6: return kFontSymbol;
    case 7: return kFontMath;
    case 8: return kFontSmallItalicRaised;
    case 9: return kFontSmallItalicLowered;
    default: return kFontPlain; // unstyled, 1 and 10 to 15
    }
}
