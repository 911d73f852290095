/*
 * Makes pens as PenData objects. The member CreatePen hands the free function's result to
 * AttachNew, and the constructor turns a failed creation into a resource exception.
 */
#include "platform/ui/CPen.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/GdiObjectData.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::CPen(int style, int width, COLORREF colour)
{
    if (!CreatePen(style, width, colour))
        AfxThrowResourceException();
}

CPen* CPen::FromHandle(HPEN handle) { return static_cast<CPen*>(CGdiObject::FromHandle(handle)); }

BOOL CPen::CreatePen(int style, int width, COLORREF colour) { return AttachNew(::CreatePen(style, width, colour)); }

HPEN CreatePen(int style, int width, COLORREF colour)
{
    if ((style & PS_STYLE_MASK) > PS_INSIDEFRAME)
        return nullptr;
    auto* pen = new PenData;
    pen->log.lopnStyle = static_cast<UINT>(style & PS_STYLE_MASK);
    // Patterned styles are drawn one pixel wide, as GDI does.
    const bool patterned = pen->log.lopnStyle >= PS_DASH && pen->log.lopnStyle <= PS_DASHDOTDOT;
    // Other styles keep the width asked for, but at least 1: PS_SOLID with width 0 becomes 1 and
    // with 5 stays 5, while PS_DASH with 5 becomes 1.
    pen->log.lopnWidth = {patterned ? 1 : (width < 1 ? 1 : width), 0};
    pen->log.lopnColor = colour;
    return pen;
}
