/*
 * Computes raster operations pixel by pixel on images and turns the DC's brush into something to
 * paint with. MakeBrushTile reduces a brush to a colour or a tile with a device origin; from there
 * MakeQBrush makes a Qt brush, while ApplyRop3 reads the tile through PixelAt. Operations are
 * truth tables, which UsesSource and UsesPattern search for inputs that make no difference.
 * Targets must have 32-bit pixels, as their lines are written as QRgb.
 */
#include "platform/ui/RasterOps.h"

#include "platform/ui/PixelRatio.h"
#include "platform/ui/QtColors.h"

#include <QPainter>
#include <QTransform>

namespace {

QImage HatchTile(int hatch, QRgb colour, QRgb background, bool opaque)
{
    QImage tile(8, 8, QImage::Format_ARGB32);
    // With a transparent background mode the gaps between the lines have alpha 0; an unknown hatch
    // gives gaps only.
    tile.fill(opaque ? background : qRgba(0, 0, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool on = false;
            switch (hatch) {
            case HS_HORIZONTAL: on = y == 7; break;
            case HS_VERTICAL: on = x == 7; break;
            case HS_FDIAGONAL: on = x == y; break;
            case HS_BDIAGONAL: on = x + y == 7; break;
            case HS_CROSS: on = x == 7 || y == 7; break;
            case HS_DIAGCROSS: on = x == y || x + y == 7; break;
            default: break;
            }
            if (on)
                tile.setPixel(x, y, colour);
        }
    return tile;
}

// Bitwise evaluation of a raster operation's truth table on 24-bit colours.
quint32 EvalRop3(BYTE table, quint32 p, quint32 s, quint32 d)
{
    quint32 result = 0;
    // Bit i of the table is the result for pattern i & 4, source i & 2 and destination i & 1.
    // SRCCOPY's 0xCC sets bits 2, 3, 6 and 7, exactly those with a source of 1, so the result is
    // s.
    for (int i = 0; i < 8; ++i)
        if (table & (1u << i))
            result |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    return result & 0x00FFFFFFu;
}

} // namespace

QRgb BrushTile::PixelAt(int x, int y) const
{
    if (solid || tile.isNull())
        return colour;
    const int w = tile.width(), h = tile.height();
    // Adding w after the first remainder brings negative values into range: 3 pixels left of the
    // origin in an 8-pixel tile gives -3, then 5.
    const int tx = ((x - origin.x()) % w + w) % w;
    const int ty = ((y - origin.y()) % h + h) % h;
    return tile.pixel(tx, ty);
}

BrushTile MakeBrushTile(const BrushData& brush, const DcState& state, QPoint offset)
{
    BrushTile tile;
    const QRgb colour = ToQRgb(state.Resolve(brush.log.lbColor));
    const QRgb background = ToQRgb(state.Resolve(state.bkColour));
    // The brush origin counts from the DC's origin; `offset` takes logical
    // coordinates to device pixels.
    tile.origin = state.brushOrg + offset;
    switch (brush.log.lbStyle) {
    case BS_NULL:
        tile.null = true;
        break;
    case BS_HATCHED:
        tile.solid = false;
        tile.tile = HatchTile(static_cast<int>(brush.log.lbHatch), colour, background, state.bkMode == OPAQUE);
        break;
    case BS_PATTERN:
        tile.solid = false;
        tile.tile = brush.pattern.convertToFormat(QImage::Format_ARGB32);
        if (brush.monoPattern) {
            // A mono pattern takes the DC's colours: pixels without red become the text colour,
            // the others the background.
            const QRgb text = ToQRgb(state.Resolve(state.textColour));
            for (int y = 0; y < tile.tile.height(); ++y)
                for (int x = 0; x < tile.tile.width(); ++x)
                    tile.tile.setPixel(x, y, qRed(tile.tile.pixel(x, y)) ? background : text);
        }
        break;
    default:
        tile.colour = colour;
        break;
    }
    if (!tile.solid)
        tile.colour = tile.tile.isNull() ? colour : tile.tile.pixel(0, 0);
    return tile;
}

QBrush MakeQBrush(const BrushTile& tile, QPoint offset)
{
    // Tested first, since a null brush is also marked solid.
    if (tile.null)
        return Qt::NoBrush;
    if (tile.solid)
        return QBrush(QColor::fromRgb(tile.colour));
    QBrush brush(tile.tile);
    // The painter is already translated by `offset`, so it comes off again: brush origin 2 and
    // offset 10 give a tile origin of 12 and a shift of 2.
    brush.setTransform(QTransform::fromTranslate(tile.origin.x() - offset.x(), tile.origin.y() - offset.y()));
    return brush;
}

bool UsesSource(DWORD rop)
{
    const BYTE table = static_cast<BYTE>(rop >> 16);
    // Compares the entries with source 1 against those with source 0: 0xCC gives 0x33 against 0x00
    // and needs a source, 0xF0 gives 0x30 twice and does not.
    return ((table >> 2) & 0x33) != (table & 0x33);
}

bool UsesPattern(DWORD rop)
{
    const BYTE table = static_cast<BYTE>(rop >> 16);
    // The upper four entries have pattern 1, the lower four 0: 0xF0 gives 0x0F against 0x00.
    return ((table >> 4) & 0x0F) != (table & 0x0F);
}

void ApplyRop3(QImage& target, const QRegion& area, const QImage* source, QPoint sourceOrigin,
               const BrushTile* pattern, DWORD rop)
{
    // `area`, the source and the pattern count logical pixels; an image at a
    // ratio above 1 has each device pixel take the source and pattern pixel
    // of the logical pixel it belongs to.
    const qreal ratio = target.devicePixelRatio();
    const BYTE table = static_cast<BYTE>(rop >> 16);
    const QRegion inside = ToDevicePixels(area, ratio).intersected(target.rect());
    for (const QRect& rect : inside) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
            const int ly = ToLogicalPixel(y, ratio);
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const int lx = ToLogicalPixel(x, ratio);
                quint32 s = 0;
                if (source) {
                    const int sx = lx - sourceOrigin.x(), sy = ly - sourceOrigin.y();
                    // Pixels the source does not cover keep the target's value.
                    if (sx < 0 || sy < 0 || sx >= source->width() || sy >= source->height())
                        continue;
                    s = source->pixel(sx, sy);
                }
                const quint32 p = pattern ? pattern->PixelAt(lx, ly) : 0;
                line[x] = 0xFF000000u | EvalRop3(table, p, s, line[x]);
            }
        }
    }
}

void ApplyRop2(QImage& target, const QRegion& area, QRgb colour, int rop2)
{
    // R2 codes less one are the truth table over (pen, destination).
    const int table = rop2 - 1;
    const QRegion inside = ToDevicePixels(area, target.devicePixelRatio()).intersected(target.rect());
    for (const QRect& rect : inside) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const quint32 p = colour, d = line[x];
                quint32 result = 0;
                // R2_COPYPEN is 13, so table 12 sets bits 2 and 3, the ones with a pen of 1, and
                // the result is the pen.
                for (int i = 0; i < 4; ++i)
                    if (table & (1 << i))
                        result |= ((i & 2) ? p : ~p) & ((i & 1) ? d : ~d);
                line[x] = 0xFF000000u | (result & 0x00FFFFFFu);
            }
        }
    }
}
