/*
 * Makes logical fonts. The member calls gather their arguments into a LOGFONT and end in the
 * global CreateFontIndirect, which copies the record into a new FontData used as the handle;
 * AttachNew then puts that handle in place of the one the CFont held. The point-size calls first
 * convert the height for the device.
 */
#include "platform/ui/CFont.h"

#include "platform/ui/CDC.h"
#include "platform/ui/GdiObjectData.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

namespace {

// Logical resolution of the screen, whatever the machine's real one.
constexpr int kScreenDpi = 96;

} // namespace

CFont* CFont::FromHandle(HFONT handle) { return static_cast<CFont*>(CGdiObject::FromHandle(handle)); }

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) { return AttachNew(::CreateFontIndirect(logFont)); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName)
{
    LOGFONT log;
    log.lfHeight = height;
    log.lfWidth = width;
    log.lfEscapement = escapement;
    log.lfOrientation = orientation;
    log.lfWeight = weight;
    log.lfItalic = italic;
    log.lfUnderline = underline;
    log.lfStrikeOut = strikeOut;
    log.lfCharSet = charSet;
    log.lfOutPrecision = outPrecision;
    log.lfClipPrecision = clipPrecision;
    log.lfQuality = quality;
    log.lfPitchAndFamily = pitchAndFamily;
    if (faceName)
        std::strncpy(log.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&log);
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc)
{
    LOGFONT log;
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfHeight = pointSize;
    if (faceName)
        std::strncpy(log.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&log, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc)
{
    if (!logFont)
        return FALSE;
    // Works on a copy, so the caller's record keeps its height in tenths of a point.
    LOGFONT log = *logFont;
    const int dpi = (dc && dc->GetSafeHdc()) ? dc->GetDeviceCaps(LOGPIXELSY) : kScreenDpi;
    // 12 points is 120 tenths: 96 * 120 / 720 = 16, stored as -16. A negative height asks for the
    // character height rather than the cell height, and abs makes the sign of the input
    // irrelevant.
    log.lfHeight = -std::abs(MulDiv(dpi, logFont->lfHeight, 720));
    return CreateFontIndirect(&log);
}

int CFont::GetLogFont(LOGFONT* logFont) const { return GetObject(sizeof(LOGFONT), logFont); }

HFONT CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return nullptr;
    auto* font = new FontData;
    font->log = *logFont;
    // strncpy writes no terminator for a name that fills its count, and a caller's record may use
    // the whole array, so the last place is always ended here.
    font->log.lfFaceName[LF_FACESIZE - 1] = '\0';
    return font;
}
