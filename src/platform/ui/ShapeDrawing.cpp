/*
 * Paints a shape by running the caller's callback twice, the fill first so that the outline lies
 * over it. Each pass takes one of two routes: straight onto the DC's painter with the real
 * colours, or into a mask whose touched pixels are then combined with the target by the raster
 * operation. Callbacks can draw their edges with PaintPenLine, which takes its colours from the
 * ink it is handed and not from the DC, so the same callback serves both routes.
 */
#include "platform/ui/ShapeDrawing.h"

#include "platform/ui/CDC.h"
#include "platform/ui/QtColors.h"

#include <QPainter>
#include <QPen>

#include <cstdlib>
#include <vector>

namespace {

// On and off runs of the styled one-pixel pens.
std::vector<int> StylePattern(UINT style)
{
    // Entries alternate between pixels on and pixels off. Each pattern has an even number of them,
    // so wrapping from the last entry to the first goes from a gap back to a dash. An empty
    // pattern stands for a solid line.
    switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

void PaintPass(const CDC& dc, DcPainter& painter, const DcState& state, const ShapePass& pass, bool outline)
{
    const PenData& pen = state.Pen();
    const BrushTile tile = MakeBrushTile(state.Brush(), state, painter.Offset());
    // A pass with a null pen or a null brush is left out before the callback runs, so a callback
    // cannot count on being called for both passes.
    if (outline && pen.log.lopnStyle == PS_NULL)
        return;
    if (!outline && tile.null)
        return;
    const int rop2 = state.rop2;
    if (rop2 == R2_NOP)
        return;
    ShapeInk ink;
    const QRgb penColour = ToQRgb(state.Resolve(pen.log.lopnColor));
    // Combining needs the target's present pixels. Without an image to read them from, every
    // operation but R2_NOP is painted as a plain copy.
    if (rop2 == R2_COPYPEN || !DcAccess::Target(dc)->Image()) {
        ink.pen = QColor::fromRgb(penColour);
        if (state.bkMode == OPAQUE)
            ink.gap = ToQColor(state.Resolve(state.bkColour));
        ink.brush = MakeQBrush(tile, painter.Offset());
        pass(*painter, ink, outline);
        return;
    }
    // Paint the pass as a mask, then combine its pixels with the colour.
    QImage& target = *DcAccess::Target(dc)->Image();
    // The mask is only as large as the clip's bounding box, so its pixel (0,0) is the target's
    // bounds.topLeft(). With the offset at (30,20) and the bounds starting at (25,20), the painter
    // is moved by (5,0), and the shape's origin falls on mask pixel (5,0), which is target pixel
    // (30,20).
    const QRect bounds = painter.Clip().boundingRect();
    QImage mask(bounds.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter(&mask);
        maskPainter.setClipRegion(painter.Clip().translated(-bounds.topLeft()));
        maskPainter.translate(painter.Offset() - bounds.topLeft());
        ink.pen = Qt::white;
        ink.brush = QBrush(Qt::white);
        pass(maskPainter, ink, outline);
    }
    // Each unbroken stretch of touched pixels in a row becomes one rectangle: with columns 3 to 5
    // set, start is 3, x stops at 6 and the width is 3. Only alpha is looked at, so a partly
    // covered pixel counts in full.
    QRegion covered;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && qAlpha(line[x]) != 0)
                ++x;
            covered += QRect(bounds.left() + start, bounds.top() + y, x - start, 1);
        }
    }
    ApplyRop2(target, covered, outline ? penColour : tile.colour, rop2);
}

// Fills the pixels of a one-pixel pen, joined into runs. Filled rectangles
// cover whole logical pixels at any device pixel ratio, where points would
// be centred on the pixels' corners.
void FillPixels(QPainter& painter, const QPolygon& pixels, const QColor& colour)
{
    // A single pixel is both one high and one wide, so the next pixel decides whether the run
    // grows as a row or a column. A diagonal step closes it: (0,0), (1,0), (2,1) gives a 2x1
    // rectangle and then a 1x1 one.
    QRect run;
    for (const QPoint& p : pixels) {
        if (!run.isNull()) {
            const bool extendsRow = run.height() == 1 && p.y() == run.top() &&
                                    (p.x() == run.right() + 1 || p.x() == run.left() - 1);
            const bool extendsColumn = run.width() == 1 && p.x() == run.left() &&
                                       (p.y() == run.bottom() + 1 || p.y() == run.top() - 1);
            if (extendsRow || extendsColumn) {
                run |= QRect(p, QSize(1, 1));
                continue;
            }
            painter.fillRect(run, colour);
        }
        run = QRect(p, QSize(1, 1));
    }
    if (!run.isNull())
        painter.fillRect(run, colour);
}

} // namespace

void DrawShape(const CDC& dc, const ShapePass& pass)
{
    DcPainter painter(dc);
    if (!painter)
        return;
    const DcState& state = DcAccess::State(dc);
    PaintPass(dc, painter, state, pass, false);
    PaintPass(dc, painter, state, pass, true);
}

// Steps along the line with an integer error term, dy being kept negative. From (0,0) to (3,1) the
// error starts at 2 and the pixels are (0,0), (1,0), (2,1). Equal end points give no pixels.
QPolygon LinePixels(QPoint from, QPoint to)
{
    QPolygon pixels;
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        pixels << QPoint(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    return pixels;
}

void PaintPenLine(QPainter& painter, const PenData& pen, const ShapeInk& ink, QPoint from, QPoint to)
{
    const int width = pen.log.lopnWidth.x;
    // Wide pens are drawn solid whatever their style; width 0 goes on to the one-pixel path
    // together with width 1.
    if (width > 1) {
        QPen wide(ink.pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(wide);
        painter.drawLine(from, to);
        return;
    }
    const QPolygon pixels = LinePixels(from, to);
    const std::vector<int> pattern = StylePattern(pen.log.lopnStyle);
    if (pattern.empty()) {
        FillPixels(painter, pixels, ink.pen);
        return;
    }
    QPolygon on, off;
    // The pattern starts afresh with each call, so every line begins with a dash. PS_DASH puts 18
    // pixels in `on`, the next 6 in `off`, and then wraps round.
    std::size_t run = 0;
    int left = pattern[0];
    for (const QPoint& p : pixels) {
        (run % 2 == 0 ? on : off) << p;
        if (--left == 0) {
            run = (run + 1) % pattern.size();
            left = pattern[run];
        }
    }
    FillPixels(painter, on, ink.pen);
    if (ink.gap.isValid()) {
        FillPixels(painter, off, ink.gap);
    }
}
