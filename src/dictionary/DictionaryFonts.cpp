#include "dictionary/DictionaryFonts.h"

#include "platform/ui/CDC.h"

#include <cstdio>

namespace {

LOGFONT ArialOf(int height, int weight, BYTE italic)
{
    LOGFONT logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    logFont.lfItalic = italic;
    std::snprintf(logFont.lfFaceName, sizeof logFont.lfFaceName, "%s", "Arial");
    return logFont;
}

} // namespace

void MakeDictionaryFont(CFont& font, int height, int weight, BYTE italic)
{
    const LOGFONT logFont = ArialOf(height, weight, italic);
    font.CreateFontIndirect(&logFont);
}

void MakeDictionaryPrintFont(CFont& font, CDC& dc, int points, int weight, BYTE italic)
{
    const LOGFONT logFont = ArialOf(points, weight, italic);
    font.CreatePointFontIndirect(&logFont, &dc);
}
