#pragma once
// Platform-only: the raster operations of the drawing calls, done on the
// pixels of an image target, and brushes as Qt brushes or pixel tiles.

#include "platform/ui/DcState.h"

#include <QBrush>
#include <QImage>
#include <QRegion>

// A brush as the DC would paint it: a solid colour or a tile of pixels
// repeated from a device origin. A null brush paints nothing.
struct BrushTile {
    bool null = false;
    bool solid = true;
    QRgb colour = 0;
    QImage tile; // ARGB32; transparent pixels leave the destination alone
    QPoint origin; // device pixel where the tile's (0, 0) lies

    QRgb PixelAt(int x, int y) const;
};

// The brush selected as a tile for a DC whose device offset is `offset`.
BrushTile MakeBrushTile(const BrushData& brush, const DcState& state, QPoint offset);
// The same for a QPainter translated to logical coordinates.
QBrush MakeQBrush(const BrushTile& tile, QPoint offset);

// Applies a ternary raster operation (the high word's low byte of a ROP
// code) to the pixels of `area`. `source`, when given, holds the source
// pixels with its (0, 0) at device pixel `sourceOrigin`. Device pixels here
// are the target's logical pixels (PixelRatio.h): the target may be drawn
// at a ratio above 1; the source is at ratio 1.
void ApplyRop3(QImage& target, const QRegion& area, const QImage* source, QPoint sourceOrigin,
               const BrushTile* pattern, DWORD rop);
// Applies a binary raster operation (R2_*) with `colour` to the pixels of
// `area` (device pixels).
void ApplyRop2(QImage& target, const QRegion& area, QRgb colour, int rop2);
// True when the raster operation reads neither the destination nor the
// source, or only copies: Qt draws those directly.
bool UsesSource(DWORD rop);
bool UsesPattern(DWORD rop);
