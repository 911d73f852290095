#pragma once
// Platform-only: what a DC holds (selected objects, colours, modes,
// origins, clip region) and what SaveDC keeps a copy of.

#include "platform/ui/GdiObjectData.h"

#include <QRegion>

#include <optional>

struct DcState {
    gdi::Selection pen{gdi::Stock(BLACK_PEN)};
    gdi::Selection brush{gdi::Stock(WHITE_BRUSH)};
    gdi::Selection font{gdi::Stock(SYSTEM_FONT)};
    gdi::Selection palette{gdi::Stock(DEFAULT_PALETTE)};
    gdi::Selection bitmap; // memory DCs only
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    int mapMode = MM_TEXT;
    bool paletteBackground = false;
    QPoint brushOrg;
    QPoint position; // current position, logical
    // The application's clip region, in device units relative to the DC
    // origin; none means no clipping beyond the system's.
    std::optional<QRegion> clip;

    PenData& Pen() const { return *pen.As<PenData>(); }
    BrushData& Brush() const { return *brush.As<BrushData>(); }
    FontData& Font() const { return *font.As<FontData>(); }
    PaletteData& Palette() const { return *palette.As<PaletteData>(); }
    BitmapData* Bitmap() const { return bitmap.As<BitmapData>(); }

    // A COLORREF as a plain RGB: palette indices through the selected palette
    // (an index beyond it takes entry 0), everything else as it is.
    COLORREF Resolve(COLORREF colour) const;
};
