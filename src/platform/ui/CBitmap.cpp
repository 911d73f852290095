/*
 * Builds the pixel data behind a CBitmap from a size, from raw bits or from a bitmap resource.
 * Each creator checks its input first and returns FALSE before allocating anything; then it fills
 * a new BitmapData with a surface and a monochrome flag and hands it to AttachNew, whose result it
 * returns. The flag matters later, when a compatible bitmap is derived from a DC holding this one.
 */
#include "platform/ui/CBitmap.h"

#include "platform/ui/CDC.h"
#include "platform/ui/DcPainter.h"
#include "platform/ui/DibImage.h"
#include "platform/ui/GdiObjectData.h"
#include "platform/ui/Resources.h"

#include <QImage>

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace {

BitmapData* Data(HGDIOBJ handle) { return gdi::As<BitmapData>(handle); }

// Longest side accepted by the two creators that take a size.
constexpr int kMaxSide = 32767;

bool SizeAllowed(int width, int height) { return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide; }

} // namespace

CBitmap* CBitmap::FromHandle(HBITMAP handle) { return static_cast<CBitmap*>(CGdiObject::FromHandle(handle)); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    // Zero passes this check on purpose, unlike in CreateBitmap, and becomes a 1 by 1 monochrome
    // bitmap below.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        return FALSE;
    auto* bitmap = new BitmapData;
    // Like GDI: an empty size, or a DC that holds a monochrome bitmap, gives
    // a monochrome bitmap.
    const CBitmap* current = dc ? dc->GetCurrentBitmap() : nullptr;
    const BitmapData* currentData = current ? Data(current->m_hObject) : nullptr;
    bitmap->monochrome = width == 0 || height == 0 || (currentData && currentData->monochrome);
    if (width == 0 || height == 0)
        width = height = 1;
    // A monochrome bitmap starts black, a colour one white.
    bitmap->surface = CSurface(width, height, bitmap->monochrome ? RGB(0, 0, 0) : RGB(255, 255, 255));
    // A colour bitmap for a window drawn at a ratio above 1 takes that
    // ratio, so that what is drawn into it and copied back stays sharp.
    if (DcTarget* target = dc ? DcAccess::Target(*dc) : nullptr; target && target->Image() && !bitmap->monochrome)
        bitmap->surface.SetRatio(target->Image()->devicePixelRatio());
    return AttachNew(bitmap);
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (!SizeAllowed(width, height) || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32))
        return FALSE;
    auto* bitmap = new BitmapData;
    bitmap->monochrome = bitsPerPixel == 1;
    bitmap->surface = CSurface(width, height, RGB(0, 0, 0));
    // Without bits the bitmap stays black.
    if (bits) {
        QImage& image = bitmap->surface.Image();
        const auto* bytes = static_cast<const BYTE*>(bits);
        if (bitmap->monochrome) {
            // Bytes per row, rounded up to whole 16-bit words: a width of 17 gives (32 / 16) * 2 =
            // 4.
            const int stride = ((width + 15) / 16) * 2;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1,
                    // shifted right by 5.
                    const bool white = (bytes[y * stride + x / 8] >> (7 - x % 8)) & 1;
                    image.setPixel(x, y, white ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
                }
        } else {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // The offset is computed in size_t because the largest sizes would overflow
                    // int. The bytes are blue, green, red; the fourth is ignored.
                    const BYTE* p = bytes + (static_cast<std::size_t>(y) * width + x) * 4;
                    image.setPixel(x, y, qRgb(p[2], p[1], p[0]));
                }
        }
    }
    return AttachNew(bitmap);
}

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    const ResourceData resource = FindResourceData(resourceId, ResourceKind::Bitmap);
    if (!resource.data)
        return FALSE;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(resource.data);
    QImage image = DibToImage(info, PackedDibBits(info), nullptr);
    if (image.isNull())
        return FALSE;
    auto* bitmap = new BitmapData;
    bitmap->surface = CSurface(image.width(), image.height());
    // Stored as 32-bit colour whatever the depth of the resource, which also drops any alpha.
    bitmap->surface.Image() = image.convertToFormat(QImage::Format_RGB32);
    return AttachNew(bitmap);
}

int CBitmap::GetBitmap(BITMAP* info) const { return GetObject(sizeof(BITMAP), info); }
