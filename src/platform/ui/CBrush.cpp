/*
 * Creates the data behind solid, hatched and pattern brushes and attaches it to a CBrush. The
 * constructors go through the Create methods and throw a resource exception on failure, whereas
 * calling a Create method directly reports failure as FALSE.
 */
#include "platform/ui/CBrush.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/GdiObjectData.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::CBrush(COLORREF colour)
{
    if (!CreateSolidBrush(colour))
        AfxThrowResourceException();
}

CBrush::CBrush(int hatch, COLORREF colour)
{
    if (!CreateHatchBrush(hatch, colour))
        AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* pattern)
{
    if (!CreatePatternBrush(pattern))
        AfxThrowResourceException();
}

CBrush* CBrush::FromHandle(HBRUSH handle) { return static_cast<CBrush*>(CGdiObject::FromHandle(handle)); }

// The leading :: is needed: without it the name would find this member function instead of the
// free one.
BOOL CBrush::CreateSolidBrush(COLORREF colour) { return AttachNew(::CreateSolidBrush(colour)); }

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF colour)
{
    // Hatch styles form one continuous range from HS_HORIZONTAL to HS_DIAGCROSS.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return FALSE;
    auto* brush = new BrushData;
    brush->log = {BS_HATCHED, colour, static_cast<std::uintptr_t>(hatch)};
    return AttachNew(brush);
}

BOOL CBrush::CreatePatternBrush(CBitmap* pattern)
{
    auto* bitmap = pattern ? gdi::As<BitmapData>(pattern->m_hObject) : nullptr;
    // Refuses a null bitmap, one without bitmap data and one with an empty surface.
    if (!bitmap || bitmap->surface.IsEmpty())
        return FALSE;
    auto* brush = new BrushData;
    brush->log = {BS_PATTERN, 0, 0};
    brush->pattern = bitmap->surface.LogicalImage().copy();
    // Kept with the copy, since the pixels alone do not tell a monochrome pattern from a black and
    // white colour one.
    brush->monoPattern = bitmap->monochrome;
    return AttachNew(brush);
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const { return GetObject(sizeof(LOGBRUSH), logBrush); }

HBRUSH CreateSolidBrush(COLORREF colour)
{
    auto* brush = new BrushData;
    brush->log = {BS_SOLID, colour, 0};
    return brush;
}
