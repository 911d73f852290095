#pragma once
// The records of a picture container's header that its users read: hot
// spots and layers, decoded from their little-endian bytes.

#include "platform/core/CString.h"

// A hot spot: a rectangle in picture pixels (inside strictly between its
// edges) with a target: a content number for kind 0, a value (a sound
// number) for kind 3.
struct GrfHotSpot {
    enum Kind : SHORT { kindLink = 0, kindLabel = 1, kindFurther = 2, kindValue = 3 };

    SHORT top = 0;
    SHORT left = 0;
    SHORT bottom = 0;
    SHORT right = 0;
    DWORD target = 0;
    SHORT kind = 0;
};

// A layer: "LEGEND" (a picture when its flag is set), "ZOOM_OUT" (the target
// is the zoom-out map) or "MAP_OLAY" and "TRA_OLAY" (the target is the index
// of an item list).
struct GrfLayer {
    DWORD target = 0;
    CString name;
    DWORD pictureOffset = 0;
    DWORD flag = 0;
};
