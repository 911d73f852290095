/*
 * Builds an Arial printer font; CreatePointFontIndirect reads lfHeight as tenths of a point and
 * scales it for the given device context.
 */
#include "dictionary/DictionaryFonts.h"

#include "platform/ui/CDC.h"

#include <cstdio>

void MakeDictionaryPrintFont(CFont& font, CDC& dc, int points, int weight, BYTE italic)
{
    LOGFONT logFont{};
    logFont.lfHeight = points;
    logFont.lfWeight = weight;
    logFont.lfItalic = italic;
    std::snprintf(logFont.lfFaceName, sizeof logFont.lfFaceName, "%s", "Arial");
    font.CreatePointFontIndirect(&logFont, &dc);
}
