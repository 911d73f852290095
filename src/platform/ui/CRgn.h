#pragma once
// CRgn: a region of whole pixels (rectangles combined), for clipping,
// window shapes, update areas and hit tests.

#include "platform/ui/CGdiObject.h"

class QRegion;

class CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)
public:
    CRgn() = default;
    static CRgn* FromHandle(HRGN handle);
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }

    BOOL CreateRectRgn(int left, int top, int right, int bottom);

    // The region kind of the result (NULLREGION, SIMPLEREGION,
    // COMPLEXREGION), or ERROR. This region must exist already.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    void SetRectRgn(int left, int top, int right, int bottom);
    void SetRectRgn(LPCRECT rect);
    int OffsetRgn(int dx, int dy);
    int OffsetRgn(POINT offset);
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const;
    int GetRgnBox(LPRECT rect) const;

    // Platform code only.
    BOOL CreateFromQRegion(const QRegion& region);
    const QRegion& Region() const;
};

HRGN CreateRectRgn(int left, int top, int right, int bottom);
int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode);
