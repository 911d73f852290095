// CDC: block transfers, device-independent bitmaps and icons.

#include "platform/ui/CDC.h"

#include "platform/ui/DibImage.h"
#include "platform/ui/IconData.h"
#include "platform/ui/PixelRatio.h"
#include "platform/ui/QtColors.h"
#include "platform/ui/RasterOps.h"
#include "platform/ui/ShapeDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The image of a bitmap drawn from its bits. A tiled background draws one
// small bitmap hundreds of times in a row, so the last one read on this
// thread is kept with a copy of its bytes and given again while the bytes
// are the same.
QImage ImageOfDib(const BITMAPINFO* info, const void* bits, const PaletteData* palette, UINT usage)
{
    constexpr std::size_t kLargestKept = 64 * 1024;
    if (usage != DIB_RGB_COLORS || !info || !bits || !IsReadableDibHeader(info->bmiHeader))
        return DibToImage(info, bits, palette, usage);
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const std::size_t headerBytes = h.biSize + 4 * static_cast<std::size_t>(DibColourCount(h));
    const std::size_t pixelBytes = DibRowBytes(h.biWidth, h.biBitCount) * static_cast<std::size_t>(std::abs(h.biHeight));
    if (headerBytes + pixelBytes > kLargestKept)
        return DibToImage(info, bits, palette, usage);
    struct Kept {
        std::vector<BYTE> bytes;
        QImage image;
    };
    thread_local Kept last;
    const auto* header = reinterpret_cast<const BYTE*>(info);
    const auto* pixels = static_cast<const BYTE*>(bits);
    if (last.bytes.size() == headerBytes + pixelBytes && std::memcmp(last.bytes.data(), header, headerBytes) == 0 &&
        std::memcmp(last.bytes.data() + headerBytes, pixels, pixelBytes) == 0)
        return last.image;
    last.image = DibToImage(info, bits, palette, usage);
    last.bytes.assign(header, header + headerBytes);
    last.bytes.insert(last.bytes.end(), pixels, pixels + pixelBytes);
    return last.image;
}

bool IsMonochromeTarget(const DcState& state)
{
    const BitmapData* bitmap = state.Bitmap();
    return bitmap && bitmap->monochrome;
}

// A colour picture going into a monochrome bitmap: the source's background
// colour becomes white, everything else black.
QImage ToMonochrome(const QImage& source, QRgb background)
{
    QImage mono(source.size(), QImage::Format_RGB32);
    mono.setDevicePixelRatio(source.devicePixelRatio());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            mono.setPixel(x, y, (source.pixel(x, y) & 0xFFFFFF) == (background & 0xFFFFFF) ? qRgb(255, 255, 255)
                                                                                            : qRgb(0, 0, 0));
    return mono;
}

// A monochrome picture going into a colour target: black takes the
// target's text colour, white its background colour.
QImage FromMonochrome(const QImage& source, QRgb text, QRgb background)
{
    QImage colour(source.size(), QImage::Format_RGB32);
    colour.setDevicePixelRatio(source.devicePixelRatio());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            colour.setPixel(x, y, qRed(source.pixel(x, y)) ? background : text);
    return colour;
}

// The picture at `width` x `height` pixels, ratio 1.
QImage Stretched(const QImage& image, int width, int height, bool smooth)
{
    if (width == image.width() && height == image.height() && image.devicePixelRatio() == 1)
        return image;
    QImage sized = image.scaled(width, height, Qt::IgnoreAspectRatio,
                                smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    sized.setDevicePixelRatio(1);
    return sized;
}

qreal TargetRatio(const CDC& dc)
{
    const QImage* image = DcAccess::Target(dc)->Image();
    return image ? image->devicePixelRatio() : 1;
}

// Places `picture` (in the destination's orientation) stretched to the
// logical rectangle, with a raster operation.
void Transfer(const CDC& dc, const QRect& dest, const QImage& picture, DWORD rop)
{
    DcPainter painter(dc);
    if (!painter || dest.isEmpty())
        return;
    const DcState& state = DcAccess::State(dc);
    const bool smooth = state.stretchMode == HALFTONE;
    if (rop == SRCCOPY || rop == NOTSRCCOPY || !DcAccess::Target(dc)->Image()) {
        // The painter stretches: a printer gets the picture at its own
        // resolution, a window drawn at another ratio than the picture's
        // gets it scaled smoothly.
        const bool otherRatio = DcAccess::Target(dc)->Image() && picture.devicePixelRatio() != TargetRatio(dc);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth || otherRatio);
        if (rop == NOTSRCCOPY) {
            QImage inverted = picture;
            inverted.invertPixels();
            painter->drawImage(dest, inverted);
        } else {
            painter->drawImage(dest, picture);
        }
        return;
    }
    const QImage sized = Stretched(picture, dest.width(), dest.height(), smooth);
    const QPoint offset = painter.Offset();
    const QRegion area = QRegion(dest.translated(offset)).intersected(painter.Clip());
    QImage& image = *DcAccess::Target(dc)->Image();
    painter.Finish();
    const BrushTile pattern = MakeBrushTile(state.Brush(), state, offset);
    ApplyRop3(image, area, &sized, dest.topLeft() + offset, UsesPattern(rop) ? &pattern : nullptr, rop);
}

// The source pixels of a logical rectangle of a DC (clamped to its image),
// at the ratio of the source's image.
QImage SourcePixels(const CDC& source, const QRect& logical)
{
    DcTarget* target = DcAccess::Target(source);
    QImage* image = target ? target->Image() : nullptr;
    if (!image)
        return {};
    const qreal ratio = image->devicePixelRatio();
    const QRect device = logical.translated(DcAccess::DeviceOffset(source));
    QImage pixels(DeviceSizeOf(logical.width(), logical.height(), ratio), QImage::Format_RGB32);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(qRgb(0, 0, 0));
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(logical.size())), *image, QRectF(ToDevicePixels(device, ratio)));
    return pixels;
}

QRect DestRect(int x, int y, int width, int height)
{
    return QRect(width < 0 ? x + width : x, height < 0 ? y + height : y, std::abs(width), std::abs(height));
}

// Source pixels as the destination sees them, colour or monochrome.
QImage AdaptSource(const CDC& source, const CDC& dest, QImage pixels)
{
    const DcState& from = DcAccess::State(source);
    const DcState& to = DcAccess::State(dest);
    if (IsMonochromeTarget(to) && !IsMonochromeTarget(from))
        return ToMonochrome(pixels, ToQRgb(from.Resolve(from.bkColour)));
    if (IsMonochromeTarget(from) && !IsMonochromeTarget(to))
        return FromMonochrome(pixels, ToQRgb(to.Resolve(to.textColour)), ToQRgb(to.Resolve(to.bkColour)));
    return pixels;
}

} // namespace

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    const QRect dest = DestRect(x, y, width, height);
    DcPainter painter(*this);
    if (!painter || dest.isEmpty())
        return TRUE;
    const QPoint offset = painter.Offset();
    const BrushTile pattern = MakeBrushTile(m_state->Brush(), *m_state, offset);
    switch (rop) {
    case PATCOPY:
        if (!pattern.null)
            painter->fillRect(dest, MakeQBrush(pattern, offset));
        return TRUE;
    case BLACKNESS:
        painter->fillRect(dest, Qt::black);
        return TRUE;
    case WHITENESS:
        painter->fillRect(dest, Qt::white);
        return TRUE;
    default:
        break;
    }
    QImage* image = m_target->Image();
    if (!image)
        return FALSE;
    const QRegion area = QRegion(dest.translated(offset)).intersected(painter.Clip());
    painter.Finish();
    ApplyRop3(*image, area, nullptr, {}, &pattern, rop);
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop)
{
    if (!UsesSource(rop))
        return PatBlt(x, y, width, height, rop);
    if (!source || !source->m_target || width <= 0 || height <= 0)
        return FALSE;
    QImage pixels = SourcePixels(*source, QRect(xSource, ySource, width, height));
    if (pixels.isNull())
        return FALSE;
    Transfer(*this, QRect(x, y, width, height), AdaptSource(*source, *this, std::move(pixels)), rop);
    return TRUE;
}

int CDC::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSource, int ySource,
                       int sourceWidth, int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                       DWORD rop)
{
    const QImage picture = ImageOfDib(info, bits, &m_state->Palette(), usage);
    if (picture.isNull() || destWidth == 0 || destHeight == 0 || sourceWidth == 0 || sourceHeight == 0)
        return 0;
    // Bottom-up bitmaps count source rows from their lower edge.
    const QRect source = DestRect(xSource, ySource, sourceWidth, sourceHeight);
    const int top = info->bmiHeader.biHeight > 0 ? picture.height() - source.bottom() - 1 : source.top();
    // The part of the picture taken, black where it reaches past it; the
    // whole picture (a tile, a button face) is taken as it is.
    const QRect taken(source.left(), top, source.width(), source.height());
    QImage part = picture;
    if (taken != picture.rect()) {
        part = QImage(source.size(), QImage::Format_RGB32);
        part.fill(qRgb(0, 0, 0));
        QPainter painter(&part);
        painter.drawImage(QPoint(0, 0), picture, taken);
    }
    const int w = (destWidth < 0) != (sourceWidth < 0) ? -std::abs(destWidth) : std::abs(destWidth);
    const int h = (destHeight < 0) != (sourceHeight < 0) ? -std::abs(destHeight) : std::abs(destHeight);
    Transfer(*this, DestRect(xDest, yDest, destWidth, destHeight), part.mirrored(w < 0, h < 0), rop);
    return picture.height();
}

int CDC::SetDIBitsToDevice(int xDest, int yDest, DWORD width, DWORD height, int xSource, int ySource,
                           UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    if (!info || !bits || scanLines == 0 || width == 0 || height == 0)
        return 0;
    // The buffer holds `scanLines` rows starting at row `startScan` of the
    // whole bitmap (rows counted from the lower edge for a bottom-up one).
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const bool bottomUp = header.biHeight > 0;
    const int fullHeight = bottomUp ? header.biHeight : -header.biHeight;
    if (startScan >= static_cast<UINT>(fullHeight))
        return 0;
    const UINT lines = std::min<UINT>(scanLines, static_cast<UINT>(fullHeight) - startScan);
    BITMAPINFO bandInfo = *info;
    bandInfo.bmiHeader.biHeight = bottomUp ? static_cast<LONG>(lines) : -static_cast<LONG>(lines);
    // The colour table stays where the caller's header has it.
    std::vector<BYTE> headerAndTable(header.biSize + 4 * static_cast<std::size_t>(DibColourCount(header)));
    std::memcpy(headerAndTable.data(), info, headerAndTable.size());
    std::memcpy(headerAndTable.data(), &bandInfo.bmiHeader, sizeof(BITMAPINFOHEADER));
    const QImage band = DibToImage(reinterpret_cast<const BITMAPINFO*>(headerAndTable.data()), bits,
                                   &m_state->Palette(), usage);
    if (band.isNull())
        return 0;
    // Rows of the band in top-down order of the whole bitmap.
    const int bandTop = bottomUp ? fullHeight - static_cast<int>(startScan + lines) : static_cast<int>(startScan);
    const int sourceTop = bottomUp ? fullHeight - ySource - static_cast<int>(height) : ySource;
    QRect wanted(xSource, sourceTop, static_cast<int>(width), static_cast<int>(height));
    const QRect available(0, bandTop, band.width(), band.height());
    const QRect part = wanted.intersected(available);
    if (part.isEmpty())
        return static_cast<int>(lines);
    const QImage pixels = band.copy(part.translated(0, -bandTop));
    Transfer(*this,
             QRect(xDest + (part.left() - wanted.left()), yDest + (part.top() - wanted.top()), part.width(),
                   part.height()),
             pixels, SRCCOPY);
    return static_cast<int>(lines);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    if (!icon || icon->image.isNull())
        return FALSE;
    DcPainter painter(*this);
    if (painter) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, TargetRatio(*this) != 1);
        painter->drawImage(QPoint(x, y), icon->image);
    }
    return TRUE;
}
