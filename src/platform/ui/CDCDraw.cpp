// CDC: lines, shapes, fills and frames.

#include "platform/ui/CDC.h"

#include "platform/ui/PixelRatio.h"
#include "platform/ui/QtColors.h"
#include "platform/ui/ShapeDrawing.h"

#include <QPainter>

#include <algorithm>

namespace {

// Right and bottom are exclusive, as in a RECT, while QRect stores a size: 10 to 20 gives width 10
// and right() 19. A reversed pair stays reversed and counts as empty.
QRect ToQRect(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

// Accepts the corners in either order, so 20 to 10 becomes 10 to 20. The result can be empty but
// not negative in size.
QRect Normalized(int left, int top, int right, int bottom)
{
    return ToQRect(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
}

// The outline band and the inside of a rectangle drawn with a pen.
struct RectBands {
    QRect outer;
    QRect inner;
};

// A solid pen wider than one pixel straddles the edge, and the odd pixel goes right and down. With
// width 4 and a rectangle from 10 to 20, outer runs from 9 to 22 and inner from 13 to 18.
// PS_INSIDEFRAME keeps outer on the rectangle itself.
RectBands BandsFor(const QRect& rect, const PenData& pen)
{
    // With no pen the fill stops one column and one row short, as in GDI: 10 by 10 fills 9 by 9.
    if (pen.log.lopnStyle == PS_NULL)
        return {QRect(), rect.adjusted(0, 0, -1, -1)};
    const int w = pen.log.lopnWidth.x;
    QRect outer = rect;
    if (pen.log.lopnStyle != PS_INSIDEFRAME && w > 1)
        outer.adjust(-(w - 1) / 2, -(w - 1) / 2, (w - 1) - (w - 1) / 2, (w - 1) - (w - 1) / 2);
    return {outer, outer.adjusted(w, w, -w, -w)};
}

void FillBand(QPainter& painter, const QRect& outer, const QRect& inner, const QColor& colour)
{
    // A pen too thick for the shape leaves no inside, so the band is one solid block.
    if (inner.isEmpty()) {
        painter.fillRect(outer, colour);
        return;
    }
    // Top and bottom strips take the full width and the side strips only the height between them,
    // so no pixel is painted twice. QRect's bottom() and right() name the last pixel inside, hence
    // the + 1.
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom()), colour);
    painter.fillRect(QRect(outer.left(), inner.top(), inner.left() - outer.left(), inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), outer.right() - inner.right(), inner.height()), colour);
}

bool IsStyled(const PenData& pen)
{
    // The dash styles are consecutive values, with PS_SOLID below them and PS_NULL and
    // PS_INSIDEFRAME above.
    return pen.log.lopnStyle >= PS_DASH && pen.log.lopnStyle <= PS_DASHDOTDOT;
}

void OutlineRect(QPainter& painter, const PenData& pen, const ShapeInk& ink, const QRect& rect)
{
    if (IsStyled(pen)) {
        // QRect's corner points are pixels inside the rectangle, so the dashed lines run along its
        // outermost pixels. The modulo joins the last corner back to the first.
        const QPoint corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
        for (int i = 0; i < 4; ++i)
            PaintPenLine(painter, pen, ink, corners[i], corners[(i + 1) % 4]);
        return;
    }
    const RectBands bands = BandsFor(rect, pen);
    FillBand(painter, bands.outer, bands.inner, ink.pen);
}

// A 50% pattern of white and black pixels: inverting through it gives a
// dotted line.
const BrushTile& DotTile()
{
    // Built once, on first use. XOR with white flips a pixel and XOR with black keeps it, so two
    // diagonal pixels in each 2 by 2 cell change.
    static const BrushTile tile = [] {
        BrushTile t;
        t.solid = false;
        t.tile = QImage(2, 2, QImage::Format_ARGB32);
        t.tile.fill(qRgb(0, 0, 0));
        t.tile.setPixel(0, 0, qRgb(255, 255, 255));
        t.tile.setPixel(1, 1, qRgb(255, 255, 255));
        return t;
    }();
    return tile;
}

// Works on the target's image directly, because the raster operation combines with the pixels
// already there. A target without an image is left alone.
void InvertArea(const CDC& dc, const QRegion& logical, const BrushTile* pattern, DWORD rop)
{
    DcTarget* target = DcAccess::Target(dc);
    QImage* image = target ? target->Image() : nullptr;
    if (!image)
        return;
    // The region has to be in device coordinates before it meets the clip, which is already in
    // them.
    const QRegion device = logical.translated(DcAccess::DeviceOffset(dc)).intersected(DcAccess::DeviceClip(dc));
    ApplyRop3(*image, device, nullptr, {}, pattern, rop);
}

} // namespace

CPoint CDC::MoveTo(int x, int y)
{
    const QPoint previous = std::exchange(m_state->position, QPoint(x, y));
    return {previous.x(), previous.y()};
}

BOOL CDC::LineTo(int x, int y)
{
    // The start is read before the position moves. The position advances whether or not anything
    // gets painted, so a chain of LineTo calls keeps its shape.
    const QPoint from = m_state->position, to(x, y);
    m_state->position = to;
    DrawShape(*this, [&](QPainter& painter, const ShapeInk& ink, bool outline) {
        if (outline)
            PaintPenLine(painter, m_state->Pen(), ink, from, to);
    });
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const { return {m_state->position.x(), m_state->position.y()}; }

// Fills and outlines in separate passes of the callback, told apart by its flag, and leaves the
// current position alone.
BOOL CDC::Polygon(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    DrawShape(*this, [&](QPainter& painter, const ShapeInk& ink, bool outline) {
        if (!outline) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink.brush);
            painter.drawPolygon(polygon, Qt::OddEvenFill);
            return;
        }
        // The modulo closes the figure: three points give the edges 0-1, 1-2 and 2-0.
        for (int i = 0; i < count; ++i)
            PaintPenLine(painter, m_state->Pen(), ink, polygon[i], polygon[(i + 1) % count]);
    });
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    const QRect rect = Normalized(left, top, right, bottom);
    // An empty rectangle counts as success with nothing to draw.
    if (rect.isEmpty())
        return TRUE;
    DrawShape(*this, [&](QPainter& painter, const ShapeInk& ink, bool outline) {
        const PenData& pen = m_state->Pen();
        // The fill covers only what the pen's band leaves free: a 10 by 10 rectangle with a
        // one-pixel pen fills 8 by 8. Dashed pens are drawn as lines on the edge, so for them the
        // fill gives up a one-pixel ring whatever the width.
        if (outline)
            OutlineRect(painter, pen, ink, rect);
        else if (const QRect inner = IsStyled(pen) ? rect.adjusted(1, 1, -1, -1) : BandsFor(rect, pen).inner;
                 !inner.isEmpty())
            painter.fillRect(inner, ink.brush);
    });
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect) { return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    const QRect rect = Normalized(left, top, right, bottom);
    if (rect.width() < 2 || rect.height() < 2)
        return TRUE;
    DrawShape(*this, [&](QPainter& painter, const ShapeInk& ink, bool outline) {
        const PenData& pen = m_state->Pen();
        // QPainter's one-pixel outline covers one pixel more than the size it is given, so the box
        // is one smaller each way.
        const QRect box = rect.adjusted(0, 0, -1, -1);
        if (outline) {
            const int w = pen.log.lopnWidth.x;
            painter.setPen(QPen(ink.pen, w));
            painter.setBrush(Qt::NoBrush);
            // PS_INSIDEFRAME pulls the centre line in by half the pen. For a rectangle from 0 to
            // 20 and width 4 the box from 0 to 19 becomes 2 to 18, and the pen then covers exactly
            // 0 to 20.
            painter.drawEllipse(pen.log.lopnStyle == PS_INSIDEFRAME && w > 1
                                    ? box.adjusted(w / 2, w / 2, -(w - 1) / 2, -(w - 1) / 2)
                                    : box);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink.brush);
            painter.drawEllipse(pen.log.lopnStyle == PS_NULL ? box.adjusted(0, 0, -1, -1) : box);
        }
    });
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT rect) { return rect ? Ellipse(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }

// Returns the resolved colour, which can differ from the argument, or 0xFFFFFFFF when the pixel
// cannot be painted or is clipped away.
COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    const COLORREF plain = m_state->Resolve(colour);
    DcPainter painter(*this);
    // The clip is tested in device coordinates, so the offset is added here, but the fill below
    // takes logical ones.
    if (!painter || !painter.Clip().contains(QPoint(x, y) + painter.Offset()))
        return 0xFFFFFFFFu;
    painter->fillRect(QRect(x, y, 1, 1), ToQColor(plain));
    return plain;
}

// Reads from the target's image, so a target without one gives 0xFFFFFFFF, as does a point outside
// the clip.
COLORREF CDC::GetPixel(int x, int y) const
{
    DcTarget* target = m_target.get();
    QImage* image = target ? target->Image() : nullptr;
    const QPoint device = QPoint(x, y) + DcAccess::DeviceOffset(*this);
    if (!image || !DcAccess::DeviceClip(*this).contains(device))
        return 0xFFFFFFFFu;
    const qreal ratio = image->devicePixelRatio();
    // A scaled image holds more pixels than device units, so the point is scaled before the
    // lookup. The bounds are checked again afterwards because QImage::pixel needs a valid
    // position.
    const QPoint pixel(ToDevicePixels(device.x(), ratio), ToDevicePixels(device.y(), ratio));
    if (!image->rect().contains(pixel))
        return 0xFFFFFFFFu;
    return FromQRgb(image->pixel(pixel));
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    const BrushData* data = brush ? gdi::As<BrushData>(brush->m_hObject) : nullptr;
    if (!rect || !data)
        return;
    // The corners are not swapped here: a reversed rectangle is empty and paints nothing, unlike
    // in FillSolidRect.
    const QRect area = ToQRect(rect->left, rect->top, rect->right, rect->bottom);
    DcPainter painter(*this);
    if (!painter || area.isEmpty())
        return;
    painter->fillRect(area, MakeQBrush(MakeBrushTile(*data, *m_state, painter.Offset()), painter.Offset()));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour)
{
    // A reversed rectangle becomes a negative width or height, which the other overload turns
    // round.
    if (rect)
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, colour);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF colour)
{
    // Like the framework's own, this leaves the background colour set to
    // the fill colour.
    SetBkColor(colour);
    const QRect area = Normalized(x, y, x + width, y + height);
    DcPainter painter(*this);
    if (painter && !area.isEmpty())
        painter->fillRect(area, ToQColor(m_state->Resolve(colour)));
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    const BrushData* data = brush ? gdi::As<BrushData>(brush->m_hObject) : nullptr;
    if (!rect || !data)
        return;
    const QRect area = ToQRect(rect->left, rect->top, rect->right, rect->bottom);
    DcPainter painter(*this);
    if (!painter || area.isEmpty())
        return;
    const QBrush fill = MakeQBrush(MakeBrushTile(*data, *m_state, painter.Offset()), painter.Offset());
    // The frame is one pixel thick. At a width or height of 2 or less the inside is empty, and the
    // whole area is filled.
    const QRegion frame = QRegion(area).subtracted(QRegion(area.adjusted(1, 1, -1, -1)));
    for (const QRect& part : frame)
        painter->fillRect(part, fill);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

// The top-right and bottom-left corner pixels take the bottomRight colour. Each edge goes through
// FillSolidRect, so the background colour ends up as bottomRight too.
void CDC::Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolidRect(x, y, width - 1, 1, topLeft);
    FillSolidRect(x, y, 1, height - 1, topLeft);
    // A width of -1 reaches back from the exclusive edge: with x 0 and width 10 it fills column 9.
    // The bottom edge works the same way.
    FillSolidRect(x + width, y, -1, height, bottomRight);
    FillSolidRect(x, y + height, width, -1, bottomRight);
}

// The dots are made by XOR, so drawing the same rectangle again under the same clip and offset
// removes them.
void CDC::DrawFocusRect(LPCRECT rect)
{
    if (!rect)
        return;
    const QRect area = ToQRect(rect->left, rect->top, rect->right, rect->bottom);
    if (area.isEmpty())
        return;
    const QRegion frame = QRegion(area).subtracted(QRegion(area.adjusted(1, 1, -1, -1)));
    InvertArea(*this, frame, &DotTile(), PATINVERT);
}

void CDC::InvertRect(LPCRECT rect)
{
    // DSTINVERT uses only the destination, so no pattern is passed.
    if (rect)
        InvertArea(*this, QRegion(ToQRect(rect->left, rect->top, rect->right, rect->bottom)), nullptr, DSTINVERT);
}
