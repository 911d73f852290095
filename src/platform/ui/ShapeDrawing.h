#pragma once
// Platform-only: drawing of outlines and fills with a DC's pen, brush and
// binary raster operation, following GDI's pixel rules (a line leaves out
// its last point; a rectangle's outline lies on its left and top edges and
// one pixel inside its right and bottom edges).

#include "platform/ui/DcPainter.h"
#include "platform/ui/RasterOps.h"

#include <QColor>
#include <QPolygon>

#include <functional>

class CDC;

// What one pass of a shape paints with: the pen colour (and the colour of
// the gaps of a styled pen, invalid when they stay untouched) or the brush.
struct ShapeInk {
    QColor pen;
    QColor gap;
    QBrush brush;
};

// Paints a shape in two passes, the fill and then the outline. With a
// raster operation other than R2_COPYPEN each pass is painted into a mask
// and the operation applied with the pass's colour.
using ShapePass = std::function<void(QPainter& painter, const ShapeInk& ink, bool outline)>;
void DrawShape(const CDC& dc, const ShapePass& pass);

// The pixels of a line from `from` to `to`, without `to`.
QPolygon LinePixels(QPoint from, QPoint to);
// Paints a line with the DC's pen (width, style) as GDI does.
void PaintPenLine(QPainter& painter, const PenData& pen, const ShapeInk& ink, QPoint from, QPoint to);
