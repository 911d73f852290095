#pragma once
// Platform-only: what an icon or cursor handle holds. Resource icons and
// cursors are shared and live for the whole run; a standard cursor names
// its IDC_ number and has no image.

#include "platform/ui/GdiTypes.h"

#include <QImage>
#include <QPoint>

struct HICON__ {
    QImage image;   // ARGB32, transparent where the icon is
    QPoint hotSpot; // cursors: the point that the pointer position names
    UINT resourceId = 0;
    std::uintptr_t standardCursor = 0; // IDC_ value of a standard cursor, else 0
};
