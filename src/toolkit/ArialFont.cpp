/*
 * Makes an Arial font whose point size is converted to pixels for the window's screen.
 */
#include "toolkit/ArialFont.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/WindowDC.h"

#include <cstdio>

BOOL CreateArialFont(CFont& font, CWnd& window, int points, int weight, BYTE italic)
{
    CClientDC dc(&window);
    LOGFONT logFont{};
    // A negative height asks for character height, without internal leading: 12 points at 96 dpi
    // give -16.
    logFont.lfHeight = -MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72);
    logFont.lfWeight = weight;
    logFont.lfItalic = italic;
    std::snprintf(logFont.lfFaceName, sizeof logFont.lfFaceName, "%s", "Arial");
    return font.CreateFontIndirect(&logFont);
}
