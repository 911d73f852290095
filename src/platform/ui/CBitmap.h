#pragma once
// CBitmap: a device-dependent bitmap (32-bit colour, or monochrome) that a
// memory DC draws into, or that a pattern brush repeats.

#include "platform/ui/CGdiObject.h"

class CDC;
class CSurface;

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() = default;
    static CBitmap* FromHandle(HBITMAP handle);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }

    // A colour bitmap of the size, white, to be selected into a memory DC.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // bitsPerPixel 1 makes a monochrome bitmap (rows of 16-bit aligned bits,
    // 1 = white); 32 takes rows of BGRX pixels; other depths are refused.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    // A bitmap resource (Resources.h) drawn through its own colour table.
    BOOL LoadBitmap(UINT resourceId);
    int GetBitmap(BITMAP* info) const;

};
