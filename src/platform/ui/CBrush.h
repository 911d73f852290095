#pragma once
// CBrush: solid, hatched, pattern (from a bitmap) and null brushes.

#include "platform/ui/CGdiObject.h"

class CBitmap;

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour);
    CBrush(int hatch, COLORREF colour);
    explicit CBrush(CBitmap* pattern);
    static CBrush* FromHandle(HBRUSH handle);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }

    BOOL CreateSolidBrush(COLORREF colour);
    BOOL CreateHatchBrush(int hatch, COLORREF colour);
    // The pattern is copied: the bitmap may be deleted afterwards. A
    // monochrome pattern paints its 0 bits in the text colour and its 1 bits
    // in the background colour of the DC it is used in.
    BOOL CreatePatternBrush(CBitmap* pattern);
    int GetLogBrush(LOGBRUSH* logBrush) const;
};

HBRUSH CreateSolidBrush(COLORREF colour);
